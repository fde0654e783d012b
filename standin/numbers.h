// Numbers of the report file. The host's text of a number written into a
// buffer of the caller's: the same text `compiler_float_to_string` returns
// (the shortest that reads back to the same double, "0" for zero of either
// sign and for a number that is not finite), without making a string, for
// the report writer's many numbers. And a JSON number's text as the readers
// find it, read as a double exactly or refused.
//
//   char buffer[kNumberTextMax];
//   std::string_view text(buffer, write_number_text(7.6, buffer) - buffer);  // "7.6"
//   double value = 0.0;
//   if (!json_number("1e400", value)) { ... }  // beyond the largest double
#pragma once

#include <cstddef>
#include <string_view>

namespace tw::standin {

// Room enough for any number's text ("-2.2250738585072014e-308" is 24).
inline constexpr std::size_t kNumberTextMax = 32;

// Writes the text of `value` at `out` (room for kNumberTextMax characters);
// returns the end of the text.
char* write_number_text(double value, char* out);

// A JSON number's text (its syntax already checked by the reader) as a
// double, correctly rounded. False when it lies beyond the largest double;
// a number too small for a double reads as 0 (of its sign) or a subnormal.
bool json_number(std::string_view text, double& value);

}  // namespace tw::standin
