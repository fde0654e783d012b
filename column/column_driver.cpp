#include "column/column_driver.h"

// Placeholder: replaced when this step is built.
namespace tw {

void preprocess_column(std::string_view) {}
void preprocess_stripper_column(std::string_view) {}

}  // namespace tw
