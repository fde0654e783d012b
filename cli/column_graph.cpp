#include "cli/column_graph.h"

#include <string>

#include "cli/column_picture.h"

namespace tw::cli {
namespace {

// "x1b" for the byte 0x1b.
std::string hex_byte(char c) {
  static constexpr char kHex[] = "0123456789abcdef";
  const auto byte = static_cast<unsigned char>(c);
  return std::string{'x', kHex[byte >> 4], kHex[byte & 0xf]};
}

// A text as a DOT string: quotes and backslashes escaped, newlines as the
// centred line breaks of a label, any other control character shown as \xNN.
std::string dot_string(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
      out += "\\\\" + hex_byte(c);  // shown as \x1b
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// A text inside an HTML-like label: the markup characters as entities, a
// newline as a line break, any other control character shown as \xNN.
std::string html_text(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\n': out += "<BR/>"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
          out += "\\" + hex_byte(c);
        } else {
          out += c;
        }
    }
  }
  return out;
}

// Node ids are made of the picture's own numbers, never of a report's
// names: no stream, stage or object name can equal another node's id. A
// stack is one node; its title, condenser, stages and reboiler are ports.
std::string stack_id(std::size_t stack) { return "column" + std::to_string(stack); }

std::string place_id(const ColumnPicture& picture, const Place& place) {
  const std::string stack = stack_id(place.index);
  switch (place.kind) {
    case Place::Kind::kTitle:
      return stack + ":title";
    case Place::Kind::kCondenser:
      return stack + ":condenser";
    case Place::Kind::kReboiler:
      return stack + ":reboiler";
    case Place::Kind::kStage: {
      const std::vector<std::string>& stages = picture.stacks[place.index].stages;
      for (std::size_t i = 0; i < stages.size(); ++i) {
        if (stages[i] == place.stage) return stack + ":stage" + std::to_string(i);
      }
      return stack + ":title";
    }
    case Place::Kind::kUnit:
      return "unit" + std::to_string(place.index);
    case Place::Kind::kNone:
      break;
  }
  return {};
}

std::string stack_cell(const std::string& port, const std::string& text, const char* attributes) {
  return "<TR><TD PORT=\"" + port + "\"" + attributes + ">" + html_text(text) + "</TD></TR>";
}

// A stack: one table of its title, condenser, stages top down and reboiler.
// Each side stripper stands two ranks further right than the one before it,
// so that no two stacks share a rank.
std::string stack_text(const Stack& stack, std::size_t index) {
  const std::string id = stack_id(index);
  std::string text;
  if (index > 0) {
    text += "  " + stack_id(0) + " -> " + id + " [style=invis, minlen=" + std::to_string(2 * index) + "];\n";
  }
  text += "  " + id + " [shape=plaintext, label=<<TABLE BORDER=\"0\" CELLBORDER=\"1\" CELLSPACING=\"0\" CELLPADDING=\"5\">";
  text += stack_cell("title", stack.title, " BORDER=\"0\"");
  if (!stack.condenser.empty()) text += stack_cell("condenser", stack.condenser, " BGCOLOR=\"#dbe9f6\"");
  for (std::size_t i = 0; i < stack.stages.size(); ++i) {
    text += stack_cell("stage" + std::to_string(i), "stage " + stack.stages[i], " WIDTH=\"110\" HEIGHT=\"40\"");
  }
  if (!stack.reboiler.empty()) text += stack_cell("reboiler", stack.reboiler, " BGCOLOR=\"#f6e0db\"");
  return text + "</TABLE>>];\n";
}

std::string unit_text(const Unit& unit, std::size_t index) {
  return "  unit" + std::to_string(index) + " [shape=component, style=filled, fillcolor=\"#eef6e4\", label=" +
         dot_string(unit.label) + "];\n";
}

// The edge between a stream and one of its places: dotted where the place is
// the title of a column that has stages, blue and dashed for a stream the
// block created.
std::string edge_attributes(const ColumnPicture& picture, const StreamLink& stream, const Place& place) {
  std::string attributes;
  auto add = [&](const std::string& attribute) { attributes += (attributes.empty() ? "" : ", ") + attribute; };
  if (!place.note.empty()) add("label=" + dot_string(place.note));
  if (place.kind == Place::Kind::kTitle && !picture.stacks[place.index].stages.empty()) {
    add("style=dotted");
  } else if (stream.created) {
    add("style=dashed, color=\"#1f5fa8\"");
  }
  return attributes.empty() ? "" : " [" + attributes + "]";
}

// A stream: its box, the edge from where it comes out and the edge to where
// it goes in.
std::string stream_text(const ColumnPicture& picture, const StreamLink& stream, std::size_t index) {
  const std::string id = "stream" + std::to_string(index);
  std::string text = "  " + id + " [shape=box, style=\"rounded" +
                     (stream.created ? ",dashed\", color=\"#1f5fa8\", fontcolor=\"#1f5fa8\"" : "\"") +
                     ", label=" + dot_string(stream.label) + "];\n";
  if (stream.from.kind != Place::Kind::kNone) {
    text += "  " + place_id(picture, stream.from) + " -> " + id + edge_attributes(picture, stream, stream.from) + ";\n";
  }
  if (stream.to.kind != Place::Kind::kNone) {
    text += "  " + id + " -> " + place_id(picture, stream.to) + edge_attributes(picture, stream, stream.to) + ";\n";
  }
  return text;
}

}  // namespace

std::string column_graph(const standin::Session& session, const std::string& block,
                         const std::vector<std::string>& created_streams,
                         const std::vector<std::string>& created_unit_operations) {
  return column_graph(session, EquipmentIndex(session), block, created_streams, created_unit_operations);
}

std::string column_graph(const standin::Session& session, const EquipmentIndex& index, const std::string& block,
                         const std::vector<std::string>& created_streams,
                         const std::vector<std::string>& created_unit_operations) {
  const ColumnPicture picture = column_picture(session, index, block, created_streams, created_unit_operations);
  std::string dot = "digraph " + dot_string(block) + " {\n";
  dot += "  graph [rankdir=LR, fontname=\"Helvetica\", nodesep=0.3, ranksep=0.9];\n";
  dot += "  node [fontname=\"Helvetica\", fontsize=10];\n";
  dot += "  edge [fontname=\"Helvetica\", fontsize=9];\n";
  for (std::size_t i = 0; i < picture.stacks.size(); ++i) dot += stack_text(picture.stacks[i], i);
  for (std::size_t i = 0; i < picture.units.size(); ++i) dot += unit_text(picture.units[i], i);
  for (std::size_t i = 0; i < picture.streams.size(); ++i) dot += stream_text(picture, picture.streams[i], i);
  dot += "}\n";
  return dot;
}

}  // namespace tw::cli
