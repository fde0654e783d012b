#include "equipment/pumparounds_type6.h"

// Placeholder: replaced when this reader is built.
namespace tw {

void read_pumparounds_type6(std::string_view, HostList*) {}

}  // namespace tw
