/*
 * Checks water and steam densities at two levels: the region formulas, which take kelvin and MPa
 * and return m3/kg, and the service lib_den_for_phase, which takes kelvin and ATM and returns
 * g/cm3. The verification points go through both, so an error in the formulas can be told from one
 * in the unit conversion or the choice of region. The remaining tests address the service alone.
 * They fix its answer of exactly zero for unknown components, mismatched phases and states outside
 * the range of a region.
 */
#include "standin/steam_density.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "host/services.h"

namespace {

using tw::standin::if97_region1_volume;
using tw::standin::if97_region2_volume;
using tw::standin::if97_saturation_pressure;

// Pressures in the verification tables are in MPa and are divided by this factor before they go to
// the service, which expects ATM.
constexpr double kMpaPerAtm = 0.101325;

// The result keeps its sign, and the callers compare it with 0.0 through EXPECT_NEAR, which bounds
// the magnitude. The expected value must not be zero.
double relative_error(double value, double expected) { return (value - expected) / expected; }

struct VolumeCase {
  double temperature;  // K
  double pressure;     // MPa
  double volume;       // m3/kg, published verification value
};

// The verification values published with the formulation.
TEST(SteamDensity, Region1MatchesVerificationValues) {
  const VolumeCase cases[] = {
      {300.0, 3.0, 0.100215168e-2},
      {300.0, 80.0, 0.971180894e-3},
      {500.0, 3.0, 0.120241800e-2},
  };
  for (const VolumeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.temperature << " K, " << c.pressure << " MPa");
    EXPECT_NEAR(relative_error(if97_region1_volume(c.temperature, c.pressure), c.volume), 0.0,
                1e-8);
    // The service answers in g/cm3, hence 1.0e-3 over the volume. For the first row, 0.00100215
    // m3/kg is about 997.85 kg/m3, or 0.99785 g/cm3.
    const double density = lib_den_for_phase("Water", c.temperature, c.pressure / kMpaPerAtm,
                                             "liquid");
    EXPECT_NEAR(relative_error(density, 1.0e-3 / c.volume), 0.0, 1e-8);
  }
}

// The volumes here range from about 92 down to 0.005 m3/kg, so a relative error is compared; one
// absolute tolerance would not suit both ends.
TEST(SteamDensity, Region2MatchesVerificationValues) {
  const VolumeCase cases[] = {
      {300.0, 0.0035, 0.394913866e2},
      {700.0, 0.0035, 0.923015898e2},
      {700.0, 30.0, 0.542946619e-2},
  };
  for (const VolumeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.temperature << " K, " << c.pressure << " MPa");
    EXPECT_NEAR(relative_error(if97_region2_volume(c.temperature, c.pressure), c.volume), 0.0,
                1e-8);
    const double density = lib_den_for_phase("Steam", c.temperature, c.pressure / kMpaPerAtm,
                                             "gas");
    EXPECT_NEAR(relative_error(density, 1.0e-3 / c.volume), 0.0, 1e-8);
  }
}

// Temperatures are in K and pressures in MPa. This curve has no service call of its own here, so
// it is checked directly.
TEST(SteamDensity, SaturationPressureMatchesVerificationValues) {
  const std::pair<double, double> cases[] = {
      {300.0, 0.353658941e-2}, {500.0, 0.263889776e1}, {600.0, 0.123443146e2}};
  for (const auto& [temperature, pressure] : cases) {
    SCOPED_TRACE(temperature);
    EXPECT_NEAR(relative_error(if97_saturation_pressure(temperature), pressure), 0.0, 1e-8);
  }
}

// Component and phase must match as a pair, in whatever letter case. The states in the mismatched
// rows are ordinary ones, so the zero comes from the names and not from the range.
TEST(SteamDensity, OnlyWaterAsLiquidAndSteamAsGasAreKnown) {
  EXPECT_GT(lib_den_for_phase("STEAM", 500.0, 1.0, "Gas"), 0.0);
  EXPECT_GT(lib_den_for_phase("water", 300.0, 1.0, "LIQUID"), 0.0);
  EXPECT_EQ(lib_den_for_phase("Steam", 500.0, 1.0, "liquid"), 0.0);
  EXPECT_EQ(lib_den_for_phase("Water", 500.0, 1.0, "gas"), 0.0);
  EXPECT_EQ(lib_den_for_phase("Methane", 300.0, 1.0, "gas"), 0.0);
  EXPECT_EQ(lib_den_for_phase("", 300.0, 1.0, ""), 0.0);
}

TEST(SteamDensity, StatesOutsideTheRegionGiveZero) {
  struct Case {
    const char* name;
    const char* component;
    const char* phase;
    double temperature;  // K
    double pressure;     // ATM
  };
  // Several rows sit just past a limit. At 700 K, 30 MPa is accepted in the region 2 test above,
  // while 320 ATM, about 32.4 MPa, is refused. 1000 ATM is 101.325 MPa, slightly over 100. The
  // last row matters because comparisons with a NaN are false, so a check written as "refuse if
  // below or above" would let it through.
  const Case cases[] = {
      {"steam at 0 K", "Steam", "gas", 0.0, 1.0},
      {"steam at negative temperature", "Steam", "gas", -10.0, 1.0},
      {"steam at 0 pressure", "Steam", "gas", 500.0, 0.0},
      {"steam at negative pressure", "Steam", "gas", 500.0, -1.0},
      {"steam below its boiling point", "Steam", "gas", 360.0, 1.0},
      {"steam above the 2-3 boundary", "Steam", "gas", 700.0, 320.0},
      {"steam beyond 1073.15 K", "Steam", "gas", 1100.0, 1.0},
      {"steam beyond 100 MPa", "Steam", "gas", 1000.0, 1000.0},
      {"water above its boiling point", "Water", "liquid", 400.0, 1.0},
      {"water below 273.15 K", "Water", "liquid", 260.0, 1.0},
      {"water above 623.15 K", "Water", "liquid", 630.0, 300.0},
      {"water beyond 100 MPa", "Water", "liquid", 300.0, 1000.0},
      {"temperature not a number", "Steam", "gas", std::nan(""), 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(lib_den_for_phase(c.component, c.temperature, c.pressure, c.phase), 0.0);
  }
}

// Boiling water at one atmosphere: both sides of 373.12 K are answered by
// their own region with the densities of liquid water and steam.
TEST(SteamDensity, NormalBoilingPointSeparatesTheRegions) {
  // The two temperatures lie about one kelvin on either side of boiling, so exactly one phase has
  // a density at each of them.
  EXPECT_NEAR(lib_den_for_phase("Water", 372.0, 1.0, "liquid"), 0.9590, 1e-3);
  EXPECT_EQ(lib_den_for_phase("Water", 374.0, 1.0, "liquid"), 0.0);
  EXPECT_NEAR(lib_den_for_phase("Steam", 374.0, 1.0, "gas"), 0.000596, 1e-5);
  EXPECT_EQ(lib_den_for_phase("Steam", 372.0, 1.0, "gas"), 0.0);
}

}  // namespace
