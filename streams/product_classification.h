// Classification of a column's exit streams into overhead vapour, overhead
// liquid, overhead water and bottoms products and side draws, by simulator
// type: by stage and vapour fraction (types 1, 4, 5), by the simulator's phase
// labels (type 6), or by stream temperature against the top and bottom stage
// temperatures (type 3).
//
// Writes the block's "Overhead Vapor product", "Overhead liquid product",
// "Overhead water product", "BOTTOMS PRODUCT" (type 3: "Bottoms Product"),
// "DRAW" (type 1) and "Draw" (type 3). A block, list or profile that cannot be
// read ends the classification, leaving what was already written.
//
//   determine_column_products("T-101");
#pragma once

#include <string_view>

#include "host/object_store.h"

namespace tw {

void determine_column_products(std::string_view block);
void classify_products_type1(std::string_view block);
void classify_products_type3(std::string_view block);
void classify_products_type45(std::string_view block);
void classify_products_type6(std::string_view block);
// Adds the stream to the block's "Draw" list when an extra-stage record's
// "SIDE PRODUCT RATE" matches its mass flow ("LB/H") within 0.0001, unless
// the list names it already (a rerun lists it once).
void match_side_product_draw(CvkValueObject& block, std::string_view stream, double mass_flow);

}  // namespace tw
