#include "standin/write_log.h"

#include <bit>
#include <utility>

#include "standin/object_data.h"

namespace tw::standin {

namespace {

// The same value: kind, text, units and items alike, a number to the bit
// (0 and -0 are written differently).
bool same_value(const std::optional<CvkSlot>& before, const Slot* now) {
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
      return before->GetList() == value.GetList();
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
  if (written.folded.insert(slot.name().folded()).second) {
    written.slots.push_back(Before{slot.name(), added ? std::nullopt : std::optional<CvkSlot>(slot.value)});
  }
}

std::vector<ChangedObject> WriteLog::take() {
  std::vector<ChangedObject> changed;
  for (Written& written : written_) {
    ChangedObject object{std::move(written.name), {}};
    for (Before& before : written.slots) {
      // A removed object's data may be gone with its last handle.
      const Slot* now = written.removed ? nullptr : written.object->slots.find(before.slot);
      if (!same_value(before.value, now)) object.slots.push_back(std::move(before.slot));
    }
    if (!object.slots.empty()) changed.push_back(std::move(object));
  }
  created_.clear();
  position_.clear();
  written_.clear();
  return changed;
}

}  // namespace tw::standin
