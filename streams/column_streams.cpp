#include "streams/column_streams.h"

// Placeholder: replaced when this step is built.
namespace tw {

void make_overhead_exit(CvkValueObject&, std::string_view, double) {}
void make_bottoms_exit(CvkValueObject&, std::string_view, double) {}
void first_slot_entry(const CvkValueObject&, std::string_view, std::string&, CStrList&) {}
void add_column_feeds(std::string_view) {}
void make_column_stream(std::string_view, std::string_view, std::string_view) {}

}  // namespace tw
