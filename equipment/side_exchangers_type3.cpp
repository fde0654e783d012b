#include "equipment/side_exchangers_type3.h"

#include <optional>
#include <string>

#include "column/stage_profiles.h"
#include "common/call_context.h"
#include "common/slot_units.h"
#include "equipment/results_containers.h"
#include "equipment/side_stripper_attachment.h"
#include "equipment/type3_stage_values.h"
#include "equipment/unit_port_streams.h"
#include "streams/stream_properties.h"
#include "streams/unit_operations.h"

namespace tw {

void read_side_exchangers_type3(std::string_view block, HostList* created_objects) {
  CvkGenericObject tower = open_in_case_file(block);
  if (!tower.IsValid()) return;
  for (const std::string& record_name : container_names(tower, "SIDE EXCHANGERS")) {
    CvkGenericObject record = open_in_case_file(record_name);
    // The tower is passed on as a changeable object because placing the streams writes to its list
    // slots.
    if (record.IsValid()) read_side_exchanger_container(record, tower, created_objects);
  }
}

void read_side_exchanger_container(const CvkValueObject& record, CvkValueObject& block,
                                   HostList* created_objects) {
  if (!record.IsValid() || !block.IsValid()) return;
  for (const std::string& exchanger_name : container_members(record)) {
    CvkGenericObject exchanger = open_in_case_file(exchanger_name);
    if (!exchanger.IsValid()) continue;
    status_write(91, 3, "Obtaining side exchanger stage number.");
    const std::string stage = stage_key_of(exchanger, "Exchanger location");
    // The stage is checked before anything is created, so an exchanger without a location leaves
    // no empty unit operation behind.
    if (stage.empty()) continue;

    status_write(92, 3, "Creating side exchanger unit operation.");
    std::string name = block.ObjectName() + " Side-HX - #";
    std::optional<CvkGenericObject> unit =
        create_registered_unit_operation(name, "HTXR", created_objects);
    // A failed creation drops this exchanger alone; the next ones are still tried, unlike the type
    // 1 lists, which end there.
    if (!unit) continue;

    const std::string duty_units = read_type3_stage_units(block).duty;
    status_write(93, 3, "Obtaining side exchanger duty.");
    // The duty is stored as the profile gives it, labelled with the tower's stage duty units; no
    // conversion takes place.
    unit->SetValue("duty (sim)", get_stage_value(block.ObjectName(), "TRAY DUTY", stage),
                   duty_units);
    status_write(94, 3, "Creating side exchanger inlet and exit streams.");
    make_type3_side_exchanger_streams(*unit, block, exchanger, stage);
    status_write(94, 3, "Adding side echanger info to main tower.");
    unit->SetValue("BASE BLOCK", block.ObjectName(), 0);
    unit->SetValue("SIMULATOR INFORMATION OBJECT", record.ObjectName(), 0);
  }
}

void make_type3_side_exchanger_streams(CvkValueObject& unit, CvkValueObject& block,
                                       const CvkValueObject& exchanger, std::string_view stage) {
  if (!unit.IsValid() || !block.IsValid() || !exchanger.IsValid() || stage.empty()) return;
  const Type3StageUnits units = read_type3_stage_units(block);
  const double mass_flow = convert_slot_units(
      get_stage_value(block.ObjectName(), "STAGE LIQUID FLOW RATES", stage), units.flow, "LB/H");

  PropertySet stage_liquid;
  stage_liquid.temperature = stage_temperature_f(block, stage, units);
  stage_liquid.pressure = stage_pressure_psia(block, stage, units);
  stage_liquid.molecular_weight = tray_molecular_weight(block, "liquid", stage);
  stage_liquid.mass_flow = mass_flow;
  stage_liquid.molar_flow =
      stage_liquid.molecular_weight > 0.0 ? mass_flow / stage_liquid.molecular_weight : 0.0;
  stage_liquid.density = liquid_density_pcf(block, stage);
  const int main_stages = main_column_stage_count(block);

  const std::string inlet = make_listed_port_stream(unit, "Side EX Inlet Stream", "INLET STREAM");
  if (inlet.empty()) return;
  stage_liquid.vapour_fraction = 0.0;
  write_stream_conditions(inlet, stage_liquid);
  place_draw_stream(block, inlet, stage, main_stages);
  note_stage_not_in_profiles(block.ObjectName(), stage, inlet);

  const std::string exit = make_listed_port_stream(unit, "Side EX Exit Stream", "EXIT STREAM");
  if (exit.empty()) return;
  stage_liquid.vapour_fraction = 1.0;
  write_stream_conditions(exit, stage_liquid);
  place_return_stream(block, exit, stage, main_stages);
  note_stage_not_in_profiles(block.ObjectName(), stage, exit);
}

}  // namespace tw
