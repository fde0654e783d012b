// The column drivers: a plain column (tower kind 1) and a side-stripper or
// "TPLS" column (tower kinds 4 and 5), preprocessed from stage locations
// through duties, utilities, products and the column's own streams to its
// feeds, with a status line per step. A stripper without reboiler gets its
// stripping steam.
//
// Only a stage search that fails (simulator types 4 and 5) ends a driver
// early; every other missing piece makes its step do nothing.
//
// A side stripper of simulator type 4 or 6 comes to the stripper driver after
// its fix-up has tied it to the main column; the exits that fix-up set are
// kept, neither made anew from the stage profiles nor taken over from the
// classified products.
//
//   preprocess_column("T-101");
//   preprocess_stripper_column("T-401-1.", fix_stripper_type4("T-401-1."));
#pragma once

#include <string_view>

namespace tw {

// The exits of a side stripper that a simulator fix-up has set.
struct FixedExits {
  bool overhead = false;  // "Overhead Exit"
  bool bottoms = false;   // "Bottoms Exit"
};

void preprocess_column(std::string_view block);
void preprocess_stripper_column(std::string_view block, FixedExits fixed = {});

}  // namespace tw
