// The subcooled-condenser entry of simulator type 1's flow profiles: the
// simulator writes it under a decorated name that begins with "SUBC"; the
// stage look-ups expect a slot named "SUBC", so the entry is renamed once.
//
// Writes the profile object: the decorated slot goes, "SUBC" takes its value.
// Nothing is shown to the user; a missing block, slot or profile is the result 0.
//
//   renumber_subcooled_stage(block, "STAGE LIQUID FLOW RATES");
#pragma once

#include <string_view>

#include "host/object_store.h"

namespace tw {

// Renames the decorated subcooled-condenser entry of a flow profile to "SUBC".
// 1 when done or nothing to do, 0 when the block, the slot or the profile is missing.
int renumber_subcooled_stage(const CvkValueObject& block, std::string_view profile_slot);

}  // namespace tw
