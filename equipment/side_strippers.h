// Side strippers of a column: one unit operation with its draw, return and
// bottoms streams, reboiler duty and stage profiles for each side stripper
// the column reports.
//
// Appends the name of each unit operation it creates to the created-objects
// list. Does nothing when the block or its side-stripper records are missing.
//
//   preprocess_side_strippers("T-101", created_objects);
#pragma once

#include <string_view>

#include "host/services.h"

namespace tw {

void preprocess_side_strippers(std::string_view block, HostList* created_objects);

}  // namespace tw
