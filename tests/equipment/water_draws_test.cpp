/*
 * Checks how the free water reported in a tower's extra-stage records becomes water draw streams,
 * and which exit lists and slots then name them. The tests build a tower with water_tower, change
 * single slots where a case needs it, and only then call run_draws, which enters the report and
 * runs the step. Results are read back from the same Report: the slots of tower, side stripper and
 * new streams, the created objects and the messages.
 */
#include "equipment/water_draws.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "standin/steam_density.h"
#include "tests/support/report_builder.h"

namespace tw {
namespace {

using test::Report;
using test::SimulatorType;
using Names = std::vector<std::string>;

// Turns the property library's KG/M3 into the PCF that the stream reports, by division: 993 KG/M3
// is about 62 PCF.
constexpr double kKgM3PerPcf = 16.018463;

// A 20-stage type 3 tower "T-1" at 100 DEG F and 14.7 PSIA on every stage,
// with one extra-stage record per entry of `stages`, each reporting
// `water_rate` LB/H of free water.
void water_tower(Report& r, const std::vector<double>& stages, double water_rate = 360.4) {
  Names records;
  for (double stage : stages) {
    // Records are numbered from 0 in the order of `stages`, not by stage, so two records of one
    // stage stay separate objects. Tests rely on this when they change "T-1 X0" or "T-1 X2".
    const std::string name = "T-1 X" + std::to_string(records.size());
    r.object(name).set("PA STAGE NUM", stage).set("WATER RATE", water_rate);
    records.push_back(name);
  }
  r.object("T-1")
      .set("ITEM MODEL", "TPLS")
      .set("NUMBER OF STAGES", 20.0)
      .set("STAGE PRESSURE", "T-1 P")
      .set("STAGE TEMPERATURE", "T-1 T")
      .set_list("EXTRA STAGE INFO", records)
      .set_list("EXIT STREAM", {"OVHD"})
      .set_list("Exit Stream Stage", {"1"});
  std::vector<std::pair<std::string, std::string>> pressures;
  std::vector<std::pair<std::string, std::string>> temperatures;
  // The profiles go on to stage 30, past the 20 stages of the main column, so a side stripper draw
  // at stage 24 also has a pressure and a temperature.
  for (int stage = 1; stage <= 30; ++stage) {
    pressures.emplace_back(std::to_string(stage), "14.7");
    temperatures.emplace_back(std::to_string(stage), "100");
  }
  r.profile("T-1 P", pressures);
  r.profile("T-1 T", temperatures);
}

void run_draws(Report& r) {
  r.enter();
  preprocess_water_draws("T-1");
}

TEST(WaterDraws, CondenserWaterIsTheOverheadWaterProduct) {
  Report r(SimulatorType{3});
  water_tower(r, {1});
  run_draws(r);

  const std::string water = "T-1-Water Decant";
  EXPECT_EQ(r.text("T-1", "Overhead water product"), water);
  EXPECT_EQ(r.list("T-1", "EXIT STREAM"), (Names{"OVHD", water}));
  // The two exit lists run in parallel: the first "1" belongs to OVHD, the second to the water
  // from stage 1.
  EXPECT_EQ(r.list("T-1", "Exit Stream Stage"), (Names{"1", "1"}));
  EXPECT_FALSE(r.has_slot("T-1", "Draw"));
  EXPECT_FALSE(r.has_slot("T-1", "Water Decant"));

  EXPECT_EQ(r.text(water, "PRIMARY FLUID COMPONENT"), "Water");
  // Moles follow from the mass flow and the molecular weight: 360.4 / 18.02 = 20.
  EXPECT_NEAR(r.number(water, "TOTAL MOLAR FLOW"), 20.0, 1e-9);
  EXPECT_NEAR(r.number(water, "TOTAL MASS FLOW"), 360.4, 1e-9);
  EXPECT_DOUBLE_EQ(r.number(water, "MOLECULAR WEIGHT"), 18.02);
  EXPECT_DOUBLE_EQ(r.number(water, "VAPOR FRACTION"), 0.0);
  // 100 DEG F and 14.7 PSIA reach the property library as about 310.93 K
  // and 1 ATM: the density of liquid water there.
  const double kg_m3 = standin::if97_liquid_density(310.927778, 0.101353);
  EXPECT_NEAR(r.number(water, "TOTAL MASS DENSITY"), kg_m3 / kKgM3PerPcf, 1e-4);
  EXPECT_EQ(r.units(water, "TOTAL MASS DENSITY"), "PCF");
}

// Each draw keeps a stream of its own, and a rerun replaces those streams
// under their names without listing any of them twice.
TEST(WaterDraws, EveryDrawHasItsOwnPortAndStream) {
  Report r(SimulatorType{3});
  water_tower(r, {1, 12, 15, 12});  // a second record of stage 12 makes no second draw
  // "T-1 X2" is the record of stage 15. Half the rate there shows that each draw takes the flow of
  // its own record.
  r.object("T-1 X2").set("WATER RATE", 180.2);
  run_draws(r);
  preprocess_water_draws("T-1");

  const Names draws{"T-1-Water Decant", "T-1-Water Decant 12", "T-1-Water Decant 15"};
  EXPECT_EQ(r.list("T-1", "EXIT STREAM"), (Names{"OVHD", draws[0], draws[1], draws[2]}));
  EXPECT_EQ(r.list("T-1", "Exit Stream Stage"), (Names{"1", "1", "12", "15"}));
  EXPECT_EQ(r.list("T-1", "Draw"), (Names{draws[1], draws[2]}));
  EXPECT_EQ(r.text("T-1", "Overhead water product"), draws[0]);
  EXPECT_NEAR(r.number(draws[1], "TOTAL MASS FLOW"), 360.4, 1e-9);
  EXPECT_NEAR(r.number(draws[2], "TOTAL MASS FLOW"), 180.2, 1e-9);
  // Two runs over four records still count three created streams, one for each of the stages 1, 12
  // and 15.
  EXPECT_EQ(r.created().size(), 3u);
  EXPECT_TRUE(r.messages().empty());
}

TEST(WaterDraws, DrawBeyondTheMainColumnGoesToItsSideStripper) {
  Report r(SimulatorType{3});
  water_tower(r, {24});
  // The stripper is found through a chain of names: "SIDESTRIPPERS" gives "T-1 SS", its "STRIPPER
  // 1" gives RES-A, and that object's "__UNIT_OP_NAME__" gives SS-A. Stage 24 is SS-A's ending
  // stage, so the range includes its end.
  r.object("T-1").set("SIDESTRIPPERS", "T-1 SS");
  r.object("T-1 SS").set("STRIPPER 1", "RES-A");
  r.object("RES-A").set("__UNIT_OP_NAME__", "SS-A");
  r.object("SS-A").set("Starting Stage Number", 21.0).set("Ending Stage Number", 24.0);
  run_draws(r);

  // The single draw has the plain name without a stage number although it lies at stage 24, and it
  // keeps the tower's name, not the stripper's.
  EXPECT_EQ(r.list("SS-A", "EXIT STREAM"), Names{"T-1-Water Decant"});
  EXPECT_EQ(r.list("SS-A", "Draw"), Names{"T-1-Water Decant"});
  EXPECT_EQ(r.list("T-1", "EXIT STREAM"), Names{"OVHD"});
  EXPECT_FALSE(r.has_slot("T-1", "Draw"));
  EXPECT_FALSE(r.has_slot("T-1", "Overhead water product"));
}

TEST(WaterDraws, RecordsWithoutUsableValuesMakeNoDraw) {
  struct Case {
    const char* name;
    void (*arrange)(Report&);
    const char* message;  // nullptr: none
  };
  // An empty stage or an "EXTRA STAGE INFO" of the wrong kind gives the warning. An empty "EXTRA
  // STAGE INFO", a stage given as text and a missing or zero rate pass without one.
  const Case cases[] = {
      {"no EXTRA STAGE INFO", [](Report& r) { r.object("T-1").set_empty("EXTRA STAGE INFO"); },
       nullptr},
      {"EXTRA STAGE INFO a number", [](Report& r) { r.object("T-1").set("EXTRA STAGE INFO", 3.0); },
       "WARNING! Missing EXTRA STAGE info for tower T-1."},
      {"no stage", [](Report& r) { r.object("T-1 X0").set_empty("PA STAGE NUM"); },
       "WARNING! Missing EXTRA STAGE info for tower T-1."},
      {"stage as text", [](Report& r) { r.object("T-1 X0").set("PA STAGE NUM", "3"); }, nullptr},
      {"no water rate", [](Report& r) { r.object("T-1 X0").set_empty("WATER RATE"); }, nullptr},
      {"water rate 0", [](Report& r) { r.object("T-1 X0").set("WATER RATE", 0.0); }, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r(SimulatorType{3});
    // The tower starts with one valid record at stage 3, and `arrange` then spoils a single value,
    // so the missing draw can be put down to that value.
    water_tower(r, {3});
    c.arrange(r);
    run_draws(r);
    EXPECT_TRUE(r.created().empty());
    EXPECT_EQ(r.list("T-1", "EXIT STREAM"), Names{"OVHD"});
    if (c.message == nullptr) {
      EXPECT_TRUE(r.messages().empty());
    } else {
      ASSERT_EQ(r.messages().size(), 1u);
      EXPECT_EQ(r.messages()[0].text, c.message);
    }
  }
}

}  // namespace
}  // namespace tw
