// The bottoms of a side stripper: the tower exit stream it delivers as its
// bottoms product, its bottoms exit and its reboiler return. Declared in
// equipment/side_strippers.h.
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "column/stage_profiles.h"
#include "common/call_context.h"
#include "common/slot_text.h"
#include "common/slot_units.h"
#include "equipment/side_strippers.h"
#include "streams/column_streams.h"
#include "streams/port_stream_index.h"
#include "streams/port_streams.h"
#include "streams/stage_conditions.h"
#include "streams/column_stream_properties.h"
#include "streams/stream_properties.h"

namespace tw {

namespace {

// Relative mass-flow difference within which an exit stream is the product.
constexpr double kProductMatch = 0.0001;

// The tower's exit streams as the claim reads them: a list, a text or a
// number (its text); false for anything else.
bool read_exit_streams(const CvkValueObject& tower, std::vector<std::string>& names) {
  CvkSlot exits;
  if (!tower.GetValue("EXIT STREAM", exits)) return false;
  if (exits.IsList()) {
    names = exits.GetList();
  } else if (exits.IsText() || exits.IsNumber()) {
    names = {slot_to_text(exits)};
  } else {
    return false;
  }
  return true;
}

double stream_mass_flow(const CvkValueObject& stream) {
  double flow = 0.0;
  std::string units;
  if (!stream.GetValueWithInheritance("TOTAL MASS FLOW", flow, units)) return -1.0;
  return convert_slot_units(flow, units, "LB/H");
}

// Removes the entry at `position` of the tower's "Exit Stream Stage", which
// pairs each exit stream with its stage: the streams after the claimed one
// keep their own stages.
void remove_exit_stage(CvkValueObject& tower, std::size_t position) {
  CvkSlot stages;
  if (!tower.GetValue("Exit Stream Stage", stages)) return;
  std::vector<std::string> entries = slot_entries(stages);
  if (position >= entries.size()) return;
  entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(position));
  tower.SetValue("Exit Stream Stage", CStrList(std::move(entries)), 0);
}

}  // namespace

void claim_stripper_bottoms_product(CvkValueObject& unit, CvkValueObject& tower,
                                    const CvkValueObject& results,
                                    PortStreamIndex* tower_streams) {
  if (!unit.IsValid() || !tower.IsValid() || !results.IsValid()) return;
  CvkSlot last_slot;
  if (!unit.GetValue("Ending Stage Number", last_slot)) return;
  const std::string last_stage = slot_to_text(last_slot);
  if (last_stage.empty()) return;

  const double product_rate = get_stage_value(tower.ObjectName(), "STAGE PRODUCT FLOW", last_stage);
  if (!(product_rate > 0.0)) return;
  std::string flow_units;
  if (!tower.GetValueWithInheritance("stage flow rate units", flow_units)) return;
  const double product_lb_h = convert_slot_units(product_rate, flow_units, "LB/H");
  if (!(product_lb_h > 0.0)) return;

  std::vector<std::string> names;
  if (!read_exit_streams(tower, names)) return;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string name = names[i];
    if (name.empty()) continue;
    CvkGenericObject stream = open_beside(tower, name);
    if (!stream.IsValid()) continue;
    const double deviation = std::fabs(product_lb_h - stream_mass_flow(stream)) / product_lb_h;
    if (!(deviation <= kProductMatch)) continue;

    names.erase(names.begin() + static_cast<std::ptrdiff_t>(i));
    tower.SetValue("EXIT STREAM", CStrList(std::move(names)), 0);
    remove_exit_stage(tower, i);
    if (tower_streams != nullptr) tower_streams->exit_removed(i);
    add_to_list_slot_once(unit, "EXIT STREAM", name);
    unit.SetValue("Bottoms product", name, 0);
    return;
  }
}

void make_stripper_stage_stream(const CvkValueObject& unit, const CvkValueObject& tower,
                                std::string_view port, std::string_view stage,
                                PortStreamIndex* tower_streams) {
  if (!unit.IsValid() || !tower.IsValid() || port.empty() || stage.empty()) return;
  StreamConditions conditions;
  read_stage_stream_conditions(tower.ObjectName(), stage, conditions, port, tower_streams);
  const std::string unit_name = unit.ObjectName();
  create_port_stream(unit_name, port);
  std::string stream;
  if (!unit.GetValueWithInheritance(port, stream) || stream.empty()) return;
  write_column_stream_properties(unit_name, stream, port, conditions, "");
  if (tower_streams != nullptr) tower_streams->stream_written(stream);
  note_stage_not_in_profiles(tower.ObjectName(), stage, stream);
}

void set_stripper_bottoms_exit(CvkValueObject& unit, const CvkValueObject& tower,
                               std::string_view stage, double reboiler_duty,
                               PortStreamIndex* tower_streams) {
  if (!unit.IsValid() || !tower.IsValid()) return;
  if (reboiler_duty == 0.0) {
    std::string product;
    CStrList entries;
    first_slot_entry(unit, "BOTTOMS PRODUCT", product, entries);
    if (!product.empty() && unit.SetValue("Bottoms Exit", product, 0) != 0) {
      unit.DeleteSlots("BOTTOMS PRODUCT");
      return;
    }
  }
  make_stripper_stage_stream(unit, tower, "Bottoms Exit", stage, tower_streams);
}

}  // namespace tw
