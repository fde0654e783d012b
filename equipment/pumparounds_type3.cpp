/*
 * Turns the pumparound objects reached through a tower's containers into unit operations, each
 * with a draw stream, a return stream and a duty. Control runs from tower to container to
 * pumparound, and the one open tower object is passed down because the later steps write to it.
 * For each pumparound the unit operation comes first, then its streams, then its duty. The tower's
 * own stream lists come last, because the names put there are read back from the unit's slots.
 */
#include "equipment/pumparounds_type3.h"

#include <optional>
#include <string>

#include "column/extra_stage_records.h"
#include "column/stage_profiles.h"
#include "common/call_context.h"
#include "common/slot_units.h"
#include "equipment/results_containers.h"
#include "equipment/side_stripper_attachment.h"
#include "equipment/type3_stage_values.h"
#include "equipment/unit_port_streams.h"
#include "streams/column_streams.h"
#include "streams/port_streams.h"
#include "streams/stream_properties.h"
#include "streams/unit_operations.h"

namespace tw {

namespace {

// The text starts empty and receives the slot's first entry; the list that first_slot_entry also
// takes is dropped, as the callers want a single name.
std::string first_stream(const CvkValueObject& unit, std::string_view slot) {
  std::string stream;
  CStrList entries;
  first_slot_entry(unit, slot, stream, entries);
  return stream;
}

}  // namespace

void read_pumparounds_type3(std::string_view block, HostList* created_objects) {
  CvkGenericObject tower = open_in_case_file(block);
  if (!tower.IsValid()) return;
  const ExtraStageRecords extra_stages(tower);
  for (const std::string& container_name : container_names(tower, "PUMPAROUNDS")) {
    CvkGenericObject container = open_in_case_file(container_name);
    if (container.IsValid()) {
      read_pumparound_container(container, tower, extra_stages, created_objects);
    }
  }
}

// The tower is not const here because placing the streams and extending the two pumparound lists
// both change it.
void read_pumparound_container(const CvkValueObject& container, CvkValueObject& tower,
                               const ExtraStageRecords& extra_stages, HostList* created_objects) {
  if (!container.IsValid() || !tower.IsValid()) return;
  for (const std::string& pumparound_name : container_members(container)) {
    CvkGenericObject pumparound = open_in_case_file(pumparound_name);
    if (!pumparound.IsValid()) continue;
    status_write(86, 3, "Obtaining pumparound draw stage.");
    const std::string draw_stage = stage_key_of(pumparound, "From stage no.");
    // Both stage keys are checked before anything is created, so a skipped pumparound leaves no
    // unit operation and no list entry behind.
    if (draw_stage.empty()) continue;
    status_write(87, 3, "Obtaining pumparound return stage.");
    const std::string return_stage = stage_key_of(pumparound, "To stage no.");
    if (return_stage.empty()) continue;

    status_write(88, 3, "Creating pumparound unit operation.");
    // Draw key "12" and return key "9" on tower T-301 give "PA 12 to 9 #T-301". The pumparound's
    // own name is not part of it, so two pumparounds between the same stages start from the same
    // name.
    std::string name = "PA " + draw_stage + " to " + return_stage + " #" + tower.ObjectName();
    std::optional<CvkGenericObject> unit =
        create_registered_unit_operation(name, "PUMPAROUND", created_objects);
    if (!unit) continue;

    status_write(87, 4, "Creating inlet and exit streams for pumparound.");
    make_type3_pumparound_streams(*unit, tower, extra_stages, pumparound, draw_stage, return_stage);
    status_write(88, 4, "Obtaining pumparound duty.");
    copy_type3_pumparound_duty(*unit, tower, pumparound);
    unit->SetValue("BASE BLOCK", tower.ObjectName(), 0);
    unit->SetValue("SIMULATOR INFORMATION OBJECT", pumparound.ObjectName(), 0);

    status_write(89, 3, "Adding pumparound info to main tower.");
    // Has to follow make_type3_pumparound_streams, which attaches the streams to the unit; before
    // that the slots read here would not hold them.
    add_to_list_slot_once(tower, "PUMPAROUND INLET STREAM", first_stream(*unit, "Inlet stream"));
    add_to_list_slot_once(tower, "PUMPAROUND EXIT STREAM", first_stream(*unit, "Exit stream"));
  }
}

// Both streams start from one liquid set with the draw stage's flow, molecular weight and density,
// since what is drawn off is what comes back. Only pressure and temperature are set separately for
// each end. The draw stream is made first, and if it gets no name the return stream is not made
// either.
void make_type3_pumparound_streams(CvkValueObject& unit, CvkValueObject& tower,
                                   const ExtraStageRecords& records,
                                   const CvkValueObject& pumparound, std::string_view draw_stage,
                                   std::string_view return_stage) {
  if (!unit.IsValid() || !tower.IsValid() || !pumparound.IsValid()) return;
  if (draw_stage.empty() || return_stage.empty()) return;
  const Type3StageUnits units = read_type3_stage_units(tower);

  double draw_rate = 0.0;
  // A result of 0 is taken as no rate for the stage, and the variable is reset so that the flow is
  // 0 whatever the call left in it.
  if (records.value(draw_stage, "PA DRAW RATE", draw_rate) == 0) draw_rate = 0.0;
  draw_rate = convert_slot_units(draw_rate, units.flow, "LB/H");
  const double draw_temperature = stage_temperature_f(tower, draw_stage, units);
  double return_temperature = draw_temperature;
  double reported = 0.0;
  std::string reported_units;
  const bool reported_return_temperature =
      pumparound.GetValueWithInheritance("RETURN TEMPERATURE", reported, reported_units);
  // The reported temperature is converted from the units it carries itself, not from the tower's
  // stage units: 100 in DEG C becomes 212 DEG F.
  if (reported_return_temperature) {
    return_temperature = convert_slot_units(reported, reported_units, "DEG F");
  }
  const double draw_pressure = stage_pressure_psia(tower, draw_stage, units);
  const double return_pressure = stage_pressure_psia(tower, return_stage, units);
  const double molecular_weight = tray_molecular_weight(tower, "liquid", draw_stage);
  const double density = liquid_density_pcf(tower, draw_stage);
  const int main_stages = main_column_stage_count(tower);

  PropertySet liquid;
  // Moles are mass over molecular weight: 50000 LB/H at 100 gives 500 LBMOL/H. A molecular weight
  // of 0 gives a molar flow of 0 instead of a division by zero, while the mass flow keeps its
  // value.
  liquid.molar_flow = molecular_weight > 0.0 ? draw_rate / molecular_weight : 0.0;
  liquid.mass_flow = draw_rate;
  liquid.molecular_weight = molecular_weight;
  liquid.density = density;
  liquid.vapour_fraction = 0.0;

  PropertySet draw = liquid;
  draw.pressure = draw_pressure;
  draw.temperature = draw_temperature;
  const std::string draw_stream = make_listed_port_stream(unit, "PA In Stream", "INLET STREAM");
  if (draw_stream.empty()) return;
  write_stream_conditions(draw_stream, draw);
  place_draw_stream(tower, draw_stream, draw_stage, main_stages);
  note_stage_not_in_profiles(tower.ObjectName(), draw_stage, draw_stream);

  PropertySet returned = liquid;
  returned.pressure = return_pressure;
  returned.temperature = return_temperature;
  const std::string return_stream =
      make_listed_port_stream(unit, "PA Exit Stream", "EXIT STREAM");
  if (return_stream.empty()) return;
  write_stream_conditions(return_stream, returned);
  place_return_stream(tower, return_stream, return_stage, main_stages);
  // Without its own return temperature the return takes the draw stage's.
  note_stage_not_in_profiles(tower.ObjectName(), return_stage, return_stream, kStagePressure);
  // A borrowed temperature depends on the draw stage's profile, so that stage is noted against the
  // return stream too. A reported temperature depends on no profile and needs no such note.
  if (!reported_return_temperature) {
    note_stage_not_in_profiles(tower.ObjectName(), draw_stage, return_stream, kStageTemperature);
  }
}

void copy_type3_pumparound_duty(CvkValueObject& unit, const CvkValueObject& tower,
                                const CvkValueObject& pumparound) {
  if (!unit.IsValid() || !tower.IsValid() || !pumparound.IsValid()) return;
  CvkSlot return_stage;
  // Without a return stage there is no key for the duty lookup, so the method warns and leaves
  // "duty (sim)" unwritten instead of storing a 0.
  if (!pumparound.GetValueWithInheritance("To stage no.", return_stage)) {
    m_printf("WARNING! Missing duty for pumparound %s!", unit.ObjectName().c_str());
    return;
  }
  const std::string duty_units = read_type3_stage_units(tower).duty;
  const double duty = get_stage_value(tower.ObjectName(), "TRAY DUTY", slot_to_text(return_stage));
  unit.SetValue("duty (sim)", duty, duty_units);
}

}  // namespace tw
