// Fuzzes the report loader: any bytes either load, with finite numbers and an
// output that loads and rewrites to the same bytes and is what the reference
// writer makes, or are refused with a one-line error naming the place.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_oracles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto session = tw::fuzz::load_or_check_error(text);
  if (!session) return 0;
  tw::fuzz::check_finite_numbers(*session);
  tw::fuzz::check_rewrites_stably(*session);
  tw::fuzz::check_writes_as_reference(*session);
  return 0;
}
