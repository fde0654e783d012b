// Section pumparounds: the draw stream at the main column's source stage, the
// return stream with the pumparound's own conditions, both with derived
// properties in both unit sets, listed on the main column once.
#include "multisection/section_pumparounds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/call_context.h"
#include "multisection/section_items.h"
#include "tests/multisection/multisection_fixture.h"

namespace tw::test {
namespace {

using Names = std::vector<std::string>;
constexpr const char* kMain = MultisectionBlock::kMain;
constexpr const char* kDraw = "PA-1 - INLET STREAM";
constexpr const char* kReturn = "PA-1 - EXIT STREAM";

// Both unit sets are tested from this one item. Its flows are picked so that the derived values
// come out round: 1000 LB/H over 10 LBMOL/H is a molecular weight of 100, and 1000 LB/H over 20
// CFH is a density of 50. The item's own 250 DEG F and 45 PSIA differ from both profile stages, so
// a value on a stream shows where it was taken from.
void add_pumparound(Report& r) {
  MultisectionBlock c1(r);
  r.object(kMain).set("STAGE PRESSURE", "MAIN P").set("STAGE TEMPERATURE", "MAIN T");
  r.profile("MAIN P", {{"7", "26"}, {"8", "27"}});
  r.profile("MAIN T", {{"7", "212"}, {"8", "230"}});
  r.object("C-1 - PA-1")
      .set("ITEM MODEL", "MULTICOL")
      .set("PUMPAROUND NAME", "PA-1")
      .set("COLUMN STAGE INFO LOCATION OBJECT", kMain)
      .set("SOURCE STAGE", 7.9)
      .set("DESTINATION STAGE", 3.0)
      .set("MOLAR FLOW", 10.0, "LBMOL/H")
      .set("MASS FLOW", 1000.0, "LB/H")
      .set("VOLUMETRIC FLOW", 20.0, "CFH")
      .set("VAPOR FRACTION", 0.0)
      .set("TEMPERATURE", 250.0, "DEG F")
      .set("PRESSURE", 45.0, "PSIA")
      .set("DUTY", -2.5, "MMBTU/H");
}

// Opens the item afresh at each call. The result is 1 when the pumparound was linked and 0 when it
// was not; main_name is filled in either case. No report is passed in, so the tests call r.enter()
// first.
int link(std::string& main_name) {
  CvkGenericObject item = open_in_case_file("C-1 - PA-1");
  return link_pumparound_section(item, main_name);
}

TEST(LinkPumparoundSection, DrawAtTheWholeSourceStageReturnWithItsOwnConditions) {
  Report r;
  add_pumparound(r);
  r.enter();

  // The second run meets the slots and streams that the first one wrote. The lists below must
  // still hold one entry, so linking again may not append the same stream twice.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    std::string main_name;
    ASSERT_EQ(link(main_name), 1);
    EXPECT_EQ(main_name, kMain);
    EXPECT_EQ(r.text(kMain, "__PARENT_UNITOP_GUID"), "guid-c1");
    EXPECT_EQ(r.text("C-1 - PA-1", "INLET STREAM"), kDraw);
    EXPECT_EQ(r.text("C-1 - PA-1", "EXIT STREAM"), kReturn);
    EXPECT_EQ(r.number("C-1 - PA-1", "DUTY"), -2.5);
    EXPECT_EQ(r.units("C-1 - PA-1", "DUTY"), "MMBTU/H");
    // Listed at the stage as reported; the profiles are read at stage 7.
    EXPECT_EQ(r.list(kMain, "EXIT STREAM"), Names{kDraw});
    EXPECT_EQ(r.list(kMain, "EXIT STREAM STAGE"), Names{"7.9"});
    EXPECT_EQ(r.list(kMain, "Draw"), Names{kDraw});
    EXPECT_EQ(r.list(kMain, "INLET STREAM"), Names{kReturn});
    EXPECT_EQ(r.list(kMain, "INLET STREAM STAGE"), Names{"3"});
  }

