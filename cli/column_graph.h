// A Graphviz DOT picture of a preprocessed column, read from an output report:
// the column as a stack of its condenser, the stages that streams or unit
// operations meet, and its reboiler (each with its duty); the feeds on the
// left with their stages, the products on the right, the streams the block
// created (dashed, from the run entry's "created_streams") and the unit
// operations whose "BASE BLOCK" is the column, with their stages and duties.
//
// Reads the block's "Inlet Stream"/"Exit Stream" lists with their stage lists,
// "Condenser duty", "Reboiler duty", the utility slots, the stream slots the
// column steps write ("Overhead Exit", "Reflux", "Bottoms Return", "Bottoms
// Exit", "Steam Stream") and "Number of stages". What is missing is left out.
//
//   std::string dot = column_graph(*session, "T-101", created_streams);
#pragma once

#include <string>
#include <vector>

#include "standin/session.h"

namespace tw::cli {

// Throws CliError (exit code 2) when the report has no object `block`.
std::string column_graph(const standin::Session& session, const std::string& block,
                         const std::vector<std::string>& created_streams,
                         const std::vector<std::string>& created_unit_operations);

}  // namespace tw::cli
