#include "column/stage_conditions.h"

// Placeholder: replaced when this step is built.
namespace tw {

void read_stage_stream_conditions(std::string_view, std::string_view, StreamConditions&, std::string_view) {}
int strip_thermosiphon_label(std::string_view, std::string&) { return 0; }
int reboiler_return_molecular_weight(std::string_view, std::string_view, double, double&) { return 0; }
double exit_stream_molar_flow(std::string_view, std::string_view, int) { return 0; }

}  // namespace tw
