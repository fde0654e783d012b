/*
 * Installs one handler for the interrupting signals, which removes the unfinished temporary file
 * and exits at once without normal cleanup.
 */
#include "cli/signals.h"

#include <signal.h>
#include <unistd.h>

#include "standin/atomic_file.h"

namespace tw::cli {

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Only async-signal-safe calls here.
void end_on_signal(int signal) {
  standin::remove_unfinished_temporary();
  ::_exit(128 + signal);
}

}  // namespace

void remove_temporary_file_on_signals() {
  struct sigaction action {};
  action.sa_handler = &end_on_signal;
  ::sigemptyset(&action.sa_mask);
  // The listed signals are held back while the handler runs, so a second one cannot interrupt the
  // removal.
  for (int signal : kSignals) ::sigaddset(&action.sa_mask, signal);
  for (int signal : kSignals) {
    struct sigaction before {};
    if (::sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    ::sigaction(signal, &action, nullptr);
  }
}

}  // namespace tw::cli
