// An index of one object's slots by their value read as text, with letter
// case folded: the host's answer to "which slots of this table hold this
// text", asked again and again of a multi-section block's inlet and outlet
// tables, one call per section, without a scan of the table each time.
//
// The object keeps its index (`CvkObjectData::text_index`) from the first
// look-up on; every change to the object's slots (a write, a slot added or
// removed) drops it, and the next look-up builds it afresh. So an index is
// never stale, and a table written between look-ups costs one scan per
// look-up, as it would without the index.
//
//   CStrList names;
//   slots_with_text(table_data, "STRIP7", names);   // every row of "STRIP7"
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/values.h"

struct CvkObjectData;

namespace tw::standin {

class SlotTextIndex {
 public:
  explicit SlotTextIndex(const CvkObjectData& object);
  // Positions of the slots whose value text is `folded` (already folded),
  // in slot order; none when there is no such slot.
  const std::vector<std::uint32_t>* find(const std::string& folded) const;

 private:
  std::unordered_map<std::string, std::vector<std::uint32_t>> positions_;
};

// The names of the object's slots whose value, read as text, equals `text`
// ignoring letter case, in slot order. An empty text finds nothing.
void slots_with_text(const CvkObjectData& object, std::string_view text, CStrList& names);

}  // namespace tw::standin
