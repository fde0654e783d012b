/*
 * Wraps the host's units conversion and screens numbers for infinity and NaN.
 */
#include "common/slot_units.h"

#include <cmath>

#include "host/services.h"

namespace tw {

double convert_slot_units(double value, std::string_view from_units, std::string_view to_units) {
  if (from_units.empty() || to_units.empty()) return value;
  // Starts as the input, which stands if units_adjust writes nothing.
  double converted = value;
  units_adjust(from_units, to_units, value, &converted);
  return converted;
}

double finite_or_zero(double value) { return std::isfinite(value) ? value : 0.0; }

}  // namespace tw
