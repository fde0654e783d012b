// The draw and return streams between a side stripper and its main column.
#include "streams/stripper_streams.h"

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

// A main column "T-4" whose stage profiles are in KGMOL/H, its products of
// molecular weight 40 and 120, and a stripper "T-4-1.".
void columns(Report& r) {
  // The "Exit Stream" list names the products whose molecular weights are averaged, (40 + 120) / 2
  // = 80.
  r.object("T-4")
      .set("stage flow rate units", "KGMOL/H")
      .set("Stage pressure", "T-4 P")
      .set("Stage temperature", "T-4 T")
      .set("PRODUCT LIQUID RATE", "T-4 L")
      .set("STAGE FEED FLOW RATES", "T-4 F")
      .set_list("Exit Stream", {"GAS", "RESID"});
  // Each profile pairs a stage with its value. Pressure and temperature differ between stages 11
  // and 12, so a value read from the wrong stage shows up in the results.
  r.profile("T-4 P", {{"11", "24"}, {"12", "25"}});
  r.profile("T-4 T", {{"11", "480"}, {"12", "510"}});
  // Liquid is given for stage 12 alone and feed for stage 11 alone, which ties the draw to stage
  // 12 and the return to stage 11.
  r.profile("T-4 L", {{"12", "150"}});
  r.profile("T-4 F", {{"11", "20"}});
  r.object("GAS").set("MOLECULAR WEIGHT", 40.0).set("VAPOR FRACTION", 1.0);
  r.object("RESID").set("MOLECULAR WEIGHT", 120.0).set("VAPOR FRACTION", 0.0);
  r.object("T-4-1.").set("ITEM MODEL", "SIDESTRIPPER");
}

TEST(StripperDrawStream, IsTheMainColumnsLiquidAtTheDrawStage) {
  Report r(SimulatorType{4});
  columns(r);
  r.enter();
  CvkGenericObject stripper = open_by_name("T-4-1.");
  CvkGenericObject main_column = open_by_name("T-4");

  ASSERT_TRUE(make_stripper_draw_stream(stripper, main_column, "12"));
  // The second call has to succeed too and leave the first result in place; the list check at the
  // end would show a duplicate.
  ASSERT_TRUE(make_stripper_draw_stream(stripper, main_column, "12"));

  const std::string draw = r.text("T-4-1.", "Inlet stream");
  ASSERT_FALSE(draw.empty());
  // The same stream name is expected in both slots of the stripper.
  EXPECT_EQ(r.text("T-4-1.", "Feed 1"), draw);
  // 150 KGMOL/H of liquid with the mean product molecular weight.
  EXPECT_NEAR(r.number(draw, "TOTAL MOLAR FLOW"), 330.69, 0.01);
  EXPECT_DOUBLE_EQ(r.number(draw, "VAPOR FRACTION"), 0.0);
  EXPECT_DOUBLE_EQ(r.number(draw, "MOLECULAR WEIGHT"), 80.0);
  // Pressure and temperature are the stage 12 entries of the main column's profiles.
  EXPECT_DOUBLE_EQ(r.number(draw, "PRESSURE"), 25.0);
  EXPECT_DOUBLE_EQ(r.number(draw, "TEMPERATURE"), 510.0);
  // A main column without "Draw" gets one holding the draw, once.
  EXPECT_EQ(r.list("T-4", "Draw"), Names{draw});
}

TEST(StripperReturnStream, JoinsTheMainColumnsFeedsOnce) {
  struct Case {
    const char* name;
    bool inlet_stages;
  };
  for (const Case& c : {Case{"with inlet stages", true}, Case{"without", false}}) {
    SCOPED_TRACE(c.name);
    Report r(SimulatorType{4});
    columns(r);
    r.object("T-4").set_list("Inlet stream", {"F1", "F2"});
    // The stages run parallel to the feeds: F1 enters at stage 6 and F2 at stage 9.
    if (c.inlet_stages) r.object("T-4").set_list("Inlet Stream Stage", {"6", "9"});
    r.enter();
    CvkGenericObject stripper = open_by_name("T-4-1.");
    CvkGenericObject main_column = open_by_name("T-4");

    ASSERT_TRUE(make_stripper_return_stream(stripper, main_column, "11"));
    ASSERT_TRUE(make_stripper_return_stream(stripper, main_column, "11"));

    const std::string vapour_return = r.text("T-4-1.", "Overhead Exit");
    ASSERT_FALSE(vapour_return.empty());
    // 20 KGMOL/H from the feed profile at stage 11, times 2.20462, is 44.09.
    EXPECT_NEAR(r.number(vapour_return, "TOTAL MOLAR FLOW"), 44.09, 0.01);
    EXPECT_DOUBLE_EQ(r.number(vapour_return, "VAPOR FRACTION"), 1.0);
    EXPECT_DOUBLE_EQ(r.number(vapour_return, "MOLECULAR WEIGHT"), 80.0);
    EXPECT_GT(r.number(vapour_return, "TOTAL MASS DENSITY"), 0.0);
    EXPECT_EQ(r.list("T-4", "Inlet stream"), (Names{"F1", "F2", vapour_return}));
    // Two feeds are already there, so the return becomes number 3. A slot "Feed 4" would mean that
    // the second call had added it again.
    EXPECT_EQ(r.text("T-4", "Feed 3"), vapour_return);
    EXPECT_FALSE(r.has_slot("T-4", "Feed 4"));
    if (c.inlet_stages) {
      EXPECT_EQ(r.list("T-4", "Inlet Stream Stage"), (Names{"6", "9", "11"}));
    } else {
      // A column that keeps no stage list must not gain one, since a single entry would not line
      // up with three feeds.
      EXPECT_FALSE(r.has_slot("T-4", "Inlet Stream Stage"));
    }
  }
}

}  // namespace
}  // namespace tw
