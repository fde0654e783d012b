// The name a mistyped word most likely meant, for "did you mean" hints: the
// candidate at the fewest edits (a letter added, removed, replaced, or two
// neighbours swapped), when it is near enough to be a typing slip.
//
//   nearest_name("rnu", {"run", "show"})   // "run"
//   nearest_name("xyzzy", {"run", "show"}) // "" (nothing near)
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tw::cli {

// Edits between the two words, a swap of neighbours counting as one.
std::size_t edit_distance(std::string_view a, std::string_view b);

// The nearest candidate at most two edits away (and fewer than the word's
// length, so that a short word does not match anything); the first of equals.
// Empty when none is.
std::string nearest_name(std::string_view word, const std::vector<std::string>& candidates);

}  // namespace tw::cli
