/*
 * Reads a text slot with inheritance and puts the caller's fallback in place of a failed read or
 * an empty text.
 */
#include "equipment/text_defaults.h"

namespace tw {

std::string text_or_default(const CvkValueObject& object, std::string_view slot,
                          std::string_view fallback) {
  std::string text;
  if (object.GetValueWithInheritance(slot, text) && !text.empty()) return text;
  return std::string(fallback);
}

}  // namespace tw
