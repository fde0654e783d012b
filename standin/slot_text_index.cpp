/*
 * Maps each slot's case-folded text to the positions holding it, once per object on the first
 * look-up, then turns matching positions back into slot names.
 */
#include "standin/slot_text_index.h"

#include <memory>

#include "standin/object_data.h"

namespace tw::standin {

SlotTextIndex::SlotTextIndex(const CvkObjectData& object) {
  const std::span<const Slot> slots = object.slots.slots();
  std::string text;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    text.clear();
    // A skipped slot still advances i, so stored positions index slots() directly.
    if (!value_text(slots[i].value, text) || text.empty()) continue;
    positions_[fold_case(text)].push_back(static_cast<std::uint32_t>(i));
  }
}

const std::vector<std::uint32_t>* SlotTextIndex::find(const std::string& folded) const {
  const auto found = positions_.find(folded);
  return found == positions_.end() ? nullptr : &found->second;
}

// The list is cleared first, so an empty text or a miss leaves no names from an earlier call.
void slots_with_text(const CvkObjectData& object, std::string_view text, CStrList& names) {
  names.RemoveAll();
  if (text.empty()) return;
  if (!object.text_index) object.text_index = std::make_shared<const SlotTextIndex>(object);
  const std::vector<std::uint32_t>* positions = object.text_index->find(fold_case(text));
  if (positions == nullptr) return;
  const std::span<const Slot> slots = object.slots.slots();
  for (const std::uint32_t position : *positions) names.Add(slots[position].name());
}

}  // namespace tw::standin
