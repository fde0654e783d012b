// The mass balance of a block as the simulator reported it: the sum of the
// "TOTAL MASS FLOW" of the streams in the block's "Inlet Stream" list against
// the sum over its "Exit Stream" list, both in the project's mass-flow unit
// (LB/H; KG/H for a metric project), and their difference in per cent of the
// inlet sum. A column whose report does not balance is the first thing to
// doubt before costing it.
//
// Reads the block's two lists (any letter case) and the streams they name,
// among the report's objects or else the project's streams; a stream named
// twice counts once. `leave_out` names streams that are not counted (those
// a run created, when the balance is taken from an output report). Where a
// list is missing or empty, or a stream is missing or has no mass flow in
// units the registry knows, there is no balance and `missing` says why.
//
//   const MassBalance before = mass_balance(*session, "T-101", {});
//   std::string line = mass_balance_text(before);  // "mass in 70600 LB/H, out 70600 LB/H (0.00 %)"
//   if (before.off()) warn(mass_balance_warning(before));
#pragma once

#include <string>
#include <unordered_set>

#include "standin/session.h"

namespace tw::cli {

// Above this difference (in per cent of the inlet sum) the balance is off.
inline constexpr double kMassBalanceTolerance = 1.0;

struct MassBalance {
  std::string missing;  // why there is no balance; empty when there is one
  double inlet = 0.0;   // sums, in `units`
  double exit = 0.0;
  std::string units;
  std::size_t inlet_streams = 0;
  std::size_t exit_streams = 0;

  bool known() const { return missing.empty(); }
  // (exit - inlet) / inlet in per cent; 0 when both sums are 0, 100 when
  // only the inlet sum is.
  double percent() const;
  // Known, and apart by more than the tolerance.
  bool off() const;
};

MassBalance mass_balance(const standin::Session& session, const std::string& block,
                         const std::unordered_set<std::string>& leave_out);

// For the summary line: "mass in 70600 LB/H, out 70600 LB/H (0.00 %)", or
// "no mass balance: ..." with the reason.
std::string mass_balance_text(const MassBalance& balance);

// The warning for a balance that is off, naming both sums:
// "mass balance off by -7.93 %: inlet streams 70600 LB/H, exit streams 65000 LB/H".
std::string mass_balance_warning(const MassBalance& balance);

}  // namespace tw::cli
