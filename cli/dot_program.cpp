#include "cli/dot_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "cli/cli_error.h"

extern char** environ;

namespace tw::cli {
namespace {

bool is_format_name(const std::string& format) {
  if (format.empty()) return false;
  for (char c : format) {
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ':')) return false;
  }
  return true;
}

// Feeds `text` to dot and reads what it prints, both as the pipes allow:
// dot draws one graph after another and writes each as it goes, so with
// several graphs it writes before it has read all of its input. False when
// dot stopped reading before the end.
bool exchange(int to_dot, int from_dot, const std::string& text, std::string& out) {
  ::fcntl(to_dot, F_SETFL, ::fcntl(to_dot, F_GETFL) | O_NONBLOCK);
  std::size_t sent = 0;
  bool writing = true, reading = true, complete = true;
  if (text.empty()) {
    ::close(to_dot);
    writing = false;
  }
  char buffer[65536];
  while (writing || reading) {
    pollfd fds[2] = {{from_dot, POLLIN, 0}, {writing ? to_dot : -1, POLLOUT, 0}};
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (reading && (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
      const ssize_t n = ::read(from_dot, buffer, sizeof buffer);
      if (n > 0) {
        out.append(buffer, static_cast<std::size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        reading = false;
      }
    }
    if (writing && (fds[1].revents & (POLLOUT | POLLHUP | POLLERR)) != 0) {
      const ssize_t n = ::write(to_dot, text.data() + sent, text.size() - sent);
      if (n > 0) sent += static_cast<std::size_t>(n);
      if (n < 0 && errno != EINTR && errno != EAGAIN) complete = false;
      if (sent == text.size() || !complete) {
        ::close(to_dot);
        writing = false;
      }
    }
  }
  if (writing) ::close(to_dot);
  return complete && sent == text.size();
}

}  // namespace

// The format is checked to be a plain format name before dot is started.
std::string render_with_dot(const std::string& dot, const std::string& format) {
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
  // A dot that ends early (an unknown format) must not end tw-init with
  // SIGPIPE: its exit status says what went wrong.
  struct sigaction ignore {}, before {};
  ignore.sa_handler = SIG_IGN;
  ::sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGPIPE, &ignore, &before);
  std::string out;
  const bool sent = exchange(to_dot[1], from_dot[0], dot, out);
  ::sigaction(SIGPIPE, &before, nullptr);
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

}  // namespace tw::cli
