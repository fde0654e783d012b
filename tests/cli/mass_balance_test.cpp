/*
 * Checks the comparison of a block's inlet and exit mass flow: the percentage, the tolerance
 * decision, and the sentences built from them. Most cases use hand-made balances; the last one
 * derives a balance from a run entry that was skipped.
 */
#include "cli/mass_balance.h"

#include <gtest/gtest.h>

namespace tw::cli {
namespace {

MassBalance balance(double inlet, double exit) {
  MassBalance b;
  b.inlet = inlet;
  b.exit = exit;
  b.units = "LB/H";
  return b;
}

TEST(MassBalanceTextTest, PerCentOfTheInletAndOnePerCentTolerance) {
  struct Case {
    double inlet, exit;
    double percent;
    bool off;
  };
  // The limit itself still passes: 700 over 70000 is exactly 1 %, while 701 gives 1.0014 % and is
  // off. With a zero inlet no quotient exists, so any exit flow counts as 100 % and none as 0 %.
  const Case cases[] = {
      {70000, 70000, 0.0, false}, {70000, 70700, 1.0, false}, {70000, 69300, -1.0, false},
      {70000, 70701, 1.0014, true}, {70000, 65000, -7.1429, true}, {0, 0, 0.0, false}, {0, 10, 100.0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.inlet << " -> " << c.exit);
    EXPECT_NEAR(balance(c.inlet, c.exit).percent(), c.percent, 1e-4);
    EXPECT_EQ(balance(c.inlet, c.exit).off(), c.off);
  }
}

TEST(MassBalanceTextTest, TheLineAndTheWarningNameBothSums) {
  EXPECT_EQ(mass_balance_text(balance(70000, 70000)), "mass in 70000 LB/H, out 70000 LB/H (0.00 %)");
  EXPECT_EQ(mass_balance_warning(balance(70000, 65000)),
            "mass balance off by -7.14 %: inlet streams 70000 LB/H, exit streams 65000 LB/H");
  MassBalance none = balance(0, 0);
  // A reason set here replaces the figures in the text.
  none.missing = "no streams in \"Inlet Stream\"";
  EXPECT_FALSE(none.off());
  EXPECT_EQ(mass_balance_text(none), "no mass balance: no streams in \"Inlet Stream\"");
  standin::RunEntry skipped;
  skipped.skipped = "model \"X\" is not handled";
  EXPECT_FALSE(mass_balance_of(skipped).known());
}

}  // namespace
}  // namespace tw::cli
