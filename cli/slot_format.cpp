/*
 * Turns slot values into text for one line: value_text picks the form by the value's kind and
 * leaves the details to number_text and in_quotes.
 */
#include "cli/slot_format.h"

#include <charconv>

namespace tw::cli {

std::string number_text(double value) {
  char text[64];
  auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  // to_chars adds no terminating null, so the string is cut at `end`.
  return ec == std::errc() ? std::string(text, end) : std::string("?");
}

std::string in_quotes(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '\n') {
      out += "\\n";
    } else if (c == '"' || c == '\\') {
      // The backslash goes in front of the character itself: a"b becomes "a\"b".
      out += '\\';
      out += c;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string value_text(const CvkSlot& value) {
  switch (value.GetKind()) {
    case CvkSlot::Kind::kEmpty:
      return "(empty)";
    case CvkSlot::Kind::kText:
      return in_quotes(value.GetText());
    case CvkSlot::Kind::kNumber:
      return value.HasUnits() ? number_text(value.GetNumber()) + " " + value.Units()
                              : number_text(value.GetNumber());
    case CvkSlot::Kind::kList: {
      std::string text = "[";
      for (const std::string& item : value.GetList()) {
        // Anything longer than the opening bracket means an item came before.
        if (text.size() > 1) text += ", ";
        text += in_quotes(item);
      }
      return text + "]";
    }
  }
  return {};
}

}  // namespace tw::cli
