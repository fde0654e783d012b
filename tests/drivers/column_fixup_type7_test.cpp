// The column fix-up of simulator type 7: the bottoms exit and the bottoms
// product mixed into a new bottoms exit, and the mixer that joins them.
#include "drivers/simulator_fixups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/report_builder.h"

namespace tw {
namespace {

using test::Report;
using test::SimulatorType;
using Names = std::vector<std::string>;

void column(Report& r) {
  r.object("T-7").set("Bottoms Exit", "RESID").set("BOTTOMS PRODUCT", "WAX");
  r.object("RESID")
      .set("TEMPERATURE", 690.0, "DEG F")
      .set("LIQUID MASS FLOW", 300.0, "LB/H")
      .set("LIQUID MASS DENSITY", 50.0, "PCF");
  r.object("WAX").set("LIQUID MASS FLOW", 100.0, "LB/H").set("LIQUID MASS DENSITY", 60.0, "PCF");
}

TEST(ColumnFixupType7, MixesTheBottomsAndRegistersTheMixerOnce) {
  Report r(SimulatorType{7});
  column(r);
  r.enter();

  fix_column_type7("T-7", r.created_objects());
  const std::string bottoms = r.text("T-7", "Bottoms Exit");
  ASSERT_FALSE(bottoms.empty());
  ASSERT_NE(bottoms, "RESID");
  EXPECT_EQ(r.text("T-7", "SRI BOTTOMS EXIT"), "RESID");
  EXPECT_FALSE(r.has_slot("T-7", "BOTTOMS PRODUCT"));
  EXPECT_DOUBLE_EQ(r.number(bottoms, "LIQUID MASS DENSITY"), 52.5);
  EXPECT_DOUBLE_EQ(r.number(bottoms, "TEMPERATURE"), 690.0);

  EXPECT_EQ(r.created_list(), Names{"XNEW-"});
  EXPECT_EQ(r.text("XNEW-", "ITEM MODEL"), "SRI_MIX");
  EXPECT_EQ(r.text("XNEW-", "BASE BLOCK"), "T-7");
  EXPECT_EQ(r.text("XNEW-", "Inlet stream"), bottoms);
  EXPECT_EQ(r.list("XNEW-", "Exit stream"), (Names{"RESID", "WAX"}));

  // A second run finds the mixed exit and no bottoms product: nothing more.
  fix_column_type7("T-7", r.created_objects());
  EXPECT_EQ(r.created_list(), Names{"XNEW-"});
  EXPECT_FALSE(r.has_object("XNEW-1"));
  EXPECT_EQ(r.text("T-7", "Bottoms Exit"), bottoms);
  EXPECT_EQ(r.text("T-7", "SRI BOTTOMS EXIT"), "RESID");
}

TEST(ColumnFixupType7, MissingBottomsStreamWritesNothing) {
  Report r(SimulatorType{7});
  column(r);
  r.object("T-7").set("BOTTOMS PRODUCT", "NO-SUCH-STREAM");
  r.enter();

  fix_column_type7("T-7", r.created_objects());

  EXPECT_EQ(r.text("T-7", "Bottoms Exit"), "RESID");
  EXPECT_FALSE(r.has_slot("T-7", "SRI BOTTOMS EXIT"));
  EXPECT_TRUE(r.created_list().empty());
}

// A taken mixer name gives the next free one, and that name is listed.
TEST(ColumnFixupType7, MixerTakesAFreeName) {
  Report r(SimulatorType{7});
  column(r);
  r.object("XNEW-").set("ITEM MODEL", "SRI_MIX");
  r.enter();

  fix_column_type7("T-7", r.created_objects());

  EXPECT_EQ(r.created_list(), Names{"XNEW-1"});
  EXPECT_EQ(r.text("XNEW-1", "BASE BLOCK"), "T-7");
}

}  // namespace
}  // namespace tw
