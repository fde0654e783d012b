// The condenser and reboiler duties of a multi-section column's section,
// taken from the section item's own tray-duty table: the table named by the
// item's "TRAY DUTY" (with inheritance), whose slots are stage labels and
// whose values are the duties at those stages, in the item's "STAGE DUTY
// UNITS" ("BTU/H" when absent).
//
// A stage with no entry leaves the duty slot as it was; an entry that is no
// number gives 0.0. Nothing is reported.
//
//   set_duty_from_tray_duty("C-1 - MAIN COLUMN", "Condenser duty", stages.reflux);
#pragma once

#include <string_view>

namespace tw {

// 1 when the table was read (also when the stage has no entry), else 0.
int set_duty_from_tray_duty(std::string_view item, std::string_view duty_slot,
                            std::string_view stage);

}  // namespace tw
