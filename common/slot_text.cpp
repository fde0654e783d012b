/*
 * Turns slots into lists of texts and compares texts with only ASCII letters folded, independent
 * of locale. The functions keep no state; the prefix test rests on the equality test, which must
 * fold exactly as folded_text does.
 */
#include "common/slot_text.h"

#include <cmath>
#include <cstdio>

#include "host/services.h"

namespace tw {

std::vector<std::string> slot_entries(const CvkSlot& slot, bool with_units) {
  switch (slot.GetKind()) {
    case CvkSlot::Kind::kList:
      return slot.GetList();
    case CvkSlot::Kind::kText:
      return {slot.GetText()};
    case CvkSlot::Kind::kNumber: {
      std::vector<std::string> entries{trim_trailing_blanks(compiler_float_to_string(slot.GetNumber()))};
      // The units become a second entry of their own, not part of the number's text.
      if (with_units && slot.HasUnits()) entries.push_back(slot.Units());
      return entries;
    }
    case CvkSlot::Kind::kEmpty:
      break;
  }
  return {};
}

std::string trim_trailing_blanks(std::string_view text) {
  // Blanks at the front stay: " 12 \r\n" becomes " 12". A text of blanks alone finds no position
  // and gives an empty text.
  std::size_t end = text.find_last_not_of(" \t\r\n");
  return std::string(end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1));
}

std::string integer_text(double value) {
  const double whole = std::trunc(value) + 0.0;  // + 0.0 turns -0 into 0
  // trunc passes infinity and NaN on, so one test after it catches both before they are printed as
  // words.
  if (!std::isfinite(whole)) return "0";
  char text[400];  // the longest finite double in "%.0f" has 309 digits
  std::snprintf(text, sizeof text, "%.0f", whole);
  return text;
}

bool equals_ignoring_case(std::string_view a, std::string_view b) {
  // The host's comparison with letter case ignored, without a copy of either
  // text: equal sizes, then byte by byte with ASCII letters folded.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]);
    unsigned char y = static_cast<unsigned char>(b[i]);
    if (x == y) continue;
    if (x >= 'a' && x <= 'z') x = static_cast<unsigned char>(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = static_cast<unsigned char>(y - 'a' + 'A');
    if (x != y) return false;
  }
  return true;
}

// Keys built here match equals_ignoring_case only while both fold the same letters, so change them
// together.
std::string folded_text(std::string_view text) {
  std::string folded(text);
  for (char& c : folded) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return folded;
}

// An empty prefix matches every text.
bool starts_with_ignoring_case(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && equals_ignoring_case(text.substr(0, prefix.size()), prefix);
}

}  // namespace tw
