// `tw-init graph`: the DOT picture of a preprocessed column, as text or
// rendered by Graphviz's `dot` program.
#include <string>
#include <vector>

#include "cli/cli_error.h"
#include "cli/column_graph.h"
#include "cli/commands.h"
#include "cli/dot_program.h"
#include "cli/report_io.h"
#include "cli/run_record.h"

namespace tw::cli {

// Parses one read of the report twice, into the session that is drawn and the run entries that
// name what the run created, so both describe the same input.
int graph_command(const GraphOptions& options) {
  refuse_overwriting_inputs({options.report}, options.output.empty() ? "-" : options.output);
  const std::string text = read_input(options.report);
  std::unique_ptr<standin::Session> session = load_report_text(text, options.report);
  const std::vector<standin::RunEntry> runs = read_run_entries(text);
  // Null leaves both created lists empty, and the column is still drawn.
  const standin::RunEntry* run = last_run_of(runs, options.block);
  std::string picture = run != nullptr ? column_graph(*session, options.block, run->created_streams,
                                                      run->created_objects)
                                       : column_graph(*session, options.block, {}, {});
  // An empty format and "dot" both keep the DOT text, so neither needs Graphviz installed.
  if (!options.format.empty() && options.format != "dot") picture = render_with_dot(picture, options.format);
  // Comes last, so a failed render throws before anything is written.
  write_output(picture, options.output.empty() ? "-" : options.output);
  return kExitDone;
}

}  // namespace tw::cli
