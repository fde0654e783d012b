// Pumparounds of a column: one unit operation with its draw and return
// streams, duty and utility for each pumparound the column reports, read by
// the reader of the simulator type (types 1, 3, 4, 5 and 6).
//
// Appends the name of each unit operation it creates to the created-objects
// list. Does nothing for other simulator types or when the block is missing.
//
//   preprocess_pumparounds("T-101", created_objects);
#pragma once

#include <string_view>

#include "host/services.h"

namespace tw {

void preprocess_pumparounds(std::string_view block, HostList* created_objects);

}  // namespace tw
