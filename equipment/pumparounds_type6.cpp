/*
 * Makes a unit operation with two streams and a duty for each usable row of a tower's circuit
 * table. The tower's slots hold only table names; StageTable loads the named table from the
 * simulator file, and entries are found by the stage's text label. Each row is tested for a
 * reboiler before anything is created, then the unit, its streams and its duty follow, and the
 * tower's stream lists come last.
 */
#include "equipment/pumparounds_type6.h"

#include <string>

#include "column/stage_profiles.h"
#include "common/call_context.h"
#include "common/slot_text.h"
#include "common/slot_units.h"
#include "common/stage_numbers.h"
#include "common/text_format.h"
#include "equipment/pumparound_steps.h"
#include "streams/unit_operations.h"

namespace tw {

namespace {

// A two-column table of the store: first column the keys, second the values.
struct StageTable {
  // The two lists run in parallel: row i of the keys belongs to row i of the values.
  HostListPtr keys = make_host_list();
  HostListPtr values = make_host_list();

  // An empty name is refused before the file is read, and a load result of 0 counts as failure, so
  // callers need to test only one result.
  bool load(std::string_view name) {
    return !name.empty() &&
           lo_load_list2_all(call_context().simulator_file, name, keys.get(), values.get()) != 0;
  }
};

}  // namespace

void read_pumparounds_type6(std::string_view block, HostList* created_objects) {
  CvkGenericObject tower = open_by_name(block);
  std::string table_name;
  if (!tower.GetValue("PUMPAROUNDS FROM TO STAGE NUMBER", table_name) || table_name.empty()) return;
  StageTable circuits;
  if (!circuits.load(table_name)) return;

  for (long i = 0; i < list2_length(circuits.keys.get()); ++i) {
    const std::string* draw_text = list2_get_item(circuits.keys.get(), i);
    const std::string* return_text = list2_get_item(circuits.values.get(), i);
    // A null item is read like an empty text. Cutting the number to a whole stage lets the same
    // value serve the "%d" in the name and the labels used as table keys.
    const int draw_stage =
        truncate_stage_number(stage_number(draw_text == nullptr ? "" : *draw_text));
    const int return_stage =
        truncate_stage_number(stage_number(return_text == nullptr ? "" : *return_text));
    // Tested before the unit operation is created, so a reboiler row leaves nothing behind in the
    // created-objects list.
    if (is_reboiler_stage_pair(block, stage_label(draw_stage), stage_label(return_stage))) continue;

    std::string name = format_text("PA %d to %d #%s", draw_stage, return_stage,
                                   std::string(block).c_str());
    // The later calls use the name as it stands after this call, which takes it as a variable and
    // not as a constant.
    std::optional<CvkGenericObject> unit =
        create_registered_unit_operation(name, "PUMPAROUND", created_objects);
    if (!unit) continue;
    // The lower-case label is part of the inlet stream's description; the
    // port slot it fills reads back as "Inlet stream".
    make_type6_pumparound_stream(name, block, draw_stage, return_stage, "inlet stream");
    make_type6_pumparound_stream(name, block, draw_stage, return_stage, "Exit stream");
    copy_return_stage_duty(name, block, stage_label(return_stage));
    unit->SetValue("BASE BLOCK", block, 0);
    // Comes after both streams are made, since it gets only the tower and the unit and so depends
    // on what the unit already holds.
    list_pumparound_streams(tower, *unit);
  }
}

// For draw "20" and return "21" the labels looked for are "20R" and "21R", and one match is
// enough. Without a pressure table the answer is false, so the circuit is treated as an ordinary
// pumparound.
bool is_reboiler_stage_pair(std::string_view block, std::string_view draw_key,
                            std::string_view return_key) {
  CvkGenericObject tower = open_by_name(block);
  std::string table_name;
  if (!tower.GetValueWithInheritance("STAGE PRESSURE", table_name)) return false;
  StageTable pressures;
  if (!pressures.load(table_name)) return false;
  const std::string draw_reboiler = std::string(draw_key) + "R";
  const std::string return_reboiler = std::string(return_key) + "R";
  for (long i = 0; i < list2_length(pressures.keys.get()); ++i) {
    const std::string* label = list2_get_item(pressures.keys.get(), i);
    if (label == nullptr || label->empty()) continue;
    if (equals_ignoring_case(*label, draw_reboiler) ||
        equals_ignoring_case(*label, return_reboiler)) {
      return true;
    }
  }
  return false;
}

// Opens the tower and loads the table anew on each call, so it relies on no state between calls.
// Callers set their default in the value beforehand.
void read_stage_table_value(std::string_view block, std::string_view table_slot,
                            std::string_view key, double& value) {
  CvkGenericObject tower = open_by_name(block);
  std::string table_name;
  if (!tower.GetValue(table_slot, table_name)) return;
  StageTable table;
  if (!table.load(table_name)) return;
  const std::string* entry =
      list2_get_slot_value(table.keys.get(), table.values.get(), key, nullptr);
  // Table entries are texts, and stage_number serves here as the general reader of numbers, for
  // temperatures, fractions, flows and pressures alike.
  if (entry != nullptr) value = stage_number(*entry);
}

// For a circuit from 12 to 9, the exit reads its temperature, liquid fraction and flow at key 12
// and only its pressure at key 9.
void make_type6_pumparound_stream(std::string_view unit_operation, std::string_view block,
                                  int draw_stage, int return_stage, std::string_view port) {
  const std::string draw_key = stage_label(draw_stage);
  // Letter case must be ignored, because the caller passes this label in lower case; an exact
  // comparison would give the inlet the return's values.
  const bool inlet = equals_ignoring_case(port, "Inlet stream");
  double temperature = 0.0;
  double liquid_fraction = 0.0;
  double pressure = 0.0;
  read_stage_table_value(block,
                         inlet ? "PUMPAROUNDS FROM TEMPERATURE" : "PUMPAROUNDS TO TEMPERATURE",
                         draw_key, temperature);
  read_stage_table_value(
      block, inlet ? "PUMPAROUNDS FROM LIQUID FRACTION" : "PUMPAROUNDS TO LIQUID FRACTION",
      draw_key, liquid_fraction);
  const std::string pressure_key = inlet ? draw_key : stage_label(return_stage);
  read_stage_table_value(block, "STAGE PRESSURE", pressure_key, pressure);
  // The exit carries the flow that entered.
  double molar_flow = 0.0;
  read_stage_table_value(block, "PUMPAROUNDS MOLAR LIQUID FLOW RATE", draw_key, molar_flow);

  std::string units_object;
  find_units_object(block, units_object);
  StageUnits units;
  read_stage_units(units_object, units);
  PumparoundStreamConditions conditions;
  // The table values are still in the tower's stage units up to here; these conversions bring them
  // to the units the stream is built in.
  conditions.molar_flow = convert_slot_units(molar_flow, units.flow, "LBMOL/H");
  conditions.pressure = convert_slot_units(pressure, units.pressure, "PSIA");
  conditions.temperature = convert_slot_units(temperature, units.temperature, "DEG F");
  // The table gives the liquid share and the stream takes the vapour share: 0.25 liquid becomes
  // 0.75 vapour. With no entry the liquid fraction stays 0, which gives 1.0.
  conditions.vapour_fraction = 1.0 - liquid_fraction;
  // The temperatures come from the pumparound tables, the pressure from the profile.
  note_stage_not_in_profiles(block, pressure_key,
                             make_pumparound_port_stream(unit_operation, block, port, conditions),
                             kStagePressure);
}

}  // namespace tw
