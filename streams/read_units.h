// Conversion of a value read from a slot together with its units text into a
// fixed unit, and the last guard before a number is written to a slot.
//
// Reads and writes nothing in the store. A value read without units is taken
// to be in the target unit already (the units service is not asked, so no
// warning about an empty unit name is recorded).
//
//   double density = 0.0;
//   std::string units;
//   stream.GetValueWithInheritance("TOTAL MASS DENSITY", density, units);
//   density = convert_read_value(units, "PCF", density);
#pragma once

#include <string_view>

namespace tw {

// `value` converted from `from_units` to `to_unit` with the units service.
double convert_read_value(std::string_view from_units, std::string_view to_unit, double value);

// `value` itself when it is finite, else 0.0: no infinity or NaN is written.
double finite_or_zero(double value);

}  // namespace tw
