// Side exchangers of simulator type 3: the block's "SIDE EXCHANGERS"
// container records, each exchanger data object made an "HTXR" unit
// operation with its duty and streams, on the tower or on the side stripper
// that owns the stage.
//
// Appends each unit operation's name to the created-objects list (tag 0).
//
//   read_side_exchangers_type3("T-201", created_objects);
#pragma once

#include <string_view>

#include "host/services.h"

namespace tw {

void read_side_exchangers_type3(std::string_view block, HostList* created_objects);

}  // namespace tw
