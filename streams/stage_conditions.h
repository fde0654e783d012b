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
// (streams/exit_stream_flow.h); a stage without a positive profile density
// takes the estimate from the block's streams (streams/estimates.h).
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

class PortStreamIndex;

// `index`, when given for `block`, answers the estimates from the block's
// streams (streams/port_stream_index.h).
void read_stage_stream_conditions(std::string_view block, std::string_view stage,
                                  StreamConditions& conditions, std::string_view stream_label,
                                  PortStreamIndex* index = nullptr);

// 1 when a simulator type 1 "Thermosiphon" suffix was removed from `label`
// (out = the stage key), else 0 with out = the label.
int strip_thermosiphon_label(std::string_view label, std::string& out);

}  // namespace tw
