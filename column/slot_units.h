// Unit conversion of numbers read from slots: a slot value converted from the
// units text it was read with to one of the internal units.
//
// A number read without a units text (the slot carries none, or the read
// failed and left the value as the caller set it) is taken to be in the target
// units already, so no conversion is asked of the units service and it records
// no warning about an empty unit name.
//
//   double flow = 0.0;
//   std::string units;
//   stream.GetValueWithInheritance("LIQUID MASS FLOW", flow, units);
//   flow = convert_slot_units(flow, units, "LB/H");
#pragma once

#include <string_view>

namespace tw {

double convert_slot_units(double value, std::string_view from_units, std::string_view to_units);

}  // namespace tw
