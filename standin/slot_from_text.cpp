// A slot value built from a text: the store's rule for texts that may stand
// for a list or a number.
#include <string>
#include <vector>

#include "host/services.h"
#include "host/values.h"

CvkSlot slot_from_text(std::string_view text) {
  if (text.empty()) return CvkSlot();
  if (text.find('\n') != std::string_view::npos) {
    std::vector<std::string> items;
    for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
      items.emplace_back(text.substr(0, end));
      text.remove_prefix(end + 1);
    }
    items.emplace_back(text);
    return CvkSlot::List(std::move(items));
  }
  double number = 0.0;
  if (convert_todouble(text, number) == 0) return CvkSlot::Number(number);
  return CvkSlot::Text(std::string(text));
}
