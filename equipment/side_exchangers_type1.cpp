#include "equipment/side_exchangers_type1.h"

// Placeholder: replaced when this reader is built.
namespace tw {

void read_side_exchangers_type1(std::string_view, HostList*, std::string_view) {}

}  // namespace tw
