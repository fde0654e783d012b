// Property sets of the streams the library creates: pressure, temperature,
// flows, molecular weight, densities, vapour fraction and fluid description,
// written in the project's unit set (metric when `units_get_unit_type()` is 1)
// from the internal units ("PSIA", "DEG F", "LBMOL/H", "LB/H", "PCF").
//
// Also the fluid description and molecular weight of the column's own streams
// from its product streams, the mixing of two streams' properties and the
// spreading of a list slot into numbered slots. No quotient whose divisor can
// be 0 reaches a slot as infinity or NaN. Nothing is reported.
//
//   PropertySet set{.pressure = 100, .temperature = 212, .molar_flow = 10,
//                   .molecular_weight = 100, .density = 45};
//   write_stream_properties(stream_name, set, "Light Hydrocarbon Liquid");
#pragma once

#include <string>
#include <string_view>

#include "streams/stage_conditions.h"
#include "host/object_store.h"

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

void write_column_stream_properties(std::string_view block, std::string_view stream,
                                    std::string_view label, const StreamConditions& conditions,
                                    std::string_view stage);
void write_stream_properties(std::string_view stream, const PropertySet& set,
                             std::string_view fluid_description);
// The property set without "PRIMARY FLUID COMPONENT", then Commit(); the mass
// flow comes from molecular weight x molar flow.
void write_stream_conditions(std::string_view stream, const PropertySet& set);
void stream_fluid_description(std::string_view block, std::string_view stream,
                              std::string& description, std::string_view label,
                              double vapour_fraction);
void product_molecular_weight(std::string_view block, std::string_view stream,
                              std::string_view label, double& molecular_weight);
void overhead_molecular_weight(std::string_view block, std::string_view stream,
                               std::string_view label, double& molecular_weight,
                               double overhead_molar_flow);
void mix_stream_properties(CvkValueObject& target, const CvkValueObject& first,
                           const CvkValueObject& second);
// Writes each non-empty entry of the list slot into "<prefix> <i>" (i from 1).
void list_to_numbered_slots(std::string_view object, std::string_view list_slot,
                            std::string_view prefix);

}  // namespace tw
