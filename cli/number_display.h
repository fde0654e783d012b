// Numbers as a person reads them in a summary line or on the report page:
// six significant digits in plain decimal notation (no exponent between
// 1e-4 and 1e15), trailing zeros dropped, always with "." as the decimal
// point, whatever the locale. Files for other programs (tw-init table, the
// output report) keep every digit instead (slot_format.h).
//
//   display_number(6217.035793613547)   // "6217.04"
//   display_number(12760000)            // "12760000"
//   percent_text(-7.934)                // "-7.93 %"
#pragma once

#include <string>

namespace tw::cli {

std::string display_number(double value);
// Two decimals and " %".
std::string percent_text(double percent);

}  // namespace tw::cli
