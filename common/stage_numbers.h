// Stage numbers and stage labels: the numbers the column code takes from
// stage labels and profile values, and the labels it prints from numbers.
//
// Texts are converted with the host's number conversion; a text that is no
// finite number counts as 0. Numbers become labels by truncation toward zero,
// clamped so that a stage one above or below still fits an int, and printed
// with "%i". Nothing here touches the store.
//
//   int top = truncate_stage_number(stage_number("12."));   // 12
//   stage_label(top + 1);                                    // "13"
//   thermosiphon_label(11);                                  // "11 - Thermosiphon"
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tw {

// The text as a number; 0 when it is no (finite) number.
double stage_number(std::string_view text);

// The most stages a column of a report may have. A stage count beyond it
// belongs to no real column: such a block is left untouched.
inline constexpr double kStageCountLimit = 100000.0;

// `value` truncated toward zero, limited to [INT_MIN + 1, INT_MAX - 1] so that
// the neighbouring stages are representable; NaN gives 0.
int truncate_stage_number(double value);

// The whole number the text begins with, as C's decimal reading takes it:
// leading blanks, an optional sign and the digits up to the first other
// character ("27" -> 27, "21.5" -> 21, "12 A" -> 12); 0 when the text
// begins with no digit. Limited as truncate_stage_number limits.
int leading_stage_number(std::string_view text);

// `stage` printed with "%i".
std::string stage_label(int stage);

// The stage text as a stage key of simulator types 4 and 5, whose profiles
// carry a point after the stage number: "12" gives "12."; a text that holds
// a point already ("12.", "12.5") and the empty text stay as they are.
std::string point_stage_key(std::string_view stage);

// The longest label of a thermosiphon reboiler's stage.
inline constexpr std::size_t kThermosiphonLabelLimit = 128;
// `stage` printed with "%i - Thermosiphon", cut to kThermosiphonLabelLimit.
std::string thermosiphon_label(int stage);

// True when `a` and `b` are the same text without regard to letter case.
bool same_text_ignoring_case(std::string_view a, std::string_view b);

}  // namespace tw
