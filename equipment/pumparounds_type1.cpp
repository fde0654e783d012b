#include "equipment/pumparounds_type1.h"

// Placeholder: replaced when this reader is built.
namespace tw {

void read_pumparounds_type1(std::string_view, HostList*) {}

}  // namespace tw
