// A block's mass balance as the command line shows it: the record its run
// entry keeps (standin/mass_balance.h: the sums of the inlet and exit
// streams' mass flows as the simulator reported them, taken before the
// block ran), the difference in per cent of the inlet sum, and the warning
// for a balance that is off by more than 1 %. A block without the flows
// says so and gets no warning.
//
//   const MassBalance balance = mass_balance_of(entry);
//   line += "; " + mass_balance_text(balance);  // "mass in 70600 LB/H, out 70600 LB/H (0.00 %)"
//   if (balance.off()) warn(mass_balance_warning(balance));
#pragma once

#include <string>

#include "standin/session.h"

namespace tw::cli {

// Above this difference (in per cent of the inlet sum) the balance is off.
inline constexpr double kMassBalanceTolerance = 1.0;

struct MassBalance : standin::MassBalanceRecord {
  bool known() const { return missing.empty(); }
  // (exit - inlet) / inlet in per cent; 0 when both sums are 0, 100 when
  // only the inlet sum is.
  double percent() const;
  // Known, and apart by more than the tolerance.
  bool off() const;
};

// The entry's record; for an entry without one (a skipped block, or a run
// entry written without it), a balance whose `missing` says so.
MassBalance mass_balance_of(const standin::RunEntry& entry);

// For the summary line: "mass in 70600 LB/H, out 70600 LB/H (0.00 %)", or
// "no mass balance: ..." with the reason.
std::string mass_balance_text(const MassBalance& balance);

// The warning for a balance that is off, naming both sums:
// "mass balance off by -7.93 %: inlet streams 70600 LB/H, exit streams 65000 LB/H".
std::string mass_balance_warning(const MassBalance& balance);

}  // namespace tw::cli
