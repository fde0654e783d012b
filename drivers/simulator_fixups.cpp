#include "drivers/simulator_fixups.h"

// Placeholder: replaced when this step is built.
namespace tw {

void fix_column_type7(std::string_view) {}
void fix_column_type5(std::string_view) {}
void fix_stripper_type4(std::string_view) {}
void fix_stripper_type6(std::string_view) {}

}  // namespace tw
