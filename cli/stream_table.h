// The table of the streams a block created, one row per stream: the block,
// the stream, the slot of the block (or of its unit operation) that names
// it, its stage, temperature, pressure, molar and mass flow, liquid and
// vapour mass flow, vapour fraction, molecular weight and density, in the
// project's units (DEG F, PSIA, LBMOL/H, LB/H, PCF; DEG C, KPA, KGMOL/H,
// KG/H, KG/M3 for a metric project), which the column titles name.
//
// Reads the streams' slots and the block's slots that name them. The stage
// is the entry of the stage list paired with a list that names the stream
// ("Inlet Stream Stage" beside "Inlet Stream"). A value that is missing is
// an empty cell; one whose units cannot be converted keeps its own number
// and units as text, so that nothing is shown in the wrong unit.
//
//   const StreamTable t = stream_table(session, {{"T-101", run->created_streams}});
//   std::string csv = delimited_text(t, ',');
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "standin/session.h"

namespace tw::cli {

struct StreamCell {
  std::optional<double> number;  // in the column's units
  std::string text;              // when there is no number: the value as the report has it
};

struct StreamRow {
  std::string block;
  std::string stream;
  std::string named_by;  // "Overhead Exit", "PA 6 to 4 #T-330 PA-1: Inlet stream"; empty when none
  std::string stage;
  bool missing = false;  // the stream is not in the report
  std::vector<StreamCell> values;  // one per StreamTable::value_columns entry
};

struct StreamColumn {
  std::string title;  // "temperature"
  std::string units;  // "DEG F"; empty for a ratio
  // "temperature [DEG F]"
  std::string heading() const { return units.empty() ? title : title + " [" + units + "]"; }
};

struct StreamTable {
  std::vector<StreamColumn> value_columns;
  std::vector<StreamRow> rows;
};

// The streams of each (block, created streams) pair, in that order.
StreamTable stream_table(const standin::Session& session,
                         const std::vector<std::pair<std::string, std::vector<std::string>>>& blocks);

// The table as CSV (`separator` ',', RFC 4180: a field with a comma, a
// quote or a line break in double quotes, quotes doubled, lines ended by
// CRLF) or as TSV ('\t': tabs and line breaks in a field become blanks).
// One header row; numbers with every digit, "." as the decimal point.
std::string delimited_text(const StreamTable& table, char separator);

}  // namespace tw::cli
