/*
 * Checks the density, molecular weight and fluid estimates that are read from the streams around a
 * tower block. The tests fill a Report with streams and with blocks that list them, call enter(),
 * and then ask for an estimate by block name. An exit stream and its stage are tied only by their
 * position in two separate lists, so the helper fills both in one pass. Much of the checking
 * concerns what comes back when no stream gives a reading: 0, a default constant, an ideal gas
 * value, or the caller's own value left as it was.
 */
#include "streams/estimates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/report_builder.h"

namespace tw {
namespace {

using test::Report;

struct Exit {
  const char* name;
  const char* stage;
  double vapour_fraction;
  double density;  // PCF; "TOTAL MASS DENSITY" of a liquid, "VAPOR MASS DENSITY" of a vapour
};

// A block whose exit streams are `exits`, on their stages, with `inlets` behind.
void add_block(Report& r, const std::vector<Exit>& exits, const std::vector<Exit>& inlets = {}) {
  std::vector<std::string> names;
  std::vector<std::string> stages;
  std::vector<std::string> inlet_names;
  auto add_stream = [&r](const Exit& e) {
    auto stream = r.object(e.name);
    stream.set("VAPOR FRACTION", e.vapour_fraction);
    // Only a fraction of exactly 1.0 counts as vapour here, so a part-vapour stream of 0.5 has its
    // density written under the liquid's slot name.
    stream.set(e.vapour_fraction == 1.0 ? "VAPOR MASS DENSITY" : "TOTAL MASS DENSITY", e.density,
               "PCF");
  };
  for (const Exit& e : exits) {
    names.emplace_back(e.name);
    stages.emplace_back(e.stage);
    add_stream(e);
  }
  for (const Exit& e : inlets) {
    inlet_names.emplace_back(e.name);
    add_stream(e);
  }
  auto block = r.object("T-101");
  block.set_list("Exit Stream", names).set_list("Exit Stream Stage", stages);
  // Without inlets the slot is left out, so the block has no inlet list rather than an empty one.
  if (!inlet_names.empty()) block.set_list("Inlet Stream", inlet_names);
}

TEST(PortStreamDensity, TheReadingOfTheStageWindowForEitherPhase) {
  struct Case {
    const char* name;
    std::vector<Exit> exits;  // liquid readings; the vapour run makes them vapour
    std::vector<Exit> inlets;
    const char* label;
    const char* stage;
    double density;  // 0: none
  };
  // Reflux looks at stages 1 to 3: S1 gives 45 and S2 gives 40, so 40 is the answer, and the
  // lighter 30 of S3 on stage 4 stays out. The bottoms labels accept three stages either side of
  // the port, so a port on stage 20 takes 17 to 23 and refuses 16 and 24. Other labels take the
  // nearest stage: for stage 7, stages 5 and 9 are both two away, and the lower number, 5, gives
  // 43.
  const Case cases[] = {
      {"reflux: lightest of stages 1 to 3",
       {{"S1", "1", 0.0, 45.0}, {"S2", "3", 0.0, 40.0}, {"S3", "4", 0.0, 30.0}}, {},
       "Reflux", "1", 40.0},
      {"reflux: all below stage 3, the inlets next",
       {{"S1", "4", 0.0, 45.0}, {"S2", "9", 0.0, 40.0}}, {{"F1", "", 0.0, 50.0}},
       "Reflux", "1", 50.0},
      {"reflux: nothing at all", {{"S1", "4", 0.0, 45.0}}, {}, "Reflux", "1", 0.0},
      {"bottoms: stage 17 counts", {{"S1", "17", 0.0, 48.0}}, {}, "Bottoms Exit", "20", 48.0},
      {"bottoms: stage 23 counts", {{"S1", "23", 0.0, 48.0}}, {}, "Bottoms Return", "20", 48.0},
      {"bottoms: stage 16 does not", {{"S1", "16", 0.0, 48.0}}, {}, "Bottoms Exit", "20", 0.0},
      {"bottoms: stage 24 does not", {{"S1", "24", 0.0, 48.0}}, {}, "Bottoms Exit", "20", 0.0},
      {"equally near stages: the lower wins",
       {{"S9", "9", 0.0, 41.0}, {"S5", "5", 0.0, 43.0}}, {}, "Draw", "7", 43.0},
      {"nearest stage wins", {{"S5", "5", 0.0, 43.0}, {"S8", "8", 0.0, 41.0}}, {}, "", "7", 41.0},
      {"no stage: the lowest stage", {{"S9", "9", 0.0, 41.0}, {"S5", "5", 0.0, 43.0}}, {}, "", "",
       43.0},
      {"the first reading of a stage counts",
       {{"S1", "5", 0.0, 43.0}, {"S2", "5", 0.0, 41.0}}, {}, "", "5", 43.0},
      {"a density of 0 is no reading",
       {{"S5", "5", 0.0, 0.0}, {"S8", "8", 0.0, 41.0}}, {}, "", "5", 41.0},
      {"vapour fraction 0.5 gives nothing", {{"S1", "5", 0.5, 45.0}}, {}, "", "5", 0.0},
  };
  for (DensityPhase phase : {DensityPhase::kLiquid, DensityPhase::kVapour}) {
    const bool vapour = phase == DensityPhase::kVapour;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (vapour ? " (vapour)" : " (liquid)"));
      // Takes the streams by value, so the table keeps its liquid fractions for other uses. Only a
      // fraction of 0.0 is turned into 1.0; the 0.5 case stays part vapour and must give 0 in both
      // runs.
      auto as_phase = [vapour](std::vector<Exit> streams) {
        for (Exit& e : streams) {
          if (vapour && e.vapour_fraction == 0.0) e.vapour_fraction = 1.0;
        }
        return streams;
      };
      Report r;
      add_block(r, as_phase(c.exits), as_phase(c.inlets));
      r.enter();

      EXPECT_DOUBLE_EQ(port_stream_density("T-101", phase, c.label, c.stage), c.density);
    }
  }
}

