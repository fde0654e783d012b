// The two streams that connect a side stripper, reported as a block of its
// own, with its main column: the liquid drawn from a main-column stage into
// the stripper, and the vapour the stripper returns to another stage.
//
// Conditions come from the main column's stage profiles at the given stage
// ("Stage pressure", "Stage temperature", and "PRODUCT LIQUID RATE" for the
// draw or "STAGE FEED FLOW RATES" for the return), converted from the main
// column's stage units; a missing profile value gives 0.
//
// Writes the stripper's "Inlet stream" (which then names only the draw
// stream) and "Feed 1", or its "Overhead Exit"; lists the stream once on the
// main column's "Draw" or "Inlet stream" list, and numbers the main column's
// feeds anew ("Feed 1", "Feed 2" ...). A stream that cannot be made writes
// nothing to either block. Nothing is reported.
//
//   if (make_stripper_return_stream(stripper, main_column, "12.")) fixed.overhead = true;
#pragma once

#include <string_view>

#include "host/object_store.h"

namespace tw {

// True when the draw stream was made, written into the stripper's "Feed 1"
// and listed in the main column's "Draw".
bool make_stripper_draw_stream(CvkValueObject& stripper, CvkValueObject& main_column,
                               std::string_view stage);
// True when the return stream was made as the stripper's "Overhead Exit" and
// listed among the main column's inlet streams.
bool make_stripper_return_stream(CvkValueObject& stripper, CvkValueObject& main_column,
                                 std::string_view stage);

}  // namespace tw
