// The one error type of the command line: a message for standard error and
// the exit code it ends the program with (1 a finding: a strict run with
// warnings, reports that differ, a stage value not found; 2 bad usage or bad
// report; 3 the output could not be written).
#pragma once

#include <stdexcept>
#include <string>

namespace tw::cli {

inline constexpr int kExitDone = 0;
inline constexpr int kExitFindings = 1;
inline constexpr int kExitBadInput = 2;
inline constexpr int kExitOutputFailed = 3;

class CliError : public std::runtime_error {
 public:
  CliError(int exit_code, const std::string& message)
      : std::runtime_error(message), exit_code_(exit_code) {}
  int exit_code() const { return exit_code_; }

 private:
  int exit_code_;
};

}  // namespace tw::cli
