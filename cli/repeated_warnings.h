// Keeps a warning that many blocks of one run give from filling the terminal:
// a run over 400 columns without stage units would say the same thing 400
// times. A warning is printed for the first three blocks that give it; for
// the others it is only counted, and one line at the end of the run says on
// how many more blocks it was given. The run entries keep every warning.
//
// Two blocks give the same warning when the texts are equal once each
// block's own name in it and the numbers are set aside ("... of T-1 is
// missing" and "... of T-2 is missing"; "off by 2.50 %" and "off by
// 108.56 %"). The closing line shows the name as BLOCK and numbers as #.
//
//   RepeatedWarnings repeated;
//   if (repeated.admit("T-4", text)) print(text);
//   for (const std::string& line : repeated.closing_lines()) print(line);
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

namespace tw::cli {

class RepeatedWarnings {
 public:
  // Blocks whose warning is printed before the rest are only counted.
  static constexpr std::size_t kShownBlocks = 3;

  // True when `block`'s `warning` is to be printed.
  bool admit(const std::string& block, const std::string& warning);
  // For each warning held back, in the order first given: "warning given on
  // 397 more blocks (each in its run entry): ... of BLOCK is missing ...".
  std::vector<std::string> closing_lines() const;

 private:
  struct Seen {
    std::size_t blocks = 0;  // blocks that gave it
    std::string last_block;  // the block that gave it last, counted once
  };
  std::unordered_map<std::string, Seen> seen_;
  std::vector<std::string> order_;  // the keys of seen_, as first given
};

}  // namespace tw::cli
