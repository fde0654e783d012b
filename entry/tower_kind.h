// The tower kind of a tower block: which preprocessing the block gets.
//
// Reads the block's "ITEM MODEL", "PUMPAROUND NAME", "FURNACE NAME" and
// "SIDESTRIPPER NAME" (with inheritance); only whether the three name slots
// have a value counts. A block that cannot be opened is a multi-section
// block; one that matches no rule is a plain column.
//
//   if (classify_tower_kind("T-101") == kPlainColumn) { ... }
#pragma once

#include <string_view>

namespace tw {

inline constexpr int kMultisectionBlock = 0;  // "MULTICOL", or the block cannot be opened
inline constexpr int kPlainColumn = 1;        // none of the other kinds
inline constexpr int kFurnaceSection = 2;     // has a "FURNACE NAME"
inline constexpr int kPumparoundSection = 3;  // has a "PUMPAROUND NAME"
inline constexpr int kSideStripper = 4;       // "SIDESTRIPPER", or has a "SIDESTRIPPER NAME"
inline constexpr int kStripperColumn = 5;     // "TPLS"

// The tower kind 0 to 5 of the block (class 405 under the flowsheet area).
int classify_tower_kind(std::string_view block);

}  // namespace tw
