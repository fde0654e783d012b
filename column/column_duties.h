// Condenser and reboiler duties and utilities of a column block.
//
// Writes "Condenser duty" / "Reboiler duty" (number with units) and the
// utility slots "CONDENSER UTILITY ID", "CONDENSER UTILITY USAGE",
// "REBOILER UTILITY ID", "REBOILER UTILITY USAGE". Reads simulator type 1's
// split condenser duty, or the tray-duty profile of types 3 to 6, and the
// stage utility profiles. A missing object, slot or profile value writes
// nothing; nothing is shown to the user.
//
//   write_column_duty("T-101", "Condenser duty", stages.reflux);
//   write_column_utility("T-101", "CONDENSER", stages.reflux);
#pragma once

#include <string>
#include <string_view>

namespace tw {

void write_column_duty(std::string_view block, std::string_view duty_slot, std::string_view stage);
// 1 when the profile could be read, 0 when the units object, the block, its
// "TRAY DUTY" slot or the profile is missing.
int duty_from_tray_duty(std::string_view block, std::string_view duty_slot, std::string_view stage);
// The tray duty of `stage` and its units (the stage duty units) as
// `duty_from_tray_duty` writes it; false when the stage has no entry or the
// profile cannot be read.
bool tray_duty_at_stage(std::string_view block, std::string_view stage, double& duty,
                        std::string& units);
// 1, or 0 when the block cannot be opened.
int condenser_duty_type1(std::string_view block, std::string_view duty_slot, std::string_view stage);
void write_column_utility(std::string_view block, std::string_view equipment, std::string_view stage);
// 1, or 0 when the block or the utility-id object cannot be opened.
int copy_column_utility(std::string_view block, std::string_view equipment, std::string_view stage);

}  // namespace tw
