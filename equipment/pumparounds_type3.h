// Pumparounds of simulator type 3: the tower's "PUMPAROUNDS" containers,
// each naming pumparound objects, made "PUMPAROUND" unit operations with
// their draw and return streams on the tower or on the side stripper that
// owns the stage.
//
// Appends each unit operation's name to the created-objects list (tag 0).
//
//   read_pumparounds_type3("T-201", created_objects);
#pragma once

#include <string_view>

#include "host/services.h"

namespace tw {

void read_pumparounds_type3(std::string_view block, HostList* created_objects);

}  // namespace tw
