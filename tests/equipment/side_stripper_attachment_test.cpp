/*
 * Checks how a stream at a given stage is hooked up to the unit that owns the stage.
 * attach_to_side_stripper looks through the strippers of the tower's containers and lists the
 * stream on those whose stage range holds the stage; place_draw_stream and place_return_stream
 * first decide between the main column and the strippers. The tests arrange the report, enter it,
 * and only then open the tower and call the code.
 */
#include "equipment/side_stripper_attachment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/call_context.h"
#include "tests/support/report_builder.h"

namespace tw {
namespace {

using test::Report;
using test::SimulatorType;
using Names = std::vector<std::string>;

// Tower "T-1" whose container "T-1 SS" names two strippers, as the side-
// stripper step leaves them: "SS-A" on stages `a_first`..`a_last`, "SS-B" on
// 25..30.
void stripper_tower(Report& r, double a_first = 21, double a_last = 24) {
  r.object("T-1")
      .set("ITEM MODEL", "TPLS")
      .set("SIDESTRIPPERS", "T-1 SS")
      .set_list("EXIT STREAM", {"OVHD"})
      .set_list("Exit Stream Stage", {"1"});
  // A stripper is reached in two hops: the container's slot names a results object, whose
  // __UNIT_OP_NAME__ names the unit with the stage range.
  r.object("T-1 SS").set("STRIPPER 1", "RES-A").set("STRIPPER 2", "RES-B");
  r.object("RES-A").set("__UNIT_OP_NAME__", "SS-A");
  r.object("RES-B").set("__UNIT_OP_NAME__", "SS-B");
  r.object("SS-A")
      .set("Starting Stage Number", a_first)
      .set("Ending Stage Number", a_last)
      .set_list("INLET STREAM", {"FEED-A"});
  r.object("SS-B")
      .set("Starting Stage Number", 25.0)
      .set("Ending Stage Number", 30.0)
      .set_list("INLET STREAM", {"FEED-B"});
}

void attach(std::string_view stage, std::string_view port, std::string_view stream = "S27") {
  CvkGenericObject tower = open_by_name("T-1");
  attach_to_side_stripper(tower, stream, stage, port);
}

TEST(AttachToSideStripper, ExitStreamGoesToTheStripperHoldingTheStage) {
  Report r(SimulatorType{3});
  stripper_tower(r);
  r.enter();
  attach("27", "Exit Stream");
  attach("27", "EXIT STREAM");  // a rerun, or the port in another letter case

  // Two calls leave one entry, and an exit stream is listed under Draw as well.
  EXPECT_EQ(r.list("SS-B", "EXIT STREAM"), Names{"S27"});
  EXPECT_EQ(r.list("SS-B", "Draw"), Names{"S27"});
  EXPECT_EQ(r.list("SS-B", "INLET STREAM"), Names{"FEED-B"});
  EXPECT_FALSE(r.has_slot("SS-A", "EXIT STREAM"));
  EXPECT_FALSE(r.has_slot("SS-A", "Draw"));
  EXPECT_EQ(r.list("T-1", "EXIT STREAM"), Names{"OVHD"});
  EXPECT_TRUE(r.messages().empty());
}

TEST(AttachToSideStripper, InletStreamFeedsTheStripperAndRenumbersItsFeeds) {
  Report r(SimulatorType{3});
  stripper_tower(r);
  r.enter();
  attach("27", "inlet stream");

  EXPECT_EQ(r.list("SS-B", "INLET STREAM"), (Names{"FEED-B", "S27"}));
  // The fixture sets no Feed slots, so the call numbers the whole inlet list, including the feed
  // that was there before.
  EXPECT_EQ(r.text("SS-B", "Feed 1"), "FEED-B");
  EXPECT_EQ(r.text("SS-B", "Feed 2"), "S27");
  EXPECT_FALSE(r.has_slot("SS-B", "EXIT STREAM"));
  EXPECT_EQ(r.list("SS-A", "INLET STREAM"), Names{"FEED-A"});
}

TEST(AttachToSideStripper, NothingAttachesOutsideTheRangesOrOnAnotherPort) {
  struct Case {
    const char* name;
    const char* stage;
    const char* port;
  };
  // Stage 31 is one past SS-B's end, and stage 12 lies before SS-A's start at 21. Stage 27 is
  // valid, so in that row only the port name rules the stream out.
  const Case cases[] = {
      {"stage in no stripper", "31", "Exit Stream"},
      {"stage of the main column", "12", "Inlet Stream"},
      {"another port", "27", "Draw Stream"},
      {"empty stage", "", "Exit Stream"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r(SimulatorType{3});
    stripper_tower(r);
    r.enter();
    attach(c.stage, c.port);
    for (const char* unit : {"SS-A", "SS-B"}) {
      EXPECT_FALSE(r.has_slot(unit, "EXIT STREAM"));
      EXPECT_FALSE(r.has_slot(unit, "Draw"));
      EXPECT_EQ(r.list(unit, "INLET STREAM").size(), 1u);
    }
    EXPECT_TRUE(r.messages().empty());
  }
}

TEST(AttachToSideStripper, OverlappingRangesAttachToEveryStripperHoldingTheStage) {
  Report r(SimulatorType{3});
  // SS-A now ends at 27 and shares stages 25 to 27 with SS-B.
  stripper_tower(r, 21, 27);
  r.enter();
  // The stage text is matched by its numeric value: 26.0 falls in both 21..27 and 25..30.
  attach("26.0", "Exit Stream");

  EXPECT_EQ(r.list("SS-A", "EXIT STREAM"), Names{"S27"});
  EXPECT_EQ(r.list("SS-B", "EXIT STREAM"), Names{"S27"});
}

TEST(AttachToSideStripper, StripperWithoutPositiveStagesIsWarnedAboutAndSkipped) {
  Report r(SimulatorType{3});
  // A start stage of 0 makes SS-A's range unusable. SS-B comes after it in the container and must
  // still be tried.
  stripper_tower(r, 0, 24);
  r.enter();
  attach("27", "Exit Stream");

  ASSERT_EQ(r.messages().size(), 1u);
  EXPECT_EQ(r.messages()[0].text, "WARNING! Number of stages less than or equal to zero for SS-A.");
  EXPECT_EQ(r.list("SS-B", "EXIT STREAM"), Names{"S27"});
}

TEST(AttachToSideStripper, StrippersOfEveryContainerAreFound) {
  Report r(SimulatorType{3});
  stripper_tower(r);
  r.object("T-1").set_list("SIDESTRIPPERS", {"T-1 SS", "T-1 SS 2"});
  r.object("T-1 SS 2").set("STRIPPER 1", "RES-C");
  r.object("RES-C").set("__UNIT_OP_NAME__", "SS-C");
  r.object("SS-C").set("Starting Stage Number", 31.0).set("Ending Stage Number", 33.0);
  r.enter();
  attach("32", "Exit Stream");

  EXPECT_EQ(r.list("SS-C", "EXIT STREAM"), Names{"S27"});
}

TEST(PlaceStageStreams, MainColumnStagesListTheStreamOnTheTowerPairedWithItsStage) {
  Report r(SimulatorType{3});
  stripper_tower(r);
  r.object("T-1").set_list("INLET STREAM", {"FEED"}).set_list("Inlet Stream Stage", {"18"});
  r.object("T-2").set_list("EXIT STREAM", {"OVHD"});  // no stage lists
  r.enter();
  // The second pass repeats the calls to show that neither streams nor stages are listed twice.
  for (int run = 0; run < 2; ++run) {
    for (const char* name : {"T-1", "T-2"}) {
      CvkGenericObject tower = open_by_name(name);
      // With 20 main column stages, 12 and 10 belong to the tower and 27 goes to a stripper. T-2
      // names no side strippers, so its DRAW-27 ends up in neither of its lists.
      place_draw_stream(tower, "DRAW-12", "12", 20);
      place_return_stream(tower, "RET-10", "10", 20);
      place_draw_stream(tower, "DRAW-27", "27", 20);
    }
  }

  EXPECT_EQ(r.list("T-1", "EXIT STREAM"), (Names{"OVHD", "DRAW-12"}));
  EXPECT_EQ(r.list("T-1", "Exit Stream Stage"), (Names{"1", "12"}));
  EXPECT_EQ(r.list("T-1", "Draw"), Names{"DRAW-12"});
  EXPECT_EQ(r.list("T-1", "INLET STREAM"), (Names{"FEED", "RET-10"}));
  EXPECT_EQ(r.list("T-1", "Inlet Stream Stage"), (Names{"18", "10"}));
  EXPECT_EQ(r.list("T-2", "EXIT STREAM"), (Names{"OVHD", "DRAW-12"}));
  EXPECT_EQ(r.list("T-2", "INLET STREAM"), Names{"RET-10"});
  // A stage list is extended only where the tower already has one. Starting one here would put 12
  // first, next to OVHD, whose stage is not known.
  EXPECT_FALSE(r.has_slot("T-2", "Exit Stream Stage"));
  EXPECT_FALSE(r.has_slot("T-2", "Inlet Stream Stage"));
  EXPECT_EQ(r.list("SS-B", "EXIT STREAM"), Names{"DRAW-27"});
}

}  // namespace
}  // namespace tw
