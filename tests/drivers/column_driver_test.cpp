/*
 * Runs the column and stripper drivers on small reports and checks the order of their status lines
 * and the slots they leave on the block. Both start with the stage search and go on through
 * duties, products, exits, reflux and bottoms to the feeds. A duty of 0 leaves out the reflux or
 * the reboiler return, and a stripper without reboiler duty gets steam instead. Reports come from
 * column() or stripper(), except in the failed-search test, and must be complete before enter()
 * and the driver are called.
 */
#include "drivers/column_driver.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/report_builder.h"

namespace tw {
namespace {

using test::Report;
using test::SimulatorType;

struct Line {
  int percent;
  const char* text;
};

// The driver's own status lines, in the order the steps run; the steps it
// calls write lines of their own, which are filtered out here.
std::vector<std::pair<int, std::string>> driver_lines(const Report& r) {
  // Lines are matched by their whole text, so a driver line that is reworded disappears from the
  // result and the sequence checks fail. The reflux line has no full stop at its end, and the
  // entry here must match that.
  static const std::set<std::string> texts = {
      "Obtaining column stage information.",
      "Obtaining condenser information.",
      "Obtaining reboiler information.",
      "Determining overhead (vapor and water) product and liquid bottom product streams.",
      "Determining overhead exit stream properties.",
      "Obtaining reflux stream information",
      "Obtaining reboiler return stream information.",
      "Obtaining steam information.",
      "Obtaining bottoms exit stream information.",
      "Adding column inlet streams.",
  };
  std::vector<std::pair<int, std::string>> lines;
  for (const test::StatusLine& line : r.status()) {
    if (texts.count(line.text) != 0) {
      // A wrong code is reported without ending the loop, so the line is still collected and the
      // sequence can be compared.
      EXPECT_EQ(line.code, 3) << line.text;
      lines.emplace_back(line.percent, line.text);
    }
  }
  return lines;
}

// Gives the same type that driver_lines returns, so one comparison covers the number of lines,
// their order, percentages and texts.
std::vector<std::pair<int, std::string>> expected(const std::vector<Line>& lines) {
  std::vector<std::pair<int, std::string>> out;
  for (const Line& line : lines) out.emplace_back(line.percent, line.text);
  return out;
}

// A simulator type 1 column "T-1" of eight stages with a condenser duty of
// `condenser` and a reboiler duty of `reboiler` BTU/H, two products, one
// feed and condenser and reboiler utilities.
void column(Report& r, double condenser, double reboiler) {
  // The exit lists belong together by position: TOP leaves at stage 1 and BOT at stage 8.
  r.object("T-1")
      .set("ITEM MODEL", "RADFRAC")
      .set("STAGE PRESSURE", "T-1 P")
      .set("STAGE TEMPERATURE", "T-1 T")
      .set("CONDENSER DUTY W/O SUBCOOL", condenser, "BTU/H")
      .set("Reboiler Duty", reboiler, "BTU/H")
      .set_list("Exit Stream", {"TOP", "BOT"})
      .set_list("Exit Stream Stage", {"1", "8"})
      .set_list("Inlet Stream", {"FEED"})
      .set("STAGE UTILITY ID", "T-1 UID")
      .set("STAGE UTILITY USAGE", "T-1 USE")
      .set("STAGE UTILITY USAGE UNITS", "LB/H");
  r.profile("T-1 P", {{"1", "50"}, {"2", "51"}, {"3", "52"}, {"4", "53"},
                      {"5", "54"}, {"6", "55"}, {"7", "56"}, {"8", "57"}});
  r.profile("T-1 T", {{"1", "100"}, {"2", "120"}, {"3", "140"}, {"4", "160"},
                      {"5", "180"}, {"6", "200"}, {"7", "220"}, {"8", "240"}});
  // Only the two end stages have a utility. Stage 1 supplies the condenser's CW and stage 8 the
  // reboiler's STEAM that the plain column test expects.
  r.profile("T-1 UID", {{"1", "CW"}, {"8", "STEAM"}});
  r.profile("T-1 USE", {{"1", "1000"}, {"8", "200"}});
  r.object("TOP").set("VAPOR FRACTION", 0.0).set("MOLECULAR WEIGHT", 58.0);
  r.object("BOT").set("VAPOR FRACTION", 0.0).set("MOLECULAR WEIGHT", 100.0);
  r.object("FEED").set("VAPOR FRACTION", 0.0);
}

TEST(ColumnDriver, PlainColumnRunsEveryStepInOrder) {
  Report r(SimulatorType{1});
  column(r, -1.0e6, 1.2e6);
  r.enter();
  preprocess_column("T-1");

  EXPECT_EQ(driver_lines(r),
            expected({
                {10, "Obtaining column stage information."},
                {20, "Obtaining condenser information."},
                {25, "Obtaining reboiler information."},
                {30, "Determining overhead (vapor and water) product and liquid bottom product "
                     "streams."},
                {30, "Determining overhead exit stream properties."},
                {40, "Obtaining reflux stream information"},
                {50, "Obtaining reboiler return stream information."},
                {60, "Obtaining bottoms exit stream information."},
                {70, "Adding column inlet streams."},
            }));
  // The report gives the condenser duty as -1.0e6; the driver stores it without the sign.
  EXPECT_NEAR(r.number("T-1", "Condenser duty"), 1.0e6, 1e-6);
  EXPECT_FALSE(r.text("T-1", "Reflux").empty());
  EXPECT_FALSE(r.text("T-1", "Bottoms Return").empty());
  EXPECT_FALSE(r.text("T-1", "Overhead Exit").empty());
  EXPECT_FALSE(r.text("T-1", "Bottoms Exit").empty());
  EXPECT_EQ(r.text("T-1", "Feed 1"), "FEED");
  EXPECT_EQ(r.text("T-1", "CONDENSER UTILITY ID"), "CW");
  EXPECT_EQ(r.text("T-1", "REBOILER UTILITY ID"), "STEAM");
}

// Each duty governs only its own step, and the status line and the slot must agree: condenser duty
// 0 removes the reflux but leaves the reboiler return, and the other way round.
TEST(ColumnDriver, ZeroDutiesLeaveOutRefluxAndReboilerReturn) {
  struct Case {
    const char* name;
    double condenser;
    double reboiler;
    bool reflux;
    bool bottoms_return;
  };
  const Case cases[] = {
      {"both duties", -1.0e6, 1.2e6, true, true},
      {"condenser duty 0", 0.0, 1.2e6, false, true},
      {"reboiler duty 0", -1.0e6, 0.0, true, false},
      {"both 0", 0.0, 0.0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r(SimulatorType{1});
    column(r, c.condenser, c.reboiler);
    r.enter();
    preprocess_column("T-1");

    const auto lines = driver_lines(r);
    // This searches lines that driver_lines has already filtered, so a text missing from its set
    // would never be found. The steam text is in the set, which gives the check for its absence a
    // meaning.
    const auto has_line = [&](const char* text) {
      for (const auto& line : lines) {
        if (line.second == text) return true;
      }
      return false;
    };
    EXPECT_EQ(has_line("Obtaining reflux stream information"), c.reflux);
    EXPECT_EQ(has_line("Obtaining reboiler return stream information."), c.bottoms_return);
    EXPECT_FALSE(has_line("Obtaining steam information."));
    EXPECT_EQ(r.has_slot("T-1", "Reflux"), c.reflux);
    EXPECT_EQ(r.has_slot("T-1", "Bottoms Return"), c.bottoms_return);
    EXPECT_TRUE(has_line("Adding column inlet streams."));
  }
}

// A failed stage search (simulator type 4 without a liquid-flow profile)
// ends the driver after its first line.
TEST(ColumnDriver, FailedStageSearchEndsTheDriver) {
  Report r(SimulatorType{4});
  r.object("T-1").set("ITEM MODEL", "RADFRAC").set_list("Inlet Stream", {"FEED"});
  r.enter();
  preprocess_column("T-1");
  // The second driver adds to the same status list, hence the two equal lines below.
  preprocess_stripper_column("T-1");

  EXPECT_EQ(driver_lines(r), expected({{10, "Obtaining column stage information."},
                                       {10, "Obtaining column stage information."}}));
  // An inlet stream was given, so a missing "Feed 1" shows that the feed step was not reached.
  EXPECT_FALSE(r.has_slot("T-1", "Feed 1"));
}

// A stripper of simulator type 1 whose "Reboiler Duty" is given: the stage
// search puts the reboiler return on the bottom stage 8.
void stripper(Report& r, double reboiler) {
  // column() must come first: it sets ITEM MODEL to RADFRAC, which the call below replaces with
  // TPLS while the other slots stay.
  column(r, -1.0e6, reboiler);
  r.object("T-1")
      .set("ITEM MODEL", "TPLS")
      .set("STEAM TEMPERATURE", 400.0, "DEG F")
      .set("STEAM PRESSURE", 50.0, "PSIA")
      .set_list("EXTRA STAGE INFO", {"T-1 X8"});
  // The steam is tied to stage 8, where the reboiler return goes. Its rate of 1802 divided by
  // 18.02, the molecular weight of water, gives the molar flow of 100 that the steam test expects.
  r.object("T-1 X8").set("PA STAGE NUM", 8.0).set("STEAM RATE", 1802.0);
}

TEST(ColumnDriver, StripperWithoutReboilerIsStrippedWithSteam) {
  Report r(SimulatorType{1});
  stripper(r, 0.0);
  r.enter();
  preprocess_stripper_column("T-1");

  EXPECT_EQ(driver_lines(r),
            expected({
                {10, "Obtaining column stage information."},
                {20, "Obtaining condenser information."},
                {25, "Obtaining reboiler information."},
                {30, "Determining overhead (vapor and water) product and liquid bottom product "
                     "streams."},
                {35, "Determining overhead exit stream properties."},
                {40, "Obtaining reflux stream information"},
                {55, "Obtaining steam information."},
                {60, "Obtaining bottoms exit stream information."},
                {70, "Adding column inlet streams."},
            }));
  // Steam at the reboiler return stage 8, listed with the feeds.
  const std::string steam = r.text("T-1", "Steam Stream");
  // Without a name the lookups below would have no object to read, so the test ends here.
  ASSERT_FALSE(steam.empty());
  EXPECT_NEAR(r.number(steam, "TOTAL MOLAR FLOW"), 100.0, 1e-9);
  // The steam step has to run before the feed step: it appends the new stream to the inlet list,
  // and the feed step then numbers that list, making FEED "Feed 1" and the steam "Feed 2".
  EXPECT_EQ(r.list("T-1", "INLET STREAM"), (std::vector<std::string>{"FEED", steam}));
  EXPECT_EQ(r.text("T-1", "Feed 2"), steam);
  EXPECT_FALSE(r.has_slot("T-1", "Bottoms Return"));
  // A stripper gets no utilities.
  EXPECT_FALSE(r.has_slot("T-1", "CONDENSER UTILITY ID"));
  // column() did supply utilities for stages 1 and 8, so their absence is the driver's choice and
  // not a lack of data.
  EXPECT_FALSE(r.has_slot("T-1", "REBOILER UTILITY ID"));
}

TEST(ColumnDriver, ReboiledStripperGetsReboilerReturnAndNoSteam) {
  Report r(SimulatorType{1});
  stripper(r, 1.2e6);
  r.enter();
  preprocess_stripper_column("T-1");

  const auto lines = driver_lines(r);
  // The count is asserted first because lines[6] would otherwise read past the end. Index 6 is the
  // step after the reflux, where reboiler return and steam take each other's place.
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[6], std::make_pair(50, std::string("Obtaining reboiler return stream information.")));
  EXPECT_FALSE(r.text("T-1", "Bottoms Return").empty());
  // The steam data of stripper() are still in the report; the reboiler duty alone keeps the stream
  // from being made.
  EXPECT_FALSE(r.has_slot("T-1", "Steam Stream"));
}

// A thermosiphon reboiler's return label ("8 - Thermosiphon") is no stage
// number: the steam step runs with stage 0 and makes nothing.
TEST(ColumnDriver, StripperReturnLabelThatIsNoNumberGivesNoSteam) {
  Report r(SimulatorType{1});
  stripper(r, 0.0);
  // This vapor fraction turns the return label into the thermosiphon form. The duty of 0 still
  // selects the steam step, so its line appears although no stream follows.
  r.object("T-1").set("Reboiler exit vapor fraction", 0.3);
  r.enter();
  preprocess_stripper_column("T-1");

  const auto lines = driver_lines(r);
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[6], std::make_pair(55, std::string("Obtaining steam information.")));
  EXPECT_FALSE(r.has_slot("T-1", "Steam Stream"));
  // The inlet list must be untouched too, or the feed step would number a stream that does not
  // exist.
  EXPECT_EQ(r.list("T-1", "INLET STREAM"), std::vector<std::string>{"FEED"});
}

// The exits a simulator fix-up set before the driver are kept, whether the
// driver would make them anew (duties) or take over the products (none).
TEST(ColumnDriver, StripperKeepsTheExitsItsFixUpSet) {
  struct Case {
    const char* name;
    double condenser;
    double reboiler;
    // The first flag stands for the overhead exit and the second for the bottoms exit; {} leaves
    // both unset.
    FixedExits fixed;
    bool overhead_kept;
    bool bottoms_kept;
  };
  const Case cases[] = {
      {"duties, both fixed", -1.0e6, 1.2e6, {true, true}, true, true},
      {"no duties, both fixed", 0.0, 0.0, {true, true}, true, true},
      {"overhead fixed only", 0.0, 0.0, {true, false}, true, false},
      {"nothing fixed", -1.0e6, 1.2e6, {}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r(SimulatorType{1});
    stripper(r, c.reboiler);
    // Both exits are given names in every case, even where no flag is set, so a name already
    // present is not enough to be kept. The condenser duty replaces the one from stripper().
    r.object("T-1")
        .set("CONDENSER DUTY W/O SUBCOOL", c.condenser, "BTU/H")
        .set("Overhead Exit", "RETURN-VAPOUR")
        .set("Bottoms Exit", "STRIPPER-BOTTOMS");
    // column() made TOP all liquid; here it becomes all vapour, so the column has a vapour product
    // at stage 1.
    r.object("TOP").set("VAPOR FRACTION", 1.0);
    r.enter();
    preprocess_stripper_column("T-1", c.fixed);

    // Comparing with the flag works both ways: it fails when a fixed exit is overwritten and also
    // when an exit that was not fixed keeps its old name.
    EXPECT_EQ(r.text("T-1", "Overhead Exit") == "RETURN-VAPOUR", c.overhead_kept);
    EXPECT_EQ(r.text("T-1", "Bottoms Exit") == "STRIPPER-BOTTOMS", c.bottoms_kept);
    EXPECT_EQ(r.text("T-1", "Feed 1"), "FEED");
  }
}

}  // namespace
}  // namespace tw
