// Extra-stage records of simulator type 3: one object per entry of the
// tower's "EXTRA STAGE INFO", each describing the stage named by its
// "PA STAGE NUM" with numbers such as "PA DRAW RATE".
//
// Reads only; nothing is shown to the user. A missing record or value is the
// result 0. `ExtraStageRecords` reads the list and every record's stage once,
// so that a step looking up many stages (one per side stripper, pumparound or
// water draw) finds each stage's records directly instead of opening every
// record again. The step builds it where the records cannot change under it:
// no preprocessing step writes the list or a record's stage.
//
//   double rate = 0.0;
//   if (get_extra_stage_value(tower, "12", "PA DRAW RATE", rate) == 1) ...
//
//   const ExtraStageRecords records(tower);
//   if (records.value("12", "PA DRAW RATE", rate) == 1) ...
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/object_store.h"

namespace tw {

// The number `slot` of the tower's extra-stage record for `stage`. The caller
// sets `out` to 0 first. 1 when `out` ends non-negative, else 0.
int get_extra_stage_value(const CvkValueObject& tower, std::string_view stage,
                          std::string_view slot, double& out);

class ExtraStageRecords {
 public:
  explicit ExtraStageRecords(const CvkValueObject& tower);

  // As get_extra_stage_value: the number `slot` of the first record of
  // `stage` (stage texts compared ignoring letter case) that has it; a record
  // of the stage without it sets `out` to -1 and the next one is tried. `out`
  // is left alone when no record is of the stage.
  int value(std::string_view stage, std::string_view slot, double& out) const;

 private:
  const CvkValueObject& tower_;
  bool listed_ = false;  // the tower is valid and has the list
  // Record names by their stage text in upper case, in the list's order.
  std::unordered_map<std::string, std::vector<std::string>> by_stage_;
};

}  // namespace tw