TEST(PortStreamDensity, OnlyStreamsWhollyOfThePhaseInTheirOwnUnits) {
  Report r;
  // The zero densities of L1 and L2 are placeholders, replaced below by values with their own
  // units. V1 shares stage 5 with L1, so the liquid query there has to pass over the first stream
  // listed.
  add_block(r, {{"V1", "5", 1.0, 0.35}, {"L1", "5", 0.0, 0.0}, {"L2", "6", 0.0, 0.0}});
  r.object("L1").set("TOTAL MASS DENSITY", 800.0, "KG/M3");
  r.object("L2").set("TOTAL MASS DENSITY", 45.0, "PCF");
  r.enter();

  // The answer is in PCF whatever the stream's units: 800 KG/M3 divided by about 16.018 is 49.94.
  EXPECT_NEAR(port_stream_density("T-101", DensityPhase::kLiquid, "", "5"), 49.94, 0.01);
  EXPECT_DOUBLE_EQ(port_stream_density("T-101", DensityPhase::kLiquid, "", "6"), 45.0);
  // The only vapour is on stage 5, so a query for stage 6 falls to it as the nearest; the liquid
  // L2 on stage 6 itself does not count.
  EXPECT_DOUBLE_EQ(port_stream_density("T-101", DensityPhase::kVapour, "", "6"), 0.35);
  EXPECT_EQ(port_stream_density("NO SUCH BLOCK", DensityPhase::kLiquid, "", "5"), 0.0);
}

TEST(StageLiquidDensity, TheStreamsElseTheDefault) {
  Report r;
  add_block(r, {{"S1", "5", 0.0, 43.0}});
  // The same stream S1 is listed on stage 9 here, which is outside the 17 to 23 that a bottoms
  // port on stage 20 accepts.
  r.object("T-102").set_list("Exit Stream", {"S1"}).set_list("Exit Stream Stage", {"9"});
  r.enter();

  double density = 0.0;
  stage_liquid_density("T-101", density, "Bottoms Exit", "5");
  EXPECT_DOUBLE_EQ(density, 43.0);
  // The variable still holds 43.0 from the call before, so this also shows that the default
  // replaces an earlier value.
  stage_liquid_density("T-102", density, "Bottoms Exit", "20");
  EXPECT_DOUBLE_EQ(density, kDefaultLiquidDensity);
}

