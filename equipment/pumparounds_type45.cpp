#include "equipment/pumparounds_type45.h"

// Placeholder: replaced when this reader is built.
namespace tw {

void read_pumparounds_type45(std::string_view, HostList*) {}

}  // namespace tw
