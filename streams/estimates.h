// Estimates taken from a block's own exit and inlet streams when the stage
// profiles give no value: stage densities, the ideal-gas density, the
// molecular-weight range of the block's products and the fluid description of
// a phase. They never fail: defaults take over (62.4 PCF, the ideal-gas
// value, 18.0 lightest and 28.5 heaviest molecular weight), each told to the
// host as a default taken.
//
// Results are in "PCF". An empty label or stage means none.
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

class PortStreamIndex;

enum class DensityPhase { kLiquid, kVapour };
// The density a stream of the phase made at `stage` takes from the block's
// own streams wholly of that phase (vapour fraction 0 with its "TOTAL MASS
// DENSITY", or 1 with its "VAPOR MASS DENSITY"): among the exit streams, for
// a "Reflux" the lightest of stages 1 to 3, for a "Bottoms Exit" or "Bottoms
// Return" the nearest within 3 stages of `stage`, else the nearest to
// `stage` (the lowest stage when none is given); without one, the inlet
// stream of the lowest stage. 0 when no stream gives a positive density.
// Each of these takes the owner's streams from `index` when one is given for
// the owner (streams/port_stream_index.h), else from the store.
double port_stream_density(std::string_view owner, DensityPhase phase, std::string_view label,
                           std::string_view stage, PortStreamIndex* index = nullptr);
// The port stream density of the liquid, else 62.4 PCF.
void stage_liquid_density(std::string_view owner, double& density, std::string_view label,
                          std::string_view stage, PortStreamIndex* index = nullptr);
// The port stream density of the vapour, else the ideal-gas density.
void stage_vapour_density(std::string_view owner, double& density, double pressure_psia,
                          double temperature_f, double molecular_weight, std::string_view label,
                          std::string_view stage, PortStreamIndex* index = nullptr);
void ideal_gas_density(double pressure_psia, double temperature_f, double molecular_weight,
                       double& density);
void product_molecular_weight_range(std::string_view owner, double& heaviest, double& lightest,
                                    PortStreamIndex* index = nullptr);
void slot_molecular_weight_range(std::string_view owner, std::string_view slot, double& lightest,
                                 double& heaviest);
// Writes `description` only when a stream of that vapour fraction is found.
void phase_fluid_description(std::string_view owner, std::string& description,
                             double vapour_fraction);

}  // namespace tw
