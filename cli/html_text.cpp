/*
 * Makes the escaped copy in a single pass over the bytes, so a replacement such as "&amp;" is not
 * escaped again.
 */
#include "cli/html_text.h"

namespace tw::cli {

std::string html_escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default:
        // Bytes from 0x80 up pass unchanged, which keeps UTF-8 sequences whole.
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n') || c == '\x7f') {
          out += "\xEF\xBF\xBD";
        } else {
          out += c;
        }
    }
  }
  return out;
}

}  // namespace tw::cli
