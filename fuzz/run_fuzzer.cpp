// Fuzzes a whole run: load the report, preprocess every block it names
// through the library's entry point, write the output. The store keeps only
// finite numbers throughout, and the output loads and rewrites to the same
// bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tw_init/tw_init.h"
#include "fuzz/fuzz_oracles.h"
#include "standin/session.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto session = tw::fuzz::load_or_check_error(text);
  if (!session) return 0;
  tw::standin::CurrentSession use(*session);
  const auto blocks = session->settings().blocks;
  for (const tw::standin::BlockEntry& block : blocks) {
    session->run(block.name, block.kind, &tw_init_main_init);
  }
  tw::fuzz::check_finite_numbers(*session);
  tw::fuzz::check_rewrites_stably(*session);
  tw::fuzz::check_writes_as_reference(*session);
  return 0;
}
