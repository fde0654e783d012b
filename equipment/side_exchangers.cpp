#include "equipment/side_exchangers.h"

// Placeholder: replaced when this step is built.
namespace tw {

void preprocess_side_exchangers(std::string_view, HostList*) {}

}  // namespace tw
