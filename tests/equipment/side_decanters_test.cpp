/*
 * Builds a column with two side decanters, runs the reader on it and checks the units, streams and
 * lists that result. Each test describes its objects first, then calls enter(), then the reader,
 * and only then looks at the results. Most go straight to read_side_decanters, while
 * check_side_decanters is used where the simulator type matters or the whole path is wanted. The
 * last test takes collect_stage_exit_streams alone, which picks the exit streams of one stage from
 * two lists paired by position.
 */
#include "equipment/side_decanters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "equipment/decanter_streams.h"
#include "host/services.h"
#include "tests/equipment/type1_column_fixture.h"
#include "tests/support/report_builder.h"

namespace tw {
namespace {

using test::Report;
using test::SimulatorType;

// "T-1" with water draws at stages 5 and 12 among its exit streams, two
// decanters on those stages and their units object (flows in "KG/H").
void decanter_column(Report& r) {
  test::type1_column(r);
  // The two lists pair by position. Stage 5 has W-5 and W-5B, written "5" and "5.0" so that the
  // match has to be numeric; stage 12 has W-12 and T-1 VAP; T-1 LIQ at stage 1 belongs to no
  // decanter.
  r.object("T-1")
      .set_list("EXIT STREAM", {"T-1 LIQ", "W-5", "W-12", "T-1 VAP", "W-5B"})
      .set_list("EXIT STREAM STAGE", {"1", "5", "12", "12", "5.0"})
      .set_list("SIDE DECANTERS", {"DEC-5", "DEC-12"})
      .set("SIDE DECANTER UNITS", "T-1 DEC UNITS");
  // The decanters hold bare numbers, and these units give them their meaning: 4535.9237 KG/H
  // divided by 0.45359237 is 10000 LB/H.
  r.object("T-1 DEC UNITS").set("DUTY", "KW").set("TOTAL INLET FLOW RATE", "KG/H");
  r.object("DEC-5")
      .set("STAGE LOCATION", 5.0)
      .set("DUTY", -2.5e5)
      .set("TOTAL INLET FLOW RATE", 4535.9237)  // 10000 LB/H
      .set("TOTAL FLOW OUT", 907.18474)         // 2000 LB/H
      .set("TEMPERATURE", 120.0)
      .set("PRESSURE", 104.2);  // below stage 5's 105 PSIA
  // Inlet and outflow are equal, so 900 - 900 = 0 is left to go back to the column.
  r.object("DEC-12")
      .set("STAGE LOCATION", 12.0)
      .set("TOTAL INLET FLOW RATE", 900.0)
      .set("TOTAL FLOW OUT", 900.0);
}

TEST(SideDecanters, DecantersTakeTheExitStreamsOfTheirStageAndGetTheirStreams) {
  Report r;
  decanter_column(r);
  r.enter();
  check_side_decanters("T-1", r.created_objects());

  // Without a GUID of its own a decanter's unit is named after the column and the stage. The order
  // is that of the "SIDE DECANTERS" list.
  EXPECT_EQ(r.created_list(),
            (std::vector<std::string>{"T-1.DECANTER-5", "T-1.DECANTER-12"}));
  const std::string unit = "T-1.DECANTER-5";
  EXPECT_EQ(r.text(unit, "ITEM MODEL"), "DECANTER");
  EXPECT_EQ(r.text(unit, "SUB ITEM MODEL"), "SIDE DECANTER");
  EXPECT_EQ(r.text(unit, "Display Name"), unit);
  EXPECT_EQ(r.text(unit, "BASE BLOCK"), "T-1");
  EXPECT_EQ(r.text(unit, "SIMULATOR INFORMATION OBJECT"), "DEC-5");
  EXPECT_EQ(r.text(unit, "__PARENT_UNITOP_GUID"), "guid-t1");
  // The duty in the units object's units, unconverted.
  EXPECT_DOUBLE_EQ(r.number(unit, "duty (sim)"), -2.5e5);
  EXPECT_EQ(r.units(unit, "duty (sim)"), "KW");
  // The streams of a stage form a single list item, joined by a line break, not one item each.
  EXPECT_EQ(r.list(unit, "Exit stream"), (std::vector<std::string>{"W-5\nW-5B"}));
  EXPECT_EQ(r.list("T-1.DECANTER-12", "Exit stream"),
            (std::vector<std::string>{"W-12\nT-1 VAP"}));

  // 10000 LB/H in, 8000 LB/H back to the column, as liquid of molecular
  // weight 90.
  const std::string inlet = r.text(unit, "Inlet stream");
  const std::string back = r.text(unit, "MIXED PHASE OUTLET");
  ASSERT_EQ(inlet, unit + "-INLET STREAM");
  ASSERT_EQ(back, unit + "-MIXED PHASE OUTLET");
  EXPECT_NEAR(r.number(inlet, "TOTAL MASS FLOW"), 10000.0, 1e-6);
  EXPECT_NEAR(r.number(inlet, "TOTAL MOLAR FLOW"), 10000.0 / 90.0, 1e-6);
  // The return is the inlet less the outflow: 4535.9237 - 907.18474 = 3628.73896 KG/H, which is
  // 8000 LB/H.
  EXPECT_NEAR(r.number(back, "TOTAL MASS FLOW"), 8000.0, 1e-6);
  EXPECT_DOUBLE_EQ(r.number(back, "TEMPERATURE"), 120.0);
  // The decanter's own pressure is used, not the 105 PSIA of its stage.
  EXPECT_DOUBLE_EQ(r.number(back, "PRESSURE"), 104.2);
  EXPECT_DOUBLE_EQ(r.number(back, "VAPOR FRACTION"), 0.0);
  EXPECT_DOUBLE_EQ(r.number(back, "TOTAL MASS DENSITY"), 40.0);

  // The decanter on stage 12 returns nothing.
  EXPECT_FALSE(r.has_slot("T-1.DECANTER-12", "MIXED PHASE OUTLET"));
  // Each decanter adds its inlet stream to the column's list, but only the one on stage 5 has a
  // return to add.
  EXPECT_EQ(r.list("T-1", "DECANTER INLET STREAM"),
            (std::vector<std::string>{inlet, "T-1.DECANTER-12-INLET STREAM"}));
  EXPECT_EQ(r.list("T-1", "DECANTER RETURN STREAM"), std::vector<std::string>{back});
  // The block's own exit lists stay as they were.
  EXPECT_EQ(r.list("T-1", "EXIT STREAM").size(), 5u);
  EXPECT_EQ(r.list("T-1", "EXIT STREAM STAGE").size(), 5u);
}

TEST(SideDecanters, WithoutUnitsObjectTheDutyIsInBtuPerHourAndNoStreamsAreMade) {
  Report r;
  decanter_column(r);
  r.object("T-1").set_empty("SIDE DECANTER UNITS");
  r.enter();
  read_side_decanters("T-1", r.created_objects());
  EXPECT_EQ(r.units("T-1.DECANTER-5", "duty (sim)"), "BTU/H");
  // DEC-5 still holds its flow rates here; it is the lack of units for them that keeps the streams
  // from being made.
  EXPECT_FALSE(r.has_slot("T-1.DECANTER-5", "Inlet stream"));
  EXPECT_FALSE(r.has_slot("T-1", "DECANTER INLET STREAM"));
  EXPECT_FALSE(r.has_slot("T-1", "DECANTER RETURN STREAM"));
}

TEST(SideDecanters, ADecanterWithoutStageTakesNoOtherDecantersStage) {
  Report r;
  decanter_column(r);
  r.object("T-1")
      .set_list("SIDE DECANTERS", {"DEC-5", "DEC-X"})
      .set_list("EXIT STREAM", {"W-5", "W-0"})
      .set_list("EXIT STREAM STAGE", {"5", "0"});
  // DEC-X has no "STAGE LOCATION" and comes after DEC-5, so a stage carried over from the previous
  // decanter would give it 5 and the stream W-5. It gets 0 instead, and even W-0, listed at stage
  // 0, is not taken.
  r.object("DEC-X").set("TOTAL INLET FLOW RATE", 100.0);
  r.enter();
  read_side_decanters("T-1", r.created_objects());

  EXPECT_EQ(r.created_list(), (std::vector<std::string>{"T-1.DECANTER-5", "T-1.DECANTER-0"}));
  EXPECT_FALSE(r.has_slot("T-1.DECANTER-0", "Exit stream"));
  EXPECT_EQ(r.text("T-1.DECANTER-0", "SIMULATOR INFORMATION OBJECT"), "DEC-X");
}

// A fractional stage is cut in the display name only: the exit streams are
// those at that stage exactly, not at the whole stage below it.
TEST(SideDecanters, StageIsTruncatedInTheDisplayNameOnly) {
  Report r;
  decanter_column(r);
  r.object("T-1")
      .set_list("SIDE DECANTERS", {"DEC-5"})
      .set_list("EXIT STREAM", {"W-7", "W-7.6", "W-8"})
      .set_list("EXIT STREAM STAGE", {"7", "7.6", "8"})
      .display_name("Main column");
  // With a GUID the object is named by it, and the name built from column and stage goes to the
  // display name alone, where 7.6 is cut to 7.
  r.object("DEC-5").set("STAGE LOCATION", 7.6).set("__UNITOP_GUID", "guid-dec");
  r.enter();
  read_side_decanters("T-1", r.created_objects());
  EXPECT_EQ(r.created_list(), std::vector<std::string>{"guid-dec"});
  EXPECT_EQ(r.text("guid-dec", "Display Name"), "Main column.DECANTER-7");
  EXPECT_EQ(r.list("guid-dec", "Exit stream"), std::vector<std::string>{"W-7.6"});
}

TEST(SideDecanters, NothingForAnEmptyListOrAnotherSimulatorType) {
  {
    Report r;
    decanter_column(r);
    r.object("T-1").set("SIDE DECANTERS", "");
    r.enter();
    check_side_decanters("T-1", r.created_objects());
    EXPECT_TRUE(r.created().empty());
  }
  {
    // The column data is the same as for the other tests, so the simulator type alone stops the
    // reader.
    Report r(SimulatorType{3});
    decanter_column(r);
    r.enter();
    check_side_decanters("T-1", r.created_objects());
    EXPECT_TRUE(r.created().empty());
  }
}

TEST(SideDecanters, AFailedListingEndsTheList) {
  Report r;
  decanter_column(r);
  r.enter();
  // A null list makes the listing of the first unit fail. That unit exists by then, but the loop
  // ends with one message and DEC-12 is never made.
  read_side_decanters("T-1", nullptr);
  EXPECT_TRUE(r.has_object("T-1.DECANTER-5"));
  EXPECT_FALSE(r.has_object("T-1.DECANTER-12"));
  ASSERT_EQ(r.messages().size(), 1u);
  EXPECT_EQ(r.messages()[0].text,
            "Error in creating side decanter objects. Please call Velkor technical support.");
}

TEST(CollectStageExitStreams, PairsEachStreamWithTheStageEntryAtItsPosition) {
  struct Case {
    const char* name;
    std::vector<std::string> streams;
    std::vector<std::string> stages;
    double stage;
    const char* expected;
  };
  // The rules by example: "3" and "3.0" both equal 3.0; "x" does not count as 0, so only B matches
  // stage 0; and C, which has no stage entry at its position, is passed over.
  const Case cases[] = {
      {"numeric match", {"A", "B", "C"}, {"3", "3.0", "4"}, 3.0, "A\nB"},
      {"exact only", {"A", "B"}, {"3.5", "3"}, 3.5, "A"},
      {"text entries never match", {"A", "B"}, {"x", "0"}, 0.0, "B"},
      {"fewer stages than streams", {"A", "B", "C"}, {"4", "3"}, 3.0, "B"},
      {"stage without exit streams", {"A"}, {"4"}, 3.0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r;
    r.object("T-1").set_list("EXIT STREAM", c.streams).set_list("EXIT STREAM STAGE", c.stages);
    r.enter();
    HostListPtr out = make_host_list();
    collect_stage_exit_streams("T-1", "EXIT STREAM", "EXIT STREAM STAGE", c.stage, out.get());
    EXPECT_EQ(list2_to_list(out.get()), c.expected);
  }
}

}  // namespace
}  // namespace tw
