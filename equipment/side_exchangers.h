// Side exchangers of a column: interstage coolers and heaters (simulator
// type 1, the block's "INTERSTAGE COOLERS" and "INTERSTAGE HEATERS" lists) and
// the side exchangers of simulator type 3, each made a unit operation with
// its streams.
//
// Appends the name of each unit operation it creates to the created-objects
// list. Does nothing for other simulator types or when the block is missing.
//
//   preprocess_side_exchangers("T-101", created_objects);
#pragma once

#include <string_view>

#include "host/services.h"

namespace tw {

void preprocess_side_exchangers(std::string_view block, HostList* created_objects);

}  // namespace tw
