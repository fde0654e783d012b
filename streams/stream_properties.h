// Property sets of the streams the library creates: pressure, temperature,
// flows, molecular weight, densities, vapour fraction and fluid description,
// written in the project's unit set (metric when `units_get_unit_type()` is 1)
// from the internal units ("PSIA", "DEG F", "LBMOL/H", "LB/H", "PCF").
//
// Also the spreading of a list slot into numbered slots. No quotient whose
// divisor can be 0 reaches a slot as infinity or NaN. Nothing is reported.
//
//   PropertySet set{.pressure = 100, .temperature = 212, .molar_flow = 10,
//                   .molecular_weight = 100, .density = 45};
//   write_stream_properties(stream_name, set, "Light Hydrocarbon Liquid");
#pragma once

#include <string>
#include <string_view>

namespace tw {

inline constexpr const char* kGasDescription = "Hydrocarbon Gas";
inline constexpr const char* kLiquidDescription = "Light Hydrocarbon Liquid";

// One stream's values in the internal units.
struct PropertySet {
  double pressure = 0.0;          // PSIA
  double temperature = 0.0;       // DEG F
  double molar_flow = 0.0;        // LBMOL/H
  double mass_flow = 0.0;         // LB/H
  double molecular_weight = 0.0;
  double density = 0.0;           // PCF
  double vapour_fraction = 0.0;
};

void write_stream_properties(std::string_view stream, const PropertySet& set,
                             std::string_view fluid_description);
// The property set without "PRIMARY FLUID COMPONENT", then Commit(); the mass
// flow comes from molecular weight x molar flow.
void write_stream_conditions(std::string_view stream, const PropertySet& set);
// Writes each non-empty entry of the list slot into "<prefix> <i>" (i from 1).
void list_to_numbered_slots(std::string_view object, std::string_view list_slot,
                            std::string_view prefix);

}  // namespace tw
