#include "cli/repeated_warnings.h"

#include <string_view>

#include "cli/run_summary.h"

namespace tw::cli {
namespace {

constexpr std::string_view kBlockWord = "BLOCK";
constexpr char kNumberMark = '#';

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// `text` with each number (digits, a decimal point and digits, a minus sign
// that starts a word) as #.
std::string without_numbers(std::string_view text) {
  std::string key;
  key.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const bool minus = text[at] == '-' && at + 1 < text.size() && is_digit(text[at + 1]) &&
                       (at == 0 || text[at - 1] == ' ');
    if (minus) ++at;
    if (!is_digit(text[at])) {
      key += text[at++];
      continue;
    }
    while (at < text.size() && is_digit(text[at])) ++at;
    if (at + 1 < text.size() && text[at] == '.' && is_digit(text[at + 1])) {
      ++at;
      while (at < text.size() && is_digit(text[at])) ++at;
    }
    key += kNumberMark;
  }
  return key;
}

// The warning with each occurrence of the block's name as BLOCK and each
// number as #: the mass balance of every block is off by its own figures.
std::string warning_key(const std::string& block, const std::string& warning) {
  std::string key;
  std::size_t from = 0;
  if (!block.empty()) {
    for (std::size_t at = warning.find(block); at != std::string::npos; at = warning.find(block, from)) {
      key += without_numbers(std::string_view(warning).substr(from, at - from));
      key += kBlockWord;
      from = at + block.size();
    }
  }
  key += without_numbers(std::string_view(warning).substr(from));
  return key;
}

}  // namespace

bool RepeatedWarnings::admit(const std::string& block, const std::string& warning) {
  const std::string key = warning_key(block, warning);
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
