// `tw-init report`: the HTML page of an output report's run (report_page.h).
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/cli_error.h"
#include "cli/commands.h"
#include "cli/dot_program.h"
#include "cli/report_io.h"
#include "cli/report_page.h"
#include "cli/run_record.h"

namespace tw::cli {
namespace {

// case1.out.json gives case1.out.html, beside it.
std::string page_name(const std::string& report) {
  std::filesystem::path path(report);
  path.replace_extension(".html");
  return path.string();
}

}  // namespace

int report_command(const ReportOptions& options) {
  // An explicit output wins. A report from standard input has no file name to derive a page name
  // from, so its page goes to standard output.
  const std::string output = !options.output.empty() ? options.output
                             : options.report == "-" ? "-"
                                                     : page_name(options.report);
  // Also catches a derived name: a report called case1.html would give the page that same name.
  refuse_overwriting_inputs({options.report}, output);
  // Read once and parsed twice below, because standard input cannot be read a second time.
  const std::string text = read_input(options.report);
  std::unique_ptr<standin::Session> session = load_report_text(text, options.report);
  const std::vector<standin::RunEntry> runs = read_run_entries(text);
  const std::string name =
      options.report == "-" ? "standard input" : std::filesystem::path(options.report).filename().string();
  const std::string page = report_page(*session, runs, name, [](const std::string& dot) {
    return render_with_dot(dot, "svg");
  });
  write_output(page, output);
  // With "-" this message would end up inside the page.
  if (output != "-") std::printf("wrote %s\n", output.c_str());
  // Comes last because it gives the session away, and report_page still needs it.
  keep_until_exit(std::move(session));
  return kExitDone;
}

}  // namespace tw::cli
