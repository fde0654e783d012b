// Placeholder: replaced by the steam and water density of the property library.
#include "host/services.h"

double lib_den_for_phase(std::string_view, double, double, std::string_view) { return 0.0; }
