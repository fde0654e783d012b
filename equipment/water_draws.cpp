#include "equipment/water_draws.h"

// Placeholder: replaced when this step is built.
namespace tw {

void preprocess_water_draws(std::string_view) {}

}  // namespace tw
