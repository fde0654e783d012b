// The column fix-up of simulator type 5: the stage count with condenser and
// reboiler, the returns taken out of the inlets and the side exits in "Draw".
#include "drivers/simulator_fixups.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/report_builder.h"

namespace tw {
namespace {

using test::Report;
using test::SimulatorType;
using Names = std::vector<std::string>;

// Three runs on one report must give the same count. Adding to the slot the previous run wrote
// would turn 10 stages with both duties into 12, then 14, then 16.
TEST(ColumnFixupType5, CountsCondenserAndReboilerOntoTheSimulatorsCountOnEveryRun) {
  struct Case {
    const char* name;
    std::optional<double> stages;
    double condenser;
    double reboiler;
    double counted;
  };
  // A condenser duty of -2.0e6 and a reboiler duty of 3.0e6 add one stage each; a duty of 0.0 adds
  // none. A missing count starts from 0, so both duties give 2.
  const Case cases[] = {
      {"condenser and reboiler", 10.0, -2.0e6, 3.0e6, 12.0},
      {"condenser only", 10.0, -2.0e6, 0.0, 11.0},
      {"neither", 10.0, 0.0, 0.0, 10.0},
      {"no stage count", std::nullopt, -2.0e6, 3.0e6, 2.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r(SimulatorType{5});
    test::ObjectBuilder block = r.object("T-5");
    // The slot is left out, not set to 0, when the case has no count.
    if (c.stages) block.set("NUMBER OF STAGES", *c.stages);
    block.set("Condenser duty", c.condenser, "BTU/H").set("Reboiler duty", c.reboiler, "BTU/H");
    r.enter();

    for (int run = 1; run <= 3; ++run) {
      SCOPED_TRACE(run);
      fix_column_type5("T-5");
      EXPECT_DOUBLE_EQ(r.number("T-5", "NUMBER OF STAGES"), c.counted);
      EXPECT_DOUBLE_EQ(r.number("T-5", "SRI NUMBER OF STAGES"), c.stages.value_or(0.0));
    }
  }
}

TEST(ColumnFixupType5, ReturnsLeaveTheInletsAndSideExitsBecomeDraws) {
  Report r(SimulatorType{5});
  r.object("T-5")
      .set("Overhead Exit", "OVHD")
      .set("Bottoms Exit", "BTMS")
      .set_list("Exit stream", {"OVHD", "SIDE-1", "BTMS", "SIDE-2"})
      .set_list("DRAW", {"SIDE-2"})
      .set("Reflux", "REFLUX")
      .set("Bottoms Return", "BOILUP")
      .set_list("Inlet stream", {"REFLUX", "FEED", "boilup"})
      .set_list("Inlet Stream Stage", {"1.", "6.", "10."});
  r.enter();

  // The second run must find no return left to remove and no side exit left to add.
  fix_column_type5("T-5");
  fix_column_type5("T-5");

  // "boilup" goes although the return is spelled "BOILUP": the names match regardless of case.
  EXPECT_EQ(r.list("T-5", "Inlet stream"), Names{"FEED"});
  // Stages pair with inlets by position, so "1." and "10." leave with their returns and "6." stays
  // with FEED.
  EXPECT_EQ(r.list("T-5", "Inlet Stream Stage"), Names{"6."});
  // The draw already listed is not listed again, on either run.
  EXPECT_EQ(r.list("T-5", "Draw"), (Names{"SIDE-2", "SIDE-1"}));
}

TEST(ColumnFixupType5, InletsThatAreAllReturnsEndEmpty) {
  Report r(SimulatorType{5});
  r.object("T-5")
      .set("Reflux", "REFLUX")
      .set("Bottoms Return", "BOILUP")
      .set_list("Inlet stream", {"REFLUX", "BOILUP"})
      .set_list("Inlet Stream Stage", {"1.", "10."});
  r.enter();

  fix_column_type5("T-5");

  // The slot stays on the block with an empty list; it is not removed.
  EXPECT_TRUE(r.has_slot("T-5", "Inlet stream"));
  EXPECT_TRUE(r.list("T-5", "Inlet stream").empty());
  EXPECT_TRUE(r.list("T-5", "Inlet Stream Stage").empty());
}

// Without returns among them the inlets stay exactly as reported.
TEST(ColumnFixupType5, InletsWithoutReturnsAreLeftAlone) {
  Report r(SimulatorType{5});
  r.object("T-5").set("Reflux", "REFLUX").set("Inlet stream", "FEED");
  r.enter();

  fix_column_type5("T-5");

  EXPECT_EQ(r.text("T-5", "Inlet stream"), "FEED");
  // No stage list was reported, so none may be created.
  EXPECT_FALSE(r.has_slot("T-5", "Inlet Stream Stage"));
}

}  // namespace
}  // namespace tw
