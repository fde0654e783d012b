// Slot values as the command line prints them: numbers in their shortest
// text that reads back to the same double, units after the number, texts and
// list items in double quotes (a quote, a backslash and every control
// character escaped, see cli/shown_text.h, so that one value stays on one
// line and never acts on the terminal).
//
//   value_text(CvkSlot::Number(-12760000, "BTU/H"))   // "-12760000 BTU/H"
//   value_text(CvkSlot::List({"S1", "S2"}))          // "[\"S1\", \"S2\"]"
#pragma once

#include <string>
#include <string_view>

#include "host/values.h"

namespace tw::cli {

std::string number_text(double value);
std::string in_quotes(std::string_view text);
// The value as one line; "(empty)" for an empty slot.
std::string value_text(const CvkSlot& value);

}  // namespace tw::cli
