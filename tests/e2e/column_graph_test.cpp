// `tw-init graph` on the examples' outputs: which streams join which stages
// of which stack (read back from the DOT text by the names in its labels),
// and a report of hostile names that must give one node per object and DOT
// that the dot program reads.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/program_runner.h"

namespace tw::e2e {
namespace {

// The picture read back: each node id's name (a stream or unit operation by
// its label's first line; a stack's port as "T-301 stage 8", "T-301 SS - #1
// reboiler") and the edges between those names.
struct Picture {
  // A stack has no entry under its bare node id, only "id:port" entries for its cells, so a key
  // without a colon is a stream or unit operation.
  std::map<std::string, std::string> names;      // node id or "id:port" -> name
  // Holds only edges whose two ends both resolved to a name; read_picture drops the others.
  std::vector<std::pair<std::string, std::string>> edges;  // by name
  std::set<std::string> stacks;                  // the stacks' names
  // Covers node labels and stack cells with their escapes undone. Text on edge lines is not
  // collected, so checks on it must search the raw DOT.
  std::vector<std::string> labels;               // every label's whole text
  bool has_edge(const std::string& from, const std::string& to) const {
    return std::find(edges.begin(), edges.end(), std::make_pair(from, to)) != edges.end();
  }
};

// Undoes one level of backslash escapes, taking each pair together: two backslashes followed by n
// give a backslash and the letter n, not a newline. A lone backslash at the end is kept.
std::string unescaped(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      ++i;
      out += text[i] == 'n' ? '\n' : text[i];
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string html_unescaped(std::string text) {
  // The order matters. Line breaks go first, so an escaped BR tag in a name stays text instead of
  // becoming a newline. The ampersand goes last, so &amp;lt; yields &lt; and is not decoded a
  // second time.
  const std::pair<const char*, const char*> entities[] = {
      {"<BR/>", "\n"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}};
  for (const auto& [entity, plain] : entities) {
    // Searching on from at + 1 steps over the character just put in, so a decoded ampersand cannot
    // start another entity.
    for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1)) {
      text.replace(at, std::string(entity).size(), plain);
    }
  }
  return text;
}

std::string first_line(const std::string& text) { return text.substr(0, text.find('\n')); }

// A quoted DOT label starting at `at` (its opening quote): its text.
std::string quoted_label(const std::string& line, std::size_t at) {
  std::string raw;
  for (std::size_t i = at + 1; i < line.size() && line[i] != '"'; ++i) {
    // Copies the backslash and moves to the character after it, so an escaped quote does not end
    // the label. Both characters stay in raw for unescaped to decode.
    if (line[i] == '\\') raw += line[i++];
    raw += line[i];
  }
  return unescaped(raw);
}

// Reads the DOT text line by line, so it relies on one statement per line and a space after each
// node id. Edges are first kept by id and turned into names at the end, which lets an edge stand
// before the nodes it joins.
Picture read_picture(const std::string& dot) {
  Picture picture;
  std::vector<std::pair<std::string, std::string>> edges_by_id;
  std::size_t start = 0;
  while (start < dot.size()) {
    const std::size_t end = dot.find('\n', start);
    const std::string line = dot.substr(start, end - start);
    // The last line may lack a newline: end is then npos, the substr above has taken the rest of
    // the text, and start moves to the end to stop the loop.
    start = end == std::string::npos ? dot.size() : end + 1;
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos) continue;
    const std::size_t id_end = line.find(' ', first);
    if (id_end == std::string::npos) continue;
    if (line.compare(id_end, 4, " -> ") == 0) {
      // The target id ends at a space, semicolon or bracket. A line "a -> column0:s8;" gives "a"
      // and "column0:s8", which must equal a key of names exactly, port included.
      const std::size_t to_end = line.find_first_of(" ;[", id_end + 4);
      edges_by_id.emplace_back(line.substr(first, id_end - first), line.substr(id_end + 4, to_end - id_end - 4));
      continue;
    }
    if (line.compare(id_end, 2, " [") != 0 || line.find("label=") == std::string::npos) continue;
    const std::string id = line.substr(first, id_end - first);
    // A label that opens a table marks a stack; a quoted label marks a stream or unit operation.
    const std::size_t html = line.find("label=<<TABLE");
    if (html == std::string::npos) {
      // Adding 6 skips the characters of label= and lands on the opening quote, where quoted_label
      // expects to start.
      const std::string label = quoted_label(line, line.find("label=\"") + 6);
      picture.labels.push_back(label);
      picture.names[id] = first_line(label);
      continue;
    }
    // The lazy group ends at the first closing TD tag, so each cell matches by itself. Markup
    // inside a name is expected in escaped form and so cannot close a cell early.
    static const std::regex cell("<TD PORT=\"([a-z0-9]+)\"[^>]*>(.*?)</TD>");
    std::string stack;
    for (std::sregex_iterator it(line.begin(), line.end(), cell), none; it != none; ++it) {
      const std::string text = html_unescaped((*it)[2]);
      picture.labels.push_back(text);
      // The title cell has to come before the stage cells, because its first line becomes the
      // prefix of every later name, as in "T-301 stage 8".
      if ((*it)[1] == "title") {
        stack = first_line(text);
        picture.stacks.insert(stack);
        // The title gets a name of its own so that the tests can tell an edge tied to the title
        // from one tied to a stage.
        picture.names[id + ":title"] = stack + " title";
      } else {
        picture.names[id + ":" + std::string((*it)[1])] = stack + " " + first_line(text);
      }
    }
  }
  for (const auto& [from, to] : edges_by_id) {
    // An edge to an id with no name, such as a stack's bare id without a port, is left out. Tests
    // that count edges notice the loss. Checking first also keeps operator[] from adding empty
    // names.
    if (picture.names.count(from) != 0 && picture.names.count(to) != 0) {
      picture.edges.emplace_back(picture.names[from], picture.names[to]);
    }
  }
  return picture;
}

