// Free-water draws of a column (simulator case type 3): a water-draw stream
// for each extra-stage record of the block's "EXTRA STAGE INFO" that reports
// a water rate.
//
// Warns ("WARNING! Missing EXTRA STAGE info for tower %s.") when a record
// lacks its stage; does nothing when the block or its list is missing.
//
//   preprocess_water_draws("T-101");
#pragma once

#include <string_view>

namespace tw {

void preprocess_water_draws(std::string_view block);

}  // namespace tw
