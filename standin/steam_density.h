// Densities of pure water and steam for the stand-in's property library
// (`lib_den_for_phase`), from the IAPWS industrial formulation 1997 (IF97):
// region 1 (compressed liquid water) and region 2 (steam), each a Gibbs free
// energy equation whose pressure derivative gives the specific volume, and
// the saturation-pressure equation of region 4 for the boundary between them.
//
// `lib_den_for_phase` answers "Steam" in the phase "gas" from region 2 and
// "Water" in the phase "liquid" from region 1 (names and phases compared
// without regard to letter case); any other component or phase, and any state
// outside the range of validity of the region, gives 0. The regions' ranges
// are those of the formulation: region 1 from 273.15 K to 623.15 K at
// pressures from the saturation pressure to 100 MPa; region 2 at pressures
// above 0 up to the saturation pressure from 273.15 K to 623.15 K, up to the
// region 2-3 boundary from 623.15 K to 863.15 K, and up to 100 MPa from
// 863.15 K to 1073.15 K. Water at or below its boiling point is therefore no
// "gas", and steam above it no "liquid".
//
//   double v = tw::standin::if97_region2_volume(700.0, 0.0035);   // m3/kg
//   double rho = lib_den_for_phase("Steam", 477.59, 3.40, "gas");   // gm/cc
#pragma once

namespace tw::standin {

// Specific volume in m3/kg at `temperature` (K) and `pressure` (MPa) from the
// equation of region 1 or region 2, without any check of the range.
double if97_region1_volume(double temperature, double pressure);
double if97_region2_volume(double temperature, double pressure);
// Saturation pressure in MPa at `temperature` (K), 273.15 K to 647.096 K;
// 0 outside that range.
double if97_saturation_pressure(double temperature);
// Pressure in MPa of the boundary between regions 2 and 3 at `temperature` (K).
double if97_boundary23_pressure(double temperature);

// Density in kg/m3 of liquid water (region 1) or steam (region 2), or 0 when
// the state lies outside that region's range of validity.
double if97_liquid_density(double temperature, double pressure);
double if97_steam_density(double temperature, double pressure);

}  // namespace tw::standin
