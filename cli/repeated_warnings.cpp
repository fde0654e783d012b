#include "cli/repeated_warnings.h"

#include <string_view>

#include "cli/run_summary.h"

namespace tw::cli {
namespace {

constexpr std::string_view kBlockWord = "BLOCK";

// The warning with each occurrence of the block's name as BLOCK.
std::string without_block_name(const std::string& block, const std::string& warning) {
  if (block.empty()) return warning;
  std::string key;
  std::size_t from = 0;
  for (std::size_t at = warning.find(block); at != std::string::npos; at = warning.find(block, from)) {
    key.append(warning, from, at - from);
    key += kBlockWord;
    from = at + block.size();
  }
  key.append(warning, from, std::string::npos);
  return key;
}

}  // namespace

bool RepeatedWarnings::admit(const std::string& block, const std::string& warning) {
  const std::string key = without_block_name(block, warning);
  auto [it, added] = seen_.try_emplace(key);
  if (added) order_.push_back(key);
  Seen& seen = it->second;
  // A block that gives one warning twice prints it twice, as it was given.
  if (seen.blocks > 0 && seen.last_block == block) return seen.blocks <= kShownBlocks;
  ++seen.blocks;
  seen.last_block = block;
  return seen.blocks <= kShownBlocks;
}

std::vector<std::string> RepeatedWarnings::closing_lines() const {
  std::vector<std::string> lines;
  for (const std::string& key : order_) {
    const Seen& seen = seen_.at(key);
    if (seen.blocks <= kShownBlocks) continue;
    lines.push_back("warning given on " + counted(seen.blocks - kShownBlocks, "more block", "more blocks") +
                    " (each in its run entry): " + key);
  }
  return lines;
}

}  // namespace tw::cli
