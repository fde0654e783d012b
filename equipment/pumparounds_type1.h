// Pumparounds of simulator type 1: one results object per entry of the
// tower's "PUMPAROUNDS" list, each made a "PUMPAROUND" unit operation with
// its draw ("Inlet stream") and return ("Exit stream") streams, duty and
// utility, in the units of the tower's "PUMPAROUND UNITS" object.
//
// Appends each unit operation's name to the created-objects list (tag 0).
// A pumparound without draw or return stage is skipped.
//
//   read_pumparounds_type1("T-101", created_objects);
#pragma once

#include <string_view>

#include "host/services.h"

namespace tw {

void read_pumparounds_type1(std::string_view block, HostList* created_objects);

}  // namespace tw
