#include "streams/unit_operations.h"

// Placeholder: replaced when this step is built.
namespace tw {

void create_unit_operation(std::string&) {}
void register_with_substituted_parent(const CvkValueObject&, const CvkValueObject&) {}

}  // namespace tw
