// Message texts made from a printf-style format and arguments, into a
// std::string of whatever length the arguments need: a long block or stream
// name appears whole in the message.
//
// The format is always a literal (the compiler checks it against the
// arguments); names and slot values go in only as arguments.
//
//   std::string text = tw::format_text("Please check results for block %s.", block.c_str());
#pragma once

#include <string>

namespace tw {

std::string format_text(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace tw
