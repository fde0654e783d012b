// The report page of a run: one self-contained HTML file (its style and
// pictures inline, no script, nothing loaded from elsewhere) that shows for
// every block of an output report's run what the run did, so that an
// engineer can see each column was understood before it is costed.
//
// At the top the project, the report and the run's totals, and an index
// of the blocks in which skipped blocks and blocks with warnings stand
// out. Then per block: its summary line, why it was skipped, its mass
// balance (mass_balance.h, of the streams that existed before the run),
// its messages and warnings, the column picture (column_graph.h, drawn by
// `render_svg`), the streams it created (stream_table.h), its unit
// operations with their duties and streams, the slots it wrote on objects
// that existed before with their values now, and the temperature and
// pressure profiles by stage.
//
// Every text from the report goes through html_escaped. A picture that
// cannot be drawn (no dot program) is replaced by a note that says why.
//
//   std::string page = report_page(*session, read_run_entries(text), "case1.out.json",
//                                  [](const std::string& dot) { return render_with_dot(dot, "svg"); });
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "standin/session.h"

namespace tw::cli {

// DOT text of one or more graphs to the SVG documents dot writes for them,
// one after another; throws (CliError) when it cannot.
using SvgRenderer = std::function<std::string(const std::string& dot)>;

std::string report_page(const standin::Session& session, const std::vector<standin::RunEntry>& runs,
                        const std::string& report_name, const SvgRenderer& render_svg);

}  // namespace tw::cli
