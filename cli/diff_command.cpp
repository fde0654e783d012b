// `tw-init diff`: what differs between the objects of two reports.
#include <cstdio>
#include <string>

#include "cli/cli_error.h"
#include "cli/commands.h"
#include "cli/report_diff.h"
#include "cli/report_io.h"

namespace tw::cli {

int diff_command(const std::string& before, const std::string& after) {
  if (before == "-" && after == "-") {
    throw CliError(kExitBadInput, "standard input (-) can be read only once");
  }
  std::unique_ptr<standin::Session> old_report = load_report(before);
  std::unique_ptr<standin::Session> new_report = load_report(after);
  const std::string text = diff_text(diff_reports(*old_report, *new_report));
  // The flush is checked too, because fwrite may only fill the buffer and a full disk would show
  // up later, after success was reported.
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
    throw CliError(kExitOutputFailed, "cannot write to standard output");
  }
  // Empty text means no differences and gives exit code 0; otherwise the code is 1, so scripts can
  // test for equality.
  return text.empty() ? kExitDone : kExitFindings;
}

}  // namespace tw::cli
