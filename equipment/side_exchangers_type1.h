// Interstage coolers and heaters of simulator type 1: each exchanger record
// of the block's list slot ("INTERSTAGE COOLERS" or "INTERSTAGE HEATERS")
// made a "HEATER" unit operation ("SUB ITEM MODEL" "SIDE HEATER", display
// name "<record> <stage>") with its UA (in the "UA UNITS" of the block's
// "SIDE COOLER UNITS" or "SIDE HEATER UNITS" object), its duty from the
// block's "TRAY DUTY" profile at its stage, and its inlet stream (drawn at
// the stage) and exit stream (the record's own conditions). The streams are
// listed on the block's "SIDE EXCHANGER INLET STREAM" and "SIDE EXCHANGER
// EXIT STREAM", each once.
//
// Appends each unit operation's name to the created-objects list with the
// tag the list slot's read gave. A unit operation that cannot be opened or
// listed ends the list with "Error in creating side exchanger objects. Please
// call Velkor technical support."; a record that cannot be opened is
// skipped. Without the units object the exit stream is not made and UA is
// written in "BTU/H/DEG F".
//
//   read_side_exchangers_type1("T-101", created_objects, "INTERSTAGE COOLERS");
#pragma once

#include <string_view>

#include "host/services.h"

namespace tw {

void read_side_exchangers_type1(std::string_view block, HostList* created_objects,
                                std::string_view list_slot);

// The stream drawn from the exchanger's stage: the stage's pressure and
// temperature, the record's "FLOW RATE" and "PHASE".
void make_side_heater_inlet_stream(std::string_view unit_operation, std::string_view block,
                                   std::string_view record, std::string_view units_object);
// The stream leaving the exchanger: the record's "TEMPERATURE" and
// "PRESSURE" in the units object's units, its "FLOW RATE" and "PHASE".
void make_side_heater_exit_stream(std::string_view unit_operation, std::string_view block,
                                  std::string_view record, std::string_view units_object);

}  // namespace tw
