// Stream and stage lists as the simulator fix-ups read them: a slot's
// entries by the rule of `first_slot_entry` (a list its entries, a text split
// at line breaks, a number its whole-number text), and whether a list names a
// stream, ignoring letter case. A missing slot gives no entries.
//
//   if (list_names(slot_list(main_column, "Exit stream"), inlet)) { ... }
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/object_store.h"

namespace tw {

std::vector<std::string> slot_list(const CvkValueObject& object, std::string_view slot);
bool list_names(const std::vector<std::string>& list, std::string_view name);

}  // namespace tw
