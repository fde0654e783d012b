// The log of slot writes during one preprocessed block: for each object that
// existed before the block ran, the slots the library wrote on it whose value
// after the block differs from their value before, each once, in the order
// first written. A write of the value the slot had, or a slot written and
// then given its old value back, is no change. Objects created during the
// block are left out (they are listed as created; their slots need no
// listing).
//
// The session opens the log when a run begins, tells it each object it
// creates or removes and each slot about to be written (one call in the
// store's write path), and takes the result into the run entry when the run
// ends: the slot values are compared then.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "host/values.h"
#include "standin/object_data.h"
#include "standin/text_index.h"

struct CvkObjectData;

namespace tw::standin {

class Slot;

// The slots a block changed on an object that existed before it.
struct ChangedObject {
  std::string object;
  std::vector<std::string> slots;  // in the order first written
};

// A list value as the log keeps it from before a block: its items one after
// another in one text, so that a long list (a main column's streams, written
// by every section) costs two blocks of memory and none per item.
struct PackedList {
  std::string text;                 // the items, one after another
  std::vector<std::uint32_t> ends;  // where each item ends in `text`
};

class WriteLog {
 public:
  // Starts a new block's log; until then, and after `end`, nothing is noted.
  void begin();
  void end() { active_ = false; }
  void note_created(const CvkObjectData* object);
  // `slot` of `object` is about to be written; `added`: the write path has
  // just added it (the object had no such slot).
  void note_write(const CvkObjectData& object, const Slot& slot, bool added);
  // `object` leaves the store: after the block it has no slots.
  void note_removed(const CvkObjectData* object);
  // The changed objects, in the order first written: each written slot whose
  // value now differs from the one before its first write.
  std::vector<ChangedObject> take();

 private:
  static constexpr std::uint32_t kNoList = PositionIndex::kNone;
  // 32 bytes: a column's "Feed N" slots are written by every section of a
  // multi-section column.
  struct Before {
    const SlotNames::Name* slot;  // as first written; the store keeps its names
    bool existed;                 // false: the object had no such slot
    SlotValue value;              // a list's value is `lists[list]` instead
    std::uint32_t list = kNoList;
  };
  struct Written {
    const CvkObjectData* object = nullptr;
    std::string name;
    bool removed = false;
    PositionIndex folded;  // positions in `slots` by the slot names' folded numbers
    std::vector<Before> slots;
    std::vector<PackedList> lists;
  };
  bool active_ = false;
  std::unordered_set<const CvkObjectData*> created_;
  std::unordered_map<const CvkObjectData*, std::size_t> position_;  // in written_
  std::vector<Written> written_;
};

}  // namespace tw::standin
