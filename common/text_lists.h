// Text-list operations on stage lists. A text list is the host's packed text
// of several items joined by "\n", as a block's "Exit Stream Stage" reads.
//
// Numbers are taken from items with the host conversion; an item that does
// not convert counts as 0. None of these report anything.
//
//   std::string bottom;
//   text_list_max_stage("1\n5\n12\n", bottom);          // "12"
//   text_list_item_equals(1, "1\n5\n12", "5.0");         // 1
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

// The items of a packed list, split once, for a step that reads them by
// position in a loop: each read then costs the item, not the list before it.
// Views into the text, which must outlive them.
//
//   const TextListItems stages(stage_text);
//   for (std::size_t i = 0; i < names.size(); ++i) {
//     if (stages.item_equals(i, "1") == 1) { ... }
//   }
class TextListItems {
 public:
  explicit TextListItems(std::string_view text_list);
  // As text_list_item: `out` is left alone past the end.
  void item(std::size_t index, std::string& out) const;
  // As text_list_item_equals.
  int item_equals(std::size_t index, std::string_view value) const;

 private:
  std::vector<std::string_view> items_;
};

// Copies the item at the 0-based `index` into `out`; `out` is left alone when
// the list is shorter.
void text_list_item(int index, std::string_view text_list, std::string& out);
// 1 when the item at `index`, as a number, equals `value` as a number; 0 when
// it differs or `value` does not convert. At most 500 items are read; items
// not present count as 0.
int text_list_item_equals(int index, std::string_view text_list, std::string_view value);
// `out` = the largest item that converts to a number greater than 0,
// truncated and printed with "%d"; "0" when there is none.
void text_list_max_stage(std::string_view text_list, std::string& out);
// 0 when the object cannot be read (`out` untouched); otherwise 1 with `out` =
// the slot's value text, or the empty text when the object has no such slot.
int object_slot_text(std::string_view object, std::string_view slot, std::string& out);

}  // namespace tw