class ColumnGraphTest : public ProgramTest {
 protected:
  // Runs the example, then graphs the block from the output, whose DOT arrives on standard output.
  // A failing step is recorded but does not stop the test, which goes on with whatever picture
  // could be read.
  Picture graph_of_example(const std::string& example, const std::string& block) {
    // The parameter hides the base class's example function, hence the qualified call.
    EXPECT_EQ(run({"run", ProgramTest::example(example).string(), "-o", "out.json"}).exit_code, 0);
    const ProgramResult dot = run({"graph", "out.json", block});
    EXPECT_EQ(dot.exit_code, 0) << dot.err;
    dot_ = dot.out;
    return read_picture(dot.out);
  }

  static void expect_edges(const Picture& picture, const std::vector<std::pair<std::string, std::string>>& edges) {
    // Only asks that the listed edges exist, in the given direction; further edges in the picture
    // do not fail it.
    for (const auto& [from, to] : edges) {
      EXPECT_TRUE(picture.has_edge(from, to)) << from << " -> " << to;
    }
  }

  // No label shows more than 4 significant digits.
  static void expect_short_numbers(const Picture& picture) {
    static const std::regex number_pattern("[0-9][0-9.]*");
    for (const std::string& label : picture.labels) {
      for (std::sregex_iterator it(label.begin(), label.end(), number_pattern), none; it != none; ++it) {
        // Dropping the point and the outer zeros leaves the significant digits: 14500000 becomes
        // 145 and passes, while 100.123456 becomes 100123456 and fails. A plain 0 becomes empty.
        // Digits inside names are checked too, so T-301 counts as 301.
        std::string number = it->str();
        number.erase(std::remove(number.begin(), number.end(), '.'), number.end());
        number.erase(0, number.find_first_not_of('0'));
        number.erase(number.find_last_not_of('0') + 1);
        EXPECT_LE(number.size(), 4u) << it->str() << " in " << label;
      }
    }
  }

