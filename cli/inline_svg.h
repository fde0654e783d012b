// A picture that Graphviz's dot drew as SVG, made fit to stand inside an
// HTML page: the XML prolog, the document type and the comments are
// dropped, and every id gets a prefix so that several pictures on one page
// keep their ids apart. dot writes the report's names as escaped text; the
// picture is checked all the same, and one that holds anything a drawing
// does not (a script, an event handler, a link, an element outside the
// drawing elements) is refused rather than put on the page.
//
//   std::optional<std::string> svg = inline_svg(render_with_dot(dot, "svg"), "b3-");
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tw::cli {

std::optional<std::string> inline_svg(std::string_view svg, std::string_view id_prefix);

}  // namespace tw::cli
