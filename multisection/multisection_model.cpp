#include "multisection/multisection_model.h"

// Placeholder: replaced when this step is built.
namespace tw {

void preprocess_multisection_item(std::string_view) {}

}  // namespace tw