  // Raw DOT of the latest graph_of_example call, for text searches that the parsed picture cannot
  // answer.
  std::string dot_;
};

// The type 3 crude tower: two side strippers numbered after the 20-stage
// main column, two pumparounds (one drawing from a stripper stage), a side
// exchanger, stripping steam and water draws.
TEST_F(ColumnGraphTest, CrudeTowerDrawsItsStrippersAsStacksJoinedAtTheirStages) {
  const Picture picture = graph_of_example("crude_tower_type3.json", "T-301");
  EXPECT_EQ(picture.stacks, (std::set<std::string>{"T-301", "T-301 SS - #", "T-301 SS - #1"}));
  // Stage numbers run on from stack to stack: 1 to 20 in the tower, 21 to 24 in the first
  // stripper, 25 to 28 in the second. The first stripper's liquid thus leaves tower stage 8,
  // enters at stage 21, and its vapour returns to stage 7.
  expect_edges(picture, {
      {"T-301 stage 8", "T-301 SS - #-SS Inlet Stream"},
      {"T-301 SS - #-SS Inlet Stream", "T-301 SS - # stage 21"},
      {"T-301 SS - # stage 21", "T-301 SS - #-SS Exit Stream"},
      {"T-301 SS - #-SS Exit Stream", "T-301 stage 7"},
      {"T-301 stage 14", "T-301 SS - #1-SS Inlet Stream"},
      {"T-301 SS - #1-SS Inlet Stream", "T-301 SS - #1 stage 25"},
      {"T-301 SS - #1-SS Exit Stream", "T-301 stage 13"},
      {"T-301 stage 4", "PA 4 to 2 #T-301-PA In Stream"},
      {"PA 4 to 2 #T-301-PA In Stream", "PA 4 to 2 #T-301"},
      {"PA 4 to 2 #T-301", "PA 4 to 2 #T-301-PA Exit Stream"},
      {"PA 4 to 2 #T-301-PA Exit Stream", "T-301 stage 2"},
      {"T-301 SS - #1 stage 26", "PA 26 to 13 #T-301-PA In Stream"},
      {"PA 26 to 13 #T-301-PA Exit Stream", "T-301 stage 13"},
      {"T-301 stage 17", "T-301 Side-HX - #-Side EX Inlet Stream"},
      {"T-301 Side-HX - #-Side EX Exit Stream", "T-301 stage 17"},
      {"CRUDE", "T-301 stage 18"},
      {"T-301-Steam Stream", "T-301 stage 20"},
      {"T-301 SS - #-Steam Stream", "T-301 SS - # stage 24"},
      {"T-301 stage 20", "RESID"},
      {"T-301 stage 1", "T-301-Water Decant"},
      {"T-301 stage 2", "T-301-Water Decant 2"},
      {"T-301 SS - # stage 24", "KERO"},
      {"T-301 SS - #1 stage 28", "DIESEL"},
      {"T-301 SS - #1-Bottoms Exit", "T-301 SS - #1 reboiler"},
      {"T-301-Overhead Exit", "T-301 condenser"},
  });
  // The main column has no reboiler (it is steam-stripped) and no stage
  // beyond its 20; a stripper's stage count is no link.
  for (const auto& [id, name] : picture.names) {
    EXPECT_NE(name, "T-301 reboiler");
    // The prefix is 12 characters long, so substr(12) starts at the stage number. Stripper cells
    // begin with "T-301 SS" and are not caught, although their stages exceed 20.
    if (name.rfind("T-301 stage ", 0) == 0) {
      EXPECT_LE(std::stoi(name.substr(12)), 20) << name;
    }
  }
  for (const auto& [from, to] : picture.edges) EXPECT_NE(from, "T-301 title") << to;
  // Searches the raw text because a wrongly drawn link could carry this on its edge line, which
  // the labels leave out.
  EXPECT_EQ(dot_.find("NUMBER OF STAGES"), std::string::npos);
  EXPECT_NE(dot_.find("2155 LBMOL/H"), std::string::npos);
  expect_short_numbers(picture);
}

