// The progress line of `tw-init run` on a terminal: the phase (loading a
// report, running block 549 of 2000, writing the output) and the library's
// latest status line, redrawn in place at most ten times a second so that a
// long run does not spend its time on the terminal. Whatever else the program
// prints to the same terminal first clears the line (`clear`). A disabled
// progress (standard error is no terminal, or -v) prints nothing at all.
//
//   Progress progress(stderr, isatty(fileno(stderr)) != 0);
//   progress.phase("loading case.json");
//   progress.block(1, 20, "T-101");
//   progress.status(15, "Checking stage.");
//   progress.clear();                 // before printing a summary line
#pragma once

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

namespace tw::cli {

class Progress {
 public:
  using Clock = std::chrono::steady_clock;
  // Redraws come no closer together than this.
  static constexpr std::chrono::milliseconds kRedrawInterval{100};

  // `width`: the terminal's columns (the line is cut to fit, so that it
  // never wraps); 0 for no limit.
  Progress(std::FILE* out, bool enabled, std::size_t width = 0,
           std::function<Clock::time_point()> now = Clock::now);

  bool enabled() const { return enabled_; }
  // A phase outside the blocks: loading or writing a report.
  void phase(const std::string& text);
  // Block `index` (from 1) of `total` begins.
  void block(std::size_t index, std::size_t total, const std::string& name);
  // The library's latest status line of the current block.
  void status(int percent, const std::string& text);
  // Clears the line (when drawn) so that other output starts at column 0.
  void clear();
  // How often the line was drawn (for tests of the redraw rate).
  std::size_t draws() const { return draws_; }

 private:
  void draw();

  std::FILE* out_;
  bool enabled_;
  std::size_t width_;
  std::function<Clock::time_point()> now_;
  std::string head_;    // phase, or "block 3/20 T-103"
  std::string detail_;  // "[ 15%] Checking stage."
  bool shown_ = false;  // the line is on the terminal now
  bool ever_drawn_ = false;
  Clock::time_point last_draw_{};
  std::size_t draws_ = 0;
};

}  // namespace tw::cli
