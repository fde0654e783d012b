/*
 * Turns the parsed options into block requests in one pass, holding a --block name until the very
 * next option supplies its kind; the first mistake throws, so no partial list is returned.
 */
#include "cli/block_selection.h"

#include <charconv>

#include "cli/cli_error.h"

namespace tw::cli {
namespace {

// "tower", "flash" or an integer, as a report's "blocks" list gives it.
int parse_kind(const std::string& text) {
  if (text == "tower") return 0;
  if (text == "flash") return 1;
  int kind = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, kind);
  // Parsing stops at the first unusable character, so "3x" leaves ptr short of end and is refused;
  // "-1" passes, "+1" does not.
  if (ec != std::errc() || ptr != end || text.empty()) {
    throw CliError(kExitBadInput, "--kind is \"tower\", \"flash\" or an integer, not '" + text + "'");
  }
  return kind;
}

}  // namespace

std::vector<BlockRequest> select_blocks(const std::vector<OptionValue>& options) {
  std::vector<BlockRequest> blocks;
  // Points into options; null means no --block is waiting.
  const std::string* pending_block = nullptr;
  for (const OptionValue& o : options) {
    if (o.option == "kind") {
      if (pending_block == nullptr) {
        throw CliError(kExitBadInput, "--kind " + o.value + " has no --block before it");
      }
      blocks.push_back({*pending_block, parse_kind(o.value)});
      pending_block = nullptr;
      continue;
    }
    if (pending_block != nullptr) {
      throw CliError(kExitBadInput, "--block " + *pending_block + " needs a --kind after it");
    }
    if (o.option == "tower") {
      blocks.push_back({o.value, 0});
    } else if (o.option == "flash") {
      blocks.push_back({o.value, 1});
    } else if (o.option == "block") {
      pending_block = &o.value;
    }
  }
  // The loop notices an unpaired --block only at the next option, so one that comes last is caught
  // here.
  if (pending_block != nullptr) {
    throw CliError(kExitBadInput, "--block " + *pending_block + " needs a --kind after it");
  }
  return blocks;
}

}  // namespace tw::cli
