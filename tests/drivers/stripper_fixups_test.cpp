// The side-stripper fix-ups of simulator types 4 and 6: finding the
// stripper's entry on the main column, the streams that tie it to the main
// column, and the exits they report to the stripper driver.
#include "drivers/simulator_fixups.h"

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

// The number is what follows the last hyphen, less its trailing periods. A name without a hyphen
// is returned whole, as "SS3" shows.
TEST(StripperNumber, IsTheNamesEndWithoutTrailingPeriods) {
  struct Case {
    const char* name;
    const char* number;
  };
  // "T-401-12.." loses both periods, but "T-1-..." keeps one, so stripping stops at the last
  // character left. With nothing after the hyphen the result is empty.
  const Case cases[] = {
      {"T-401-3.", "3"}, {"T-401-12..", "12"}, {"SS3", "SS3"},
      {"T-1-SSA", "SSA"}, {"T-1-...", "."},    {"T-1-", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(stripper_number_from_name(c.name), c.number);
  }
}

TEST(FindStripperEntry, MatchesTheNumberAndTakesTheEntriesAtItsPosition) {
  struct Case {
    const char* name;
    const char* number;
    const char* stream;
    const char* draw;
    const char* ret;
  };
  // The lists are read in parallel. "3" matches the entry "3." at index 2, which gives DIESEL and
  // draw stage "8.". The return list has only two entries, so that position yields an empty text
  // instead of a read past the end.
  const Case cases[] = {
      {"second entry, listed as 3.", "3", "DIESEL", "8.", ""},
      {"first entry", "1", "KERO", "4.", "3."},
      {"no such entry", "7", "", "", ""},
      // A name that ends in no number must not match the entry "0".
      {"number that does not convert", "SSA", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r(SimulatorType{4});
    r.object("T-4")
        .set_list("STRIPPERS NUMBER", {"0", "1", "3."})
        .set_list("STRIPPERS STREAM", {"NAPHTHA", "KERO", "DIESEL"})
        .set_list("STRIPPERS DRAW STAGE", {"2.", "4.", "8."})
        .set_list("STRIPPERS RETURN STAGE", {"1.", "3."});
    r.enter();
    CvkGenericObject main_column = open_by_name("T-4");
    const StripperEntry entry = find_stripper_entry(c.number, main_column);
    EXPECT_EQ(entry.stream, c.stream);
    EXPECT_EQ(entry.draw_stage, c.draw);
    EXPECT_EQ(entry.return_stage, c.ret);
  }
}

// A type 4 main column "T-4" with its stripper tables and the profiles the
// stripper streams read, and the stripper "T-4-1." that names it.
void type4_columns(Report& r) {
  // The stripper is drawn from stage 4 and returns its vapour to stage 3. Tests that need other
  // stages set these slots again after calling this function and before entering the report.
  r.object("T-4")
      .set_list("STRIPPERS NUMBER", {"1"})
      .set_list("STRIPPERS STREAM", {"KERO"})
      .set_list("STRIPPERS DRAW STAGE", {"4."})
      .set_list("STRIPPERS RETURN STAGE", {"3."})
      .set_list("Inlet Stream", {"CRUDE"})
      .set("Stage pressure", "T-4 P")
      .set("Stage temperature", "T-4 T")
      .set("PRODUCT LIQUID RATE", "T-4 L")
      .set("STAGE FEED FLOW RATES", "T-4 F");
  r.profile("T-4 P", {{"3.", "20"}, {"4.", "21"}});
  r.profile("T-4 T", {{"3.", "300"}, {"4.", "355"}});
  // The liquid profile holds only the draw stage and the feed profile only the return stage, so a
  // flow looked up at the wrong stage finds no entry.
  r.profile("T-4 L", {{"4.", "75"}});
  r.profile("T-4 F", {{"3.", "12"}});
  // The name ends in "1" once its period is stripped, which selects the one entry in "STRIPPERS
  // NUMBER". The cross reference is what leads from the stripper to its main column.
  r.object("T-4-1.").set("ITEM MODEL", "SIDESTRIPPER").set("units cross reference name", "T-4");
}

TEST(FixStripperType4, TiesTheStripperToTheMainColumnOnce) {
  Report r(SimulatorType{4});
  type4_columns(r);
  r.enter();

  // Both runs must report both exits as fixed, even though the second finds the streams already in
  // place.
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    const FixedExits fixed = fix_stripper_type4("T-4-1.");
    EXPECT_TRUE(fixed.overhead);
    EXPECT_TRUE(fixed.bottoms);
  }
  // The names of the created streams are read back from the stripper, so the test does not depend
  // on how they are spelled.
  const std::string draw = r.text("T-4-1.", "Inlet stream");
  const std::string vapour_return = r.text("T-4-1.", "Overhead Exit");
  ASSERT_FALSE(draw.empty());
  ASSERT_FALSE(vapour_return.empty());
  EXPECT_EQ(r.text("T-4-1.", "Bottoms Exit"), "KERO");
  EXPECT_EQ(r.text("T-4-1.", "Feed 1"), draw);
  // 355 is the temperature of draw stage 4 and 20 the pressure of return stage 3. Swapped stages
  // would give 300 and 21.
  EXPECT_DOUBLE_EQ(r.number(draw, "TEMPERATURE"), 355.0);
  EXPECT_DOUBLE_EQ(r.number(vapour_return, "PRESSURE"), 20.0);
  // One entry after two runs shows that the draw is not appended again.
  EXPECT_EQ(r.list("T-4", "Draw"), Names{draw});
  EXPECT_EQ(r.list("T-4", "Inlet Stream"), (Names{"CRUDE", vapour_return}));
  // The vapour return is the second inlet after CRUDE and so becomes "Feed 2". A "Feed 3" would
  // mean the second run had added it once more.
  EXPECT_EQ(r.text("T-4", "Feed 2"), vapour_return);
  EXPECT_FALSE(r.has_slot("T-4", "Feed 3"));
}

// The main column's profiles are keyed "4.", "3."; its stripper tables may
// list the stages as plain numbers, as its pumparound lists do.
TEST(FixStripperType4, FindsTheStagesInThePointKeyedProfiles) {
  struct Case {
    const char* name;
    Names draw_stages;
    Names return_stages;
    const char* paired_stage;
  };
  const Case cases[] = {
      {"listed with points", {"4."}, {"3."}, "3."},
      {"listed as plain numbers", {"4"}, {"3"}, "3."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r(SimulatorType{4});
    type4_columns(r);
    // These calls replace the stage lists that type4_columns set and add a stage list for the
    // inlets, which the other type 4 tests do without.
    r.object("T-4")
        .set_list("STRIPPERS DRAW STAGE", c.draw_stages)
        .set_list("STRIPPERS RETURN STAGE", c.return_stages)
        .set_list("Inlet Stream Stage", {"10."});
    r.enter();

    fix_stripper_type4("T-4-1.");

    const std::string draw = r.text("T-4-1.", "Inlet stream");
    const std::string vapour_return = r.text("T-4-1.", "Overhead Exit");
    ASSERT_FALSE(draw.empty());
    ASSERT_FALSE(vapour_return.empty());
    EXPECT_DOUBLE_EQ(r.number(draw, "PRESSURE"), 21.0);
    EXPECT_DOUBLE_EQ(r.number(draw, "TEMPERATURE"), 355.0);
    EXPECT_DOUBLE_EQ(r.number(draw, "TOTAL MOLAR FLOW"), 75.0);
    EXPECT_DOUBLE_EQ(r.number(vapour_return, "PRESSURE"), 20.0);
    EXPECT_DOUBLE_EQ(r.number(vapour_return, "TOTAL MOLAR FLOW"), 12.0);
    // The return's stage is appended along with its stream, so the two lists stay paired: "10."
    // with CRUDE and "3." with the vapour return. A stage listed as "3" is also written as "3.".
    EXPECT_EQ(r.list("T-4", "Inlet Stream Stage"), (Names{"10.", c.paired_stage}));
  }
}

TEST(FixStripperType4, MakesNoStreamForAStageTheMainColumnDoesNotReport) {
  struct Case {
    const char* name;
    const char* stripper;
    Names return_stages;
    bool draw;
    bool vapour_return;
  };
  // Number 2 is not listed and "SSA" is no number, so neither stripper gets a stream. In the last
  // case the draw stage is still listed, so the draw is made without a vapour return.
  const Case cases[] = {
      {"no matching number", "T-4-2.", {"3."}, false, false},
      {"name without a number", "T-4-SSA", {"3."}, false, false},
      {"no return stage listed", "T-4-1.", {}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r(SimulatorType{4});
    type4_columns(r);
    r.object("T-4").set_list("STRIPPERS RETURN STAGE", c.return_stages);
    r.object(c.stripper).set("units cross reference name", "T-4");
    r.enter();

    const FixedExits fixed = fix_stripper_type4(c.stripper);

    EXPECT_EQ(fixed.overhead, c.vapour_return);
    EXPECT_EQ(r.has_slot(c.stripper, "Inlet stream"), c.draw);
    EXPECT_EQ(r.has_slot(c.stripper, "Overhead Exit"), c.vapour_return);
    EXPECT_EQ(r.has_slot("T-4", "Draw"), c.draw);
    // The main column must not gain an inlet in any case, nor a feed number for one.
    EXPECT_EQ(r.list("T-4", "Inlet Stream"), Names{"CRUDE"});
    EXPECT_FALSE(r.has_slot("T-4", "Feed 2"));
  }
}

TEST(FixStripperType4, WithoutMainColumnNothingIsFixed) {
  Report r(SimulatorType{4});
  type4_columns(r);
  // No object "T-9" exists. The stream for "Bottoms Exit" is listed on the main column, so without
  // that column even this exit stays unset.
  r.object("T-4-1.").set("units cross reference name", "T-9");
  r.enter();

  const FixedExits fixed = fix_stripper_type4("T-4-1.");

  EXPECT_FALSE(fixed.overhead);
  EXPECT_FALSE(fixed.bottoms);
  EXPECT_FALSE(r.has_slot("T-4-1.", "Bottoms Exit"));
}

// The stripper's inlets are compared with the main column's exits, and its exits with the main
// column's inlets. KS-VAPOUR goes back to the main column and is the overhead; KEROSENE does not
// and is the bottoms.
TEST(FixStripperType6, MatchesTheStrippersStreamsWithTheMainColumns) {
  Report r(SimulatorType{6});
  r.object("T-6")
      .set_list("Exit stream", {"NAPHTHA", "KERO-DRAW"})
      .set_list("Inlet stream", {"CRUDE", "KS-VAPOUR"});
  r.object("T-6-S1")
      .set("ITEM MODEL", "SIDESTRIPPER")
      .set("units cross reference name", "T-6")
      .set_list("Inlet stream", {"KS-STEAM", "kero-draw", "NAPHTHA"})
      .set_list("Exit stream", {"KEROSENE", "KS-VAPOUR"});
  r.enter();

  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    const FixedExits fixed = fix_stripper_type6("T-6-S1");
    EXPECT_TRUE(fixed.overhead);
    EXPECT_TRUE(fixed.bottoms);
  }
  EXPECT_EQ(r.text("T-6-S1", "Bottoms Exit"), "KEROSENE");
  EXPECT_EQ(r.text("T-6-S1", "Overhead Exit"), "KS-VAPOUR");
  // Only the first inlet that leaves the main column, listed once.
  EXPECT_EQ(r.list("T-6", "Draw"), Names{"kero-draw"});
}

TEST(FixStripperType6, ReportsOnlyTheExitsItSet) {
  Report r(SimulatorType{6});
  r.object("T-6").set_list("Inlet stream", {"CRUDE"});
  // The single exit is not an inlet of the main column, so it counts as bottoms and no overhead is
  // found. The stripper has no inlets here, hence no draw.
  r.object("T-6-S1").set("units cross reference name", "T-6").set("Exit stream", "KEROSENE");
  r.enter();

  const FixedExits fixed = fix_stripper_type6("T-6-S1");

  EXPECT_FALSE(fixed.overhead);
  EXPECT_TRUE(fixed.bottoms);
  EXPECT_FALSE(r.has_slot("T-6", "Draw"));
}

}  // namespace
}  // namespace tw
