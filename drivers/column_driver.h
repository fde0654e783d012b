// The column drivers: a plain column (tower kind 1) and a side-stripper or
// "TPLS" column (tower kinds 4 and 5), preprocessed from stage locations
// through duties, utilities, products and the column's own streams to its
// feeds, with a status line per step. A stripper without reboiler gets its
// stripping steam.
//
// Only a stage search that fails (simulator types 4 and 5) ends a driver
// early; every other missing piece makes its step do nothing.
//
//   preprocess_column("T-101");
#pragma once

#include <string_view>

namespace tw {

void preprocess_column(std::string_view block);
void preprocess_stripper_column(std::string_view block);

}  // namespace tw
