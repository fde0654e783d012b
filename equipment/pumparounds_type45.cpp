#include "equipment/pumparounds_type45.h"

#include <optional>
#include <string>

#include "column/stage_profiles.h"
#include "common/call_context.h"
#include "common/slot_text.h"
#include "common/stage_numbers.h"
#include "common/text_format.h"
#include "equipment/pumparound_steps.h"
#include "streams/unit_operations.h"

namespace tw {

namespace {

// The return stages as a packed list: the slot's text (a list reads as its
// items joined by line breaks), else its number as one whole-number item.
bool read_return_stages(const CvkValueObject& tower, std::string& packed) {
  if (tower.GetValueWithInheritance("PUMPAROUND RETURN STAGE", packed)) return true;
  double stage = 0.0;
  if (!tower.GetValueWithInheritance("PUMPAROUND RETURN STAGE", stage)) return false;
  packed = integer_text(stage);
  return true;
}

}  // namespace

void read_pumparounds_type45(std::string_view block, HostList* created_objects) {
  CvkGenericObject tower = open_by_name(block);
  std::string count;
  if (!tower.GetValueWithInheritance("NUMBER OF PUMPAROUND", count)) return;
  std::string return_stages;
  if (!read_return_stages(tower, return_stages) || return_stages.empty()) return;

  // Every return stage taken moves the position on, so the draw stages and
  // inlets stay paired with their return stages when a pumparound is skipped.
  std::string return_stage;
  for (int position = 0; list_pop_first(return_stages, return_stage); ++position) {
    if (return_stage.empty()) continue;
    std::string draw_stage;
    get_indexed_slot_item(block, "PUMPAROUND DRAW STAGE", draw_stage, position);

    std::string name = format_text("PA %s to %s #%s", draw_stage.c_str(), return_stage.c_str(),
                                   std::string(block).c_str());
    std::optional<CvkGenericObject> unit =
        create_registered_unit_operation(name, "PUMPAROUND", created_objects);
    if (!unit) continue;

    const std::string return_key = point_stage_key(return_stage);
    make_type45_exit_stream(name, block, return_key, "Exit stream");
    std::string inlet;
    get_indexed_slot_item(block, "PUMPAROUND INLET STREAM", inlet, position);
    unit->SetValue("Inlet stream", inlet, 0);
    copy_return_stage_duty(name, block, return_key);
    unit->SetValue("BASE BLOCK", block, 0);
    list_pumparound_streams(tower, *unit);
  }
}

bool get_indexed_slot_item(std::string_view block, std::string_view slot, std::string& out,
                           int position) {
  CvkGenericObject tower = open_by_name(block);
  if (!tower.IsValid()) return false;
  CvkSlot value;
  if (tower.GetValue(slot, value) && value.IsNumber()) {
    if (position != 0) return false;
    out = integer_text(value.GetNumber());
    return true;
  }
  std::string packed;
  if (!tower.GetValue(slot, packed)) return false;
  std::string item;
  for (int count = 0; count <= position && list_pop_first(packed, item); ++count) out = item;
  return true;
}

void make_type45_exit_stream(std::string_view unit_operation, std::string_view block,
                             std::string_view return_key, std::string_view port) {
  // The profile's flow is in the stage flow units, like every other profile.
  const StageState state = read_stage_state(block, return_key, "STAGE FEED FLOW RATES");
  PumparoundStreamConditions conditions;
  conditions.pressure = state.pressure;
  conditions.temperature = state.temperature;
  conditions.molar_flow = state.molar_flow;
  note_stage_not_in_profiles(block, return_key,
                             make_pumparound_port_stream(unit_operation, block, port, conditions));
}

}  // namespace tw
