// Fuzzes reading across the readers' piece boundary: the first two bytes of
// an input (big-endian) choose where in the rest, the report, the first
// piece of a file ends; the report read from such a file must read as the
// report read from memory does (see check_read_across_pieces).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_oracles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::size_t choice = (std::size_t{data[0]} << 8) | data[1];
  std::string_view report(reinterpret_cast<const char*>(data) + 2, size - 2);
  tw::fuzz::check_read_across_pieces(report, choice % (report.size() + 1));
  return 0;
}
