#include "equipment/side_strippers.h"

// Placeholder: replaced when this step is built.
namespace tw {

void preprocess_side_strippers(std::string_view, HostList*) {}

}  // namespace tw
