/*
 * Carries a pumparound's return-stage duty, its port streams and the tower's stream lists into the
 * object store. The functions share no state of their own: each opens the objects it needs by name
 * or works on those the caller passes. Streams have to be made before they are listed, because the
 * listing reads their names from the unit operation's port slots.
 */
#include "equipment/pumparound_steps.h"

#include <string>

#include "column/column_duties.h"
#include "common/call_context.h"
#include "common/slot_units.h"
#include "streams/estimates.h"
#include "streams/port_streams.h"
#include "streams/stream_properties.h"

namespace tw {

void copy_return_stage_duty(std::string_view unit_operation, std::string_view tower,
                            std::string_view return_key) {
  duty_from_tray_duty(tower, "PUMPAROUND DUTY", return_key);
  // Only this stage's entry counts: the tower's slot still holds whatever an
  // earlier pumparound or the report put there when the stage has none.
  double duty = 0.0;
  std::string units;
  if (tray_duty_at_stage(tower, return_key, duty, units)) {
    duty = convert_slot_units(duty, units, "BTU/H");
  }
  CvkGenericObject unit = open_by_name(unit_operation);
  if (unit.IsValid()) unit.SetValue("duty (sim)", finite_or_zero(duty), "BTU/H");
}

std::string make_pumparound_port_stream(std::string_view unit_operation, std::string_view tower,
                                        std::string_view port,
                                        const PumparoundStreamConditions& conditions) {
  PropertySet set;
  set.pressure = conditions.pressure;
  set.temperature = conditions.temperature;
  set.molar_flow = conditions.molar_flow;
  set.vapour_fraction = conditions.vapour_fraction;
  double lightest = 0.0;
  product_molecular_weight_range(tower, set.molecular_weight, lightest);
  // These estimates are for liquid, whatever vapour fraction the conditions carry; the fraction
  // itself is passed on unchanged.
  stage_liquid_density(tower, set.density, "", "");
  std::string description;
  phase_fluid_description(tower, description, 0.0);
  if (description.empty()) description = "Light Hydrocarbon liquid";
  // 100 LBMOL/H at a molecular weight of 50 gives 5000 LB/H; a zero or negative molar flow gives
  // 0.
  set.mass_flow = set.molar_flow > 0.0 ? set.molar_flow * set.molecular_weight : 0.0;

  // The stream's name is known only from the port slot, so the unit is opened and read after the
  // creation step. An empty slot means there is nothing to write properties to.
  create_port_stream(unit_operation, port);
  CvkGenericObject unit = open_by_name(unit_operation);
  if (!unit.IsValid()) return {};
  const std::string stream = port_stream_of(unit, port);
  if (stream.empty()) return {};
  write_stream_properties(stream, set, description);
  return stream;
}

void list_pumparound_streams(CvkValueObject& tower, const CvkValueObject& unit) {
  std::string inlet;
  if (unit.GetValue("Inlet stream", inlet)) {
    add_to_list_slot_once(tower, "PUMPAROUND INLET STREAM", inlet);
  }
  std::string exit;
  if (unit.GetValue("Exit stream", exit)) {
    add_to_list_slot_once(tower, "PUMPAROUND EXIT STREAM", exit);
  }
}

}  // namespace tw
