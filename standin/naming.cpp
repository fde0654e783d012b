// The naming service: stream names for the ports of blocks and unit
// operations.
//
// Rule: the owner's display name, "-", the port label (either alone when the
// other is empty; "STREAM" when both are), cut to `max_length` bytes without
// splitting a UTF-8 character. The result is never empty; a `max_length`
// below 1 gives no name (result 0, `out` untouched). Uniqueness is the
// caller's business.
#include <string>

#include "host/services.h"

namespace {

// The first `max_length` bytes of `text`, backed off to a character boundary.
std::string cut_to(std::string_view text, std::size_t max_length) {
  if (text.size() <= max_length) return std::string(text);
  std::size_t end = max_length;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0U) == 0x80U) --end;
  return std::string(text.substr(0, end));
}

}  // namespace

int NameProcessStream(std::string_view owner_display_name, std::string_view port_label,
                      std::string& out, int max_length) {
  if (max_length < 1) return 0;
  std::string name;
  if (!owner_display_name.empty() && !port_label.empty()) {
    name = std::string(owner_display_name) + "-" + std::string(port_label);
  } else if (!owner_display_name.empty()) {
    name = std::string(owner_display_name);
  } else if (!port_label.empty()) {
    name = std::string(port_label);
  } else {
    name = "STREAM";
  }
  std::string cut = cut_to(name, static_cast<std::size_t>(max_length));
  if (cut.empty()) cut = cut_to("S", static_cast<std::size_t>(max_length));
  out = std::move(cut);
  return 1;
}
