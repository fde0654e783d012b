// The sequences of side-equipment checks that follow a column driver: for a
// plain column the pumparounds, side exchangers and side decanters; for a
// side stripper or stripper column the side strippers, pumparounds and side
// exchangers. Each step shows its status line, then chooses its reader by
// simulator type itself (and does nothing for a type it does not know).
//
// The steps append the name of every unit operation they create to the
// created-objects list; these sequences only pass it on.
//
//   check_side_equipment("T-101", created_objects);
#pragma once

#include <string_view>

#include "host/services.h"

namespace tw {

// Plain columns (tower kind 1, and multi-section blocks that come out as one).
void check_side_equipment(std::string_view block, HostList* created_objects);
// Side strippers and stripper columns (tower kinds 4 and 5).
void check_stripper_side_equipment(std::string_view block, HostList* created_objects);

}  // namespace tw
