// The tower dispatch: a tower block goes, by simulator type and tower kind,
// to the simulator-specific procedures (types 7 and 5 take every tower
// block), the multi-section model, the column drivers with their
// side-equipment checks, and the water-draw step of simulator case type 3.
//
// Towers of simulator type 2 or of a type outside 1 to 7, tower kinds 2
// (furnace section) and 3 (pumparound section), and side strippers outside
// simulator types 4 and 6, are not preprocessed, nor is a
// tower whose stage count, or one of its side strippers' ("No. of stages"),
// is more than kStageCountLimit (the skip notice names the slot). The steps
// report their own problems; the dispatch shows nothing of its own.
//
//   preprocess_tower(classify_tower_kind("T-101"), "T-101", created_objects);
#pragma once

#include <string_view>

#include "host/services.h"

namespace tw {

void preprocess_tower(int tower_kind, std::string_view block, HostList* created_objects);

}  // namespace tw
