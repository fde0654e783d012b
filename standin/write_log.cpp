/*
 * Finds which slots a run really changed by keeping each slot's value from just before its first
 * write and comparing it with the live slot when the log is taken. `begin` empties and opens the
 * log, the `note_` calls fill it, and `take` compares and empties it again. `position_` maps an
 * object to its index in `written_`, whose order becomes the order of the result. Objects not
 * marked removed are read through their stored pointers in `take`, so they must still be alive
 * then.
 */
#include "standin/write_log.h"

#include <bit>
#include <utility>

#include "standin/object_data.h"

namespace tw::standin {

namespace {

// Each item runs from the previous end to its own: text "ABC" with ends 2, 2, 3 holds "AB", "" and
// "C". The counts are compared first, so `i` is valid in both lists.
bool same_items(const PackedList& before, const std::vector<std::string>& now) {
  if (before.ends.size() != now.size()) return false;
  std::size_t begin = 0;
  for (std::size_t i = 0; i < now.size(); ++i) {
    const std::string_view item(before.text.data() + begin, before.ends[i] - begin);
    if (item != now[i]) return false;
    begin = before.ends[i];
  }
  return true;
}

// A slot name's folded number as a hash for the index of a block's writes.
std::uint64_t folded_hash(std::uint32_t folded) {
  // Widening before adding 1 keeps the largest 32-bit number from wrapping to 0; the shift mixes
  // high bits into the low ones.
  std::uint64_t h = (static_cast<std::uint64_t>(folded) + 1) * 0x9FB21C651E98DF25ULL;
  return h ^ (h >> 29);
}

// The same value: kind, text, units and items alike, a number to the bit
// (0 and -0 are written differently).
bool same_value(bool existed, const SlotValue& before, const PackedList* before_list,
                const Slot* now) {
  if (!existed || now == nullptr) return !existed && now == nullptr;
  const SlotValue& value = now->value;
  // This comes before the kind check because a packed list leaves `before` at its default value.
  if (before_list != nullptr) return value.IsList() && same_items(*before_list, value.GetList());
  if (before.GetKind() != value.GetKind()) return false;
  switch (before.GetKind()) {
    case CvkSlot::Kind::kEmpty:
      return true;
    case CvkSlot::Kind::kText:
      return before.text() == value.text();
    case CvkSlot::Kind::kNumber:
      return std::bit_cast<std::uint64_t>(before.GetNumber()) ==
                 std::bit_cast<std::uint64_t>(value.GetNumber()) &&
             before.units() == value.units();
    case CvkSlot::Kind::kList:
      break;
  }
  return false;
}

}  // namespace

void WriteLog::begin() {
  active_ = true;
  created_.clear();
  position_.clear();
  written_.clear();
}

void WriteLog::note_created(const CvkObjectData* object) {
  if (active_) created_.insert(object);
}

void WriteLog::note_removed(const CvkObjectData* object) {
  if (!active_) return;
  auto it = position_.find(object);
  if (it != position_.end()) written_[it->second].removed = true;
}

void WriteLog::note_write(const CvkObjectData& object, const Slot& slot, bool added) {
  if (!active_ || created_.count(&object) != 0) return;
  auto [it, first] = position_.try_emplace(&object, written_.size());
  if (first) written_.push_back(Written{&object, object.name, false, {}, {}, {}});
  Written& written = written_[it->second];
  const std::uint32_t folded = slot.name().folded();
  const std::uint64_t hash = folded_hash(folded);
  const auto same_name = [&](std::uint32_t at) { return written.slots[at].slot->folded == folded; };
  // A slot already logged keeps its first value: 5, then 7, then 5 again compares 5 with 5 and is
  // not reported.
  if (written.folded.find(hash, same_name) != PositionIndex::kNone) return;
  written.folded.insert(hash, static_cast<std::uint32_t>(written.slots.size()));
  Before& before = written.slots.emplace_back(Before{&slot.name().entry(), !added, {}, kNoList});
  if (added) return;
  if (!slot.value.IsList()) {
    before.value = slot.value;
    return;
  }
  // An index is kept because `lists` may move its elements as it grows.
  before.list = static_cast<std::uint32_t>(written.lists.size());
  PackedList& list = written.lists.emplace_back();
  const std::vector<std::string>& items = slot.value.GetList();
  std::size_t size = 0;
  for (const std::string& item : items) size += item.size();
  list.text.reserve(size);
  list.ends.reserve(items.size());
  for (const std::string& item : items) {
    list.text += item;
    list.ends.push_back(static_cast<std::uint32_t>(list.text.size()));
  }
}

std::vector<ChangedObject> WriteLog::take() {
  std::vector<ChangedObject> changed;
  for (Written& written : written_) {
    ChangedObject object{std::move(written.name), {}};
    for (Before& before : written.slots) {
      // A removed object's data may be gone with its last handle.
      const Slot* now = written.removed ? nullptr : written.object->slots.find(before.slot->text);
      const PackedList* list = before.list == kNoList ? nullptr : &written.lists[before.list];
      if (!same_value(before.existed, before.value, list, now)) object.slots.push_back(before.slot->text);
    }
    if (!object.slots.empty()) changed.push_back(std::move(object));
  }
  // The names were moved out above, so the entries must not be used again.
  created_.clear();
  position_.clear();
  written_.clear();
  return changed;
}

}  // namespace tw::standin
