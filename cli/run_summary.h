// The summary line `tw-init run` prints for each block it preprocessed, and
// what a block's run entry counts towards the closing totals and `--strict`.
//
//   T-101 (tower): 15 slots written on T-101; 4 streams created (...); no unit operations; no messages
//   V-3 (flash): not preprocessed: model "FLASH2" is not handled
//
// A block's mass balance (mass_balance.h), when given, ends the line of a
// block that was preprocessed; one that is off counts as a warning.
#pragma once

#include <string>
#include <vector>

#include "cli/mass_balance.h"
#include "standin/session.h"

namespace tw::cli {

// "tower", "flash" or "kind N".
std::string kind_name(int kind);

// One line: what the block wrote, created and said.
std::string summary_line(const standin::RunEntry& entry, const MassBalance* balance = nullptr);

// True when the block was skipped or showed a message or warning: what
// `--strict` turns into exit code 1.
bool has_findings(const standin::RunEntry& entry, const MassBalance* balance = nullptr);

// Totals over the blocks of a run, for the closing line.
struct RunTotals {
  std::size_t blocks = 0;
  std::size_t skipped = 0;
  std::size_t streams = 0;
  std::size_t messages = 0;
  std::size_t warnings = 0;

  void add(const standin::RunEntry& entry, const MassBalance* balance = nullptr);
  // "20 blocks (1 not preprocessed), 64 streams created, 2 messages, 3 warnings in 1.25 s"
  std::string line(double seconds) const;
  // The same without the time.
  std::string counts() const;
};

// "1 stream" / "2 streams".
std::string counted(std::size_t n, const char* one, const char* many);

}  // namespace tw::cli
