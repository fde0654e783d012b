// Fuzzes the report loader: any bytes either load, with finite numbers and an
// output that loads, rewrites to the same bytes and is what the reference
// writer makes, or are refused with a one-line error naming the place; and
// the fast reader agrees with the reference reader on them and on the output
// (a report it must take).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_oracles.h"
#include "standin/report_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  tw::fuzz::check_readers_agree(text);
  auto session = tw::fuzz::load_or_check_error(text);
  if (!session) return 0;
  tw::fuzz::check_readers_agree(tw::standin::write_report_text(*session), true);
  tw::fuzz::check_finite_numbers(*session);
  tw::fuzz::check_rewrites_stably(*session);
  tw::fuzz::check_writes_as_reference(*session);
  return 0;
}
