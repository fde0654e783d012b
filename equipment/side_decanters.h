// Side decanters of a column (simulator type 1): one "DECANTER" unit
// operation ("SUB ITEM MODEL" "SIDE DECANTER", display name
// "<block>.DECANTER-<stage>") for each decanter the block's "SIDE
// DECANTERS" list names, with its duty ("duty (sim)" in the units object's
// duty units, unconverted), the block's exit streams on its stage, and its
// inlet and return streams. The streams are listed on the block's "DECANTER
// INLET STREAM" and "DECANTER RETURN STREAM", each once; the block's "EXIT
// STREAM" and "EXIT STREAM STAGE" are left as they are.
//
// Appends each unit operation's name to the created-objects list with the
// tag the list slot's read gave; a failed append ends the list with "Error
// in creating side decanter objects. Please call Velkor technical support.".
// A decanter that cannot be opened is skipped; one without "STAGE LOCATION"
// has stage 0 and no exit streams. Does nothing for other simulator types or
// when the block or its list is missing; without the units object no inlet
// or return stream is made.
//
//   check_side_decanters("T-101", created_objects);
#pragma once

#include <string_view>

#include "host/services.h"

namespace tw {

void check_side_decanters(std::string_view block, HostList* created_objects);
void read_side_decanters(std::string_view block, HostList* created_objects);

}  // namespace tw
