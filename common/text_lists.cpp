#include "common/text_lists.h"

#include <string>

#include "common/stage_numbers.h"
#include "common/call_context.h"
#include "host/services.h"

namespace tw {

namespace {

// How many items of a list text_list_item_equals looks at.
constexpr int kMaxComparedItems = 500;

// Calls `each(item)` for the items of a packed list in order, as
// list_pop_first takes them off (a line break ends an item; one at the very
// end starts none), until it returns false. Reads the list in place: taking
// items off a copy would cost the rest of the list per item.
template <typename Each>
void for_each_item(std::string_view text_list, Each&& each) {
  std::size_t start = 0;
  while (start < text_list.size()) {
    std::size_t end = text_list.find('\n', start);
    if (end == std::string_view::npos) end = text_list.size();
    if (!each(text_list.substr(start, end - start))) return;
    start = end + 1;
  }
}

}  // namespace

TextListItems::TextListItems(std::string_view text_list) {
  for_each_item(text_list, [&](std::string_view item) {
    items_.push_back(item);
    return true;
  });
}

void TextListItems::item(std::size_t index, std::string& out) const {
  if (index < items_.size()) out = std::string(items_[index]);
}

int TextListItems::item_equals(std::size_t index, std::string_view value) const {
  double wanted = 0.0;
  if (convert_todouble(value, wanted) != 0) return 0;
  // An item past the end of the list (or past the items read) counts as 0.
  std::string_view item;
  if (index < static_cast<std::size_t>(kMaxComparedItems) && index < items_.size()) {
    item = items_[index];
  }
  return stage_number(item) == wanted ? 1 : 0;
}

void text_list_item(int index, std::string_view text_list, std::string& out) {
  if (index < 0) return;
  int position = 0;
  for_each_item(text_list, [&](std::string_view item) {
    if (position++ < index) return true;
    out = std::string(item);
    return false;
  });
}

int text_list_item_equals(int index, std::string_view text_list, std::string_view value) {
  // A negative index is past every end.
  const std::size_t position = index < 0 ? static_cast<std::size_t>(-1) : static_cast<std::size_t>(index);
  return TextListItems(text_list).item_equals(position, value);
}

void text_list_max_stage(std::string_view text_list, std::string& out) {
  double largest = 0.0;
  for_each_item(text_list, [&](std::string_view item) {
    double number = stage_number(item);
    if (number > largest) largest = number;
    return true;
  });
  out = stage_label(truncate_stage_number(largest));
}

int object_slot_text(std::string_view object, std::string_view slot, std::string& out) {
  CvkGenericObject source = open_by_name(object);
  if (!source.IsValid()) return 0;
  std::string text;
  if (!source.GetValue(slot, text)) text.clear();
  out = text;
  return 1;
}

}  // namespace tw
