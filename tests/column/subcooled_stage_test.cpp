/*
 * Checks the result of the subcooled-stage repair: 0 when the block, the slot or the profile it
 * names can't be reached, and 1 otherwise, even if there was nothing to rename. One report serves
 * all the rows, with the block opened by name for each.
 */
#include "column/subcooled_stage.h"

#include <gtest/gtest.h>

#include "common/call_context.h"
#include "tests/support/report_builder.h"

namespace tw {
namespace {

using test::Report;
using test::SimulatorType;

TEST(RenumberSubcooledStage, ReportsMissingData) {
  struct Case {
    const char* name;
    const char* block;
    const char* profile_slot;
    int expected;
  };
  const Case cases[] = {
      {"invalid block", "NO SUCH BLOCK", "STAGE VAPOR FLOW RATES", 0},
      {"empty profile slot name", "T-1", "", 0},
      {"missing profile slot", "T-1", "FEED MIXED FLOW RATES", 0},
      {"missing profile object", "T-1", "PRODUCT VAPOR RATES", 0},
      {"profile slot only inherited", "T-1", "FEED LIQUID FLOW RATES", 0},
      {"nothing to repair", "T-1", "STAGE VAPOR FLOW RATES", 1},
      {"profile named by the first item of a list", "T-1", "STAGE LIQUID FLOW RATES", 1},
      {"profile named by a number", "T-1", "FEED VAPOR FLOW RATES", 1},
      {"not a flow profile", "T-1", "STAGE PRESSURE", 1},
  };
  Report r(SimulatorType{1});
  // This slot leads to an existing profile, yet the expected result is 0: the repair looks only at
  // the block's own slots, whereas the stage query also follows inheritance.
  r.object("DEFAULTS").set("FEED LIQUID FLOW RATES", "T-1 V");
  r.object("T-1")
      .inherits("DEFAULTS")
      .set("STAGE VAPOR FLOW RATES", "T-1 V")
      .set("PRODUCT VAPOR RATES", "NO SUCH PROFILE")
      .set_list("STAGE LIQUID FLOW RATES", {"T-1 V", "NO SUCH PROFILE"})
      .set("FEED VAPOR FLOW RATES", 42.0);
  // The number 42.0 names the object "42", so numeric slots work as profile names too.
  r.profile("T-1 V", {{"1", "5"}});
  r.profile("42", {{"1", "5"}});
  r.enter();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CvkGenericObject block = open_by_name(c.block);
    EXPECT_EQ(renumber_subcooled_stage(block, c.profile_slot), c.expected);
  }
}

}  // namespace
}  // namespace tw
