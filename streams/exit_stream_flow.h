// The flow of the exit stream at a stage: stands in for a stage profile that
// gives no flow. Only the first exit stream at the stage counts, and only when
// it is wholly liquid (vapour fraction exactly 0) or wholly vapour (exactly 1)
// as asked.
//
// Reads the block's "Exit Stream" and "Exit Stream Stage" lists and the
// stream's mass flow of the phase; anything missing gives 0. Nothing is reported.
//
//   double flow = exit_stream_molar_flow("T-101", "20", kLiquidPhase);
#pragma once

#include <string_view>

namespace tw {

inline constexpr int kLiquidPhase = 0;
inline constexpr int kVapourPhase = 1;
// Molar flow ("LBMOL/H", never negative) of the first exit stream at `stage`
// when it is wholly of `phase`, else 0. A stream whose "MOLECULAR WEIGHT" is 0
// or less gives 0.
double exit_stream_molar_flow(std::string_view block, std::string_view stage, int phase);
// The same stream's mass flow of that phase ("LB/H", never negative), for
// simulator cases that report stage flows by mass.
double exit_stream_mass_flow(std::string_view block, std::string_view stage, int phase);

}  // namespace tw
