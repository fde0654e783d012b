// `tw-init graph`: the DOT picture of a preprocessed column, as text or
// rendered by Graphviz's `dot` program.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "cli/cli_error.h"
#include "cli/column_graph.h"
#include "cli/commands.h"
#include "cli/report_io.h"

extern char** environ;

namespace tw::cli {
namespace {

// The created streams and unit operations of the block's last run entry in
// the report's own "run" array (the store does not keep run entries).
void created_by_run(const std::string& text, const std::string& block,
                    std::vector<std::string>& streams, std::vector<std::string>& unit_operations) {
  rapidjson::Document doc;
  doc.Parse(text.c_str(), text.size());
  if (doc.HasParseError() || !doc.IsObject() || !doc.HasMember("run") || !doc["run"].IsArray()) return;
  for (const rapidjson::Value& entry : doc["run"].GetArray()) {
    if (!entry.IsObject() || !entry.HasMember("block") || !entry["block"].IsString() ||
        block != entry["block"].GetString()) {
      continue;
    }
    auto texts = [&](const char* key, std::vector<std::string>& out) {
      out.clear();
      if (!entry.HasMember(key) || !entry[key].IsArray()) return;
      for (const rapidjson::Value& item : entry[key].GetArray()) {
        if (item.IsString()) out.emplace_back(item.GetString(), item.GetStringLength());
      }
    };
    texts("created_streams", streams);
    texts("created_objects", unit_operations);
  }
}

bool is_format_name(const std::string& format) {
  if (format.empty()) return false;
  for (char c : format) {
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ':')) return false;
  }
  return true;
}

bool write_all(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Runs `dot -T<format>` on the DOT text and returns what it printed. The
// program is started directly, without a shell; the format is checked to be
// a plain format name first.
std::string render(const std::string& dot, const std::string& format) {
  if (!is_format_name(format)) {
    throw CliError(kExitBadInput, "-T needs a format name of the dot program, such as svg, got '" +
                                      format + "'");
  }
  int to_dot[2], from_dot[2];
  if (::pipe2(to_dot, O_CLOEXEC) != 0) throw CliError(kExitOutputFailed, "cannot start dot");
  if (::pipe2(from_dot, O_CLOEXEC) != 0) {
    ::close(to_dot[0]);
    ::close(to_dot[1]);
    throw CliError(kExitOutputFailed, "cannot start dot");
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, to_dot[0], 0);
  posix_spawn_file_actions_adddup2(&actions, from_dot[1], 1);
  std::string type_arg = "-T" + format;
  std::vector<char*> argv = {const_cast<char*>("dot"), type_arg.data(), nullptr};
  pid_t pid = 0;
  const int spawned = ::posix_spawnp(&pid, "dot", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(to_dot[0]);
  ::close(from_dot[1]);
  if (spawned != 0) {
    ::close(to_dot[1]);
    ::close(from_dot[0]);
    throw CliError(kExitOutputFailed,
                   "cannot run dot (install Graphviz, e.g. the Debian package graphviz): " +
                       std::string(std::strerror(spawned)));
  }
  // dot reads all of its input before it writes: no deadlock between the
  // pipes. A dot that ends early (an unknown format) must not end tw-init
  // with SIGPIPE: its exit status says what went wrong.
  struct sigaction ignore {}, before {};
  ignore.sa_handler = SIG_IGN;
  ::sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGPIPE, &ignore, &before);
  const bool sent = write_all(to_dot[1], dot);
  ::sigaction(SIGPIPE, &before, nullptr);
  ::close(to_dot[1]);
  std::string out;
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(from_dot[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    out.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(from_dot[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!sent || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw CliError(kExitOutputFailed, "dot -T" + format + " failed" +
                                          (WIFEXITED(status) && WEXITSTATUS(status) == 127
                                               ? " (is Graphviz installed?)"
                                               : ""));
  }
  return out;
}

}  // namespace

int graph_command(const GraphOptions& options) {
  const std::string text = read_input(options.report);
  std::unique_ptr<standin::Session> session = load_report_text(text, options.report);
  std::vector<std::string> streams, unit_operations;
  created_by_run(text, options.block, streams, unit_operations);
  std::string picture = column_graph(*session, options.block, streams, unit_operations);
  if (!options.format.empty() && options.format != "dot") picture = render(picture, options.format);
  write_output(picture, options.output.empty() ? "-" : options.output);
  return kExitDone;
}

}  // namespace tw::cli
