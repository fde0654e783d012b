#include "column/stage_locations.h"

// Placeholder: replaced when this step is built.
namespace tw {

int find_column_stages(std::string_view, ColumnStages&) { return 0; }
void find_stages_type1(std::string_view, ColumnStages&) {}
void find_stages_type3(std::string_view, ColumnStages&) {}
int find_stages_type45(std::string_view, ColumnStages&) { return 0; }
void find_stages_type6(std::string_view, ColumnStages&) {}
int read_type6_slash_label(std::string_view, ColumnStages&) { return 0; }
int read_type6_plain_label(std::string_view, ColumnStages&) { return 0; }

}  // namespace tw
