// Interstage coolers and heaters of simulator type 1: each exchanger record
// of the block's list slot ("INTERSTAGE COOLERS" or "INTERSTAGE HEATERS")
// made a "HEATER" unit operation with its UA, stage duty and inlet and exit
// streams, in the units of the block's "SIDE COOLER UNITS" or "SIDE HEATER
// UNITS" object.
//
// Appends each unit operation's name to the created-objects list with the
// tag the list slot's read gave.
//
//   read_side_exchangers_type1("T-101", created_objects, "INTERSTAGE COOLERS");
#pragma once

#include <string_view>

#include "host/services.h"

namespace tw {

void read_side_exchangers_type1(std::string_view block, HostList* created_objects, std::string_view list_slot);

}  // namespace tw
