// Pumparounds of simulator type 6: the tower's pumparound table, each circuit
// other than a reboiler pair made a "PUMPAROUND" unit operation with created
// inlet and exit streams and the return stage's duty.
//
// Appends each unit operation's name to the created-objects list (tag 0).
//
//   read_pumparounds_type6("T-601", created_objects);
#pragma once

#include <string_view>

#include "host/services.h"

namespace tw {

void read_pumparounds_type6(std::string_view block, HostList* created_objects);

}  // namespace tw
