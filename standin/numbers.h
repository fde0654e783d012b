// The host's text of a number written into a buffer of the caller's: the
// same text `compiler_float_to_string` returns (the shortest that reads back
// to the same double, "0" for zero of either sign and for a number that is not
// finite), without making a string, for the report writer's many numbers.
//
//   char buffer[kNumberTextMax];
//   std::string_view text(buffer, write_number_text(7.6, buffer) - buffer);  // "7.6"
#pragma once

#include <cstddef>

namespace tw::standin {

// Room enough for any number's text ("-2.2250738585072014e-308" is 24).
inline constexpr std::size_t kNumberTextMax = 32;

// Writes the text of `value` at `out` (room for kNumberTextMax characters);
// returns the end of the text.
char* write_number_text(double value, char* out);

}  // namespace tw::standin
