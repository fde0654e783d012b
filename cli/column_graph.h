// A Graphviz DOT picture of a preprocessed column, read from an output report
// (what it shows: cli/column_picture.h): the column and each side stripper as
// a stack of its condenser, the stages that streams meet and its reboiler;
// the unit operations of the column as boxes; every stream as a box joined to
// where it comes out and where it goes in. The streams the block created (the
// run entry's "created_streams") are blue and dashed; a stream whose stage the
// report does not give is joined to its column's title by a dotted line.
//
// Node ids are numbered ("column0_stage3", "unit1", "stream7"); report names
// appear in labels only, so no name can take another node's place.
//
//   std::string dot = column_graph(*session, "T-101", created_streams, created_unit_operations);
#pragma once

#include <string>
#include <vector>

#include "cli/column_picture.h"
#include "standin/session.h"

namespace tw::cli {

// Throws CliError (exit code 2) when the report has no object `block`.
std::string column_graph(const standin::Session& session, const std::string& block,
                         const std::vector<std::string>& created_streams,
                         const std::vector<std::string>& created_unit_operations);
// The same with an index of `session` made before (for many blocks of one report).
std::string column_graph(const standin::Session& session, const EquipmentIndex& index, const std::string& block,
                         const std::vector<std::string>& created_streams,
                         const std::vector<std::string>& created_unit_operations);

}  // namespace tw::cli
