#include "equipment/side_stripper_attachment.h"

#include <string>

#include "column/stage_profiles.h"
#include "common/call_context.h"
#include "common/slot_text.h"
#include "common/stage_numbers.h"
#include "equipment/results_containers.h"
#include "host/services.h"
#include "streams/column_streams.h"
#include "streams/port_stream_index.h"
#include "streams/port_streams.h"

namespace tw {

namespace {

std::string stage_slot_text(const CvkValueObject& object, std::string_view slot) {
  // The slot is read raw and then turned into text, so a stage stored as a number or as text is
  // handled alike. Inheritance is not used: the range must be the unit operation's own.
  CvkSlot value;
  if (!object.GetValue(slot, value)) return {};
  return slot_to_text(value);
}

// Hands the stream to the side stripper `unit` when its range holds the stage.
void attach_if_in_range(CvkGenericObject& unit, std::string_view stream, int stage,
                        std::string_view port) {
  const std::string first_text = stage_slot_text(unit, "Starting Stage number");
  const std::string last_text = stage_slot_text(unit, "Ending Stage number");
  // A stripper missing either bound is passed over silently; a bound or stage that is present but
  // not positive gets the warning below.
  if (first_text.empty() || last_text.empty()) return;
  const int first = leading_stage_number(first_text);
  const int last = leading_stage_number(last_text);
  if (stage <= 0 || first <= 0 || last <= 0) {
    m_printf("WARNING! Number of stages less than or equal to zero for %s.",
             unit.ObjectName().c_str());
    return;
  }
  // Both ends belong to the range: with stages 31 to 34, streams on 31 and 34 are attached and one
  // on 35 is not.
  if (stage < first || stage > last) return;

  if (equals_ignoring_case(port, "Inlet Stream")) {
    add_to_list_slot_once(unit, "INLET STREAM", stream);
    // The feeds are updated after the stream is listed, because this call gets just the unit
    // operation's name and must find the new inlet there.
    add_column_feeds(unit.ObjectName());
  } else if (equals_ignoring_case(port, "Exit Stream")) {
    add_to_list_slot_once(unit, "EXIT STREAM", stream);
    // A draw is kept in two lists, as on the main column; a port with any other name changes
    // nothing.
    add_to_list_slot_once(unit, "Draw", stream);
  }
}

// What a list write added.
struct Listed {
  bool stream = false;
  bool stage = false;
};

// Lists the stream once in `slot`; when the tower keeps the stages of that
// list in `stage_slot`, the stage goes there with it.
Listed list_with_stage(CvkValueObject& tower, std::string_view slot, std::string_view stream,
                       std::string_view stage_slot, std::string_view stage) {
  CvkSlot stages;
  if (tower.GetValue(stage_slot, stages)) {
    const bool added = add_paired_to_list_slots_once(tower, slot, stream, stage_slot, stage);
    return {added, added};
  }
  return {add_to_list_slot_once(tower, slot, stream), false};
}

}  // namespace

void attach_to_side_stripper(const CvkValueObject& tower, std::string_view stream,
                             std::string_view stage, std::string_view port) {
  if (!tower.IsValid() || stream.empty() || stage.empty()) return;
  const int stage_number = leading_stage_number(stage);

  for (const std::string& container_name : side_stripper_containers(tower)) {
    CvkGenericObject container = open_beside(tower, container_name);
    // The search does not stop at the first match: every stripper whose range holds the stage
    // receives the stream.
    for (const std::string& results_name : container_members(container)) {
      CvkGenericObject results = open_beside(tower, results_name);
      if (!results.IsValid()) continue;
      std::string unit_name;
      // This slot links a results object to the unit operation made from it. Until the strippers
      // have been created there is no link, and the stream is attached nowhere, so they must be
      // made before the streams are placed.
      if (!results.GetValue("__UNIT_OP_NAME__", unit_name) || unit_name.empty()) continue;
      CvkGenericObject unit = open_beside(tower, unit_name);
      if (!unit.IsValid()) continue;
      attach_if_in_range(unit, stream, stage_number, port);
    }
  }
}

void list_tower_exit_stream(CvkValueObject& tower, std::string_view stream,
                            std::string_view stage) {
  list_with_stage(tower, "EXIT STREAM", stream, "Exit Stream Stage", stage);
}

void list_tower_inlet_stream(CvkValueObject& tower, std::string_view stream,
                             std::string_view stage) {
  list_with_stage(tower, "INLET STREAM", stream, "Inlet Stream Stage", stage);
}

void place_draw_stream(CvkValueObject& tower, std::string_view stream, std::string_view stage,
                       int main_stages, PortStreamIndex* tower_streams) {
  if (leading_stage_number(stage) > main_stages) {
    attach_to_side_stripper(tower, stream, stage, "Exit Stream");
    return;
  }
  const Listed listed = list_with_stage(tower, "EXIT STREAM", stream, "Exit Stream Stage", stage);
  if (tower_streams != nullptr && listed.stream) {
    tower_streams->exit_listed(stream, listed.stage, stage);
  }
  add_to_list_slot_once(tower, "Draw", stream);
}

void place_return_stream(CvkValueObject& tower, std::string_view stream, std::string_view stage,
                         int main_stages, PortStreamIndex* tower_streams) {
  if (leading_stage_number(stage) > main_stages) {
    attach_to_side_stripper(tower, stream, stage, "Inlet Stream");
    return;
  }
  const Listed listed =
      list_with_stage(tower, "INLET STREAM", stream, "Inlet Stream Stage", stage);
  if (tower_streams != nullptr && listed.stream) tower_streams->inlet_listed(stream);
}

}  // namespace tw