TEST(StageVapourDensity, ReadsTheVapourExitElseTheIdealGas) {
  Report r;
  add_block(r, {{"V1", "1", 1.0, 0.35}, {"L1", "1", 0.0, 45.0}});
  // A part-vapour stream is no vapour reading either.
  r.object("M1").set("VAPOR FRACTION", 0.5).set("VAPOR MASS DENSITY", 0.5, "PCF");
  // Neither stream is wholly vapour, so the block has exits on the right stage and still no vapour
  // reading, which leads to the ideal gas value.
  r.object("T-102").set_list("Exit Stream", {"L1", "M1"}).set_list("Exit Stream Stage", {"1", "1"});
  r.enter();

  double density = 0.0;
  stage_vapour_density("T-101", density, 14.695949, 32.0, 28.97, "Overhead Exit", "1");
  EXPECT_DOUBLE_EQ(density, 0.35);

  density = 0.0;
  stage_vapour_density("T-102", density, 14.695949, 32.0, 28.97, "Overhead Exit", "1");
  // 32 DEG F is 273.15 K, which makes the expected value about 0.0896, well apart from the 0.35
  // and 0.5 stored on the streams.
  EXPECT_NEAR(density, 28.97 / (273.15 * 1.1835), 1e-6);
}

TEST(IdealGasDensity, AtOneAtmosphereAndZeroCelsius) {
  Report r;
  r.enter();
  double density = 0.0;
  ideal_gas_density(14.695949, 32.0, 28.97, density);
  EXPECT_NEAR(density, 28.97 / (273.15 * 1.1835), 1e-6);

  // The start value of 7.0 shows that the output is left untouched when the absolute temperature
  // is zero or, as with -500 DEG F (about -22 K), negative. A caller must therefore set the
  // variable beforehand.
  density = 7.0;
  ideal_gas_density(14.7, -459.67, 28.97, density);  // 0 DEG K
  EXPECT_EQ(density, 7.0);
  ideal_gas_density(14.7, -500.0, 28.97, density);
  EXPECT_EQ(density, 7.0);
}

TEST(ProductMolecularWeightRange, LightestAndHeaviestOfTheProducts) {
  Report r;
  r.object("B1").set("MOLECULAR WEIGHT", 120.0);
  r.object("V1").set("MOLECULAR WEIGHT", 30.0);
  r.object("L1").set("MOLECULAR WEIGHT", 0.0);  // no weight: ignored
  r.object("D1").set("MOLECULAR WEIGHT", 75.0);
  r.object("T-101")
      .set("BOTTOMS PRODUCT", "B1")
      .set("Overhead Vapor product", "V1")
      .set("Overhead liquid product", "L1")
      .set_list("Exit Stream", {"V1", "L1", "D1", "B1"});
  // This block names no products, so there is no weight to compare.
  r.object("T-102").set("ITEM MODEL", "RADFRAC");
  r.enter();

  double heaviest = 0.0;
  double lightest = 0.0;
  product_molecular_weight_range("T-101", heaviest, lightest);
  EXPECT_EQ(heaviest, 120.0);
  EXPECT_EQ(lightest, 30.0);

  // Both variables enter with 120 and 30 from the first block, so the defaults must overwrite them
  // rather than widen the range.
  product_molecular_weight_range("T-102", heaviest, lightest);
  EXPECT_EQ(heaviest, kDefaultHeaviestMw);
  EXPECT_EQ(lightest, kDefaultLightestMw);
}

TEST(PhaseFluidDescription, FirstStreamOfThePhaseSkippingTheWaterProduct) {
  Report r;
  r.object("W1").set("VAPOR FRACTION", 0.0).set("PRIMARY FLUID COMPONENT", "WATER");
  r.object("V1").set("VAPOR FRACTION", 1.0).set("PRIMARY FLUID COMPONENT", "METHANE");
  r.object("F1").set("VAPOR FRACTION", 1.0).set("PRIMARY FLUID COMPONENT", "ETHANE");
  r.object("T-101")
      .set_list("Exit Stream", {"W1", "V1"})
      .set_list("Inlet Stream", {"F1"})
      .set("Overhead water product", "w1");
  r.enter();

  // W1 is the only liquid and is also the water product, recorded as "w1" in another letter case.
  // Skipping it leaves no candidate, and the caller's text must then survive.
  std::string liquid = "caller's";
  phase_fluid_description("T-101", liquid, 0.0);
  EXPECT_EQ(liquid, "caller's");

  // V1 is an exit and F1 an inlet, both wholly vapour; the exit is the one described.
  std::string vapour;
  phase_fluid_description("T-101", vapour, 1.0);
  EXPECT_EQ(vapour, "METHANE");
}

}  // namespace
}  // namespace tw
