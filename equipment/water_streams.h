// Streams of pure water that the library creates: the stripping steam of a
// column or side stripper and the free water drawn from a stage. Both carry
// the molecular weight 18.02 and the density that the host's property
// library gives for the phase at the stream's temperature and pressure.
//
// Writes the stream's "PRIMARY FLUID COMPONENT" and its conditions; does
// nothing when the stream cannot be opened. A state the property library
// does not cover in that phase gives the density 0.
//
//   write_water_stream(steam_name, kSteam, 400.0, 50.0, 1802.0);   // 100 LBMOL/H
#pragma once

#include <string_view>

namespace tw {

inline constexpr double kWaterMolecularWeight = 18.02;

// The component and phase names of the property library, and the vapour
// fraction the stream carries.
struct WaterPhase {
  const char* component;
  const char* phase;
  double vapour_fraction;
};
inline constexpr WaterPhase kSteam{"Steam", "gas", 1.0};
inline constexpr WaterPhase kLiquidWater{"Water", "liquid", 0.0};

// `mass_rate` LB/H of water in `state` at `temperature_f` DEG F and
// `pressure_psia` PSIA; false when the stream cannot be opened.
bool write_water_stream(std::string_view stream, const WaterPhase& state, double temperature_f,
                        double pressure_psia, double mass_rate);

}  // namespace tw
