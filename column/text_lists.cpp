#include "column/text_lists.h"

// Placeholder: replaced when this step is built.
namespace tw {

void text_list_item(int, std::string_view, std::string&) {}
int text_list_item_equals(int, std::string_view, std::string_view) { return 0; }
void text_list_max_stage(std::string_view, std::string&) {}
int object_slot_text(std::string_view, std::string_view, std::string&) { return 0; }

}  // namespace tw
