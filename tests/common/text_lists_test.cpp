/*
 * Checks functions that work on lists packed into one text, with a line break between items and
 * indexes counted from 0. object_slot_text produces this form from a list slot, so {"1", "12"}
 * becomes "1\n12"; the other functions pick, compare or sum up items of such a text.
 */
#include "common/text_lists.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/report_builder.h"

namespace tw {
namespace {

using test::Report;
using test::SimulatorType;

// Builds a list of "1" items in which index 500, the first one that is not read, can hold
// something else.
std::string long_list(int items, const char* item_500) {
  std::string list;
  for (int i = 0; i < items; ++i) list += std::string(i == 500 ? item_500 : "1") + "\n";
  return list;
}

// An empty text has no items, not one empty item, so index 0 leaves the output alone.
TEST(TextListItem, CopiesTheItemOrLeavesTheOutput) {
  struct Case {
    int index;
    const char* list;
    const char* expected;
  };
  const Case cases[] = {
      {0, "Vapor\nLiquid\nWater", "Vapor"},
      {2, "Vapor\nLiquid\nWater", "Water"},
      {3, "Vapor\nLiquid\nWater", "previous"},
      {-1, "Vapor\nLiquid\nWater", "previous"},
      {0, "", "previous"},
  };
  Report r;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    std::string out = "previous";
    text_list_item(c.index, c.list, out);
    EXPECT_EQ(out, c.expected);
  }
}

// The value must be a number, or the result is 0 even for equal texts, as with "abc" against
// "abc". An item that is missing or no number counts as 0 and so equals the value "0".
TEST(TextListItemEquals, ComparesAsNumbers) {
  struct Case {
    const char* name;
    int index;
    std::string list;
    const char* value;
    int expected;
  };
  const Case cases[] = {
      {"same number, other text", 1, "1\n5\n12", "5.0", 1},
      {"different number", 1, "1\n5\n12", "6", 0},
      {"value that is no number", 1, "1\nabc\n12", "abc", 0},
      {"item that is no number counts as 0", 1, "1\nabc\n12", "0", 1},
      {"missing item counts as 0", 7, "1\n5", "0", 1},
      {"missing item is no stage", 7, "1\n5", "5", 0},
      {"item 500 is not read", 500, long_list(501, "7"), "7", 0},
      {"item 499 is read", 499, long_list(501, "7"), "1", 1},
  };
  Report r;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(text_list_item_equals(c.index, c.list, c.value), c.expected);
  }
}

// The output is always written in these cases, with "0" when no item is positive. 1E300 ends at
// 2147483646, the same cap that truncate_stage_number has.
TEST(TextListMaxStage, LargestPositiveItemTruncated) {
  struct Case {
    const char* list;
    const char* expected;
  };
  const Case cases[] = {
      {"1\n5\n12\n", "12"},
      {"2.9\n1", "2"},
      {"0\nabc\n-3", "0"},
      {"", "0"},
      {"1E300", "2147483646"},
  };
  Report r;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    std::string out = "previous";
    text_list_max_stage(c.list, out);
    EXPECT_EQ(out, c.expected);
  }
}

// The result tells whether the object was found, not the slot: a missing slot still gives 1 and
// clears the output.
TEST(ObjectSlotText, ReadsTheSlotAsText) {
  struct Case {
    const char* name;
    const char* object;
    const char* slot;
    int expected;
    const char* out;
  };
  const Case cases[] = {
      {"packed list", "T-1", "Exit Stream Stage", 1, "1\n12"},
      {"slot name in other letter case", "T-1", "EXIT STREAM STAGE", 1, "1\n12"},
      {"missing slot gives the empty text", "T-1", "Exit Stream Phase", 1, ""},
      {"missing object leaves the output", "NO SUCH OBJECT", "Exit Stream Stage", 0, "previous"},
  };
  Report r(SimulatorType{1});
  r.object("T-1").set_list("Exit Stream Stage", {"1", "12"});
  r.enter();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string out = "previous";
    EXPECT_EQ(object_slot_text(c.object, c.slot, out), c.expected);
    EXPECT_EQ(out, c.out);
  }
}

}  // namespace
}  // namespace tw
