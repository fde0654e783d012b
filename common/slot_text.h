// Texts read from slots, as the stream steps use them: the entries of a slot
// that names streams (a list, a single text or a single number), and label
// and name comparisons without regard to letter case.
//
// Reads nothing of its own: callers hand in the slot they read. A slot of
// another kind, or an empty one, gives no entries.
//
//   CvkSlot exits;
//   if (block.GetValueWithInheritance("Exit Stream", exits)) {
//     for (const std::string& name : slot_entries(exits)) { ... }
//   }
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/values.h"

namespace tw {

// A list gives its entries; a text one entry; a number one entry, the host's
// number text with trailing blanks removed, followed by its units text when
// `with_units` is set and the slot carries units.
std::vector<std::string> slot_entries(const CvkSlot& slot, bool with_units = false);

// The text without trailing blanks.
std::string trim_trailing_blanks(std::string_view text);

// A number truncated to a whole number, printed in base 10 ("12.7" -> "12",
// "-0.5" -> "0"); "0" for a number that is not finite.
std::string integer_text(double value);

bool equals_ignoring_case(std::string_view a, std::string_view b);
// The text with its ASCII letters in upper case: two texts are equal ignoring
// case exactly when their folded texts are equal, so an index of texts
// compared so is keyed by them.
std::string folded_text(std::string_view text);
// True when `text`'s first characters equal `prefix`, ignoring letter case.
bool starts_with_ignoring_case(std::string_view text, std::string_view prefix);

}  // namespace tw
