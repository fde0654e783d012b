// Values the side equipment reads from the simulator's objects: texts that
// have a default (the unit names of the equipment's units objects and of the
// block's units slots, the phase of a draw) and numbers reported in the units
// a units object names.
//
// A text slot that is missing or empty takes the default. A number is taken
// in the units given by the caller, whatever units text it carries, and
// converted to the internal units.
//
//   std::string duty_units = text_or_default(block, "STAGE DUTY UNITS", "BTU/H");
//   std::optional<double> flow = reported_number(pumparound, "MOLAR FLOW", "KGMOL/H", "LBMOL/H");
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/object_store.h"

namespace tw {

// The text of `slot` (with inheritance), or `fallback` when the object, the
// slot or its text is missing or empty.
std::string text_or_default(const CvkValueObject& object, std::string_view slot,
                            std::string_view fallback);

// The number `slot` (with inheritance) converted from `units` to
// `internal_units`; nothing when there is no such number.
std::optional<double> reported_number(const CvkValueObject& object, std::string_view slot,
                                      std::string_view units, std::string_view internal_units);

}  // namespace tw
