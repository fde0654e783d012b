/*
 * Converts a value through the units service, starting from the unconverted number, and replaces
 * infinity or NaN with zero.
 */
#include "streams/read_units.h"

#include <cmath>

#include "host/services.h"

namespace tw {

double convert_read_value(std::string_view from_units, std::string_view to_unit, double value) {
  if (from_units.empty()) return value;
  double converted = value;
  units_adjust(from_units, to_unit, value, &converted);
  return converted;
}

double finite_or_zero(double value) { return std::isfinite(value) ? value : 0.0; }

}  // namespace tw
