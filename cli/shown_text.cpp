/*
 * Copies text byte by byte, replacing control characters with visible escapes. Both public
 * functions share append_shown; a quote of '\0' stands for no quoting, and then backslashes are
 * left single.
 */
#include "cli/shown_text.h"

#include <cstdio>

namespace tw::cli {
namespace {

void append_shown(std::string& out, std::string_view text, char quote) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Unsigned, so that UTF-8 bytes from 0x80 up do not turn negative and pass the < 0x20 test.
    const auto c = static_cast<unsigned char>(text[i]);
    char escape[8];
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 0x20 || c == 0x7f) {
      std::snprintf(escape, sizeof escape, "\\x%02x", c);
      out += escape;
    } else if (c == 0xc2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
               static_cast<unsigned char>(text[i + 1]) <= 0x9f) {
      // A C1 control in UTF-8: some terminals act on it as on ESC [.
      std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(text[i + 1]));
      out += escape;
      ++i;
    } else {
      if (quote != '\0' && (c == static_cast<unsigned char>(quote) || c == '\\')) out += '\\';
      out += static_cast<char>(c);
    }
  }
}

}  // namespace

std::string shown(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  append_shown(out, text, '\0');
  return out;
}

std::string shown_in_quotes(std::string_view text, char quote) {
  std::string out(1, quote);
  append_shown(out, text, quote);
  return out + quote;
}

}  // namespace tw::cli
