// Streams of the unit operations of simulator type 3 (side strippers,
// pumparounds, side exchangers): a stream made on a port of the unit
// operation, listed once in one of its list slots ("INLET STREAM", "EXIT
// STREAM"), with the port slot removed again, since it only carries the
// name out of the stream creation.
//
// A unit operation whose port gets no stream gives an empty name; nothing is
// reported.
//
//   const std::string draw = make_listed_port_stream(unit, "PA In Stream", "INLET STREAM");
#pragma once

#include <string>
#include <string_view>

#include "host/object_store.h"

namespace tw {

std::string make_listed_port_stream(CvkValueObject& unit, std::string_view port,
                                    std::string_view list_slot);

}  // namespace tw
