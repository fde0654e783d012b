/*
 * Checks how repeated warnings are held back over a run: each warning is offered with its block's
 * name, the answer says whether to print it now, and the closing lines sum up what was withheld.
 * Warnings are grouped by their text with block names and numbers disregarded.
 */
#include "cli/repeated_warnings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tw::cli {
namespace {

// Each block's warning, given in order; the fourth block onwards of one
// kind is only counted.
std::vector<std::string> closing_lines_after(const std::vector<std::pair<std::string, std::string>>& given,
                                             std::vector<bool>* admitted = nullptr) {
  // One object must see all the warnings, because its counts carry over from call to call; the
  // closing lines are therefore read only after the last one.
  RepeatedWarnings repeated;
  for (const auto& [block, warning] : given) {
    bool shown = repeated.admit(block, warning);
    if (admitted) admitted->push_back(shown);
  }
  return repeated.closing_lines();
}

TEST(RepeatedWarnings, WarningsThatDifferOnlyInTheBlockNameOrTheirNumbersAreOneKind) {
  std::vector<bool> admitted;
  std::vector<std::string> lines = closing_lines_after(
      {{"T-1", "mass balance off by 2.50 %: inlet streams 20000 LB/H, exit streams 20500 LB/H"},
       {"T-2", "mass balance off by 108.56 %: inlet streams 40000 LB/H, exit streams 83423 LB/H"},
       {"T-3", "mass balance off by -7.14 %: inlet streams 70000 LB/H, exit streams 65000 LB/H"},
       {"T-14", "mass balance off by 1.5 %: inlet streams 1 LB/H, exit streams 1.015 LB/H"},
       {"T-15", "\"stage flow rate units\" of T-15 is missing"},
       {"T-16", "mass balance off by 3 %: inlet streams 1 LB/H, exit streams 1.03 LB/H"}},
      &admitted);
  // T-1 to T-3 use up the three printed warnings of the mass balance kind, so T-14 and T-16 are
  // withheld. T-15 is shown between them because its text forms a kind of its own.
  EXPECT_EQ(admitted, (std::vector<bool>{true, true, true, false, true, false}));
  ASSERT_EQ(lines.size(), 1u);
  // The summary counts only the two withheld blocks, not all five, and puts "#" where the numbers
  // differed.
  EXPECT_EQ(lines[0], "warning given on 2 more blocks (each in its run entry): "
                      "mass balance off by # %: inlet streams # LB/H, exit streams # LB/H");
}

TEST(RepeatedWarnings, OneBlockGivingAWarningTwicePrintsItTwice) {
  std::vector<bool> admitted;
  // Three warnings of one kind from two blocks stay within the limit, so nothing is withheld and
  // no closing line is due.
  std::vector<std::string> lines = closing_lines_after({{"T-1", "stage 3 of T-1 is not in the profiles"},
                                                        {"T-1", "stage 4 of T-1 is not in the profiles"},
                                                        {"T-2", "stage 9 of T-2 is not in the profiles"}},
                                                       &admitted);
  EXPECT_EQ(admitted, (std::vector<bool>{true, true, true}));
  EXPECT_TRUE(lines.empty());
}

}  // namespace
}  // namespace tw::cli
