/*
 * Turns each name in the tower's "PUMPAROUNDS" list into a unit operation with an inlet and an
 * exit stream, a duty and a utility. Every step after the creation finds its objects again by
 * name, so the unit operation must exist before its streams, duty and utility are written.
 * Reported values are converted from the units of the tower's shared units object to internal
 * units; pressures and temperatures the report lacks come from the stage. The finished streams are
 * finally listed on the tower.
 */
#include "equipment/pumparounds_type1.h"

#include <optional>
#include <string>

#include "column/stage_profiles.h"
#include "common/call_context.h"
#include "common/slot_text.h"
#include "common/slot_units.h"
#include "common/stage_numbers.h"
#include "equipment/equipment_streams.h"
#include "equipment/reported_values.h"
#include "streams/stage_conditions.h"
#include "streams/unit_operations.h"

namespace tw {
namespace {

// The units every value of the tower's pumparound objects is reported in.
struct PumparoundUnits {
  // The defaults are the same units that the readers below convert to, so a value whose unit slot
  // is missing is taken as already being in internal units.
  std::string pressure = "PSIA";
  std::string temperature = "DEG F";
  std::string flow = "LBMOL/H";
  std::string duty = "BTU/H";
  std::string mass_flow = "LB/H";
};

// The units of the object that the tower's "PUMPAROUND UNITS" names; nothing
// when the tower or that object is missing.
std::optional<PumparoundUnits> read_pumparound_units(std::string_view block) {
  // There are two levels of absence. Without the units object the callers give up and write no
  // stream or duty; with the object but without, say, its "FLOW UNITS", only that unit falls back
  // to its default and the others are still read.
  CvkGenericObject tower = open_by_name(block);
  if (!tower.IsValid()) return std::nullopt;
  std::string units_name;
  tower.GetValueWithInheritance("PUMPAROUND UNITS", units_name);
  CvkGenericObject units_object = open_by_name(units_name);
  if (!units_object.IsValid()) return std::nullopt;
  PumparoundUnits units;
  units.pressure = text_or_default(units_object, "PRESSURE UNITS", units.pressure);
  units.temperature = text_or_default(units_object, "TEMPERATURE UNITS", units.temperature);
  units.flow = text_or_default(units_object, "FLOW UNITS", units.flow);
  units.duty = text_or_default(units_object, "DUTY UNITS", units.duty);
  units.mass_flow = text_or_default(units_object, "MASS FLOW UNITS", units.mass_flow);
  return units;
}

// One pumparound of the tower's list: its unit operation, streams, duty and
// utility, and the streams listed on the tower.
void make_pumparound(CvkValueObject& tower, std::string_view block,
                     const std::string& pumparound_name, HostList* created_objects) {
  // Both stages are checked before anything is created, so a pumparound with a missing or zero
  // stage leaves no half-made unit operation behind. The caller's loop then goes on with the next
  // name.
  CvkGenericObject pumparound = open_by_name(pumparound_name);
  if (!pumparound.IsValid()) return;
  double draw_stage = 0.0;
  double return_stage = 0.0;
  if (!pumparound.GetValueWithInheritance("SOURCE STAGE", draw_stage) || draw_stage == 0.0) return;
  if (!pumparound.GetValueWithInheritance("DESTINATION STAGE", return_stage) ||
      return_stage == 0.0) {
    return;
  }

  // Source stage 12 and destination stage 3 of "PA-1" give a text like "PA 12 to 3 #PA-1", which
  // is then cut to display length.
  const std::string display_name =
      cut_display_name("PA " + stage_label(truncate_stage_number(draw_stage)) + " to " +
                       stage_label(truncate_stage_number(return_stage)) + " #" + pumparound_name);
  // The object's name may differ from the display name. All later steps must use this one, since
  // they open the unit operation by it.
  std::string name = standard_unit_operation_name(pumparound, display_name);
  create_unit_operation(name);
  CvkGenericObject unit = open_by_name(name);
  if (!unit.IsValid()) return;

  register_with_substituted_parent(unit, tower);
  copy_identity_slots(unit, pumparound, tower);
  unit.SetValue("ITEM MODEL", "PUMPAROUND", 0);
  unit.SetValue("SUB ITEM MODEL", "SIDE PUMPAROUND", 0);
  unit.SetValue("Display Name", display_name, 0);
  unit.SetBaseDisplayName(display_name);
  hide_standard_slots(unit);
  // When the append returns 0 the work stops here: the unit operation keeps its identity slots but
  // gets no streams, duty or utility.
  if (list2_append_to_end(created_objects, name, 0) == 0) return;

  make_type1_pumparound_stream(name, block, pumparound_name, "Inlet stream");
  make_type1_pumparound_stream(name, block, pumparound_name, "Exit stream");
  copy_type1_pumparound_duty(block, name, pumparound_name);
  copy_pumparound_utility(name, pumparound_name);
  unit.SetValue("BASE BLOCK", block, 0);
  unit.SetValue("SIMULATOR INFORMATION OBJECT", pumparound_name, 0);

  // This must follow the two stream steps, which fill the port slots that are read here.
  list_equipment_stream(tower, unit, "Inlet stream", "PUMPAROUND INLET STREAM");
  list_equipment_stream(tower, unit, "Exit stream", "PUMPAROUND EXIT STREAM");
}

}  // namespace

// Names are popped from a local copy of the list text, so the tower's own "PUMPAROUNDS" slot is
// left as it was.
void read_pumparounds_type1(std::string_view block, HostList* created_objects) {
  CvkGenericObject tower = open_by_name(block);
  if (!tower.IsValid()) return;
  std::string pumparounds;
  if (!tower.GetValueWithInheritance("PUMPAROUNDS", pumparounds)) return;
  std::string pumparound_name;
  while (list_pop_first(pumparounds, pumparound_name)) {
    make_pumparound(tower, block, pumparound_name, created_objects);
  }
}

// Flows come from the pumparound object for both ports, so the draw and the return carry the same
// amounts. Pressure and temperature differ: the inlet takes those of the draw stage, while the
// exit takes the reported ones where present and those of the return stage otherwise.
void make_type1_pumparound_stream(std::string_view unit_operation, std::string_view block,
                                  std::string_view pumparound_name, std::string_view port_label) {
  const std::optional<PumparoundUnits> units = read_pumparound_units(block);
  if (!units) return;
  CvkGenericObject pumparound = open_by_name(pumparound_name);
  if (!pumparound.IsValid()) return;

  EquipmentStream stream;
  PropertySet& set = stream.set;
  set.molar_flow = reported_number(pumparound, "MOLAR FLOW", units->flow, "LBMOL/H").value_or(0.0);
  // A mass flow of 0 is not final. The estimate step below replaces it when there is a molar flow:
  // 800 LBMOL/H at a molecular weight of 50 becomes 40000 LB/H.
  set.mass_flow = reported_number(pumparound, "MASS FLOW", units->mass_flow, "LB/H").value_or(0.0);
  double draw_stage = 0.0;
  double return_stage = 0.0;
  pumparound.GetValueWithInheritance("SOURCE STAGE", draw_stage);
  pumparound.GetValueWithInheritance("DESTINATION STAGE", return_stage);

  const bool inlet = equals_ignoring_case(port_label, "Inlet stream");
  const std::string stage = stage_label(truncate_stage_number(inlet ? draw_stage : return_stage));
  // The values the stream takes at its stage.
  unsigned stage_values = kStagePressure | kStageTemperature;
  // The conditions keep their initial values when the port's stage is not above 0; the reported
  // exit values are not consulted then either.
  StreamConditions conditions;
  if (inlet && draw_stage > 0.0) {
    read_stage_stream_conditions(block, stage, conditions, "");
  } else if (equals_ignoring_case(port_label, "Exit stream") && return_stage > 0.0) {
    read_stage_stream_conditions(block, stage, conditions, "");
    // Reported values override the stage's, so they are read after it. Each one also clears its
    // bit in the mask: an exit stream with a reported temperature but no pressure ends with
    // kStagePressure alone.
    if (auto temperature =
            reported_number(pumparound, "TEMPERATURE", units->temperature, "DEG F")) {
      conditions.temperature = *temperature;
      stage_values &= ~kStageTemperature;
    }
    if (auto pressure = reported_number(pumparound, "PRESSURE", units->pressure, "PSIA")) {
      conditions.pressure = *pressure;
      stage_values &= ~kStagePressure;
    }
  }
  // Pressure and temperature have to be in the set before the estimate step, which works out the
  // density at these conditions.
  set.pressure = conditions.pressure;
  set.temperature = conditions.temperature;

  // A pumparound that does not say which phase it draws draws liquid.
  const std::string draw_phase = text_or_default(pumparound, "DRAW PHASE", "L");
  // The draw phase decides for both ports, so a pumparound that draws vapour also returns vapour.
  estimate_phase_properties(block, is_liquid_phase(draw_phase), stream);
  const std::string name = make_equipment_stream(unit_operation, port_label, stream);
  // Comes last because it needs the stream's name, which is empty when no stream was made. The
  // mask tells which values still depend on the stage.
  note_stage_not_in_profiles(block, stage, name, stage_values);
}

// A pumparound that reports no duty gets an explicit 0, while a missing units object leaves the
// "duty (sim)" slot untouched.
void copy_type1_pumparound_duty(std::string_view block, std::string_view unit_operation,
                                std::string_view pumparound_name) {
  const std::optional<PumparoundUnits> units = read_pumparound_units(block);
  if (!units) return;
  CvkGenericObject pumparound = open_by_name(pumparound_name);
  if (!pumparound.IsValid()) return;
  const double duty = reported_number(pumparound, "DUTY", units->duty, "BTU/H").value_or(0.0);
  CvkGenericObject unit = open_by_name(unit_operation);
  if (!unit.IsValid()) return;
  unit.SetValue("duty (sim)", finite_or_zero(duty), "BTU/H");
}

// Unlike the duty, the usage is not converted: number and units are copied together as reported.
// Without a "UTILITY ID" neither slot is written.
void copy_pumparound_utility(std::string_view unit_operation, std::string_view pumparound_name) {
  CvkGenericObject unit = open_by_name(unit_operation);
  CvkGenericObject pumparound = open_by_name(pumparound_name);
  if (!unit.IsValid() || !pumparound.IsValid()) return;
  std::string utility;
  if (!pumparound.GetValueWithInheritance("UTILITY ID", utility)) return;
  unit.SetValue("UTILITY ID", utility, 0);
  double usage = 0.0;
  std::string usage_units;
  if (!pumparound.GetValueWithInheritance("UTILITY USAGE", usage, usage_units)) {
    // Both are reset so that a failed read stores a plain 0 without units, whatever the call may
    // have left in the variables.
    usage = 0.0;
    usage_units.clear();
  }
  unit.SetValue("UTILITY USAGE", usage, usage_units);
}

}  // namespace tw
