#include "streams/stream_properties.h"

// Placeholder: replaced when this step is built.
namespace tw {

void write_column_stream_properties(std::string_view, std::string_view, std::string_view, const StreamConditions&, std::string_view) {}
void write_stream_properties(std::string_view, const PropertySet&, std::string_view) {}
void write_stream_conditions(std::string_view, const PropertySet&) {}
void stream_fluid_description(std::string_view, std::string_view, std::string&, std::string_view, double) {}
void product_molecular_weight(std::string_view, std::string_view, std::string_view, double&) {}
void overhead_molecular_weight(std::string_view, std::string_view, std::string_view, double&, double) {}
void mix_stream_properties(CvkValueObject&, const CvkValueObject&, const CvkValueObject&) {}
void list_to_numbered_slots(std::string_view, std::string_view, std::string_view) {}

}  // namespace tw
