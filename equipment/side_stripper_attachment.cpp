#include "equipment/side_stripper_attachment.h"

// Placeholder: replaced when this step is built.
namespace tw {

void attach_to_side_stripper(const CvkValueObject&, std::string_view, std::string_view,
                             std::string_view) {}

}  // namespace tw
