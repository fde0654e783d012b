// Pumparounds of simulator types 4 and 5: the pumparound draw and return
// stage lists of the tower, each pair made a "PUMPAROUND" unit operation whose
// inlet is an existing stream of the results and whose exit is created.
//
// Appends each unit operation's name to the created-objects list (tag 0).
//
//   read_pumparounds_type45("T-401", created_objects);
#pragma once

#include <string_view>

#include "host/services.h"

namespace tw {

void read_pumparounds_type45(std::string_view block, HostList* created_objects);

}  // namespace tw
