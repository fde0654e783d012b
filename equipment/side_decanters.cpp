/*
 * Walks the block's decanter list and turns each entry into a unit operation, first its identity,
 * then its duty, then its streams. The block object, opened once, is shared by all the decanters,
 * and each adds its own streams to the block's lists. A decanter that cannot be opened leaves the
 * loop running, while a failed append to the created-objects list stops it.
 */
#include "equipment/side_decanters.h"

#include <optional>
#include <string>

#include "common/call_context.h"
#include "common/stage_numbers.h"
#include "equipment/decanter_streams.h"
#include "equipment/equipment_lists.h"
#include "equipment/equipment_streams.h"
#include "equipment/reported_values.h"
#include "streams/unit_operations.h"

namespace tw {
namespace {

// One decanter of the block's list. False when its unit operation cannot be
// listed, which ends the list.
bool make_side_decanter(CvkValueObject& block, std::string_view block_name,
                        const std::string& decanter_name, std::intptr_t tag,
                        HostList* created_objects) {
  CvkGenericObject decanter = open_by_name(decanter_name);
  if (!decanter.IsValid()) return true;

  // A decanter without a stage has none of its own (stage 0): it takes
  // neither another decanter's stage nor its exit streams.
  double stage = 0.0;
  decanter.GetValueWithInheritance("STAGE LOCATION", stage);
  // The name shows the truncated stage, while the exit streams below are matched with the number
  // as read: a location of 7.6 is named DECANTER-7 but passed on as 7.6.
  const std::string display_name = cut_display_name(
      block.BaseDisplayName() + ".DECANTER-" + stage_label(truncate_stage_number(stage)));
  std::string name = standard_unit_operation_name(decanter, display_name);
  create_unit_operation(name);
  CvkGenericObject unit = open_by_name(name);
  // A unit operation that cannot be opened is passed over before anything is registered or listed
  // for it.
  if (!unit.IsValid()) return true;

  register_with_substituted_parent(unit, block);
  copy_identity_slots(unit, decanter, block);
  // By now the unit operation exists and is registered with the block, and a failed append does
  // not undo that; it stays without duty or streams.
  if (list2_append_to_end(created_objects, name, tag) == 0) {
    m_printf("Error in creating side decanter objects. Please call Velkor technical support.");
    return false;
  }

  std::string units_object;
  block.GetValueWithInheritance("SIDE DECANTER UNITS", units_object);
  // The units object's name is also handed to the return and inlet streams below, but the duty
  // does not depend on it: without one the number is labelled BTU/H. A missing duty is written as
  // 0.
  const std::string duty_units = text_or_default(open_by_name(units_object), "DUTY", "BTU/H");
  double duty = 0.0;
  decanter.GetValueWithInheritance("DUTY", duty);
  unit.SetValue("duty (sim)", duty, duty_units);

  write_standard_slots(unit, block_name, decanter_name, "DECANTER", "SIDE DECANTER",
                       display_name);
  hide_standard_slots(unit);

  assign_decanter_exit_streams(name, block_name, stage);
  make_decanter_return_stream(name, block_name, decanter_name, units_object);
  make_decanter_inlet_stream(name, block_name, decanter_name, units_object);

  // Listing comes after the streams are made because it finds them by the unit operation's port
  // names.
  list_equipment_stream(block, unit, "Inlet stream", "DECANTER INLET STREAM");
  list_equipment_stream(block, unit, "MIXED PHASE OUTLET", "DECANTER RETURN STREAM");
  return true;
}

}  // namespace

void check_side_decanters(std::string_view block, HostList* created_objects) {
  // The simulator type is tested here and not in read_side_decanters, so a direct caller must make
  // that test itself.
  if (simulator_type() == 1) read_side_decanters(block, created_objects);
}

void read_side_decanters(std::string_view block, HostList* created_objects) {
  CvkGenericObject block_object = open_by_name(block);
  if (!block_object.IsValid()) return;
  std::optional<EquipmentList> decanters = load_equipment_list(block, "SIDE DECANTERS");
  if (!decanters) return;
  std::string decanter_name;
  // Each pass takes the first name off the loaded list, so the loop ends when the list is empty,
  // even if decanters were skipped.
  while (list_pop_first(decanters->names, decanter_name)) {
    if (!make_side_decanter(block_object, block, decanter_name, decanters->tag,
                            created_objects)) {
      return;
    }
  }
}

}  // namespace tw
