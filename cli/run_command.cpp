// `tw-init run`: preprocess blocks of a report and write the output report.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unordered_set>
#include <vector>

#include "cli/cli_error.h"
#include "cli/commands.h"
#include "cli/report_io.h"
#include "tw_init/tw_init.h"
#include "standin/atomic_file.h"
#include "standin/report_file.h"
#include "standin/session.h"

namespace tw::cli {
namespace {

std::string kind_name(int kind) {
  if (kind == 0) return "tower";
  if (kind == 1) return "flash";
  return "kind " + std::to_string(kind);
}

std::string default_output(const std::string& report) {
  std::filesystem::path path(report);
  if (path.extension() == ".json") path.replace_extension();
  return path.string() + ".out.json";
}

std::string joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) {
    if (!text.empty()) text += ", ";
    text += name;
  }
  return text;
}

std::string counted(std::size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// One line per block: what it created and how many messages it showed.
std::string summary(const standin::RunEntry& entry) {
  std::unordered_set<std::string> unit_operations(entry.created_objects.begin(),
                                                  entry.created_objects.end());
  std::vector<std::string> streams;
  for (const std::string& name : entry.new_objects) {
    if (unit_operations.count(name) == 0) streams.push_back(name);
  }
  std::string line = entry.block + " (" + kind_name(entry.kind) + "): ";
  line += streams.empty() ? "no streams created" : counted(streams.size(), "stream", "streams") +
                                                       " created (" + joined(streams) + ")";
  line += "; ";
  line += entry.created_objects.empty()
              ? "no unit operations"
              : counted(entry.created_objects.size(), "unit operation", "unit operations") + " (" +
                    joined(entry.created_objects) + ")";
  line += "; ";
  line += entry.messages.empty() ? "no messages"
                                 : counted(entry.messages.size(), "message", "messages");
  return line;
}

// Shows a message the library shows, as it occurs.
void print_message(const std::string& block, const standin::MessageRecord& message) {
  if (message.box) {
    std::fprintf(stderr, "%s: [%s] %s\n", block.c_str(), message.title.c_str(),
                 message.text.c_str());
  } else {
    std::fprintf(stderr, "%s: %s\n", block.c_str(), message.text.c_str());
  }
}

}  // namespace

int run_command(const RunOptions& options) {
  const bool to_stdout = options.output == "-";
  const std::string output = options.output.empty() ? default_output(options.report)
                                                    : options.output;
  if (!to_stdout && same_file(options.report, output)) {
    throw CliError(kExitBadInput, "the output " + output + " would overwrite the report " +
                                      options.report);
  }
  if (!to_stdout && !options.force && standin::is_read_only_file(output)) {
    throw CliError(kExitOutputFailed, "the output " + output + " is read-only (--force replaces it)");
  }

  std::unique_ptr<standin::Session> session = load_report(options.report);
  standin::CurrentSession use(*session);
  session->keep_status_trail(options.status_trail);

  std::vector<BlockRequest> blocks = options.blocks;
  if (blocks.empty()) {
    for (const standin::BlockEntry& b : session->settings().blocks) blocks.push_back({b.name, b.kind});
  }
  if (blocks.empty()) {
    std::fprintf(stderr, "tw-init: %s names no blocks; nothing to preprocess\n",
                 options.report.c_str());
  }

  // Summaries go to standard output unless the report itself goes there.
  std::FILE* summary_out = to_stdout ? stderr : stdout;
  const bool progress = !options.verbose && isatty(fileno(stderr)) != 0;

  for (const BlockRequest& block : blocks) {
    session->on_message = [&](const standin::MessageRecord& m) {
      if (progress) std::fputs("\r\033[K", stderr);
      print_message(block.name, m);
    };
    session->on_status = [&](const standin::StatusRecord& s) {
      if (options.verbose) {
        std::fprintf(stderr, "%s: [%3d%%] %s\n", block.name.c_str(), s.percent, s.text.c_str());
      } else if (progress) {
        std::fprintf(stderr, "\r\033[K%s: [%3d%%] %s", block.name.c_str(), s.percent,
                     s.text.c_str());
      }
    };
    session->run(block.name, block.kind, &tw_init_main_init);
    if (progress) std::fputs("\r\033[K", stderr);
    std::fprintf(summary_out, "%s\n", summary(session->runs().back()).c_str());
  }
  session->on_message = nullptr;
  session->on_status = nullptr;

  if (to_stdout) {
    const std::string text = standin::write_report_text(*session);
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
      throw CliError(kExitOutputFailed, "cannot write the report to standard output");
    }
    return kExitDone;
  }
  write_report(*session, output);
  std::fprintf(summary_out, "wrote %s\n", output.c_str());
  return kExitDone;
}

}  // namespace tw::cli
