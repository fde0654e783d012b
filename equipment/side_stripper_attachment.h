// Streams on side-stripper stages: simulator type 3 numbers a tower's
// side-stripper stages after the main column's, so a stream found on such a
// stage is handed to the side-stripper unit operation whose stage range
// ("Starting Stage number" to "Ending Stage number") holds it: appended to its
// "INLET STREAM" (and its numbered feeds written again), or to its "EXIT
// STREAM" and "Draw".
//
// Reads the tower's "SIDESTRIPPERS" container and each results object's
// "__UNIT_OP_NAME__", as the side-stripper step writes them. A stage that no
// stripper holds attaches nothing and reports nothing.
//
//   attach_to_side_stripper(tower, draw_stream, "27", "Exit Stream");
#pragma once

#include <string_view>

#include "host/object_store.h"

namespace tw {

void attach_to_side_stripper(const CvkValueObject& tower, std::string_view stream,
                             std::string_view stage, std::string_view port);

}  // namespace tw