// A simulator type 1 column with two pumparounds, an interstage cooler and
// heater and a side decanter, each at its stages with its streams.
TEST_F(ColumnGraphTest, SideEquipmentHangsAtItsStagesWithItsStreams) {
  const Picture picture = graph_of_example("column_side_equipment.json", "T-330");
  EXPECT_EQ(picture.stacks, (std::set<std::string>{"T-330"}));
  struct Equipment {
    const char* unit;
    const char* draw_stage;
    const char* inlet;
    const char* exit;
    const char* return_stage;
  };
  // Each row is a chain of four edges: draw stage, inlet stream, unit, exit stream, return stage.
  // The first pumparound goes from stage 6 to stage 4; the interstage units and the decanter
  // return to the stage they draw from.
  const Equipment equipment[] = {
      {"PA 6 to 4 #T-330 PA-1", "6", "PA 6 to 4 #T-330 PA-1-Inlet stream", "PA 6 to 4 #T-330 PA-1-Exit stream", "4"},
      {"PA 14 to 12 #T-330 PA-2", "14", "PA 14 to 12 #T-330 PA-2-Inlet stream",
       "PA 14 to 12 #T-330 PA-2-Exit stream", "12"},
      {"T-330 IC-1 9", "9", "T-330 IC-1 9-INLET STREAM", "T-330 IC-1 9-EXIT STREAM", "9"},
      {"T-330 IH-1 20", "20", "T-330 IH-1 20-INLET STREAM", "T-330 IH-1 20-EXIT STREAM", "20"},
      {"T-330.DECANTER-3", "3", "T-330.DECANTER-3-INLET STREAM", "T-330.DECANTER-3-MIXED PHASE OUTLET", "3"},
  };
  for (const Equipment& e : equipment) {
    SCOPED_TRACE(e.unit);
    expect_edges(picture, {{std::string("T-330 stage ") + e.draw_stage, e.inlet},
                           {e.inlet, e.unit},
                           {e.unit, e.exit},
                           {e.exit, std::string("T-330 stage ") + e.return_stage}});
  }
  expect_edges(picture, {{"FRAC-FEED", "T-330 stage 12"},
                         {"T-330.DECANTER-3", "SOUR WATER"},
                         {"T-330 stage 24", "DIESEL"},
                         {"T-330 reboiler", "T-330-Bottoms Return"},
                         {"T-330 condenser", "T-330-Reflux"}});
  // The water has to leave from the decanter alone; an extra edge straight from its stage would
  // pass the list above.
  EXPECT_FALSE(picture.has_edge("T-330 stage 3", "SOUR WATER"));
  for (const auto& [from, to] : picture.edges) {
    EXPECT_NE(from, "T-330 title") << to;
    EXPECT_NE(to, "T-330 title") << from;
  }
  // A large duty must be written out in plain digits, not in exponent form.
  EXPECT_NE(dot_.find("-14500000 BTU/H"), std::string::npos);
  expect_short_numbers(picture);
}

