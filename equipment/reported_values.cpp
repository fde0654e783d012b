/*
 * Both helpers read one slot with inheritance and settle a missing value on the spot, with a
 * fallback text or an empty optional.
 */
#include "equipment/reported_values.h"

#include "common/slot_units.h"

namespace tw {

std::string text_or_default(const CvkValueObject& object, std::string_view slot,
                            std::string_view fallback) {
  std::string text;
  if (object.GetValueWithInheritance(slot, text) && !text.empty()) return text;
  return std::string(fallback);
}

std::optional<double> reported_number(const CvkValueObject& object, std::string_view slot,
                                      std::string_view units, std::string_view internal_units) {
  double value = 0.0;
  // An empty result keeps a missing number apart from a reported 0.
  if (!object.GetValueWithInheritance(slot, value)) return std::nullopt;
  return convert_slot_units(value, units, internal_units);
}

}  // namespace tw
