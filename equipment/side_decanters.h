// Side decanters of a column (simulator type 1): one unit operation with its
// inlet, return and exit streams for each decanter the block's
// "SIDE DECANTERS" list names.
//
// Appends the name of each unit operation it creates to the created-objects
// list. Does nothing for other simulator types or when the block or its list
// is missing.
//
//   check_side_decanters("T-101", created_objects);
#pragma once

#include <string_view>

#include "host/services.h"

namespace tw {

void check_side_decanters(std::string_view block, HostList* created_objects);

}  // namespace tw
