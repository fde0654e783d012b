/*
 * Checks how the temperature, pressure, flows and liquid density of a stream at a column stage are
 * gathered into StreamConditions. The case type of the Report decides whether flows land in the
 * mass or the molar fields, and the stage string picks the profile entry. Ordinary stages read the
 * profiles and fall back on an exit stream or an estimate, while the return and inlet stages of a
 * thermosiphon reboiler take temperature and flows from the reboiler slots. The last test runs the
 * reboiler balance on the same thermosiphon column.
 */
#include "streams/stage_conditions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/call_context.h"
#include "streams/reboiler_balance.h"
#include "tests/support/report_builder.h"

namespace tw {
namespace {

using test::Report;
using test::SimulatorType;
using Stages = std::vector<std::pair<std::string, std::string>>;

// Points the block's profile slot at a new profile object.
void set_profile(Report& r, std::string_view block, std::string_view slot, Stages stages) {
  // The slot is part of the name so that several profiles of one block stay separate objects.
  const std::string name = std::string(block) + " " + std::string(slot);
  r.object(block).set(slot, name);
  r.profile(name, std::move(stages));
}

// Stage labels 1 to 12 in "STAGE PRESSURE", which also serves as "Stage pressure".
Stages twelve_stages() {
  Stages stages;
  for (int i = 1; i <= 12; ++i) stages.emplace_back(std::to_string(i), std::to_string(14 + i));
  return stages;
}

TEST(StageConditions, FlowsGoToTheMassOrMolarValuesByCaseType) {
  struct Case {
    const char* name;
    int case_type;
    const char* flow_units;
    double mass_flow;
    double molar_flow;
  };
  // The case type doesn't convert between mass and moles; it says which pair of fields the profile
  // number belongs to. Units are converted within that basis: 1000 KGMOL/H is 2204.62 LBMOL/H.
  const Case cases[] = {
      {"type 3 reports by mass", 3, "LB/H", 1000.0, 0.0},
      {"type 1 reports by moles", 1, "LBMOL/H", 0.0, 1000.0},
      {"molar flow converted from the stage units", 1, "KGMOL/H", 0.0, 2204.62},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r(SimulatorType{c.case_type});
    r.object("T-1").set("stage flow rate units", c.flow_units);
    set_profile(r, "T-1", "STAGE PRESSURE", {{"1", "14.7"}, {"5", "20"}});
    set_profile(r, "T-1", "STAGE VAPOR FLOW RATES", {{"5", "1000"}});
    set_profile(r, "T-1", "STAGE LIQUID FLOW RATES", {{"5", "1000"}});
    r.enter();

    StreamConditions conditions;
    // Set to -1 so that the 0 expected on the unused basis has to come from the call.
    conditions.vapour_mass_flow = conditions.vapour_molar_flow = -1.0;
    conditions.liquid_mass_flow = conditions.liquid_molar_flow = -1.0;
    read_stage_stream_conditions("T-1", "5", conditions, "");
    EXPECT_NEAR(conditions.vapour_mass_flow, c.mass_flow, 0.01);
    EXPECT_NEAR(conditions.liquid_mass_flow, c.mass_flow, 0.01);
    EXPECT_NEAR(conditions.vapour_molar_flow, c.molar_flow, 0.01);
    EXPECT_NEAR(conditions.liquid_molar_flow, c.molar_flow, 0.01);
    EXPECT_NEAR(conditions.pressure, 20.0, 1e-9);
  }
}

// A stage whose profile flow is 0 takes the exit stream's flow, which is
// already in "LBMOL/H" (or "LB/H"): the stage flow units do not apply to it.
TEST(StageConditions, ZeroProfileFlowTakesTheExitStreamFlowInInternalUnits) {
  struct Case {
    const char* name;
    int case_type;
    const char* flow_units;
    double mass_flow;
    double molar_flow;
  };
  // The 20 LBMOL/H is 560 LB/H divided by 28, although no molecular weight is set here. Applying
  // the stage units as well would turn 20 into about 44.1 for KGMOL/H, and 560 into about 1234.6
  // for KG/H.
  const Case cases[] = {
      {"by moles", 1, "LBMOL/H", 0.0, 20.0},
      {"by moles, metric stage units", 1, "KGMOL/H", 0.0, 20.0},
      {"by mass", 3, "KG/H", 560.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r(SimulatorType{c.case_type});
    r.object("T-1")
        .set("stage flow rate units", c.flow_units)
        .set_list("Exit Stream", {"V5"})
        .set_list("Exit Stream Stage", {"5"});
    r.object("V5").set("VAPOR FRACTION", 1.0).set("VAPOR MASS FLOW", 560.0, "LB/H");
    set_profile(r, "T-1", "STAGE PRESSURE", {{"1", "14.7"}, {"5", "20"}});
    set_profile(r, "T-1", "STAGE VAPOR FLOW RATES", {{"5", "0"}});
    r.enter();

    StreamConditions conditions;
    read_stage_stream_conditions("T-1", "5", conditions, "");
    EXPECT_NEAR(conditions.vapour_mass_flow, c.mass_flow, 1e-9);
    EXPECT_NEAR(conditions.vapour_molar_flow, c.molar_flow, 1e-9);
  }
}

TEST(StageConditions, LiquidDensityFromTheProfileOrTheEstimate) {
  struct Case {
    const char* name;
    const char* density_units;  // nullptr: no "STAGE DENSITY UNITS"
    const char* density;        // nullptr: no profile value
    const char* molecular_weight;
    double expected;
  };
  // A usable density needs a positive profile value and, for molar units, a molecular weight;
  // otherwise 62.4 is taken. The molecular weight of 100 must not multiply the 800 KG/M3, which is
  // already by mass and comes to 49.94 PCF, but it does multiply the molar value: 0.5 LBMOL/CF x
  // 100 = 50 PCF.
  const Case cases[] = {
      {"no profile value", nullptr, nullptr, nullptr, 62.4},
      {"zero is replaced by the estimate", nullptr, "0", nullptr, 62.4},
      {"negative is replaced by the estimate", nullptr, "-3", nullptr, 62.4},
      {"mass density without units is PCF", nullptr, "45", nullptr, 45.0},
      {"mass density converted to PCF", "KG/M3", "800", "100", 49.9424},
      {"molar density times the molecular weight", "LBMOL/CF", "0.5", "100", 50.0},
      {"molar density without molecular weight", "LBMOL/CF", "0.5", nullptr, 62.4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r(SimulatorType{1});
    set_profile(r, "T-1", "STAGE PRESSURE", {{"1", "14.7"}, {"5", "20"}});
    // A null entry leaves its slot out, so these cases test a missing slot and not an empty one.
    if (c.density_units != nullptr) r.object("T-1").set("STAGE DENSITY UNITS", c.density_units);
    if (c.density != nullptr) set_profile(r, "T-1", "STAGE LIQUID DENSITY", {{"5", c.density}});
    if (c.molecular_weight != nullptr) {
      set_profile(r, "T-1", "STAGE LIQUID MOLECULAR WEIGHT", {{"5", c.molecular_weight}});
    }
    r.enter();

    StreamConditions conditions;
    read_stage_stream_conditions("T-1", "5", conditions, "Reflux");
    EXPECT_NEAR(conditions.liquid_density, c.expected, 1e-3);
  }
}

TEST(StageConditions, StripThermosiphonLabel) {
  struct Case {
    const char* name;
    int case_type;
    const char* label;
    int result;
    const char* out;
  };
  // The text before the dash is kept, without the blank that may precede the dash, and 1 is
  // returned. In the other cases the label is copied over whole and 0 returned, as for a leading
  // dash, which has no stage number in front of it.
  const Case cases[] = {
      {"thermosiphon label", 1, "12 - Thermosiphon", 1, "12"},
      {"no blank before the dash", 1, "7-Thermosiphon", 1, "7"},
      {"plain stage", 1, "12", 0, "12"},
      {"no dash", 1, "12 Thermosiphon", 0, "12 Thermosiphon"},
      {"dash first", 1, "-12 Thermosiphon", 0, "-12 Thermosiphon"},
      {"empty", 1, "", 0, ""},
      {"other case type", 3, "12 - Thermosiphon", 0, "12 - Thermosiphon"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r(SimulatorType{c.case_type});
    r.enter();
    // No case expects this text, so the output must be written even when 0 is returned.
    std::string out = "unchanged";
    EXPECT_EQ(strip_thermosiphon_label(c.label, out), c.result);
    EXPECT_EQ(out, c.out);
  }
}

// A type-1 column with a thermosiphon reboiler returning to stage 12 and
// taking its liquid from stage 11.
class ThermosiphonColumn : public ::testing::Test {
 protected:
  void SetUp() override {
    r.object("T-1")
        .set("Reboiler exit temperature", 300.0, "DEG F")
        .set("Reboiler exit pressure", 25.0, "PSIA")
        .set("Reboiler exit vapor fraction", 0.25)
        .set("Reboiler inlet molar flow rate", 100.0, "LBMOL/H");
    set_profile(r, "T-1", "STAGE PRESSURE", twelve_stages());
    // The densities of stages 11 and 12 differ so that a lookup of the neighbouring stage shows.
    set_profile(r, "T-1", "STAGE LIQUID DENSITY", {{"11", "41"}, {"12", "40"}});
    set_profile(r, "T-1", "PRODUCT LIQUID RATES", {{"12", "30"}});
    r.enter();
  }
  Report r{SimulatorType{1}};
};

TEST_F(ThermosiphonColumn, ReturnStageSplitsTheReboilerFlowAndLooksUpItsNumber) {
  StreamConditions conditions;
  // The profiles list the stage as plain "12", so the suffix has to be stripped before the density
  // can be found.
  read_stage_stream_conditions("T-1", "12 - Thermosiphon", conditions, "Bottoms Return");
  EXPECT_DOUBLE_EQ(conditions.temperature, 300.0);
  // This is the reboiler's exit pressure, not the 26 that the profile holds for stage 12.
  EXPECT_DOUBLE_EQ(conditions.pressure, 25.0);
  EXPECT_DOUBLE_EQ(conditions.liquid_molar_flow, 75.0);
  // A vapour fraction of 0.25 of the 100 LBMOL/H entering the reboiler; the other 75 return as
  // liquid.
  EXPECT_DOUBLE_EQ(conditions.vapour_molar_flow, 25.0);
  EXPECT_DOUBLE_EQ(conditions.liquid_density, 40.0);  // the profile's stage "12"
}

TEST_F(ThermosiphonColumn, InletStageAddsTheReboilerFlowToTheProductLiquid) {
  StreamConditions conditions;
  read_stage_stream_conditions("T-1", "11", conditions, "Bottoms Exit");
  // 100 LBMOL/H to the reboiler plus 30 of liquid product, which is listed under stage 12 and not
  // under the inlet stage asked for.
  EXPECT_DOUBLE_EQ(conditions.liquid_molar_flow, 130.0);
  EXPECT_DOUBLE_EQ(conditions.temperature, 300.0);
  EXPECT_DOUBLE_EQ(conditions.liquid_density, 41.0);
}

// Without both reboiler reads the inlet stage is an ordinary stage: its
// conditions come from the stage profiles.
TEST_F(ThermosiphonColumn, InletStageWithoutReboilerInletFlowTakesTheProfiles) {
  set_profile(r, "T-1", "STAGE TEMPERATURE", {{"11", "250"}});
  set_profile(r, "T-1", "STAGE LIQUID FLOW RATES", {{"11", "90"}});
  CvkGenericObject column = open_by_name("T-1");
  // Taking away one reboiler slot is enough: the exit temperature of 300 is still set and must be
  // ignored in favour of the profile's 250.
  column.DeleteSlots("Reboiler inlet molar flow rate");

  StreamConditions conditions;
  read_stage_stream_conditions("T-1", "11", conditions, "Bottoms Exit");
  EXPECT_DOUBLE_EQ(conditions.temperature, 250.0);
  EXPECT_DOUBLE_EQ(conditions.liquid_molar_flow, 90.0);
}

// No "Bottoms Exit": a thermosiphon reboiler with a usable vapour fraction
// and inlet flow is fed that flow at the bottoms product's molecular weight;
// otherwise the liquid leaving the inlet stage 11 (90 LBMOL/H) enters.
TEST_F(ThermosiphonColumn, ReboilerBalanceWithoutBottomsExit) {
  struct Case {
    const char* name;
    double vapour_fraction;
    std::optional<double> inlet_flow;  // LBMOL/H; nullopt: no slot
    double expected;
  };
  // When the reboiler inlet flow is used, the product isn't subtracted from it: 4000 / 25 = 160.
  // The fallback takes the product off the stage liquid: (3600 - 3000) / 25 = 24. A vapour
  // fraction is usable above 0 and up to and including 1.
  const Case cases[] = {
      {"the reboiler inlet flow enters", 0.25, 100.0, (100.0 * 40.0) / 25.0},
      {"vapour fraction 1 still counts", 1.0, 100.0, (100.0 * 40.0) / 25.0},
      {"vapour fraction above 1", 1.5, 100.0, (90.0 * 40.0 - 3000.0) / 25.0},
      {"vapour fraction 0", 0.0, 100.0, (90.0 * 40.0 - 3000.0) / 25.0},
      {"inlet flow 0", 0.25, 0.0, (90.0 * 40.0 - 3000.0) / 25.0},
      {"no inlet flow", 0.25, std::nullopt, (90.0 * 40.0 - 3000.0) / 25.0},
  };
  // All cases share the fixture's report, so each one sets or deletes the slots it depends on and
  // nothing carries over from the case before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    r.object("T-1").set("BOTTOMS PRODUCT", "BP").set("Reboiler exit vapor fraction",
                                                     c.vapour_fraction);
    CvkGenericObject column = open_by_name("T-1");
    if (c.inlet_flow) {
      column.SetValue("Reboiler inlet molar flow rate", *c.inlet_flow, "LBMOL/H");
    } else {
      column.DeleteSlots("Reboiler inlet molar flow rate");
    }
    set_profile(r, "T-1", "STAGE LIQUID FLOW RATES", {{"11", "90"}});
    r.object("BP").set("TOTAL MASS FLOW", 3000.0, "LB/H").set("MOLECULAR WEIGHT", 40.0);

    double result = -7.0;
    reboiler_return_molecular_weight("T-1", "RET", 25.0, result);
    EXPECT_DOUBLE_EQ(result, c.expected);
  }
}

}  // namespace
}  // namespace tw
