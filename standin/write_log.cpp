#include "standin/write_log.h"

#include <bit>
#include <utility>

#include "standin/object_data.h"

namespace tw::standin {

namespace {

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

// The same value: kind, text, units and items alike, a number to the bit
// (0 and -0 are written differently).
bool same_value(const std::optional<CvkSlot>& before, const PackedList& before_list,
                const Slot* now) {
  if (!before || now == nullptr) return !before && now == nullptr;
  const SlotValue& value = now->value;
  if (before->GetKind() != value.GetKind()) return false;
  switch (before->GetKind()) {
    case CvkSlot::Kind::kEmpty:
      return true;
    case CvkSlot::Kind::kText:
      return before->GetText() == value.text();
    case CvkSlot::Kind::kNumber:
      return std::bit_cast<std::uint64_t>(before->GetNumber()) ==
                 std::bit_cast<std::uint64_t>(value.GetNumber()) &&
             before->Units() == value.units();
    case CvkSlot::Kind::kList:
      return same_items(before_list, value.GetList());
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
  if (first) written_.push_back(Written{&object, object.name, false, {}, {}});
  Written& written = written_[it->second];
  if (!written.folded.insert(slot.name().folded()).second) return;
  Before& before = written.slots.emplace_back(Before{slot.name(), std::nullopt, {}});
  if (added) return;
  if (!slot.value.IsList()) {
    before.value = CvkSlot(slot.value);
    return;
  }
  before.value = CvkSlot::List({});
  const std::vector<std::string>& items = slot.value.GetList();
  std::size_t size = 0;
  for (const std::string& item : items) size += item.size();
  before.list.text.reserve(size);
  before.list.ends.reserve(items.size());
  for (const std::string& item : items) {
    before.list.text += item;
    before.list.ends.push_back(static_cast<std::uint32_t>(before.list.text.size()));
  }
}

std::vector<ChangedObject> WriteLog::take() {
  std::vector<ChangedObject> changed;
  for (Written& written : written_) {
    ChangedObject object{std::move(written.name), {}};
    for (Before& before : written.slots) {
      // A removed object's data may be gone with its last handle.
      const Slot* now = written.removed ? nullptr : written.object->slots.find(before.slot);
      if (!same_value(before.value, before.list, now)) object.slots.push_back(std::move(before.slot));
    }
    if (!object.slots.empty()) changed.push_back(std::move(object));
  }
  created_.clear();
  position_.clear();
  written_.clear();
  return changed;
}

}  // namespace tw::standin
