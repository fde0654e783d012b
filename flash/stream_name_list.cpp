/*
 * Switches on the kind of the slot to build its list of texts; a kind without a return of its own
 * gives an empty list.
 */
#include "flash/stream_name_list.h"

#include "host/services.h"

namespace tw {

std::vector<std::string> stream_name_list(const CvkSlot& value) {
  switch (value.GetKind()) {
    case CvkSlot::Kind::kList:
      return value.GetList();
    case CvkSlot::Kind::kText:
      return {value.GetText()};
    case CvkSlot::Kind::kNumber: {
      std::string number = compiler_float_to_string(value.GetNumber());
      // The erase starts one past the last character that is not blank. If all are blank, npos + 1
      // wraps to 0 and the text becomes empty.
      number.erase(number.find_last_not_of(" \t") + 1);
      std::vector<std::string> items{number};
      if (value.HasUnits()) items.push_back(value.Units());
      return items;
    }
    case CvkSlot::Kind::kEmpty:
      break;
  }
  return {};
}

}  // namespace tw
