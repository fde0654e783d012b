// Texts of the side equipment that have a default: the unit names of the
// equipment's units objects ("PUMPAROUND UNITS", "SIDE HEATER UNITS", "SIDE
// DECANTER UNITS" ...) and of the block's units slots, and the phase of a
// draw. A slot that is missing or empty takes the default.
//
//   std::string duty_units = text_or_default(block, "STAGE DUTY UNITS", "BTU/H");
//   std::string phase = text_or_default(record, "PHASE", "LIQUID");
#pragma once

#include <string>
#include <string_view>

#include "host/object_store.h"

namespace tw {

// The text of `slot` (with inheritance), or `fallback` when the object, the
// slot or its text is missing or empty.
std::string text_or_default(const CvkValueObject& object, std::string_view slot,
                          std::string_view fallback);

}  // namespace tw
