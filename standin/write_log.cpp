/*
 * Records slot writes per object while a block runs: written_ maps an object's address to its
 * entry in changed_, which keeps the order of first writes, and take hands the result over and
 * empties everything.
 */
#include "standin/write_log.h"

#include <utility>

#include "standin/object_data.h"

namespace tw::standin {

void WriteLog::begin() {
  active_ = true;
  created_.clear();
  written_.clear();
  changed_.clear();
}

void WriteLog::note_created(const CvkObjectData* object) {
  if (active_) created_.insert(object);
}

void WriteLog::note_write(const CvkObjectData& object, std::string_view slot) {
  if (!active_ || created_.count(&object) != 0) return;
  auto [it, first] = written_.try_emplace(&object);
  if (first) {
    // An index stays valid when changed_ reallocates; a pointer would not.
    it->second.position = changed_.size();
    changed_.push_back(ChangedObject{object.name, {}});
  }
  if (it->second.folded.insert(fold_case(slot)).second) {
    changed_[it->second.position].slots.emplace_back(slot);
  }
}

std::vector<ChangedObject> WriteLog::take() {
  std::vector<ChangedObject> changed = std::move(changed_);
  changed_.clear();
  written_.clear();
  created_.clear();
  return changed;
}

}  // namespace tw::standin
