// The multi-section column model: a section item of a "MULTICOL" block is
// classified ("SUB ITEM MODEL": "PUMPAROUND", "UNKNOWN", "FURNACE",
// "RIGORCOL" for the main column, "SIDESTRIPPER"), linked to its block and
// its main column, and, for main columns and side strippers, run through the
// column steps with the duties of its own tray-duty table. At the end its
// "ITEM MODEL" becomes the sub item model and "FORMER ITEM MODEL" "MULTICOL".
//
// A side stripper, pumparound or furnace item is linked first; then the main
// column item of its block is preprocessed whole (so a main column is
// preprocessed again for every other section of the block); then the item
// finishes. An item that leads back to one already in progress (a pumparound
// naming itself as its main column, a section named like its main column
// item) is not entered again: a warning names it and the recursion stops.
// "SECTION NAME" is compared with letter case: "Main Column" is a side
// stripper. An item that cannot be opened or classified is left alone;
// an "UNKNOWN" one keeps its item model.
//
//   preprocess_multisection_item("C-1 - MAIN COLUMN");
#pragma once

#include <string_view>

namespace tw {

void preprocess_multisection_item(std::string_view item);
// Writes the item's "SUB ITEM MODEL"; 1 when written, else 0.
int classify_section_item(std::string_view item);

}  // namespace tw
