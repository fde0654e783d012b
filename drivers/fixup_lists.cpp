/*
 * Reads slots as lists through first_slot_entry and searches such lists entry by entry.
 */
#include "drivers/fixup_lists.h"

#include "common/slot_text.h"
#include "streams/column_streams.h"

namespace tw {

std::vector<std::string> slot_list(const CvkValueObject& object, std::string_view slot) {
  std::string first;
  CStrList entries;
  first_slot_entry(object, slot, first, entries);
  return entries.Items();
}

// An empty name matches an empty entry; an empty list matches nothing.
bool list_names(const std::vector<std::string>& list, std::string_view name) {
  for (const std::string& entry : list) {
    if (equals_ignoring_case(entry, name)) return true;
  }
  return false;
}

}  // namespace tw
