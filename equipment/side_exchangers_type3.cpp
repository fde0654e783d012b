#include "equipment/side_exchangers_type3.h"

// Placeholder: replaced when this reader is built.
namespace tw {

void read_side_exchangers_type3(std::string_view, HostList*) {}

}  // namespace tw
