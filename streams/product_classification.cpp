#include "streams/product_classification.h"

// Placeholder: replaced when this step is built.
namespace tw {

void determine_column_products(std::string_view) {}
void classify_products_type1(std::string_view) {}
void classify_products_type3(std::string_view) {}
void classify_products_type45(std::string_view) {}
void classify_products_type6(std::string_view) {}
void match_side_product_draw(CvkValueObject&, std::string_view, double) {}

}  // namespace tw
