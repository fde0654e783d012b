// The blocks that `tw-init run` preprocesses, in command-line order:
// `--tower NAME` (kind 0), `--flash NAME` (kind 1) and `--block NAME --kind N`
// pairs (N an integer, "tower" or "flash"), however they are interleaved.
#pragma once

#include <string>
#include <vector>

namespace tw::cli {

struct BlockRequest {
  std::string name;
  int kind = 0;
};

// One option occurrence as the parser saw it, in command-line order.
struct OptionValue {
  std::string option;  // "tower", "flash", "block" or "kind"
  std::string value;
};

// Pairs every --block with the --kind that follows it. Throws CliError (exit
// code 2) for a --block without --kind, a --kind without --block, or a kind
// that is neither "tower", "flash" nor an integer.
std::vector<BlockRequest> select_blocks(const std::vector<OptionValue>& options);

}  // namespace tw::cli
