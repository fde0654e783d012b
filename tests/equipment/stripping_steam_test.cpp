/*
 * Checks how make_stripping_steam creates the steam stream of a main column or a side stripper and
 * feeds it to that unit. The rate comes from the tower's extra-stage record for the given stage;
 * temperature and pressure come from the tower itself or, for a stripper, from the container slots
 * that end in the stripper's key. The tests on read_stripper_steam_temperature and
 * read_stripper_steam_pressure cover that key lookup by itself. Objects are opened by name only
 * after the report has been arranged and entered.
 */
#include "equipment/stripping_steam.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/call_context.h"
#include "standin/steam_density.h"
#include "tests/support/report_builder.h"

namespace tw {
namespace {

using test::Report;
using test::SimulatorType;

// Kilograms per cubic metre in one pound per cubic foot, the PCF in which the stream's density is
// given.
constexpr double kKgM3PerPcf = 16.018463;

// A steam-stripped tower "T-1": steam at `stage` from its extra-stage record
// "T-1 X", its own steam temperature and pressure with units.
void steam_tower(Report& r, double rate, int stage = 8) {
  // The units matter here: a main column whose steam temperature or pressure lacks them gets no
  // steam.
  r.object("T-1")
      .set("ITEM MODEL", "TPLS")
      .set("STEAM TEMPERATURE", 400.0, "DEG F")
      .set("STEAM PRESSURE", 50.0, "PSIA")
      .set_list("EXTRA STAGE INFO", {"T-1 X"});
  r.object("T-1 X").set("PA STAGE NUM", static_cast<double>(stage)).set("STEAM RATE", rate);
}

void run_main_column(int stage) {
  CvkGenericObject tower = open_by_name("T-1");
  // The main column is at once the unit that receives the steam, the tower with the stage records
  // and the source of the steam values. For a side stripper these are three different objects.
  make_stripping_steam(tower, tower, tower, stage);
}

TEST(StrippingSteam, MainColumnGetsSteamStreamWithItsConditions) {
  Report r(SimulatorType{3});
  steam_tower(r, 1802.0);
  r.enter();
  run_main_column(8);

  const std::string steam = r.text("T-1", "Steam Stream");
  ASSERT_FALSE(steam.empty());
  EXPECT_EQ(r.list("T-1", "INLET STREAM"), std::vector<std::string>{steam});
  EXPECT_EQ(r.text(steam, "PRIMARY FLUID COMPONENT"), "Steam");
  // The molar flow is the mass rate over the molecular weight, 1802 / 18.02 = 100. The stream is
  // all vapour, so its vapour flow repeats the mass rate and its liquid flow is zero.
  EXPECT_NEAR(r.number(steam, "TOTAL MOLAR FLOW"), 100.0, 1e-9);
  EXPECT_EQ(r.units(steam, "TOTAL MOLAR FLOW"), "LBMOL/H");
  EXPECT_NEAR(r.number(steam, "TOTAL MASS FLOW"), 1802.0, 1e-9);
  EXPECT_NEAR(r.number(steam, "VAPOR MASS FLOW"), 1802.0, 1e-9);
  EXPECT_NEAR(r.number(steam, "LIQUID MASS FLOW"), 0.0, 1e-9);
  EXPECT_DOUBLE_EQ(r.number(steam, "MOLECULAR WEIGHT"), 18.02);
  EXPECT_DOUBLE_EQ(r.number(steam, "VAPOR FRACTION"), 1.0);
  EXPECT_NEAR(r.number(steam, "TEMPERATURE"), 400.0, 1e-9);
  EXPECT_EQ(r.units(steam, "TEMPERATURE"), "DEG F");
  EXPECT_NEAR(r.number(steam, "PRESSURE"), 50.0, 1e-9);

  // 400 DEG F and 50 PSIA reach the property library as about 477.59 K and
  // 3.40 ATM: the density is that of steam there.
  const double expected_kg_m3 = 1.0 / standin::if97_region2_volume(477.594444, 0.344738);
  // The reference function takes kelvin and megapascal and gives a specific volume, hence the
  // reciprocal above. 400 DEG F is (400 - 32) / 1.8 + 273.15 = 477.594 K, and 50 PSIA is 0.344738
  // MPa. The tolerance is relative, one part in ten thousand.
  EXPECT_NEAR(r.number(steam, "TOTAL MASS DENSITY"), expected_kg_m3 / kKgM3PerPcf,
              1e-4 * expected_kg_m3 / kKgM3PerPcf);
  EXPECT_EQ(r.units(steam, "TOTAL MASS DENSITY"), "PCF");
  EXPECT_GT(r.number(steam, "VAPOR MASS DENSITY"), 0.0);
}

// A column that lists its inlet stages gets the steam's stage with it.
TEST(StrippingSteam, RerunReplacesTheSteamAndFeedsItOnce) {
  Report r(SimulatorType{3});
  steam_tower(r, 1802.0);
  // Both lists start with one entry. The steam and its stage 8 must be added to both, and once
  // only, or the two lists no longer pair up.
  r.object("T-1").set_list("INLET STREAM", {"FEED"}).set_list("Inlet Stream Stage", {"3"});
  r.enter();
  run_main_column(8);
  const std::string steam = r.text("T-1", "Steam Stream");
  ASSERT_FALSE(steam.empty());
  run_main_column(8);

  EXPECT_EQ(r.text("T-1", "Steam Stream"), steam);
  EXPECT_EQ(r.list("T-1", "INLET STREAM"), (std::vector<std::string>{"FEED", steam}));
  EXPECT_EQ(r.list("T-1", "Inlet Stream Stage"), (std::vector<std::string>{"3", "8"}));
}

TEST(StrippingSteam, RateIsConvertedFromTheStageFlowUnits) {
  Report r(SimulatorType{3});
  // 817.37 KG/H times 2.20462 is about 1801.99 LB/H, hence wider tolerances than where the rate is
  // given in LB/H.
  steam_tower(r, 817.37);
  r.object("T-1").set("stage flow rate units", "KG/H");
  r.enter();
  run_main_column(8);

  const std::string steam = r.text("T-1", "Steam Stream");
  ASSERT_FALSE(steam.empty());
  EXPECT_NEAR(r.number(steam, "TOTAL MASS FLOW"), 1802.0, 0.1);
  EXPECT_NEAR(r.number(steam, "TOTAL MOLAR FLOW"), 100.0, 0.01);
}

TEST(StrippingSteam, MissingPiecesGiveNoSteam) {
  struct Case {
    const char* name;
    void (*arrange)(Report&);
    int stage;
  };
  // Each row differs in one point from a tower that would get steam. The last member is the stage
  // asked for: the only record is for stage 8, so 7 finds none.
  const Case cases[] = {
      {"temperature without units",
       [](Report& r) { r.object("T-1").set("STEAM TEMPERATURE", 400.0); }, 8},
      {"temperature as text",
       [](Report& r) { r.object("T-1").set("STEAM TEMPERATURE", "400 F"); }, 8},
      {"no temperature", [](Report& r) { r.object("T-1").set_empty("STEAM TEMPERATURE"); }, 8},
      {"pressure without units",
       [](Report& r) { r.object("T-1").set("STEAM PRESSURE", 50.0); }, 8},
      {"steam rate 0", [](Report& r) { r.object("T-1 X").set("STEAM RATE", 0.0); }, 8},
      {"negative steam rate", [](Report& r) { r.object("T-1 X").set("STEAM RATE", -5.0); }, 8},
      {"no extra-stage record for the stage", [](Report&) {}, 7},
      {"no extra-stage records at all",
       [](Report& r) { r.object("T-1").set_empty("EXTRA STAGE INFO"); }, 8},
      {"stage 0", [](Report&) {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r(SimulatorType{3});
    steam_tower(r, 1802.0);
    c.arrange(r);
    r.enter();
    run_main_column(c.stage);
    // Neither slot exists beforehand, so their absence shows that a missing piece leaves the tower
    // without a half-made feed.
    EXPECT_FALSE(r.has_slot("T-1", "Steam Stream"));
    EXPECT_FALSE(r.has_slot("T-1", "INLET STREAM"));
  }
}

// A tower with side strippers: their steam values sit in the container named
// by the tower's "SIDESTRIPPERS", one slot per stripper key.
void side_stripper_tower(Report& r, const char* unit_op_name) {
  r.object("T-1")
      .set("ITEM MODEL", "TPLS")
      .set("SIDESTRIPPERS", "T-1 STRIPPERS")
      .set_list("EXTRA STAGE INFO", {"T-1 X24"});
  // 901 / 18.02 = 50 LBMOL/H, half the flow of the main column tests, for a stage beyond the first
  // 20.
  r.object("T-1 X24").set("PA STAGE NUM", 24.0).set("STEAM RATE", 901.0);
  r.object("T-1 STRIPPERS")
      .set("STRIPPER 1", "SS RESULTS")
      .set("STEAM TEMPERATURE ", 250.0)
      .set("STEAM TEMPERATURE 1", 300.0)
      .set("STEAM TEMPERATURE 2", 500.0)
      .set("STEAM PRESSURE ", 40.0)
      .set("STEAM PRESSURE 1", 45.0)
      .set("STEAM PRESSURE 2", 60.0);
  // The key is reached through this name: from the results object to the unit operation's name,
  // then to the text after the "#", which completes the name of the container's slot.
  r.object("SS RESULTS").set("__UNIT_OP_NAME__", unit_op_name);
  r.object(unit_op_name).set("ITEM MODEL", "SIDESTRIPPER");
}

TEST(StrippingSteam, SideStripperTakesItsValuesFromTheContainerByKey) {
  Report r(SimulatorType{3});
  side_stripper_tower(r, "T-1 SS - #2");
  r.enter();
  CvkGenericObject tower = open_by_name("T-1");
  CvkGenericObject results = open_by_name("SS RESULTS");
  CvkGenericObject unit_op = open_by_name("T-1 SS - #2");
  make_stripping_steam(unit_op, tower, results, 24);

  const std::string steam = r.text("T-1 SS - #2", "Steam Stream");
  ASSERT_FALSE(steam.empty());
  EXPECT_EQ(r.list("T-1 SS - #2", "INLET STREAM"), std::vector<std::string>{steam});
  // The tower supplies the stage record but must not receive the stripper's steam.
  EXPECT_FALSE(r.has_slot("T-1", "Steam Stream"));
  EXPECT_FALSE(r.has_slot("T-1", "INLET STREAM"));
  // "F" and "PSIA" when the container names no units.
  EXPECT_NEAR(r.number(steam, "TEMPERATURE"), 500.0, 1e-9);
  EXPECT_NEAR(r.number(steam, "PRESSURE"), 60.0, 1e-9);
  EXPECT_NEAR(r.number(steam, "TOTAL MOLAR FLOW"), 50.0, 1e-9);
  EXPECT_EQ(r.text(steam, "PRIMARY FLUID COMPONENT"), "Steam");
}

// Steam temperature and pressure reach the stream in "DEG F" and "PSIA"
// whatever units they are reported in.
TEST(StrippingSteam, SteamConditionsInTheInternalUnits) {
  struct Case {
    const char* name;
    bool side_stripper;
    double temperature_f;
    double pressure_psia;
  };
  // 200 DEG C is 200 * 1.8 + 32 = 392 DEG F, and 344.7379 KPA is 50 PSIA. The stripper's key 1
  // picks 300 and 45 from the container: 300 DEG C is 572 DEG F, and 45 KPA is about 6.53 PSIA.
  const Case cases[] = {
      {"main column, its own units", false, 392.0, 50.0},
      {"side stripper, the container's units", true, 572.0, 45.0 / 6.894757},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r(SimulatorType{3});
    const char* owner = "T-1";
    if (c.side_stripper) {
      owner = "T-1 SS - #1";
      side_stripper_tower(r, owner);
      r.object("T-1 STRIPPERS")
          .set("STEAM TEMPERATURE UNITS", "DEG C")
          .set("STEAM PRESSURE UNITS", "KPA");
    } else {
      steam_tower(r, 1802.0);
      r.object("T-1")
          .set("STEAM TEMPERATURE", 200.0, "DEG C")
          .set("STEAM PRESSURE", 344.7379, "KPA");
    }
    r.enter();
    CvkGenericObject tower = open_by_name("T-1");
    // The main column's report has no SS RESULTS. The handle is opened all the same, but the tower
    // is passed in its place.
    CvkGenericObject results = open_by_name("SS RESULTS");
    CvkGenericObject target = open_by_name(owner);
    make_stripping_steam(target, tower, c.side_stripper ? results : tower,
                         c.side_stripper ? 24 : 8);

    const std::string steam = r.text(owner, "Steam Stream");
    ASSERT_FALSE(steam.empty());
    EXPECT_NEAR(r.number(steam, "TEMPERATURE"), c.temperature_f, 1e-6);
    EXPECT_EQ(r.units(steam, "TEMPERATURE"), "DEG F");
    EXPECT_NEAR(r.number(steam, "PRESSURE"), c.pressure_psia, 1e-4);
    EXPECT_EQ(r.units(steam, "PRESSURE"), "PSIA");
  }
}

TEST(StrippingSteam, StripperKeyIsTheTextAfterTheFirstHash) {
  struct Case {
    const char* unit_op_name;
    int found;
    double temperature;
  };
  // The container has slots for an empty key, 1 and 2. The name "#2" would fit one of them, yet a
  // "#" with nothing before it gives no key. An empty key differs from no key: the first
  // stripper's is empty and finds 250.
  const Case cases[] = {
      {"T-1 SS - #", 1, 250.0},   // the first stripper: the slot ends in the blank
      {"T-1 SS - #1", 1, 300.0},
      {"T-1 SS - #2", 1, 500.0},
      {"T-1 SS - #7", 0, 0.0},    // no such slot in the container
      {"#2", 0, 0.0},             // "#" at the very beginning
      {"T-1 SS", 0, 0.0},         // no "#" at all: no key
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit_op_name);
    Report r(SimulatorType{3});
    side_stripper_tower(r, c.unit_op_name);
    r.enter();
    CvkGenericObject tower = open_by_name("T-1");
    CvkGenericObject results = open_by_name("SS RESULTS");
    double value = 0.0;
    std::string units;
    EXPECT_EQ(read_stripper_steam_temperature(results, tower, value, units), c.found);
    EXPECT_EQ(value, c.temperature);
    if (c.found == 1) {
      EXPECT_EQ(units, "F");
    }
  }
}

TEST(StrippingSteam, StripperUnitsComeFromTheContainer) {
  Report r(SimulatorType{3});
  side_stripper_tower(r, "T-1 SS - #1");
  r.object("T-1 STRIPPERS")
      .set("STEAM TEMPERATURE UNITS", "DEG C")
      .set("STEAM PRESSURE UNITS", "KPA");
  r.enter();
  CvkGenericObject tower = open_by_name("T-1");
  CvkGenericObject results = open_by_name("SS RESULTS");
  double value = 0.0;
  std::string units;
  ASSERT_EQ(read_stripper_steam_temperature(results, tower, value, units), 1);
  // Reading does not convert: the number comes back as reported, with the container's units beside
  // it. Conversion shows only in the stream that make_stripping_steam creates.
  EXPECT_EQ(value, 300.0);
  EXPECT_EQ(units, "DEG C");
  ASSERT_EQ(read_stripper_steam_pressure(results, tower, value, units), 1);
  EXPECT_EQ(value, 45.0);
  EXPECT_EQ(units, "KPA");
}

TEST(StrippingSteam, StripperOfASecondContainerTakesThatContainersValues) {
  Report r(SimulatorType{3});
  side_stripper_tower(r, "T-1 SS - #1");
  // The container that names SS RESULTS is the second one. The first has a slot for the same key
  // with 999.0, which a search by key alone would return.
  r.object("T-1").set_list("SIDESTRIPPERS", {"T-1 STRIPPERS A", "T-1 STRIPPERS"});
  r.object("T-1 STRIPPERS A").set("STRIPPER 1", "OTHER RESULTS").set("STEAM TEMPERATURE 1", 999.0);
  r.enter();
  CvkGenericObject tower = open_by_name("T-1");
  CvkGenericObject results = open_by_name("SS RESULTS");
  double value = 0.0;
  std::string units;
  ASSERT_EQ(read_stripper_steam_temperature(results, tower, value, units), 1);
  EXPECT_EQ(value, 300.0);
}

TEST(StrippingSteam, StripperWithoutContainerFindsNothing) {
  struct Case {
    const char* name;
    void (*arrange)(Report&);
  };
  // The container has a pressure slot for key 2, so the link each row breaks is what makes the
  // read fail.
  const Case cases[] = {
      {"no SIDESTRIPPERS", [](Report& r) { r.object("T-1").set_empty("SIDESTRIPPERS"); }},
      {"container missing",
       [](Report& r) { r.object("T-1").set("SIDESTRIPPERS", "NO SUCH CONTAINER"); }},
      {"no unit-operation name",
       [](Report& r) { r.object("SS RESULTS").set_empty("__UNIT_OP_NAME__"); }},
      {"container does not name the stripper",
       [](Report& r) { r.object("T-1 STRIPPERS").set("STRIPPER 1", "OTHER RESULTS"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r(SimulatorType{3});
    side_stripper_tower(r, "T-1 SS - #2");
    c.arrange(r);
    r.enter();
    CvkGenericObject tower = open_by_name("T-1");
    CvkGenericObject results = open_by_name("SS RESULTS");
    // These markers show that a failed read leaves both output arguments as they were.
    double value = -1.0;
    std::string units = "unchanged";
    EXPECT_EQ(read_stripper_steam_pressure(results, tower, value, units), 0);
    EXPECT_EQ(value, -1.0);
    EXPECT_EQ(units, "unchanged");
  }
}

}  // namespace
}  // namespace tw
