// Simulator-specific column fix-ups: the column shapes of simulator types 7
// and 5, which the tower dispatch hands over instead of the common column
// steps, and the side strippers of simulator types 4 and 6, which it fixes up
// before the stripper column steps.
//
// Reads and rewrites the block's stream and stage slots ("Bottoms Exit",
// "Draw", "Inlet stream", "NUMBER OF STAGES" ...) and, for side strippers, the
// main column named by "units cross reference name". A missing object or slot
// ends a procedure without a message; what was written before stays.
//
//   if (simulator_type() == 7) fix_column_type7("T-101");
#pragma once

#include <string_view>

namespace tw {

// Simulator type 7: every tower block.
void fix_column_type7(std::string_view block);
// Simulator type 5: every tower block.
void fix_column_type5(std::string_view block);
// Simulator type 4: a side-stripper block (tower kind 4).
void fix_stripper_type4(std::string_view block);
// Simulator type 6: a side-stripper block (tower kind 4).
void fix_stripper_type6(std::string_view block);

}  // namespace tw
