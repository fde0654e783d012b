/*
 * Draws a column by collecting DOT text for nodes and edges while walking the block's slots, then
 * joining the pieces into one digraph. Small readers turn slots into texts or lists and give an
 * empty result for what is absent, so the drawing code tests for empty instead of failing. The
 * graph object remembers which stages and streams were used, so a stage is drawn only if an edge
 * meets it and a stream gets one box however often it appears. The column's own stack is therefore
 * written out after the streams and unit operations are connected.
 */
#include "cli/column_graph.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>
#include <utility>

#include "cli/cli_error.h"
#include "cli/slot_format.h"
#include "standin/object_data.h"

namespace tw::cli {
namespace {

// A text as a DOT string: quotes and backslashes escaped, newlines as the
// centred line breaks of a label.
std::string dot_string(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    // Doubling a backslash keeps one in a name from starting a DOT escape, so only real newlines
    // break a label.
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// Null when the object has no such slot. The pointer leads into the slot found, so the object must
// stay alive while it is used.
const standin::SlotValue* slot_of(const CvkObjectData& object, const char* name) {
  const standin::Slot* slot = object.slots.find(name);
  return slot == nullptr ? nullptr : &slot->value;
}

// A single text counts as a list of one, so a block with one feed needs no list; an absent slot or
// an empty text gives no entries.
std::vector<std::string> entries_of(const CvkObjectData& object, const char* name) {
  const standin::SlotValue* value = slot_of(object, name);
  if (value == nullptr) return {};
  if (value->IsList()) return value->GetList();
  if (value->IsText() && !value->GetText().empty()) return {value->GetText()};
  return {};
}

// Empty stands both for an absent slot and for an empty text; callers treat the two alike. Numbers
// are formatted, so a stage count works as a number or as a text.
std::string text_of(const CvkObjectData& object, const char* name) {
  const standin::SlotValue* value = slot_of(object, name);
  if (value == nullptr) return {};
  if (value->IsText()) return value->GetText();
  if (value->IsNumber()) return value_text(*value);
  return {};
}

// A stage label's number for ordering the stages top down; labels that are
// no number sort after the numbered ones, in their own order.
double stage_order(const std::string& label) {
  double number = 0.0;
  auto [end, ec] = std::from_chars(label.data(), label.data() + label.size(), number);
  // The whole label must be a number: "10" gives 10, while "10A" stops at the A and gets 1e300,
  // the mark that is_stage_text also tests for.
  return ec == std::errc() && end == label.data() + label.size() ? number : 1e300;
}

class Graph {
 public:
  // Keeps a reference to the session, which must outlive the graph. The block's name prefixes the
  // ids of its own parts, as in "T-101/condenser", so they stay apart from streams and unit
  // operations, whose ids are their bare names.
  Graph(const standin::Session& session, const CvkObjectData& block)
      : session_(session), id_(block.name) {}

  // Asking for the id also records the stage, and column_stack draws just the recorded ones. The
  // set drops repeats, so two feeds on one stage share its box.
  std::string stage_node(const std::string& label) {
    stages_.insert(label);
    return dot_string(id_ + "/stage " + label);
  }
  std::string stream_node(const std::string& name, bool created) {
    // Only the first call for a name writes the box, so that call's created flag decides its
    // style. Later calls just return the id, which lets one stream have several edges.
    if (streams_.insert(name).second) {
      nodes_ += "  " + dot_string(name) + " [shape=box, style=\"rounded" +
                (created ? ",dashed\", color=\"#1f5fa8\", fontcolor=\"#1f5fa8\"" : "\"") +
                ", label=" + dot_string(name + stream_details(name)) + "];\n";
    }
    return dot_string(name);
  }
  // The ends must be ids already quoted by dot_string, as the node functions return them.
  void edge(const std::string& from, const std::string& to, const std::string& attributes) {
    edges_ += "  " + from + " -> " + to + (attributes.empty() ? "" : " [" + attributes + "]") + ";\n";
  }
  void node(const std::string& id, const std::string& attributes) {
    nodes_ += "  " + id + " [" + attributes + "];\n";
  }
  std::string column_node(const char* part) { return dot_string(id_ + "/" + part); }

  // The stack: header, condenser, stages top down, reboiler, one rank.
  std::string column_stack(bool condenser, bool reboiler) const {
    std::vector<std::string> labels(stages_.begin(), stages_.end());
    // The set orders labels as text, "1", "10", "2"; sorting by number gives 1, 2, 10. The stable
    // sort keeps the set's order where numbers tie, as for labels that are no number.
    std::stable_sort(labels.begin(), labels.end(), [](const std::string& a, const std::string& b) {
      return stage_order(a) < stage_order(b);
    });
    std::vector<std::string> stack = {dot_string(id_ + "/column")};
    if (condenser) stack.push_back(dot_string(id_ + "/condenser"));
    std::string text;
    for (const std::string& label : labels) {
      const std::string id = dot_string(id_ + "/stage " + label);
      text += "  " + id + " [shape=box, width=1.6, label=" + dot_string("stage " + label) + "];\n";
      stack.push_back(id);
    }
    if (reboiler) stack.push_back(dot_string(id_ + "/reboiler"));
    // With rankdir=LR a rank is a vertical line, so sharing one rank stacks the parts, and the
    // edges between neighbours hold their order.
    text += "  { rank=same;";
    for (const std::string& id : stack) text += " " + id + ";";
    text += " }\n";
    for (std::size_t i = 1; i < stack.size(); ++i) {
      // The first link, from the header to the part below it, is invisible: it only fixes the
      // position. The others are drawn as the column's body. A stack of the header alone gets no
      // links.
      text += "  " + stack[i - 1] + " -> " + stack[i] +
              (i == 1 ? " [style=invis];\n" : " [dir=none, penwidth=2, color=\"#666666\"];\n");
    }
    return text;
  }

  const std::string& nodes() const { return nodes_; }
  const std::string& edges() const { return edges_; }

 private:
  // Conditions of a stream that help to read the picture.
  std::string stream_details(const std::string& name) const {
    std::shared_ptr<CvkObjectData> stream = session_.find(name);
    // A list may name a stream that the report has no object for; it still gets a box, with just
    // its name.
    if (stream == nullptr) return {};
    std::string details;
    for (const char* slot : {"TEMPERATURE", "PRESSURE", "TOTAL MOLAR FLOW"}) {
      const standin::SlotValue* value = slot_of(*stream, slot);
      // Each line starts with its own newline, so the result can be appended to the name whether
      // or not there are details.
      if (value != nullptr && value->IsNumber()) details += "\n" + value_text(*value);
    }
    return details;
  }

  const standin::Session& session_;
  std::string id_;
  std::set<std::string> stages_;
  std::set<std::string> streams_;
  std::string nodes_;
  std::string edges_;
};

// The lines of a duty and utility label part: "duty 12760000 BTU/H", "CW 638000 LB/H".
std::string duty_label(const CvkObjectData& block, const char* duty_slot, const char* utility_prefix) {
  std::string label;
  const standin::SlotValue* duty = slot_of(block, duty_slot);
  if (duty != nullptr && duty->IsNumber()) label += "\nduty " + value_text(*duty);
  const std::string utility = text_of(block, (std::string(utility_prefix) + " UTILITY ID").c_str());
  const std::string usage = text_of(block, (std::string(utility_prefix) + " UTILITY USAGE").c_str());
  // Usage is shown only beside a utility's name; usage without an id is left out.
  if (!utility.empty()) label += "\n" + utility + (usage.empty() ? "" : " " + usage);
  return label;
}

bool has_number(const CvkObjectData& block, const char* slot) {
  const standin::SlotValue* value = slot_of(block, slot);
  return value != nullptr && value->IsNumber();
}

bool is_stage_text(const std::string& text) { return !text.empty() && stage_order(text) < 1e300; }

}  // namespace

std::string column_graph(const standin::Session& session, const std::string& block_name,
                         const std::vector<std::string>& created_streams,
                         const std::vector<std::string>& created_unit_operations) {
  std::shared_ptr<CvkObjectData> block = session.find(block_name);
  if (block == nullptr) {
    throw CliError(kExitBadInput, "the report has no block named " + in_quotes(block_name));
  }
  const std::set<std::string> created(created_streams.begin(), created_streams.end());
  Graph graph(session, *block);

  // The column's header: name, model and stage count.
  std::string header = block->has_display_name ? block->display_name : block->name;
  const std::string model = text_of(*block, "ITEM MODEL");
  if (!model.empty()) header += "\n" + model;
  const std::string stage_count = text_of(*block, "Number of stages");
  if (!stage_count.empty()) header += "\n" + stage_count + " stages";
  graph.node(graph.column_node("column"), "shape=plaintext, fontsize=12, label=" + dot_string(header));

  // A utility id alone is enough to draw the part, even when no duty was reported.
  const bool condenser = has_number(*block, "Condenser duty") || !text_of(*block, "CONDENSER UTILITY ID").empty();
  const bool reboiler = has_number(*block, "Reboiler duty") || !text_of(*block, "REBOILER UTILITY ID").empty();
  if (condenser) {
    graph.node(graph.column_node("condenser"),
               "shape=box, style=\"rounded,filled\", fillcolor=\"#dbe9f6\", label=" +
                   dot_string("condenser" + duty_label(*block, "Condenser duty", "CONDENSER")));
  }
  if (reboiler) {
    graph.node(graph.column_node("reboiler"),
               "shape=box, style=\"rounded,filled\", fillcolor=\"#f6e0db\", label=" +
                   dot_string("reboiler" + duty_label(*block, "Reboiler duty", "REBOILER")));
  }

  // Feeds and products with their stages.
  auto connect_streams = [&](const char* list_slot, const char* stage_slot, bool feeds) {
    const std::vector<std::string> streams = entries_of(*block, list_slot);
    const std::vector<std::string> stages = entries_of(*block, stage_slot);
    for (std::size_t i = 0; i < streams.size(); ++i) {
      // Skipping an empty name leaves the index alone, so later streams keep their own stages.
      if (streams[i].empty()) continue;
      const std::string stage = i < stages.size() ? stages[i] : "";
      // A stream without a numeric stage is tied to the column's header. With feeds F1 and F2 and
      // the single stage "5", F1 meets stage 5 and F2 the header.
      const std::string at = is_stage_text(stage) ? graph.stage_node(stage) : graph.column_node("column");
      const std::string stream = graph.stream_node(streams[i], created.count(streams[i]) != 0);
      if (feeds) {
        graph.edge(stream, at, "");
      } else {
        graph.edge(at, stream, "");
      }
    }
  };
  connect_streams("Inlet Stream", "Inlet Stream Stage", true);
  connect_streams("Exit Stream", "Exit Stream Stage", false);

  // The streams the column steps make or take over, at the condenser or reboiler.
  struct ColumnStream {
    const char* slot;
    const char* at;     // "condenser" or "reboiler"
    bool into_column;   // fed to the column from outside (stripping steam)
  };
  static constexpr ColumnStream kColumnStreams[] = {
      {"Overhead Exit", "condenser", false}, {"Reflux", "condenser", false},
      {"Bottoms Return", "reboiler", false}, {"Bottoms Exit", "reboiler", false},
      {"Steam Stream", "reboiler", true},
  };
  for (const ColumnStream& s : kColumnStreams) {
    const std::string name = text_of(*block, s.slot);
    if (name.empty()) continue;
    // If the part is not drawn, the edge goes to the header, since Graphviz would make a bare node
    // for an id that was never declared.
    const bool at_part = std::string(s.at) == "condenser" ? condenser : reboiler;
    const std::string part = graph.column_node(at_part ? s.at : "column");
    // A stream already drawn from the exit list keeps its box and gains a second edge, labelled
    // with the slot's name.
    const std::string stream = graph.stream_node(name, created.count(name) != 0);
    const std::string style = std::string("label=") + dot_string(s.slot) +
                              (created.count(name) != 0 ? ", style=dashed, color=\"#1f5fa8\"" : "");
    if (s.into_column) {
      graph.edge(stream, part, style);
    } else {
      graph.edge(part, stream, style);
    }
  }

  // Unit operations of the column: listed as created, or based on the block.
  std::vector<std::string> unit_operations = created_unit_operations;
  // Objects found through "BASE BLOCK" come after the listed ones, and the search keeps an object
  // that is in both from being drawn twice.
  for (const auto& object : session.objects()) {
    if (text_of(*object, "BASE BLOCK") == block->name &&
        std::find(unit_operations.begin(), unit_operations.end(), object->name) == unit_operations.end()) {
      unit_operations.push_back(object->name);
    }
  }
  for (const std::string& name : unit_operations) {
    std::shared_ptr<CvkObjectData> unit = session.find(name);
    // A listed name without an object in this report is passed over, as there are no slots to
    // draw.
    if (unit == nullptr) continue;
    std::string label = name;
    const std::string unit_model = text_of(*unit, "ITEM MODEL");
    if (!unit_model.empty()) label += "\n" + unit_model;
    std::vector<std::pair<std::string, std::string>> stage_slots;
    for (const standin::Slot& slot : unit->slots.slots()) {
      const std::string folded = standin::fold_case(slot.name());
      // The duty and stage tests are independent, so one slot can add a label line and also tie
      // the unit to a stage.
      if (folded.find("DUTY") != std::string::npos && slot.value.IsNumber()) {
        label += "\n" + slot.name() + " " + value_text(slot.value);
      }
      if (folded.find("STAGE") != std::string::npos) {
        std::string stage = slot.value.IsNumber() ? number_text(slot.value.GetNumber())
                                                  : slot.value.GetText();
        // Drops slots that have STAGE in their name but hold no stage number, such as a units slot
        // with "PSIA".
        if (is_stage_text(stage)) stage_slots.emplace_back(slot.name(), stage);
      }
    }
    const std::string id = dot_string(name);
    graph.node(id, "shape=component, style=filled, fillcolor=\"#eef6e4\", label=" + dot_string(label));
    // Without a stage the unit is tied to the header, so that it does not float free of the
    // column.
    if (stage_slots.empty()) graph.edge(graph.column_node("column"), id, "style=dotted");
    for (const auto& [slot, stage] : stage_slots) {
      // One edge for each stage slot, so a unit that names two stages is tied to both; the label
      // tells which slot each edge came from.
      graph.edge(graph.stage_node(stage), id, "dir=both, style=dotted, label=" + dot_string(slot + " " + stage));
    }
  }

  std::string dot = "digraph " + dot_string(block->name) + " {\n";
  dot += "  graph [rankdir=LR, fontname=\"Helvetica\", nodesep=0.3, ranksep=0.9];\n";
  dot += "  node [fontname=\"Helvetica\", fontsize=10];\n";
  dot += "  edge [fontname=\"Helvetica\", fontsize=9];\n";
  dot += graph.column_stack(condenser, reboiler);
  dot += graph.nodes();
  dot += graph.edges();
  dot += "}\n";
  return dot;
}

}  // namespace tw::cli
