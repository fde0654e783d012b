#include "column/column_duties.h"

// Placeholder: replaced when this step is built.
namespace tw {

void write_column_duty(std::string_view, std::string_view, std::string_view) {}
int duty_from_tray_duty(std::string_view, std::string_view, std::string_view) { return 0; }
int condenser_duty_type1(std::string_view, std::string_view, std::string_view) { return 0; }
void write_column_utility(std::string_view, std::string_view, std::string_view) {}
int copy_column_utility(std::string_view, std::string_view, std::string_view) { return 0; }

}  // namespace tw
