// `tw-init table`: the streams the run of an output report created, as CSV
// or TSV for a spreadsheet (stream_table.h).
#include <cstdio>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "cli/cli_error.h"
#include "cli/commands.h"
#include "cli/report_io.h"
#include "cli/run_record.h"
#include "cli/slot_format.h"
#include "cli/stream_table.h"

namespace tw::cli {

int table_command(const TableOptions& options) {
  refuse_overwriting_inputs({options.report}, options.output.empty() ? "-" : options.output);
  const std::string text = read_input(options.report);
  std::unique_ptr<standin::Session> session = load_report_text(text, options.report);
  const std::vector<standin::RunEntry> runs = read_run_entries(text);
  std::vector<std::pair<std::string, std::vector<std::string>>> blocks;
  if (options.blocks.empty()) {
    // Each block once, at its first run, with the streams of its last.
    std::unordered_set<std::string> listed;
    for (const standin::RunEntry& run : runs) {
      if (listed.insert(run.block).second) {
        blocks.emplace_back(run.block, last_run_of(runs, run.block)->created_streams);
      }
    }
    if (runs.empty()) {
      std::fprintf(stderr, "tw-init: note: %s records no run; the table has no rows\n",
                   options.report == "-" ? "standard input" : options.report.c_str());
    }
  }
  for (const std::string& name : options.blocks) {
    const standin::RunEntry* run = last_run_of(runs, name);
    if (run == nullptr) {
      throw CliError(kExitBadInput, "the report's run has no block named " + in_quotes(name));
    }
    blocks.emplace_back(name, run->created_streams);
  }
  write_output(delimited_text(stream_table(*session, blocks), options.separator),
               options.output.empty() ? "-" : options.output);
  keep_until_exit(std::move(session));
  return kExitDone;
}

}  // namespace tw::cli
