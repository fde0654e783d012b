#include "equipment/pumparounds.h"

// Placeholder: replaced when this step is built.
namespace tw {

void preprocess_pumparounds(std::string_view, HostList*) {}

}  // namespace tw
