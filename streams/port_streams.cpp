#include "streams/port_streams.h"

// Placeholder: replaced when this step is built.
namespace tw {

void create_port_stream(std::string_view, std::string_view) {}
void add_to_list_slot(std::string_view, std::string_view, std::string_view) {}

}  // namespace tw
