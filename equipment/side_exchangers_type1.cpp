/*
 * Builds a unit operation for each record named in one of a block's interstage lists, with its UA,
 * its duty, an inlet and an exit stream. The list's name decides which units object applies; that
 * object gives the units of the UA and of the exit stream, while the duty and the inlet rest on
 * the block's stage profiles and stage units. Flow and phase of both streams come from the record.
 * The block's stream lists are filled last, once the unit has its streams.
 */
#include "equipment/side_exchangers_type1.h"

#include <optional>
#include <string>

#include "column/stage_profiles.h"
#include "common/call_context.h"
#include "common/slot_text.h"
#include "common/slot_units.h"
#include "common/stage_numbers.h"
#include "equipment/equipment_lists.h"
#include "equipment/equipment_streams.h"
#include "equipment/reported_values.h"
#include "streams/unit_operations.h"

namespace tw {
namespace {

// The record's stage: its "STAGE LOCATION" truncated and printed ("0"
// without one); the units the number carries are not used.
std::string record_stage(const CvkValueObject& record) {
  // A location of 7.9 gives the label "7", which is the key for the stage profiles and also part
  // of the display name.
  double stage = 0.0;
  record.GetValueWithInheritance("STAGE LOCATION", stage);
  return stage_label(truncate_stage_number(stage));
}

// The record's "FLOW RATE" converted from its own units to "LBMOL/H", and
// its phase ("LIQUID" when missing), with the estimates of that phase at the
// pressure and temperature already in `stream`.
void complete_heater_stream(std::string_view block, const CvkValueObject& record,
                            EquipmentStream& stream) {
  double flow = 0.0;
  std::string flow_units;
  // Here the units stored with the number do count, unlike those of the stage location. Without a
  // flow rate the stream keeps the molar flow it was constructed with.
  if (record.GetValueWithInheritance("FLOW RATE", flow, flow_units)) {
    stream.set.molar_flow = convert_slot_units(flow, flow_units, "LBMOL/H");
  }
  const std::string phase = text_or_default(record, "PHASE", "LIQUID");
  // Goes last because the estimate works on the stream as filled so far; callers must have set
  // pressure and temperature before calling.
  estimate_phase_properties(block, is_liquid_phase(phase), stream);
}

// One exchanger record: its unit operation, UA, duty and streams. False
// when the unit operation cannot be opened or listed, which ends the list.
bool make_side_exchanger(CvkValueObject& block, std::string_view block_name,
                         std::string_view list_slot, const std::string& record_name,
                         std::intptr_t tag, HostList* created_objects) {
  CvkGenericObject record = open_by_name(record_name);
  // True means carry on: a record that cannot be opened is passed over and the next name in the
  // list is still tried.
  if (!record.IsValid()) return true;

  const std::string stage = record_stage(record);
  const std::string display_name = cut_display_name(record_name + " " + stage);
  std::string name = standard_unit_operation_name(record, display_name);
  create_unit_operation(name);
  CvkGenericObject unit = open_by_name(name);
  // The append runs only when the unit has opened, so the created-objects list gets no name of a
  // unit that could not be opened.
  if (!unit.IsValid() || list2_append_to_end(created_objects, name, tag) == 0) {
    m_printf("Error in creating side exchanger objects. Please call Velkor technical support.");
    return false;
  }
  register_with_substituted_parent(unit, block);
  copy_identity_slots(unit, record, block);

  // Any list name other than the coolers' selects the heater units.
  const bool coolers = equals_ignoring_case(list_slot, "INTERSTAGE COOLERS");
  std::string units_object;
  block.GetValueWithInheritance(coolers ? "SIDE COOLER UNITS" : "SIDE HEATER UNITS", units_object);
  // The default also applies when the units object itself cannot be opened, so the UA always gets
  // a units text. The number is not converted: 1500 stays 1500 and only its label varies.
  const std::string ua_units =
      text_or_default(open_by_name(units_object), "UA UNITS", "BTU/H/DEG F");
  double ua = 0.0;
  record.GetValueWithInheritance("COEF*AREA (UA)", ua);
  unit.SetValue("UA", ua, ua_units);

  const std::string duty_units = text_or_default(block, "STAGE DUTY UNITS", "BTU/H");
  // The duty is taken from the block's tray profile at the record's stage, not from the record,
  // and is stored in the block's duty units without conversion.
  unit.SetValue("duty (sim)", get_stage_value(block_name, "TRAY DUTY", stage), duty_units);

  write_standard_slots(unit, block_name, record_name, "HEATER", "SIDE HEATER", display_name);
  hide_standard_slots(unit);

  make_side_heater_exit_stream(name, block_name, record_name, units_object);
  make_side_heater_inlet_stream(name, block_name, record_name, units_object);

  // Both streams have to be made before these two calls, which pass the unit's streams on to the
  // block's lists.
  list_equipment_stream(block, unit, "Inlet stream", "SIDE EXCHANGER INLET STREAM");
  list_equipment_stream(block, unit, "Exit stream", "SIDE EXCHANGER EXIT STREAM");
  return true;
}

}  // namespace

void read_side_exchangers_type1(std::string_view block, HostList* created_objects,
                                std::string_view list_slot) {
  CvkGenericObject block_object = open_by_name(block);
  if (!block_object.IsValid()) return;
  std::optional<EquipmentList> records = load_equipment_list(block, list_slot);
  if (!records) return;
  std::string record_name;
  // Each pass takes a name off the front of the list, so the loop ends when the list is used up.
  // All units made from one list share its tag.
  while (list_pop_first(records->names, record_name)) {
    if (!make_side_exchanger(block_object, block, list_slot, record_name, records->tag,
                             created_objects)) {
      return;
    }
  }
}

// What enters the exchanger comes from the column, so pressure and temperature are the stage's
// profile values, converted from the block's stage units. The record supplies only the stage, the
// flow and the phase.
void make_side_heater_inlet_stream(std::string_view unit_operation, std::string_view block,
                                   std::string_view record_name, std::string_view) {
  CvkGenericObject block_object = open_by_name(block);
  if (!block_object.IsValid()) return;
  const std::string pressure_units = text_or_default(block_object, "stage pressure units", "PSIA");
  const std::string temperature_units =
      text_or_default(block_object, "stage temperature units", "DEG F");
  CvkGenericObject record = open_by_name(record_name);
  if (!record.IsValid()) return;

  const std::string stage = record_stage(record);
  EquipmentStream stream;
  stream.set.pressure =
      convert_slot_units(get_stage_value(block, "STAGE PRESSURE", stage), pressure_units, "PSIA");
  stream.set.temperature = convert_slot_units(get_stage_value(block, "STAGE TEMPERATURE", stage),
                                              temperature_units, "DEG F");
  complete_heater_stream(block, record, stream);
  const std::string name = make_equipment_stream(unit_operation, "INLET STREAM", stream);
  // Pressure and temperature both rest on the stage's profiles, so the note needs the stage and
  // the new stream's name. The exit stream has no such note, as it uses no profile.
  note_stage_not_in_profiles(block, stage, name);
}

// What leaves the exchanger has the record's own temperature and pressure, read in the units the
// units object names. If that object cannot be opened, the method returns before making a stream,
// whereas a units object that merely lacks a units text gets the defaults.
void make_side_heater_exit_stream(std::string_view unit_operation, std::string_view block,
                                  std::string_view record_name, std::string_view units_object) {
  CvkGenericObject units = open_by_name(units_object);
  if (!units.IsValid()) return;
  const std::string pressure_units = text_or_default(units, "PRESSURE UNITS", "PSIA");
  const std::string temperature_units = text_or_default(units, "TEMPERATURE UNITS", "DEG F");
  CvkGenericObject record = open_by_name(record_name);
  if (!record.IsValid()) return;

  EquipmentStream stream;
  // The fallback applies after conversion: a missing temperature becomes 0 DEG F, whereas a
  // reported 0 in DEG C becomes 32 DEG F.
  stream.set.temperature =
      reported_number(record, "TEMPERATURE", temperature_units, "DEG F").value_or(0.0);
  stream.set.pressure = reported_number(record, "PRESSURE", pressure_units, "PSIA").value_or(0.0);
  complete_heater_stream(block, record, stream);
  make_equipment_stream(unit_operation, "EXIT STREAM", stream);
}

}  // namespace tw
