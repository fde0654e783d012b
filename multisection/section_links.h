// Section links of a multi-section column: a main column, side stripper or
// furnace item is tied to its multi-section block (the block's
// "__UNITOP_GUID" copied into hidden slots), given the connection streams of
// its section on its own and on the main column item's inlet and exit lists,
// and, for the main column and side strippers, the block's feed and product
// streams that the block's tables assign to the section.
//
// The block is the item's "PARENT BLOCK NAME"; the main column item is named
// "<block> - MAIN COLUMN". Every list gains a stream only when it does not
// name it yet, and a stage list gains an entry exactly when its stream list
// does, so a rerun lists nothing twice. A side stripper's liquid bottoms
// streams each get the stripper's "NUMBER OF STAGES" as their stage. Failures
// return 0 with what was written so far left in place; nothing is reported.
//
//   std::string main_name;
//   link_side_stripper_section(item, main_name);   // main_name = "C-1 - MAIN COLUMN"
#pragma once

#include <string>
#include <string_view>

#include "host/object_store.h"

namespace tw {

int link_main_column_section(CvkValueObject& item);
int link_side_stripper_section(CvkValueObject& item, std::string& main_name);
int connect_side_stripper_streams(std::string_view section, CvkValueObject& item,
                                  const CvkValueObject& block, std::string& main_name);
int link_furnace_section(CvkValueObject& item, std::string& main_name);
int connect_furnace_streams(std::string_view section, CvkValueObject& item,
                            const CvkValueObject& block, std::string& main_name);

}  // namespace tw
