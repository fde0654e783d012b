#include "multisection/furnace_feed.h"

#include <cmath>
#include <cstddef>
#include <optional>

#include "common/call_context.h"
#include "common/slot_text.h"
#include "common/slot_units.h"
#include "multisection/section_items.h"
#include "streams/column_streams.h"

namespace tw {
namespace {

// Shortfall below the throughput, as a part of it, that a feed may have.
constexpr double kThroughputTolerance = 0.001;

// The index of `item` in `list`, ignoring letter case.
std::optional<std::size_t> position_of(const CStrList& list, std::string_view item) {
  for (std::size_t i = 0; i < list.GetCount(); ++i) {
    if (equals_ignoring_case(list[i], item)) return i;
  }
  return std::nullopt;
}

// Takes the feed out of the main column's inlet lists and its "Feed N" slots:
// the remaining inlets are numbered afresh; the surplus last slot, and the
// slot of an empty entry (which numbering leaves alone), go. False when the
// feed is not in the list.
bool remove_main_column_inlet(CvkValueObject& main_column, CStrList& inlets,
                              CStrList& inlet_stages, std::string_view feed) {
  const std::optional<std::size_t> position = position_of(inlets, feed);
  if (!position) return false;
  const std::size_t listed = inlets.GetCount();
  const auto at = static_cast<std::ptrdiff_t>(*position);
  inlets.Items().erase(inlets.Items().begin() + at);
  if (*position < inlet_stages.GetCount()) {
    inlet_stages.Items().erase(inlet_stages.Items().begin() + at);
  }
  main_column.SetValue("INLET STREAM", inlets, 0);
  main_column.SetValue("INLET STREAM STAGE", inlet_stages, 0);

  // Feeds never numbered (no "Feed n" for any inlet, an empty one has none)
  // are left so.
  bool numbered = false;
  for (std::size_t n = 1; n <= listed && !numbered; ++n) {
    CvkSlot feed_slot;
    numbered = main_column.GetValue("Feed " + std::to_string(n), feed_slot);
  }
  if (!numbered) return true;
  add_column_feeds(main_column.ObjectName());
  for (std::size_t n = 1; n <= listed; ++n) {
    if (n <= inlets.GetCount() && !inlets[n - 1].empty()) continue;
    main_column.DeleteSlots("Feed " + std::to_string(n));
  }
  return true;
}

}  // namespace

int sum_furnace_exit_flow(const CvkValueObject& furnace, const CStrList& exits,
                          double& throughput, std::string& units) {
  throughput = 0.0;
  bool first = true;
  for (const std::string& name : exits) {
    CvkGenericObject stream = open_beside(furnace, name);
    if (!stream.IsValid()) return 0;
    double flow = 0.0;
    std::string flow_units;
    stream.GetValue("TOTAL MASS FLOW", flow, flow_units);
    std::string type;
    stream.GetValue("Stream Type", type);
    if (equals_ignoring_case(type, "BYPASS")) flow = -flow;
    if (first) {
      units = flow_units;
      throughput = flow;
      first = false;
    } else {
      throughput += convert_slot_units(flow, flow_units, units);
    }
  }
  return 1;
}

int assign_furnace_feed(CvkValueObject& furnace, CvkValueObject& main_column,
                        std::string section) {
  if (!furnace.IsValid() || !main_column.IsValid()) return 0;
  std::string block_name;
  if (!read_single_text(main_column, "PARENT BLOCK NAME", block_name, false)) return 0;
  CvkGenericObject block = open_beside(main_column, block_name);
  if (!block.IsValid()) return 0;

  CStrList inlets, inlet_stages, exit_stages, exits;
  read_list_slot(main_column, "INLET STREAM", inlets);
  read_list_slot(main_column, "INLET STREAM STAGE", inlet_stages);
  read_list_slot(furnace, "EXIT STREAM STAGE", exit_stages);
  read_list_slot(furnace, "EXIT STREAM", exits);

  double throughput = 0.0;
  std::string units;
  if (sum_furnace_exit_flow(furnace, exits, throughput, units) == 0) return 0;
  // Nothing goes through the furnace: no inlet can be its feed.
  if (!(throughput > 0.0) || !std::isfinite(throughput)) return 0;

  std::string feed;
  for (std::size_t i = 0; i < exits.GetCount() && i < exit_stages.GetCount(); ++i) {
    const std::string& exit_stage = exit_stages[i];
    for (std::size_t j = 0; j < inlets.GetCount() && j < inlet_stages.GetCount(); ++j) {
      if (!equals_ignoring_case(inlet_stages[j], exit_stage)) continue;
      const std::string& candidate = inlets[j];
      // The furnace's own outlets enter the main column there too.
      if (list_has(exits, candidate)) continue;
      CvkGenericObject stream = open_beside(furnace, candidate);
      if (!stream.IsValid()) return 0;
      double flow = 0.0;
      std::string flow_units;
      stream.GetValueWithInheritance("TOTAL MASS FLOW", flow, flow_units);
      if (!equals_ignoring_case(flow_units, units)) {
        flow = convert_slot_units(flow, flow_units, units);
      }
      // Signed on purpose: a larger flow passes, a smaller one only within
      // the tolerance.
      if ((throughput - flow) / throughput <= kThroughputTolerance &&
          !equals_ignoring_case(candidate, section)) {
        feed = candidate;
      }
    }
  }
  if (feed.empty()) return 0;

  furnace.SetValue("INLET STREAM", feed, 0);
  if (!remove_main_column_inlet(main_column, inlets, inlet_stages, feed)) return 0;

  std::string table_name;
  if (!block.GetValue("INLET COLUMN NAMES", table_name)) return 0;
  CvkGenericObject table = open_beside(block, table_name);
  if (!table.IsValid()) return 0;
  std::string entered;
  if (!table.GetValue(feed, entered)) return 0;
  table.SetValue(feed, kFurnaceSection, 0);
  return 1;
}

}  // namespace tw
