/*
 * Turns a run entry's record into a MassBalance and words it for the summary line or a warning. An
 * empty `missing` marks a balance as known; off and mass_balance_text test that before they use
 * the sums, while mass_balance_warning does not, so call it only after off() has returned true.
 */
#include "cli/mass_balance.h"

#include <cmath>

#include "cli/number_display.h"

namespace tw::cli {

double MassBalance::percent() const {
  if (inlet == 0.0) return exit == 0.0 ? 0.0 : 100.0;
  return (exit - inlet) / inlet * 100.0;
}

// Exactly 1 % either way still passes.
bool MassBalance::off() const { return known() && std::fabs(percent()) > kMassBalanceTolerance; }

MassBalance mass_balance_of(const standin::RunEntry& entry) {
  MassBalance balance;
  if (entry.mass_balance) {
    // Assigns the base part alone, which takes over all of the record's fields, `missing`
    // included.
    static_cast<standin::MassBalanceRecord&>(balance) = *entry.mass_balance;
  } else {
    balance.missing = entry.skipped.empty() ? "the run entry records none" : "the block was not preprocessed";
  }
  return balance;
}

std::string mass_balance_text(const MassBalance& balance) {
  if (!balance.known()) return "no mass balance: " + balance.missing;
  return "mass in " + display_number(balance.inlet) + " " + balance.units + ", out " +
         display_number(balance.exit) + " " + balance.units + " (" + percent_text(balance.percent()) + ")";
}

std::string mass_balance_warning(const MassBalance& balance) {
  return "mass balance off by " + percent_text(balance.percent()) + ": inlet streams " +
         display_number(balance.inlet) + " " + balance.units + ", exit streams " +
         display_number(balance.exit) + " " + balance.units;
}

}  // namespace tw::cli