// Names that look like node ids, DOT syntax or markup stay labels: one node
// per stream, and the dot program reads the text.
TEST_F(ColumnGraphTest, HostileNamesGiveOneNodeEachAndReadableDot) {
  // One inlet stream shares the block's own name, T-101, and must still get a node apart from the
  // stack.
  const std::vector<std::string> names = {
      "T-101/column", "T-101", "column0", "column0:title", "stream1", "unit0",
      "a \"quoted\" name", "back\\slash\\", "<b>bold</b> & <i>", "x\" -> \"y", "line\nbreak", "esc\x1b[2J",
  };
  auto json_text = [](const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
      if (c == '"' || c == '\\') {
        out += '\\';
        // The cast matters where char is signed: bytes from 0x80 up would be negative, compare
        // below 0x20 and be escaped wrongly.
        out += c;
      } else if (static_cast<unsigned char>(c) < 0x20) {
        char code[8];
        std::snprintf(code, sizeof code, "\\u%04x", c);
        out += code;
      } else {
        out += c;
      }
    }
    return out + "\"";
  };
  // The stage names are hostile as well, trying to add a cell or a port attribute. With 12 streams
  // over 4 stages, each stage is used three times.
  const std::vector<std::string> stages = {"1", "<TD>2</TD>", "3\" PORT=\"x", "4"};
  std::string inlets, inlet_stages, objects;
  for (std::size_t i = 0; i < names.size(); ++i) {
    inlets += (i == 0 ? "" : ", ") + json_text(names[i]);
    inlet_stages += (i == 0 ? "" : ", ") + json_text(stages[i % stages.size()]);
    // The report below writes this object itself, so adding it here would repeat the key.
    if (names[i] == "T-101") continue;  // the block itself
    objects += ", " + json_text(names[i]) + ": {\"TEMPERATURE\": {\"value\": 100.123456, \"units\": \"DEG F\"}}";
  }
  write("hostile.json",
        "{\"format\": \"tw-init-report\", \"version\": 1,"
        " \"project\": {\"name\": \"P\", \"unit_set\": \"english\", \"streams\": {}},"
        " \"simulator\": {\"file\": \"f.rep\", \"path\": \"f.rep\", \"type\": 1, \"case_type\": 1},"
        " \"flowsheet_area\": \"A\", \"blocks\": [],"
        " \"objects\": {\"T-101\": {\"@display_name\": \"<T-101> & \\\"column\\\"\", \"Number of stages\": 4,"
        " \"Condenser duty\": {\"value\": -1, \"units\": \"BTU/H\"},"
        " \"Inlet Stream\": [" + inlets + "], \"Inlet Stream Stage\": [" + inlet_stages + "]}" +
        objects + "}}");
  const ProgramResult dot = run({"graph", "hostile.json", "T-101", "-o", "hostile.dot"});
  ASSERT_EQ(dot.exit_code, 0) << dot.err;
  const Picture picture = read_picture(read_file(dir_ / "hostile.dot"));
  std::set<std::string> streams;
  for (const auto& [id, name] : picture.names) {
    if (id.find(':') == std::string::npos) streams.insert(name);
  }
  std::set<std::string> expected;
  // read_picture names a node by its label's first line, so the name with a newline is expected as
  // "line".
  for (const std::string& name : names) expected.insert(first_line(name));
  // The escape character must appear as the visible text \x1b, not as the raw byte, so the
  // expected entry is swapped.
  expected.insert("esc\\x1b[2J");
  expected.erase("esc\x1b[2J");
  EXPECT_EQ(streams, expected);
  // One edge per inlet stream, 12 in all. The set above cannot show a lost edge, but this count
  // does.
  EXPECT_EQ(picture.edges.size(), names.size());

  // The checks on the DOT text have run by now; without the dot program only the rendering below
  // is skipped.
  if (std::system("command -v dot >/dev/null 2>&1") != 0) GTEST_SKIP() << "no dot program";
  const ProgramResult svg = run({"graph", "hostile.json", "T-101", "-T", "svg", "-o", "hostile.svg"});
  ASSERT_EQ(svg.exit_code, 0) << svg.err;
  const std::string text = read_file(dir_ / "hostile.svg");
  std::size_t nodes = 0;
  // Graphviz writes one group of class node for each node it drew, so this counts nodes as dot
  // itself understood them. A name taken as syntax would change the total from 13.
  for (std::size_t at = text.find("class=\"node\""); at != std::string::npos; at = text.find("class=\"node\"", at + 1)) {
    ++nodes;
  }
  EXPECT_EQ(nodes, names.size() + 1);  // the streams and the column
}

}  // namespace
}  // namespace tw::e2e
