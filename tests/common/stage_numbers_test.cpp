/*
 * Checks the conversions between stage texts, numbers and labels. Truncation stops one short of
 * either int limit, so a caller can step to the neighbouring stage without overflow.
 */
#include "common/stage_numbers.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <string>

#include "tests/support/report_builder.h"

namespace tw {
namespace {

TEST(StageNumbers, TextToNumber) {
  test::Report r;
  EXPECT_EQ(stage_number("12."), 12.0);
  EXPECT_EQ(stage_number("-3.5"), -3.5);
  EXPECT_EQ(stage_number("abc"), 0.0);
  EXPECT_EQ(stage_number("1C"), 0.0);
  EXPECT_EQ(stage_number(""), 0.0);
}

// Casting a double outside the range of int is undefined in C++, so huge values, infinity and NaN
// have to be dealt with before the cast.
TEST(StageNumbers, TruncationTowardZeroWithoutOverflow) {
  struct Case {
    double value;
    int expected;
  };
  const Case cases[] = {
      {7.9, 7},
      {-7.9, -7},
      {0.0, 0},
      {1.0e300, INT_MAX - 1},
      {-1.0e300, INT_MIN + 1},
      {std::numeric_limits<double>::infinity(), INT_MAX - 1},
      {std::numeric_limits<double>::quiet_NaN(), 0},
      {-0.0, 0},
      // Around the limits: a fraction short of one is truncated, not rounded.
      {2147483645.5, 2147483645},
      {2147483646.5, INT_MAX - 1},
      {-2147483646.5, -2147483646},
      {-2147483647.5, INT_MIN + 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(truncate_stage_number(c.value), c.expected);
  }
  // The stages next to the largest one still print.
  EXPECT_EQ(stage_label(truncate_stage_number(1.0e300) + 1), std::to_string(INT_MAX));
}

// Here only the start of the text has to be a number: " 12 A" gives 12, whereas stage_number gives
// 0 for "1C".
TEST(StageNumbers, LeadingWholeNumberOfAStageText) {
  struct Case {
    const char* text;
    int expected;
  };
  const Case cases[] = {
      {"27", 27},         {"21.5", 21}, {" 12 A", 12}, {"-3", -3}, {"+4", 4},
      {"SUBC", 0},        {"", 0},      {".5", 0},     {"99999999999999999999", INT_MAX - 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(leading_stage_number(c.text), c.expected);
  }
}

TEST(StageNumbers, Labels) {
  EXPECT_EQ(stage_label(-1), "-1");
  EXPECT_EQ(thermosiphon_label(11), "11 - Thermosiphon");
  // INT_MIN + 1 is the lowest result of the truncation and, at 11 characters with its sign, as
  // long as a stage number can get.
  EXPECT_LE(thermosiphon_label(INT_MIN + 1).size(), kThermosiphonLabelLimit);
}

}  // namespace
}  // namespace tw
