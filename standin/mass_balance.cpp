/*
 * Sums the mass flows of a block's inlet streams, then of its exit streams, into one record. Each
 * list is read into names, each name is looked up in the session, and its flow is converted to the
 * record's units before being added. The first failure stops the work and leaves its reason in
 * `missing`, so callers must test that before using the sums, which may be partial.
 */
#include "standin/mass_balance.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "standin/session.h"
#include "standin/units.h"

namespace tw::standin {
namespace {

std::string quoted(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out += '"';
  out += text;
  out += '"';
  return out;
}

// The list's entries, seen in the block's own slot; a text slot as one entry.
std::vector<std::string_view> streams_of(const CvkObjectData& block, const char* list) {
  const Slot* slot = block.slots.find(list);
  if (slot == nullptr) return {};
  if (slot->value.IsList()) {
    const std::vector<std::string>& items = slot->value.GetList();
    // These views point into the block's own strings, so the block must outlive them with this
    // slot unchanged.
    return {items.begin(), items.end()};
  }
  if (slot->value.IsText()) return {slot->value.text()};
  return {};
}

// The stream's mass flow in `units`, or why there is none.
std::optional<double> mass_flow(const CvkObjectData& stream, const std::string& units, std::string& missing) {
  const Slot* slot = stream.slots.find("TOTAL MASS FLOW");
  double flow = 0.0;
  std::string given;
  if (slot == nullptr || !value_number(slot->value, flow, given)) {
    missing = "no \"TOTAL MASS FLOW\" of " + stream.name;
    return std::nullopt;
  }
  // A text such as "1200" reads as a number but carries no units; it is refused here rather than
  // assumed to be in `units`.
  if (given.empty()) {
    missing = "\"TOTAL MASS FLOW\" of " + stream.name + " has no units";
    return std::nullopt;
  }
  std::string why;
  std::optional<double> converted = convert_units(flow, given, units, &why);
  if (!converted) missing = "\"TOTAL MASS FLOW\" of " + stream.name + ": " + why;
  return converted;
}

// Adds the mass flows of one list's streams; false (`missing` set) when one is not there.
bool add_flows(const Session& session, const CvkObjectData& block, const char* list,
               MassBalanceRecord& balance, double& sum, std::size_t& count) {
  std::unordered_set<std::string_view> seen;
  for (const std::string_view name : streams_of(block, list)) {
    // Entries "S1", "", "S1", "S2" add two flows and leave `count` at 2.
    if (name.empty() || !seen.insert(name).second) continue;
    std::shared_ptr<CvkObjectData> stream = session.find(name);
    if (stream == nullptr) stream = session.find(name, true);
    if (stream == nullptr) {
      balance.missing = "the stream " + quoted(name) + " of " + quoted(list) + " is not in the report";
      return false;
    }
    const std::optional<double> flow = mass_flow(*stream, balance.units, balance.missing);
    if (!flow) return false;
    sum += *flow;
    ++count;
  }
  // Without this, an absent or empty list would pass as a genuine total of 0.
  if (count == 0) {
    balance.missing = "no streams in " + quoted(list);
    return false;
  }
  return true;
}

}  // namespace

MassBalanceRecord block_mass_balance(const Session& session, std::string_view block_name) {
  MassBalanceRecord balance;
  balance.units = session.settings().metric ? "KG/H" : "LB/H";
  std::shared_ptr<CvkObjectData> block = session.find(block_name);
  if (block == nullptr) {
    balance.missing = "the block is not in the report";
    return balance;
  }
  // The exit list is read only after the inlet succeeds, so an inlet reason is never overwritten.
  if (add_flows(session, *block, "Inlet Stream", balance, balance.inlet, balance.inlet_streams)) {
    add_flows(session, *block, "Exit Stream", balance, balance.exit, balance.exit_streams);
  }
  return balance;
}

}  // namespace tw::standin
