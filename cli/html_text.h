// Text from a report made safe for an HTML page and the SVG inside it:
// names, units, messages and values go in only through `html_escaped`, so
// that no text of a report becomes markup.
//
//   page += "<td>" + html_escaped(stream_name) + "</td>";
#pragma once

#include <string>
#include <string_view>

namespace tw::cli {

// &, <, >, " and ' as character references; control characters other than
// tab and line break, which HTML does not allow, as U+FFFD. Usable in text
// and in quoted attribute values alike.
std::string html_escaped(std::string_view text);

}  // namespace tw::cli
