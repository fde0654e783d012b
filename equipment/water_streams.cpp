/*
 * Fills an existing stream with the state of pure water. Temperature and pressure are converted
 * for the density lookup alone; the stream is written with the caller's values, and the density is
 * converted back to "PCF".
 */
#include "equipment/water_streams.h"

#include "common/call_context.h"
#include "common/slot_units.h"
#include "host/services.h"
#include "streams/stream_properties.h"

namespace tw {

bool write_water_stream(std::string_view stream, const WaterPhase& state, double temperature_f,
                        double pressure_psia, double mass_rate) {
  // The property library takes "DEG K" and "ATM" and answers in "gm/cc".
  const double temperature_k = convert_slot_units(temperature_f, "DEG F", "DEG K");
  const double pressure_atm = convert_slot_units(pressure_psia, "PSIA", "ATM");
  const double density_gcc =
      lib_den_for_phase(state.component, temperature_k, pressure_atm, state.phase);

  {
    // The inner scope ends the life of this object before write_stream_conditions is called for
    // the same stream. An invalid stream returns here, before anything is written.
    CvkSimCaseObject stream_object = open_stream(stream, 0);
    if (!stream_object.IsValid()) return false;
    stream_object.SetValue("PRIMARY FLUID COMPONENT", state.component);
  }
  // The molar flow follows from the mass flow: 1802 LB/H / 18.02 gives 100 LBMOL/H.
  write_stream_conditions(stream, PropertySet{
                                      .pressure = pressure_psia,
                                      .temperature = temperature_f,
                                      .molar_flow = mass_rate / kWaterMolecularWeight,
                                      .mass_flow = mass_rate,
                                      .molecular_weight = kWaterMolecularWeight,
                                      .density = convert_slot_units(density_gcc, "gm/cc", "PCF"),
                                      .vapour_fraction = state.vapour_fraction,
                                  });
  return true;
}

}  // namespace tw
