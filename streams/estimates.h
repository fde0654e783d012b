// Estimates taken from a block's own exit and inlet streams when the stage
// profiles give no value: stage densities, the ideal-gas density, the
// molecular-weight range of the block's products and the fluid description of
// a phase. They never fail and never report: defaults take over (62.4 PCF,
// the ideal-gas value, 18.0 lightest and 28.5 heaviest molecular weight).
//
// Results are in "PCF". A density argument of -1.0 to `scan_port_densities`
// marks that phase as not wanted. An empty label or stage means none.
//
//   double density = 0.0;
//   stage_liquid_density("T-101", density, "Reflux", "1");
#pragma once

#include <string>
#include <string_view>

namespace tw {

inline constexpr double kDefaultLiquidDensity = 62.4;  // PCF
inline constexpr double kDefaultLightestMw = 18.0;
inline constexpr double kDefaultHeaviestMw = 28.5;

void scan_port_densities(std::string_view owner, std::string_view port_list, double& vapour,
                         double& liquid, std::string_view label, std::string_view stage);
void stage_liquid_density(std::string_view owner, double& density, std::string_view label,
                          std::string_view stage);
void stage_vapour_density(std::string_view owner, double& density, double pressure_psia,
                          double temperature_f, double molecular_weight, std::string_view label,
                          std::string_view stage);
void ideal_gas_density(double pressure_psia, double temperature_f, double molecular_weight,
                       double& density);
void product_molecular_weight_range(std::string_view owner, double& heaviest, double& lightest);
void slot_molecular_weight_range(std::string_view owner, std::string_view slot, double& lightest,
                                 double& heaviest);
// Writes `description` only when a stream of that vapour fraction is found.
void phase_fluid_description(std::string_view owner, std::string& description,
                             double vapour_fraction);

}  // namespace tw
