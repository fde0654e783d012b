/*
 * Checks the lookup of one value for a tower's stage in the records that its EXTRA STAGE INFO slot
 * names. A single report serves all the cases, each checking both the return code and the value
 * handed back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "column/extra_stage_records.h"
#include "common/call_context.h"
#include "tests/support/report_builder.h"

namespace tw {
namespace {

using test::Report;
using test::SimulatorType;

TEST(GetExtraStageValue, FindsTheRecordOfTheStage) {
  struct Case {
    const char* name;
    const char* tower;
    const char* stage;
    const char* slot;
    int expected;
    double expected_value;
  };
  // A return of 1 does not prove a record was found: stage "2" has none and gives 1 with 0.0. When
  // records match but lack the slot, the result is 0 with -1.0.
  const Case cases[] = {
      {"a matching record without the value is passed over", "T-3", "5", "PA DRAW RATE", 1, 120.0},
      {"the only matching record lacks the value", "T-3", "5", "STEAM RATE", 0, -1.0},
      {"stage key compared as text", "T-3", "8", "WATER RATE", 1, 3.5},
      {"no record of the stage", "T-3", "2", "PA DRAW RATE", 1, 0.0},
      {"a single record as text", "T-4", "5", "SS DRAW RATE", 1, 40.0},
      {"no extra stage info", "T-5", "5", "PA DRAW RATE", 0, 0.0},
      {"invalid tower", "NO SUCH TOWER", "5", "PA DRAW RATE", 0, 0.0},
      {"empty stage", "T-3", "", "PA DRAW RATE", 0, 0.0},
      {"empty slot name", "T-3", "5", "", 0, 0.0},
  };
  Report r(SimulatorType{3});
  // The empty entry and the name without an object must be skipped for the later records to be
  // reached.
  r.object("T-3").set_list("EXTRA STAGE INFO", {"", "NO SUCH RECORD", "X-1", "X-2", "X-3"});
  // X-1 matches stage 5 but has no PA DRAW RATE, so the search must go on to X-2 and its 120.0.
  r.object("X-1").set("PA STAGE NUM", 5.0);
  r.object("X-2").set("PA STAGE NUM", "5").set("PA DRAW RATE", 120.0, "LB/H");
  r.object("X-3").set("PA STAGE NUM", 8.0).set("WATER RATE", 3.5);
  r.object("T-4").set("EXTRA STAGE INFO", "X-4");
  r.object("X-4").set("PA STAGE NUM", "5").set("SS DRAW RATE", 40.0);
  r.object("T-5").set("ITEM MODEL", "COLUMN");
  r.enter();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CvkGenericObject tower = open_by_name(c.tower);
    // Starts afresh for each case, so a -1.0 can only come from the call.
    double value = 0.0;
    EXPECT_EQ(get_extra_stage_value(tower, c.stage, c.slot, value), c.expected);
    EXPECT_EQ(value, c.expected_value);
  }
}

}  // namespace
}  // namespace tw
