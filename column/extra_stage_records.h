// Extra-stage records of simulator type 3: one object per entry of the
// tower's "EXTRA STAGE INFO", each describing the stage named by its
// "PA STAGE NUM" with numbers such as "PA DRAW RATE".
//
// Reads only; nothing is shown to the user. A missing record or value is the
// result 0.
//
//   double rate = 0.0;
//   if (get_extra_stage_value(tower, "12", "PA DRAW RATE", rate) == 1) ...
#pragma once

#include <string_view>

#include "host/object_store.h"

namespace tw {

// The number `slot` of the tower's extra-stage record for `stage`. The caller
// sets `out` to 0 first. 1 when `out` ends non-negative, else 0.
int get_extra_stage_value(const CvkValueObject& tower, std::string_view stage,
                          std::string_view slot, double& out);

}  // namespace tw
