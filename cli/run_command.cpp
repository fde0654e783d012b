// `tw-init run`: preprocess blocks of one or more reports and write the
// output reports.
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "cli/cli_error.h"
#include "cli/commands.h"
#include "cli/mass_balance.h"
#include "cli/progress.h"
#include "cli/repeated_warnings.h"
#include "cli/report_io.h"
#include "cli/run_summary.h"
#include "cli/shown_text.h"
#include "cli/slot_format.h"
#include "tw_init/tw_init.h"
#include "standin/atomic_file.h"
#include "standin/session.h"

namespace tw::cli {
namespace {

// NAME.out.json for the report NAME.json (or NAME).
std::string output_name(const std::string& report) {
  // Only an extension of exactly ".json" is removed: "runs/case1.json" gives "case1.out.json",
  // while "case1.dat" gives "case1.dat.out.json". The folder is dropped, and the caller puts one
  // back.
  if (report == "-") return "stdin.out.json";
  std::filesystem::path path(report);
  if (path.extension() == ".json") path.replace_extension();
  return path.filename().string() + ".out.json";
}

// Where each report's output goes, checked before anything is read.
std::vector<std::string> output_paths(const RunOptions& options) {
  const std::vector<std::string>& reports = options.reports;
  // After this check, more than one report implies an --out-dir. The branches below that use -o or
  // the report's own folder therefore deal with a single report.
  if (reports.size() > 1 && options.out_dir.empty()) {
    throw CliError(kExitBadInput, "several reports need --out-dir DIR for their outputs");
  }
  if (!options.out_dir.empty() && !options.output.empty()) {
    throw CliError(kExitBadInput, "-o and --out-dir cannot be used together");
  }
  std::size_t from_stdin = 0;
  for (const std::string& report : reports) from_stdin += report == "-" ? 1u : 0u;
  if (from_stdin > 1) throw CliError(kExitBadInput, "standard input (-) can be read only once");

  std::vector<std::string> outputs;
  std::set<std::string> taken;
  for (const std::string& report : reports) {
    std::string output;
    if (!options.out_dir.empty()) {
      output = (std::filesystem::path(options.out_dir) / output_name(report)).string();
      // Folders are dropped from the names, so a/case1.json and b/case1.json would both become
      // case1.out.json, and the second would replace the first.
      if (!taken.insert(output).second) {
        throw CliError(kExitBadInput, "two reports would both be written to " + output);
      }
    } else if (!options.output.empty()) {
      output = options.output;
    } else if (report == "-") {
      output = "-";
    } else {
      // Without options the output lies beside its report: runs/case1.json is written to
      // runs/case1.out.json.
      std::filesystem::path path(report);
      path.replace_filename(output_name(report));
      output = path.string();
    }
    // Any of the reports, not only its own: a later one would be read after
    // an earlier one's output replaced it.
    refuse_overwriting_inputs(reports, output, report);
    if (output != "-" && !options.force && standin::is_read_only_file(output)) {
      throw CliError(kExitOutputFailed, "the output " + output + " is read-only (--force replaces it)");
    }
    // One path per report in the same order, as run_command pairs the two lists by index.
    outputs.push_back(output);
  }
  return outputs;
}

// Gives 0 when the width cannot be had, for instance because the descriptor is no terminal.
std::size_t terminal_width(int fd) {
  winsize size{};
  if (::ioctl(fd, TIOCGWINSZ, &size) != 0) return 0;
  return size.ws_col;
}

std::string report_name(const std::string& report) {
  return report == "-" ? "standard input" : report;
}

// A block named on the command line must be an object of the report: a
// mistyped name would otherwise run over nothing and look like success.
void check_named_blocks(const standin::Session& session, const std::string& report,
                        const std::vector<BlockRequest>& blocks) {
  for (const BlockRequest& block : blocks) {
    if (session.find(block.name) == nullptr) {
      throw CliError(kExitBadInput, report_name(report) + " has no block named " +
                                        in_quotes(block.name) + "; nothing was run");
    }
  }
}

// Shows a message the library shows, as it occurs.
void print_message(const std::string& block, const standin::MessageRecord& message) {
  if (message.box) {
    std::fprintf(stderr, "%s: [%s] %s\n", shown(block).c_str(), shown(message.title).c_str(),
                 shown(message.text).c_str());
  } else {
    std::fprintf(stderr, "%s: %s\n", shown(block).c_str(), shown(message.text).c_str());
  }
}

// One state serves all reports of a command, so the totals, the repeated warnings and the exit
// code cover them together. It is filled by position in run_command, so a new field must be
// matched there.
struct RunState {
  const RunOptions& options;
  std::FILE* summary_out;  // null with --quiet
  Progress& progress;
  RunTotals totals;
  RepeatedWarnings repeated;
  // Once set it stays set: a single block with findings decides the exit code under --strict.
  bool findings = false;
};

// Loads one report, runs its blocks in turn and writes the output after the last of them. An error
// thrown on the way leaves this report's output unwritten.
void run_report(const std::string& report, const std::string& output, bool last,
                RunState& state) {
  const RunOptions& options = state.options;
  state.progress.phase("loading " + report_name(report));
  std::unique_ptr<standin::Session> session = load_report(report);
  // Declared after the session, so on return it is destroyed first, while a session that was not
  // handed on still exists.
  standin::CurrentSession use(*session);
  session->keep_status_trail(options.status_trail);

  // A copy, because it is filled from the report when the command line names no blocks, and the
  // options must stay as given for the next report.
  std::vector<BlockRequest> blocks = options.blocks;
  check_named_blocks(*session, report, blocks);
  if (blocks.empty()) {
    for (const standin::BlockEntry& b : session->settings().blocks) blocks.push_back({b.name, b.kind});
  }
  // Not an error: the loop below does nothing, and the output report is still written.
  if (blocks.empty()) {
    state.progress.clear();
    std::fprintf(stderr, "tw-init: %s names no blocks; nothing to preprocess\n",
                 shown(report_name(report)).c_str());
  }

  for (std::size_t i = 0; i < blocks.size(); ++i) {
    const BlockRequest& block = blocks[i];
    state.progress.block(i + 1, blocks.size(), block.name);
    // The handlers hold a reference to this iteration's block, so they are set anew for each one
    // and cleared after the loop. They take the progress line away before they print, as both use
    // standard error.
    session->on_message = [&](const standin::MessageRecord& m) {
      state.progress.clear();
      print_message(block.name, m);
    };
    session->on_warning = [&](const std::string& warning) {
      // With --verbose each warning is printed. Otherwise admit() decides, and what it has to say
      // about the rest comes from closing_lines() at the end of the command.
      if (!options.verbose && !state.repeated.admit(block.name, warning)) return;
      state.progress.clear();
      std::fprintf(stderr, "%s: warning: %s\n", shown(block.name).c_str(), shown(warning).c_str());
    };
    // Status lines are shown with -v or on the progress line; otherwise
    // they are only recorded, which a column writes by the thousand.
    if (options.verbose) {
      // No progress line has to be cleared here, since run_command does not enable it together
      // with --verbose.
      session->on_status = [&](const standin::StatusRecord& s) {
        std::fprintf(stderr, "%s: [%3d%%] %s\n", shown(block.name).c_str(), s.percent,
                     shown(s.text).c_str());
      };
    } else if (state.progress.enabled()) {
      session->on_status = [&](const standin::StatusRecord& s) {
        state.progress.status(s.percent, s.text);
      };
    }
    session->run(block.name, block.kind, &tw_init_main_init);
    // The entry of the run just made is the last one. The reference is used only within this
    // iteration, before another run can add to the list.
    const standin::RunEntry& entry = session->runs().back();
    const MassBalance balance = mass_balance_of(entry);
    // Sent through the handler so that it is filtered and printed like the warnings of the run
    // itself. The report page works out the same warning again from the entry.
    if (balance.off()) session->on_warning(mass_balance_warning(balance));
    state.progress.clear();
    if (state.summary_out != nullptr) {
      std::fprintf(state.summary_out, "%s\n", shown(summary_line(entry, &balance)).c_str());
    }
    // Counted with --quiet too, as the exit code must not depend on what is printed.
    state.totals.add(entry, &balance);
    state.findings = state.findings || has_findings(entry, &balance);
  }
  // The handlers refer to a block that ended with the loop, and the session may live on past this
  // function, so they are removed before it is used again.
  session->on_message = nullptr;
  session->on_warning = nullptr;
  session->on_status = nullptr;

  state.progress.phase("writing " + (output == "-" ? std::string("standard output") : output));
  write_report(*session, output);
  state.progress.clear();
  if (output != "-" && state.summary_out != nullptr) {
    std::fprintf(state.summary_out, "wrote %s\n", shown(output).c_str());
  }
  // The last session is handed on instead of being destroyed here. This must stay the final step,
  // since the pointer is empty afterwards.
  if (last) keep_until_exit(std::move(session));
}

}  // namespace

// Settles all output paths before the first report is loaded, then handles the reports one after
// another. An error ends the command at that report, and outputs already written stay.
int run_command(const RunOptions& options) {
  const auto started = std::chrono::steady_clock::now();
  const std::vector<std::string> outputs = output_paths(options);
  if (!options.out_dir.empty()) {
    // Made when missing, as the outputs' folder.
    std::error_code ec;
    std::filesystem::create_directories(options.out_dir, ec);
    // The folder itself is tested, not the result of the call above, which also reports false for
    // a folder that already exists. The system's reason is added when there is one.
    if (!std::filesystem::is_directory(options.out_dir)) {
      throw CliError(kExitOutputFailed, "--out-dir " + options.out_dir + " is no folder" +
                                            (ec ? ": " + ec.message() : std::string()));
    }
  }

  bool to_stdout = false;
  for (const std::string& output : outputs) to_stdout = to_stdout || output == "-";
  // Summaries go to standard output unless a report itself goes there.
  std::FILE* summary_out = options.quiet ? nullptr : to_stdout ? stderr : stdout;
  const bool terminal = isatty(fileno(stderr)) != 0 && !options.quiet;
  // Status lines and the progress line both go to standard error, so only one of them is used:
  // --verbose turns the progress line off.
  Progress progress(stderr, terminal && !options.verbose, terminal_width(fileno(stderr)));

  RunState state{options, summary_out, progress, {}, {}, false};
  for (std::size_t i = 0; i < options.reports.size(); ++i) {
    run_report(options.reports[i], outputs[i], i + 1 == options.reports.size(), state);
  }
  progress.clear();
  for (const std::string& line : state.repeated.closing_lines()) {
    std::fprintf(stderr, "tw-init: %s\n", shown(line).c_str());
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
  // Already false with --quiet, and also when standard error goes to a file, so the closing line
  // with the elapsed time is left out of logs.
  if (terminal) {
    progress.clear();
    std::fprintf(stderr, "%s\n", state.totals.line(elapsed.count()).c_str());
  }
  // Findings change the exit code only with --strict, and by then the outputs have been written
  // either way.
  return options.strict && state.findings ? kExitFindings : kExitDone;
}

}  // namespace tw::cli
