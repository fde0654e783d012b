// A block's mass balance as the simulator reported it, taken by the
// stand-in before the library runs the block (the run may rewrite the
// block's stream lists) and kept in the block's run entry: the sum of the
// "TOTAL MASS FLOW" of the streams in the block's "Inlet Stream" list
// against the sum over its "Exit Stream" list, both in the project's
// mass-flow unit (LB/H; KG/H for a metric project). A column whose report
// does not balance is the first thing to doubt before costing it.
//
// Reads the block's two lists (any letter case) and the streams they name,
// among the report's objects or else the project's streams; a stream named
// twice counts once. Where a list is missing or empty, or a stream is
// missing or has no mass flow in units the registry knows, there is no
// balance and `missing` says why.
//
//   MassBalanceRecord before = block_mass_balance(session, "T-101");
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tw::standin {

class Session;

struct MassBalanceRecord {
  std::string missing;  // why there is no balance; empty when there is one
  double inlet = 0.0;   // the sums, in `units`
  double exit = 0.0;
  std::string units;
  std::size_t inlet_streams = 0;
  std::size_t exit_streams = 0;
};

MassBalanceRecord block_mass_balance(const Session& session, std::string_view block);

}  // namespace tw::standin
