#include "column/stage_profiles.h"

// Placeholder: replaced when this step is built.
namespace tw {

double profile_stage_value(const CvkValueObject&, std::string_view, std::string_view, std::string_view) { return 0; }
double get_stage_value(std::string_view, std::string_view, std::string_view) { return 0; }
int renumber_subcooled_stage(const CvkValueObject&, std::string_view) { return 0; }
void find_units_object(std::string_view, std::string&) {}
void read_stage_units(std::string_view, StageUnits&) {}
double get_tray_property(const CvkValueObject&, std::string_view, std::string_view, std::string_view, std::string&) { return 0; }
int get_extra_stage_value(const CvkValueObject&, std::string_view, std::string_view, double&) { return 0; }
std::string slot_to_text(const CvkSlot&) { return {}; }

}  // namespace tw
