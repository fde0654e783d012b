#include "equipment/side_decanters.h"

// Placeholder: replaced when this step is built.
namespace tw {

void check_side_decanters(std::string_view, HostList*) {}

}  // namespace tw
