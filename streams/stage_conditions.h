// Stream conditions at a column stage: pressure, temperature, flows,
// molecular weights and densities of a stream the library makes at a stage
// (overhead exit, reflux, reboiler return, bottoms exit, draws), read from
// the block's stage profiles.
//
// All values are in the internal units: "PSIA", "DEG F", "LB/H", "LBMOL/H",
// "PCF". Simulator cases of type 3 report stage flows by mass (the molar
// values are then 0). Missing objects or profile values leave the outputs in
// question as the caller set them; nothing is shown to the user. A stage
// without a profile flow takes the flow of the exit stream at that stage
// (column/exit_stream_flow.cpp); a stage without a positive profile density
// takes the estimate from the block's streams. The reboiler-return balance is
// in column/reboiler_balance.cpp.
//
//   StreamConditions c;
//   read_stage_stream_conditions("T-101", stages.reflux, c, "Reflux");
#pragma once

#include <string>
#include <string_view>

namespace tw {

struct StreamConditions {
  double pressure = 0.0;           // PSIA
  double temperature = 0.0;        // DEG F
  double vapour_mass_flow = 0.0;   // LB/H
  double liquid_mass_flow = 0.0;   // LB/H
  double vapour_molar_flow = 0.0;  // LBMOL/H
  double liquid_molar_flow = 0.0;  // LBMOL/H
  double heaviest_mw = 0.0;        // heaviest product molecular weight
  double lightest_mw = 0.0;        // lightest product molecular weight
  double liquid_density = 0.0;     // PCF
  double vapour_density = 0.0;     // PCF
};

void read_stage_stream_conditions(std::string_view block, std::string_view stage,
                                  StreamConditions& conditions, std::string_view stream_label);

// 1 when a simulator type 1 "Thermosiphon" suffix was removed from `label`
// (out = the stage key), else 0 with out = the label.
int strip_thermosiphon_label(std::string_view label, std::string& out);

// Molecular weight of a thermosiphon reboiler's return from a mass balance
// over the reboiler; writes `result` only on the paths that find one. Returns 0.
int reboiler_return_molecular_weight(std::string_view block, std::string_view stream,
                                     double return_molar_flow, double& result);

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
