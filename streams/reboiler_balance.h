// The molecular weight of a thermosiphon reboiler's return, from a mass
// balance over the reboiler: what enters it (the bottoms exit, or the liquid
// leaving the reboiler inlet stage) less the bottoms product, over the
// return's molar flow.
//
// Simulator type 1 only. Reads go through the simulator database of the case;
// a balance that gives no positive molecular weight leaves the result alone.
// Nothing is reported.
//
//   reboiler_return_molecular_weight("T-101", "T-101 Bottoms Return", 120.0, weight);
#pragma once

#include <string_view>

namespace tw {

// Writes `result` only on the paths that find one. Returns 0.
int reboiler_return_molecular_weight(std::string_view block, std::string_view stream,
                                     double return_molar_flow, double& result);

}  // namespace tw