  // Stage 7.9 is cut to 7, not rounded: stage 8 would give 230 and 27, and the item's own
  // conditions 250 and 45.
  EXPECT_EQ(r.number(kDraw, "TEMPERATURE"), 212.0);
  EXPECT_EQ(r.units(kDraw, "TEMPERATURE"), "DEG F");
  EXPECT_EQ(r.number(kDraw, "PRESSURE"), 26.0);
  EXPECT_EQ(r.number(kReturn, "TEMPERATURE"), 250.0);
  EXPECT_EQ(r.number(kReturn, "PRESSURE"), 45.0);
  for (const char* stream : {kDraw, kReturn}) {
    SCOPED_TRACE(stream);
    EXPECT_EQ(r.number(stream, "TOTAL MASS FLOW"), 1000.0);
    EXPECT_DOUBLE_EQ(r.number(stream, "MOLECULAR WEIGHT"), 100.0);
    EXPECT_DOUBLE_EQ(r.number(stream, "TOTAL MASS DENSITY"), 50.0);
    // With a vapor fraction of 0 the whole 1000 LB/H counts as liquid, and the vapor flow is
    // written as 0, not left out.
    EXPECT_DOUBLE_EQ(r.number(stream, "LIQUID MASS FLOW"), 1000.0);
    EXPECT_EQ(r.number(stream, "VAPOR MASS FLOW"), 0.0);
    EXPECT_EQ(r.units(stream, "TOTAL VOLUMETRIC FLOW"), "GPM");
    EXPECT_EQ(r.number(stream, "VAPOR FRACTION"), 0.0);
  }
}

TEST(LinkPumparoundSection, MetricUnitsAndMissingFlows) {
  Report r;
  r.metric();
  add_pumparound(r);
  r.object("C-1 - PA-1").set_empty("MOLAR FLOW").set_empty("VOLUMETRIC FLOW");
  r.enter();
  std::string main_name;
  ASSERT_EQ(link(main_name), 1);
  // The profile values are converted too: (212 - 32) / 1.8 is 100 DEG C, 26 PSIA is about 179.26
  // KPA, and 1000 LB/H is 453.59237 KG/H.
  EXPECT_NEAR(r.number(kDraw, "TEMPERATURE"), 100.0, 1e-9);
  EXPECT_EQ(r.units(kDraw, "TEMPERATURE"), "DEG C");
  EXPECT_NEAR(r.number(kDraw, "PRESSURE"), 26.0 * 6.894757293168, 1e-6);
  EXPECT_EQ(r.units(kDraw, "PRESSURE"), "KPA");
  EXPECT_NEAR(r.number(kDraw, "TOTAL MASS FLOW"), 453.59237, 1e-9);
  EXPECT_EQ(r.units(kDraw, "TOTAL MASS FLOW"), "KG/H");
  // No molar and no volumetric flow: no molecular weight and no density.
  EXPECT_FALSE(r.has_slot(kDraw, "MOLECULAR WEIGHT"));
  EXPECT_FALSE(r.has_slot(kDraw, "TOTAL MASS DENSITY"));
  // Unlike the two derived slots, the missing volumetric flow is still written, as 0 with its
  // metric units.
  EXPECT_EQ(r.number(kDraw, "TOTAL VOLUMETRIC FLOW"), 0.0);
  EXPECT_EQ(r.units(kDraw, "TOTAL VOLUMETRIC FLOW"), "M3/H");
}

TEST(LinkPumparoundSection, WithoutItsStagesOnlyTheGuidIsWritten) {
  Report r;
  add_pumparound(r);
  // The source stage is still there, so one missing stage is enough to stop the link before the
  // draw stream is made.
  r.object("C-1 - PA-1").set_empty("DESTINATION STAGE");
  r.enter();
  std::string main_name;
  EXPECT_EQ(link(main_name), 0);
  EXPECT_EQ(main_name, kMain);
  EXPECT_EQ(r.text(kMain, "__PARENT_UNITOP_GUID"), "guid-c1");
  EXPECT_FALSE(r.has_object(kDraw));
  EXPECT_FALSE(r.has_slot(kMain, "EXIT STREAM"));
}

}  // namespace
}  // namespace tw::test
