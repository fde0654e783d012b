// The log of slot writes during one preprocessed block: for each object that
// existed before the block ran, the slots the library wrote on it, each once,
// in the order first written. Objects created during the block are left out
// (they are listed as created; their slots need no listing).
//
// The session opens the log when a run begins, tells it each object it
// creates and each slot written (one call in the store's write path), and
// takes the result into the run entry when the run ends.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>


struct CvkObjectData;

namespace tw::standin {

// The slots written during one block on an object that existed before it.
struct ChangedObject {
  std::string object;
  std::vector<std::string> slots;  // in the order first written
};

class WriteLog {
 public:
  // Starts a new block's log; until then, and after `end`, nothing is noted.
  void begin();
  void end() { active_ = false; }
  void note_created(const CvkObjectData* object);
  void note_write(const CvkObjectData& object, std::string_view slot);
  // The changed objects so far, in the order first written.
  std::vector<ChangedObject> take();

 private:
  struct Written {
    std::size_t position = 0;  // in changed_
    std::unordered_set<std::string> folded;  // slot names folded to upper case
  };
  bool active_ = false;
  std::unordered_set<const CvkObjectData*> created_;
  std::unordered_map<const CvkObjectData*, Written> written_;
  std::vector<ChangedObject> changed_;
};

}  // namespace tw::standin
