// Graphviz's `dot` program run on a DOT text: the picture in one of dot's
// output formats (svg, png, pdf ...). dot is started directly from the PATH,
// without a shell, and fed through a pipe.
//
//   std::string svg = render_with_dot(column_graph(...), "svg");
#pragma once

#include <string>

namespace tw::cli {

// What dot prints for `dot` in `format`. Throws CliError: exit code 2 for a
// format that is no plain format name, 3 when dot is missing or fails.
std::string render_with_dot(const std::string& dot, const std::string& format);

}  // namespace tw::cli
