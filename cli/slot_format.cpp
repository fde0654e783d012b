/*
 * Formats slot values as text for one output line, choosing the form by the value's kind; quoting
 * and escaping are left to shown_text.
 */
#include "cli/slot_format.h"

#include <charconv>

#include "cli/shown_text.h"

namespace tw::cli {

std::string number_text(double value) {
  char text[64];
  // to_chars ignores the locale and writes no terminating NUL, so the string is built from the two
  // ends.
  auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  return ec == std::errc() ? std::string(text, end) : std::string("?");
}

std::string in_quotes(std::string_view text) { return shown_in_quotes(text); }

std::string value_text(const CvkSlot& value) {
  switch (value.GetKind()) {
    case CvkSlot::Kind::kEmpty:
      return "(empty)";
    case CvkSlot::Kind::kText:
      return in_quotes(value.GetText());
    case CvkSlot::Kind::kNumber:
      return value.HasUnits() ? number_text(value.GetNumber()) + " " + shown(value.Units())
                              : number_text(value.GetNumber());
    case CvkSlot::Kind::kList: {
      std::string text = "[";
      for (const std::string& item : value.GetList()) {
        // Size 1 means only the bracket is there; even an empty item adds its two quotes, so the
        // comma test still works.
        if (text.size() > 1) text += ", ";
        text += in_quotes(item);
      }
      return text + "]";
    }
  }
  return {};
}

}  // namespace tw::cli
