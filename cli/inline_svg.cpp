/*
 * Copies a drawing from its first "<svg" to the end of the input, or gives nullopt at the first
 * tag it does not accept. inline_svg walks from one "<" to the next: text between tags is copied
 * unchanged, comments are skipped, and other tags go to copy_tag, which checks them piece by piece
 * while appending and then moves `at` past the tag. A refusal can leave half a tag in the output
 * string, so that string is dropped as a whole.
 */
#include "cli/inline_svg.h"

#include <cctype>
#include <set>

namespace tw::cli {
namespace {

bool is_name_char(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == ':' || c == '-' || c == '_' || c == '.';
}

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The elements dot's SVG drawings are made of.
const std::set<std::string>& drawing_elements() {
  // Held in lower case because copy_tag lowers a name before the lookup; linearGradient is found
  // as "lineargradient".
  static const std::set<std::string> elements = {
      "svg", "g", "title", "polygon", "polyline", "path", "ellipse", "circle",
      "line", "rect", "text", "tspan", "defs", "lineargradient", "radialgradient", "stop"};
  return elements;
}

bool allowed_attribute(const std::string& name, std::string_view value) {
  // Names arrive in lower case. The first test refuses any that begin with "on", such as onclick;
  // the second also catches xlink:href.
  if (name.rfind("on", 0) == 0 || name.find("href") != std::string::npos) return false;
  if (name == "style" && lower(value).find("url(") != std::string::npos) return false;
  return true;
}

// Copies one tag (from its "<" on) into `out` with prefixed ids; false when
// it is no tag of a drawing.
bool copy_tag(std::string_view svg, std::size_t& at, std::string_view id_prefix, std::string& out) {
  std::size_t i = at + 1;
  const bool closing = i < svg.size() && svg[i] == '/';
  if (closing) ++i;
  const std::size_t name_start = i;
  while (i < svg.size() && is_name_char(svg[i])) ++i;
  // After "<?" or "<!" the name is empty, which is not in the set, so a declaration or CDATA
  // section inside the drawing is refused too.
  if (drawing_elements().count(lower(svg.substr(name_start, i - name_start))) == 0) return false;
  out.append(svg.substr(at, i - at));
  for (;;) {
    const std::size_t blanks = i;
    while (i < svg.size() && std::isspace(static_cast<unsigned char>(svg[i])) != 0) ++i;
    out.append(svg.substr(blanks, i - blanks));
    if (i >= svg.size()) return false;
    if (svg[i] == '>' || (svg[i] == '/' && i + 1 < svg.size() && svg[i + 1] == '>')) {
      const std::size_t end = svg[i] == '>' ? i + 1 : i + 2;
      out.append(svg.substr(i, end - i));
      at = end;
      return true;
    }
    // A closing tag may hold blanks before its ">" but no attributes.
    if (closing) return false;
    const std::size_t attribute_start = i;
    while (i < svg.size() && is_name_char(svg[i])) ++i;
    const std::string attribute = lower(svg.substr(attribute_start, i - attribute_start));
    if (attribute.empty() || i + 1 >= svg.size() || svg[i] != '=' || (svg[i + 1] != '"' && svg[i + 1] != '\'')) {
      return false;
    }
    const char quote = svg[i + 1];
    const std::size_t value_start = i + 2;
    const std::size_t value_end = svg.find(quote, value_start);
    if (value_end == std::string_view::npos) return false;
    const std::string_view value = svg.substr(value_start, value_end - value_start);
    if (value.find('<') != std::string_view::npos || !allowed_attribute(attribute, value)) return false;
    out.append(svg.substr(attribute_start, value_start - attribute_start));
    // The prefix goes between the opening quote and the value: with "b3-", id="node1" becomes
    // id="b3-node1".
    if (attribute == "id") out.append(id_prefix);
    out.append(value);
    out += quote;
    i = value_end + 1;
  }
}

}  // namespace

std::optional<std::string> inline_svg(std::string_view svg, std::string_view id_prefix) {
  const std::size_t start = svg.find("<svg");
  if (start == std::string_view::npos) return std::nullopt;
  std::string out;
  out.reserve(svg.size() - start);
  std::size_t at = start;
  while (at < svg.size()) {
    const std::size_t tag = svg.find('<', at);
    if (tag == std::string_view::npos) {
      out.append(svg.substr(at));
      break;
    }
    out.append(svg.substr(at, tag - at));
    at = tag;
    if (svg.substr(at, 4) == "<!--") {
      const std::size_t end = svg.find("-->", at + 4);
      if (end == std::string_view::npos) return std::nullopt;
      at = end + 3;
      continue;
    }
    if (!copy_tag(svg, at, id_prefix, out)) return std::nullopt;
  }
  return out;
}

}  // namespace tw::cli
