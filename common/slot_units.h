// Numbers read from and written to slots: a slot value converted from the
// units text it was read with to one of the internal units, and the last
// guard before a number is written.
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

// `value` itself when it is finite, else 0.0: no infinity or NaN is written.
double finite_or_zero(double value);

}  // namespace tw
