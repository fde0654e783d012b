// The tw-init subcommands. Each returns the exit code, or throws CliError.
//
//   run          preprocess blocks and write the output report
//   stage-value  print one stage-profile value as the library answers it
//   show         print one object's slots, or the list of objects
//   diff         print what differs between two reports
//   graph        draw a preprocessed column as a Graphviz picture
//   report       write the HTML page of an output report's run
//   table        write the streams the run created as CSV or TSV
#pragma once

#include <string>
#include <vector>

#include "cli/block_selection.h"

namespace tw::cli {

struct RunOptions {
  std::vector<std::string> reports;  // "-": standard input
  std::string output;   // empty: beside the report (standard output for "-"); "-": standard output
  std::string out_dir;  // non-empty: every output as NAME.out.json in this folder
  std::vector<BlockRequest> blocks;  // empty: each report's own blocks
  bool verbose = false;  // every status line and every warning
  bool quiet = false;    // only warnings, messages and errors: no summaries, no progress
  bool status_trail = false;  // run entries keep every status line in order
  bool strict = false;  // exit 1 when a block was skipped or gave messages or warnings
  bool force = false;   // replace a read-only output
};

struct StageValueOptions {
  std::string report;
  std::string object;
  std::string profile_slot;
  std::string stage;
};

struct ShowOptions {
  std::string report;
  std::string object;  // empty: list the objects
  bool json = false;
  bool names = false;   // list only the objects' names, one a line
  bool blocks = false;  // list only the names of the blocks (for completion)
};

struct GraphOptions {
  std::string report;
  std::string block;
  std::string format;  // empty: DOT text; else a format of the `dot` program, e.g. "svg"
  std::string output;  // empty or "-": standard output
};

struct ReportOptions {
  std::string report;  // an output report of run; "-": standard input
  std::string output;  // empty: REPORT with .html for .json (standard output for "-"); "-": standard output
};

struct TableOptions {
  std::string report;
  std::vector<std::string> blocks;  // empty: every block of the run
  char separator = ',';             // ',' CSV, '\t' TSV
  std::string output;               // empty or "-": standard output
};

int run_command(const RunOptions& options);
int stage_value_command(const StageValueOptions& options);
int show_command(const ShowOptions& options);
int diff_command(const std::string& before, const std::string& after);
int graph_command(const GraphOptions& options);
int report_command(const ReportOptions& options);
int table_command(const TableOptions& options);

}  // namespace tw::cli
