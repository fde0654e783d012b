/*
 * Completes a side-equipment stream and puts it on a port. The caller sets pressure, temperature
 * and flow first, since the estimates read them. The finished stream is then made, and its name
 * can be listed on the block.
 */
#include "equipment/equipment_streams.h"

#include "common/call_context.h"
#include "streams/estimates.h"
#include "streams/port_streams.h"

namespace tw {

bool is_liquid_phase(std::string_view phase) {
  return !phase.empty() && (phase.front() == 'L' || phase.front() == 'l');
}

void estimate_phase_properties(std::string_view block, bool liquid, EquipmentStream& stream) {
  PropertySet& set = stream.set;
  double lightest = 0.0;
  product_molecular_weight_range(block, set.molecular_weight, lightest);
  set.density = 0.0;
  if (liquid) {
    set.vapour_fraction = 0.0;
    stage_liquid_density(block, set.density, "", "");
  } else {
    set.vapour_fraction = 1.0;
    // Needs the molecular weight set above, along with the caller's pressure and temperature.
    stage_vapour_density(block, set.density, set.pressure, set.temperature, set.molecular_weight,
                         "", "");
  }
  phase_fluid_description(block, stream.description, set.vapour_fraction);
  // A mass flow already given is kept; otherwise a molar flow of 800 at a molecular weight of 18
  // gives 14400.
  if (set.molar_flow > 0.0 && set.mass_flow == 0.0) {
    set.mass_flow = set.molar_flow * set.molecular_weight;
  }
}

std::string make_equipment_stream(std::string_view owner, std::string_view port_label,
                                  const EquipmentStream& stream) {
  create_port_stream(owner, port_label);
  // Opened only after the stream is created, because the name is then read back from the port's
  // slot.
  CvkGenericObject unit = open_by_name(owner);
  std::string name;
  if (!unit.IsValid() || !unit.GetValue(port_label, name) || name.empty()) return {};
  write_stream_properties(name, stream.set, stream.description);
  return name;
}

void list_equipment_stream(CvkValueObject& block, const CvkValueObject& unit,
                           std::string_view port_slot, std::string_view list_slot) {
  std::string stream;
  if (unit.GetValue(port_slot, stream)) add_to_list_slot_once(block, list_slot, stream);
}

}  // namespace tw
