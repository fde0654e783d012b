// The multi-section column model: a section item of a "MULTICOL" block is
// classified ("SUB ITEM MODEL"), linked to its main column, side stripper,
// pumparound or furnace section, and, for main columns and side strippers,
// run through the column steps; its "ITEM MODEL" is rewritten at the end.
//
// The main column item of the same block is preprocessed first, through a
// recursive call. An item that cannot be opened or classified is left alone.
//
//   preprocess_multisection_item("C-1 - MAIN COLUMN");
#pragma once

#include <string_view>

namespace tw {

void preprocess_multisection_item(std::string_view item);

}  // namespace tw
