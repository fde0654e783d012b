/*
 * Checks how the type 1 reader turns the pumparounds listed on a tower into unit operations with
 * an inlet and an exit stream, and what it does when data is missing or out of range. The tests
 * build the same tower with one pumparound, change the slots that matter to the rule at hand,
 * enter the report and then call the reader directly. Results are read back from the unit
 * operation, its streams, the tower's stream lists and the list of created names. One test goes
 * through the general pumparound step instead, because the simulator type is judged there.
 */
#include "equipment/pumparounds_type1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/call_context.h"
#include "equipment/pumparounds.h"
#include "tests/equipment/type1_column_fixture.h"
#include "tests/support/report_builder.h"

namespace tw {
namespace {

using test::Report;
using test::SimulatorType;

// "T-1" with one pumparound "PA-1" from stage 12.7 to stage 3 and its units
// object; flows, duty and temperature in metric units.
void pumparound_column(Report& r) {
  test::type1_column(r);
  r.object("T-1").set_list("PUMPAROUNDS", {"PA-1"}).set("PUMPAROUND UNITS", "T-1 PA UNITS");
  r.object("T-1 PA UNITS")
      .set("FLOW UNITS", "KGMOL/H")
      .set("DUTY UNITS", "KW")
      .set("TEMPERATURE UNITS", "DEG C");
  // Flow, duty and temperature carry no units of their own and depend on the units object; only
  // the utility usage brings its own. The draw stage 12.7 tells cutting off from rounding, which
  // would give 13.
  r.object("PA-1")
      .set("SOURCE STAGE", 12.7)
      .set("DESTINATION STAGE", 3.0)
      .set("MOLAR FLOW", 45.359237)  // 100 LBMOL/H
      .set("DUTY", -293.07107)       // -1.0E6 BTU/H
      .set("TEMPERATURE", 60.0)      // 140 DEG F
      .set("UTILITY ID", "CW")
      .set("UTILITY USAGE", 52000.0, "LB/H");
}

// Keeps the order in which GetSlots lists the slots, which the order checks below take as the
// order of writing.
std::vector<std::string> slot_names(std::string_view object) {
  CStrList names;
  open_by_name(object).GetSlots(names);
  return names.Items();
}

TEST(PumparoundsType1, PumparoundBecomesAUnitOperationWithItsStreamsDutyAndUtility) {
  Report r;
  pumparound_column(r);
  r.enter();
  read_pumparounds_type1("T-1", r.created_objects());

  // The name is built from the draw stage, the return stage and the pumparound object's name; 12.7
  // appears as 12.
  const std::string unit = "PA 12 to 3 #PA-1";
  EXPECT_EQ(r.created_list(), std::vector<std::string>{unit});
  EXPECT_EQ(r.text(unit, "ITEM MODEL"), "PUMPAROUND");
  EXPECT_EQ(r.text(unit, "SUB ITEM MODEL"), "SIDE PUMPAROUND");
  EXPECT_EQ(r.text(unit, "Display Name"), unit);
  EXPECT_EQ(r.text(unit, "__PARENT_UNITOP_GUID"), "guid-t1");
  EXPECT_EQ(r.facet(unit, "Display Name", "Hidden"), 1);
  EXPECT_EQ(r.text(unit, "BASE BLOCK"), "T-1");
  EXPECT_EQ(r.text(unit, "SIMULATOR INFORMATION OBJECT"), "PA-1");
  // The sign is kept through the conversion: -293.07107 KW times about 3412.14 BTU/H per KW gives
  // -1.0E6. The tolerance of 1 BTU/H leaves room for the rounded input.
  EXPECT_NEAR(r.number(unit, "duty (sim)"), -1.0e6, 1.0);
  EXPECT_EQ(r.units(unit, "duty (sim)"), "BTU/H");
  EXPECT_EQ(r.text(unit, "UTILITY ID"), "CW");
  EXPECT_DOUBLE_EQ(r.number(unit, "UTILITY USAGE"), 52000.0);
  EXPECT_EQ(r.units(unit, "UTILITY USAGE"), "LB/H");

  // Classification and display name first; the block and the results object
  // after the streams, duty and utility.
  const std::vector<std::string> order = slot_names(unit);
  // An absent slot yields the length of the list, so the presence of a slot rests on the value
  // checks, not on these comparisons.
  const auto at = [&](const char* slot) {
    return std::find(order.begin(), order.end(), slot) - order.begin();
  };
  EXPECT_LT(at("ITEM MODEL"), at("SUB ITEM MODEL"));
  EXPECT_LT(at("SUB ITEM MODEL"), at("Display Name"));
  EXPECT_LT(at("Display Name"), at("Inlet stream"));
  EXPECT_LT(at("UTILITY USAGE"), at("BASE BLOCK"));
  EXPECT_LT(at("BASE BLOCK"), at("SIMULATOR INFORMATION OBJECT"));

  // The draw at stage 12 (the stage text of 12.7), the return at stage 3 with
  // the pumparound's own temperature; 100 LBMOL/H of liquid of molecular
  // weight 90.
  const std::string draw = r.text(unit, "Inlet stream");
  const std::string back = r.text(unit, "Exit stream");
  // These are assertions because the names serve as keys for the stream lookups that follow.
  ASSERT_EQ(draw, unit + "-Inlet stream");
  ASSERT_EQ(back, unit + "-Exit stream");
  // Pressure differs between the two stages, 112 at stage 12 against 103 at stage 3, so streams
  // with swapped stages would be noticed.
  EXPECT_DOUBLE_EQ(r.number(draw, "PRESSURE"), 112.0);
  EXPECT_DOUBLE_EQ(r.number(draw, "TEMPERATURE"), 220.0);
  EXPECT_DOUBLE_EQ(r.number(back, "PRESSURE"), 103.0);
  // 60 DEG C times 1.8 plus 32 is 140, not the 130 that the profile holds for stage 3.
  EXPECT_NEAR(r.number(back, "TEMPERATURE"), 140.0, 1e-9);
  for (const std::string& stream : {draw, back}) {
    SCOPED_TRACE(stream);
    EXPECT_NEAR(r.number(stream, "TOTAL MOLAR FLOW"), 100.0, 1e-6);
    // 100 LBMOL/H times the molecular weight of 90. Both streams carry the same flow, as the
    // circuit neither gains nor loses material.
    EXPECT_NEAR(r.number(stream, "TOTAL MASS FLOW"), 9000.0, 1e-4);
    EXPECT_DOUBLE_EQ(r.number(stream, "MOLECULAR WEIGHT"), 90.0);
    EXPECT_DOUBLE_EQ(r.number(stream, "VAPOR FRACTION"), 0.0);
    EXPECT_DOUBLE_EQ(r.number(stream, "TOTAL MASS DENSITY"), 40.0);
    EXPECT_EQ(r.text(stream, "PRIMARY FLUID COMPONENT"), "Light Hydrocarbon Liquid");
  }
  EXPECT_EQ(r.list("T-1", "PUMPAROUND INLET STREAM"), std::vector<std::string>{draw});
  EXPECT_EQ(r.list("T-1", "PUMPAROUND EXIT STREAM"), std::vector<std::string>{back});
}

TEST(PumparoundsType1, GuidNamesTheUnitOperationAndTheFormatItsDisplayName) {
  Report r;
  pumparound_column(r);
  r.object("PA-1").set("__UNITOP_GUID", "guid-pa-1");
  r.enter();
  read_pumparounds_type1("T-1", r.created_objects());

  // With a guid on the pumparound object, the guid takes the place of the formatted text as the
  // object's name; the formatted text is left for display only.
  EXPECT_EQ(r.created_list(), std::vector<std::string>{"guid-pa-1"});
  EXPECT_EQ(r.text("guid-pa-1", "__UNITOP_GUID"), "guid-pa-1");
  EXPECT_EQ(r.text("guid-pa-1", "Display Name"), "PA 12 to 3 #PA-1");
  EXPECT_EQ(r.facet("guid-pa-1", "__UNITOP_GUID", "Hidden"), 1);
}

TEST(PumparoundsType1, PumparoundsWithoutBothStagesAreSkipped) {
  struct Case {
    const char* name;
    void (*arrange)(Report&);
  };
  // The cases cover a stage of 0, a stage slot without a value, a listed name that has no object,
  // and a list without names.
  const Case cases[] = {
      {"return stage 0", [](Report& r) { r.object("PA-1").set("DESTINATION STAGE", 0.0); }},
      {"no draw stage", [](Report& r) { r.object("PA-1").set_empty("SOURCE STAGE"); }},
      {"no pumparound object",
       [](Report& r) { r.object("T-1").set_list("PUMPAROUNDS", {"PA-9"}); }},
      {"empty list", [](Report& r) { r.object("T-1").set("PUMPAROUNDS", ""); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r;
    pumparound_column(r);
    // Runs after the common setup so that its change replaces the valid value.
    c.arrange(r);
    r.enter();
    read_pumparounds_type1("T-1", r.created_objects());
    EXPECT_TRUE(r.created_list().empty());
    EXPECT_TRUE(r.created().empty());
    // The tower must not be given a stream list for a pumparound that was skipped.
    EXPECT_FALSE(r.has_slot("T-1", "PUMPAROUND INLET STREAM"));
  }
}

TEST(PumparoundsType1, OnlySimulatorTypesWithPumparoundReadersCreateThem) {
  for (int type : {2, 7}) {
    SCOPED_TRACE(type);
    Report r(SimulatorType{type});
    pumparound_column(r);
    r.enter();
    // Called instead of the type 1 reader, which would create a unit from this same column. The
    // empty result is therefore due to the simulator type.
    preprocess_pumparounds("T-1", r.created_objects());
    EXPECT_TRUE(r.created().empty());
  }
}

TEST(PumparoundsType1, DrawPhaseDecidesLiquidOrVapour) {
  struct Case {
    const char* phase;
    double vapour_fraction;
    double density;
  };
  // The vapour density is the tower's vapour exit's 0.5 PCF.
  const Case cases[] = {{"liquid", 0.0, 40.0}, {"Vapor", 1.0, 0.5}, {"", 0.0, 40.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phase);
    Report r;
    pumparound_column(r);
    r.object("PA-1").set("DRAW PHASE", c.phase);
    r.enter();
    read_pumparounds_type1("T-1", r.created_objects());
    for (const char* port : {"Inlet stream", "Exit stream"}) {
      const std::string stream = r.text("PA 12 to 3 #PA-1", port);
      ASSERT_FALSE(stream.empty());
      EXPECT_DOUBLE_EQ(r.number(stream, "VAPOR FRACTION"), c.vapour_fraction);
      EXPECT_DOUBLE_EQ(r.number(stream, "TOTAL MASS DENSITY"), c.density);
    }
  }
}

TEST(PumparoundsType1, ExitWithoutTemperatureTakesTheReturnStages) {
  Report r;
  pumparound_column(r);
  r.object("PA-1").set_empty("TEMPERATURE");
  r.enter();
  read_pumparounds_type1("T-1", r.created_objects());
  // 130 is the profile's value at return stage 3; the draw stage would have given 220.
  EXPECT_DOUBLE_EQ(r.number("PA 12 to 3 #PA-1-Exit stream", "TEMPERATURE"), 130.0);
}

// A stream at a stage the profiles do not hold is still made, and the run is
// told which of its values are 0 for it.
TEST(PumparoundsType1, StreamsAtStagesOutsideTheProfilesAreMadeAndWarnedAbout) {
  struct Case {
    const char* name;
    double draw_stage;
    double return_stage;
    bool return_temperature;  // the pumparound's own
    const char* warning;      // empty: none
    const char* stream;
  };
  // Stage -2 still yields a unit, unlike the stage 0 of the skipping test. The pumparound's own
  // temperature serves the exit stream only, so a missing draw stage costs both values, while a
  // missing return stage costs only the pressure when that temperature is given.
  const Case cases[] = {
      {"a negative draw stage", -2.0, 3.0, true,
       "stage -2 is not in T-1's profiles: PRESSURE and TEMPERATURE of PA -2 to 3 #PA-1-Inlet "
       "stream are 0",
       "PA -2 to 3 #PA-1-Inlet stream"},
      {"a draw beyond the column", 30.0, 3.0, true,
       "stage 30 is not in T-1's profiles: PRESSURE and TEMPERATURE of PA 30 to 3 #PA-1-Inlet "
       "stream are 0",
       "PA 30 to 3 #PA-1-Inlet stream"},
      {"a return beyond, with its own temperature", 12.0, 40.0, true,
       "stage 40 is not in T-1's profiles: PRESSURE of PA 12 to 40 #PA-1-Exit stream is 0",
       "PA 12 to 40 #PA-1-Exit stream"},
      {"a return beyond, without", 12.0, 40.0, false,
       "stage 40 is not in T-1's profiles: PRESSURE and TEMPERATURE of PA 12 to 40 #PA-1-Exit "
       "stream are 0",
       "PA 12 to 40 #PA-1-Exit stream"},
      {"both stages held", 12.0, 3.0, false, "", "PA 12 to 3 #PA-1-Inlet stream"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r;
    pumparound_column(r);
    r.object("PA-1").set("SOURCE STAGE", c.draw_stage).set("DESTINATION STAGE", c.return_stage);
    if (!c.return_temperature) r.object("PA-1").set_empty("TEMPERATURE");
    r.enter();
    read_pumparounds_type1("T-1", r.created_objects());

    ASSERT_TRUE(r.has_object(c.stream));
    // Other warnings may be present, so only those that start with "stage " are compared.
    std::vector<std::string> stage_warnings;
    for (const std::string& warning : r.warnings()) {
      if (warning.rfind("stage ", 0) == 0) stage_warnings.push_back(warning);
    }
    if (*c.warning == '\0') {
      EXPECT_TRUE(stage_warnings.empty()) << ::testing::PrintToString(stage_warnings);
    } else {
      // Comparing whole lists also demands that the warning is given once and that the stream at
      // the other, valid stage causes none.
      EXPECT_EQ(stage_warnings, std::vector<std::string>{c.warning});
      EXPECT_EQ(r.number(c.stream, "PRESSURE"), 0.0);
    }
  }
}

TEST(PumparoundsType1, WithoutProductsTheMassFlowTakesTheDefaultMolecularWeight) {
  Report r;
  pumparound_column(r);
  r.object("T-1").set_empty("Exit Stream");
  r.enter();
  read_pumparounds_type1("T-1", r.created_objects());
  // 2850 LB/H over 100 LBMOL/H is a default molecular weight of 28.5, against the 90 found when
  // the products are listed.
  EXPECT_NEAR(r.number("PA 12 to 3 #PA-1-Inlet stream", "TOTAL MASS FLOW"), 2850.0, 1e-4);
}

TEST(PumparoundsType1, MissingUnitsObjectDutyOrUtilityUsage) {
  {
    SCOPED_TRACE("no units object: no streams and no duty");
    Report r;
    pumparound_column(r);
    // The slot is filled but names no object. The unit operation and its utility are still made,
    // while everything that needs converted values is left out.
    r.object("T-1").set("PUMPAROUND UNITS", "NO SUCH UNITS");
    r.enter();
    read_pumparounds_type1("T-1", r.created_objects());
    const std::string unit = "PA 12 to 3 #PA-1";
    EXPECT_EQ(r.created_list(), std::vector<std::string>{unit});
    EXPECT_FALSE(r.has_slot(unit, "Inlet stream"));
    EXPECT_FALSE(r.has_slot(unit, "duty (sim)"));
    EXPECT_EQ(r.text(unit, "UTILITY ID"), "CW");
    EXPECT_FALSE(r.has_slot("T-1", "PUMPAROUND INLET STREAM"));
  }
  {
    SCOPED_TRACE("no duty, utility without usage");
    Report r;
    pumparound_column(r);
    // Unlike the case above, the slots are still written: a missing duty becomes 0 BTU/H, and a
    // missing usage becomes 0 with empty units.
    r.object("PA-1").set_empty("DUTY").set_empty("UTILITY USAGE");
    r.enter();
    read_pumparounds_type1("T-1", r.created_objects());
    const std::string unit = "PA 12 to 3 #PA-1";
    EXPECT_DOUBLE_EQ(r.number(unit, "duty (sim)"), 0.0);
    EXPECT_EQ(r.units(unit, "duty (sim)"), "BTU/H");
    EXPECT_DOUBLE_EQ(r.number(unit, "UTILITY USAGE"), 0.0);
    EXPECT_EQ(r.units(unit, "UTILITY USAGE"), "");
  }
}

TEST(PumparoundsType1, EveryPumparoundOfALongListIsHandled) {
  // 80 names of 100 characters: a list text far beyond any fixed buffer.
  Report r;
  pumparound_column(r);
  std::vector<std::string> names;
  for (int i = 0; i < 80; ++i) {
    // Names come to 101 characters for the first ten and 102 for the rest, 8150 in all before any
    // separators.
    std::string name = "PA-" + std::to_string(i) + "-" + std::string(96, 'X');
    r.object(name).set("SOURCE STAGE", 5.0).set("DESTINATION STAGE", 2.0);
    names.push_back(name);
  }
  r.object("T-1").set_list("PUMPAROUNDS", names);
  r.enter();
  read_pumparounds_type1("T-1", r.created_objects());

  const std::vector<std::string> created = r.created_list();
  ASSERT_EQ(created.size(), 80u);
  // The last name is the one a shortened list would lose or cut, so it is compared in full.
  EXPECT_EQ(created.back(), "PA 5 to 2 #" + names.back());
  EXPECT_EQ(r.list("T-1", "PUMPAROUND EXIT STREAM").size(), 80u);
}

TEST(PumparoundsType1, FailedListingSkipsThePumparound) {
  Report r;
  pumparound_column(r);
  r.enter();
  // Without a list to add the name to, the reader stops between two steps: the unit object already
  // exists, but its streams and base block, which come later, are not written.
  read_pumparounds_type1("T-1", nullptr);
  EXPECT_TRUE(r.has_object("PA 12 to 3 #PA-1"));
  EXPECT_FALSE(r.has_slot("PA 12 to 3 #PA-1", "Inlet stream"));
  EXPECT_FALSE(r.has_slot("PA 12 to 3 #PA-1", "BASE BLOCK"));
}

}  // namespace
}  // namespace tw
