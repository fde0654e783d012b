// The stream names a flash block lists in one slot ("Inlet stream",
// "Exit Stream"), as a list of texts: a list gives its items in order, a text
// one item, a number its host number text (trailing blanks removed) and, when
// it has units, the unit text as a second item. An empty slot gives no items.
//
//   CvkSlot exits;
//   if (block.GetValueWithInheritance("Exit Stream", exits)) {
//     for (const std::string& name : stream_name_list(exits)) { ... }
//   }
#pragma once

#include <string>
#include <vector>

#include "host/values.h"

namespace tw {

std::vector<std::string> stream_name_list(const CvkSlot& value);

}  // namespace tw
