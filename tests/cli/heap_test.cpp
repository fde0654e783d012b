#include "cli/heap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tw::cli {
namespace {

// The heap hints change only how memory is mapped: after them, blocks of
// every size are still served and keep what was written into them.
TEST(Heap, APreparedHeapServesEveryAllocation) {
  prepare_heap_for_report(std::uintmax_t{64} << 20);
  prepare_heap_for_report(std::uintmax_t{64} << 20);  // once per program: no effect
  auto text = [](int i) {
    return std::string(static_cast<std::size_t>(20 + i % 50), static_cast<char>('a' + i % 26));
  };
  std::vector<std::string> texts;
  for (int i = 0; i < 200000; ++i) texts.push_back(text(i));
  // 24 MiB: more than the heap gives out of its own stretch.
  std::vector<double> large(std::size_t{3} << 20, 1.5);
  for (int i = 0; i < 200000; i += 997) EXPECT_EQ(texts[static_cast<std::size_t>(i)], text(i));
  EXPECT_EQ(large.back(), 1.5);
}

}  // namespace
}  // namespace tw::cli
