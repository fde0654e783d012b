/*
 * Builds the whole page as one string from a session and the run entries recorded for it. Page
 * first turns the entries into BlockViews and has one stream table made for all blocks; html()
 * then appends to the shared buffer out_ in the order the reader sees. Drawing comes after the
 * index and before the sections, since a section only reads what drawing left in its BlockView.
 * Blocks find their streams by row offset, so the order of blocks_ and of the table's rows must
 * stay the same. A picture that fails becomes a note, and the rest of the page is still written.
 */
#include "cli/report_page.h"

#include <exception>
#include <memory>
#include <unordered_set>

#include "cli/column_graph.h"
#include "cli/html_text.h"
#include "cli/inline_svg.h"
#include "cli/mass_balance.h"
#include "cli/number_display.h"
#include "cli/profile_plot.h"
#include "cli/run_summary.h"
#include "cli/slot_format.h"
#include "cli/slot_reading.h"
#include "cli/stream_table.h"
#include "standin/object_data.h"

namespace tw::cli {
namespace {

// The class names here are tied by spelling alone to the markup that the methods below write, so a
// rename has to be made in both places. The text goes into the style element unescaped, and the
// raw string ends at the first closing parenthesis followed by a quote, so a rule must not contain
// that pair.
constexpr const char* kStyle = R"(
:root { --ink: #1d2430; --muted: #5b6472; --line: #d5dae1; --head: #f3f5f8;
        --warn: #8a4b00; --warn-bg: #fff3dc; --warn-line: #efc27a;
        --skip: #5b6472; --skip-bg: #eceef2; --ok: #1e6b2e; --ok-bg: #e6f3e8; --accent: #1f5fa8; }
* { box-sizing: border-box; }
body { font: 14px/1.45 system-ui, -apple-system, "Segoe UI", Roboto, "Helvetica Neue", Arial, sans-serif;
       color: var(--ink); margin: 0 auto; padding: 24px 32px 48px; max-width: 1280px; }
h1 { font-size: 22px; margin: 0 0 6px; }
h2 { font-size: 19px; margin: 0 0 6px; }
h3 { font-size: 14px; margin: 20px 0 6px; }
p { margin: 4px 0; }
a { color: var(--accent); }
dl.facts { display: grid; grid-template-columns: max-content auto; gap: 2px 14px; margin: 8px 0 16px; }
dl.facts dt { color: var(--muted); }
dl.facts dd { margin: 0; }
table { border-collapse: collapse; margin: 4px 0 8px; }
th, td { border-bottom: 1px solid var(--line); padding: 4px 9px; text-align: left; vertical-align: top; }
th { font-weight: 600; background: var(--head); }
th.num, td.num { text-align: right; font-variant-numeric: tabular-nums; }
td.num { white-space: nowrap; }
table.streams { font-size: 13px; }
table.streams th, table.streams td { padding: 4px 6px; }
td.name { white-space: nowrap; }
th .units { display: block; font-weight: 400; color: var(--muted); font-size: 12px; }
.scroll { overflow-x: auto; }
section.block { border-top: 2px solid var(--ink); margin-top: 32px; padding-top: 12px; }
.summary { color: var(--muted); overflow-wrap: anywhere; }
.badge { display: inline-block; font-size: 12px; font-weight: 600; padding: 1px 8px; border-radius: 10px;
         margin-left: 8px; vertical-align: 2px; border: 1px solid; }
.badge.warn { background: var(--warn-bg); color: var(--warn); border-color: var(--warn-line); }
.badge.skip { background: var(--skip-bg); color: var(--skip); border-color: var(--line); }
.badge.ok { background: var(--ok-bg); color: var(--ok); border-color: #b3d8bb; }
.kind { color: var(--muted); font-weight: 400; font-size: 15px; }
tr.warn td { background: var(--warn-bg); }
tr.skip td { color: var(--skip); background: var(--skip-bg); }
.callout { border-left: 4px solid var(--line); padding: 6px 12px; margin: 8px 0; background: var(--head); }
.callout.warn { border-color: var(--warn-line); background: var(--warn-bg); }
ul.findings { margin: 4px 0; padding-left: 20px; }
ul.findings li.warning { color: var(--warn); }
.note { color: var(--muted); }
td.off { color: var(--warn); font-weight: 600; }
.picture svg { max-width: 100%; height: auto; }
.profiles { display: flex; flex-wrap: wrap; gap: 24px; }
svg.profile .line { fill: none; stroke: var(--accent); stroke-width: 1.6; }
svg.profile .point { fill: var(--accent); }
svg.profile .grid { stroke: #e4e8ed; }
svg.profile .frame { fill: none; stroke: #98a1ac; }
svg.profile text { font-size: 10px; fill: var(--muted); font-family: inherit; }
svg.profile .plot-title { font-size: 12px; fill: var(--ink); font-weight: 600; }
@media print {
  body { padding: 0; max-width: none; font-size: 10.5px; }
  @page { size: A4 landscape; margin: 12mm; }
  section.block { break-before: page; border-top: none; margin-top: 0; }
  a { color: inherit; text-decoration: none; }
  tr, .picture, .profiles, .callout { break-inside: avoid; }
  h2, h3 { break-after: avoid; }
  .scroll { overflow: visible; }
  .picture svg { max-height: 165mm; width: auto; }
}
)";

std::string escaped(const std::string& text) { return html_escaped(text); }

// The text is escaped here, so a caller that already holds markup, such as the badges or the lists
// of duties, must write its own td or its tags would show as text. The css argument is not escaped
// and should stay a literal from this code.
std::string cell(const std::string& text, const char* css = nullptr) {
  return std::string(css != nullptr ? "<td class=\"" + std::string(css) + "\">" : "<td>") + escaped(text) + "</td>";
}

std::string number_cell(double value) { return "<td class=\"num\">" + escaped(display_number(value)) + "</td>"; }

// With number set, the heading is aligned right like the td.num cells under it. Empty units leave
// out the span, so that no blank second line appears in the heading.
std::string heading_cell(const std::string& title, const std::string& units, bool number) {
  return std::string(number ? "<th class=\"num\">" : "<th>") + escaped(title) +
         (units.empty() ? "" : "<span class=\"units\">" + escaped(units) + "</span>") + "</th>";
}

// What the page knows of one block. The run entry is not owned: it points into the vector given to
// Page, which must outlive the view. The last three fields stay empty until draw_pictures() fills
// them, and remain so for a block that is skipped or not found in the session.
struct BlockView {
  const standin::RunEntry* run;
  std::string id;  // the anchor: "block-3"
  MassBalance balance;
  std::vector<std::string> warnings;  // the run entry's, and the balance's when it is off
  // The sum of the created streams of the blocks before it. Blocks with 3, 0 and 2 streams start
  // at rows 0, 3 and 3; the shared 3 does no harm, as a block without streams reads no row.
  std::size_t first_stream_row = 0;  // its rows in the page's stream table
  std::string dot;           // the column picture, for dot
  std::string svg;           // the picture dot drew
  std::string picture_note;  // why there is none
};

// The SVG documents of a text in which dot drew several graphs, in order.
std::vector<std::string> svg_documents(const std::string& text) {
  // Cuts the text after each closing tag, so a prolog ahead of a drawing stays with that drawing
  // and whatever follows the last closing tag is dropped. Text without a closing tag gives an
  // empty list. The caller compares the number of documents with the number of graphs it sent.
  std::vector<std::string> documents;
  std::size_t start = 0;
  for (std::size_t end = text.find("</svg>"); end != std::string::npos; end = text.find("</svg>", start)) {
    // The 6 is the length of the closing tag. For "<svg>a</svg>" the tag is found at 6, so 12
    // characters are taken from 0 and the next search starts at 12.
    documents.push_back(text.substr(start, end + 6 - start));
    start = end + 6;
  }
  return documents;
}

// Made for one page and used once, as html() gives its buffer away. It keeps references to the
// session and the renderer, so both must outlive it.
class Page {
 public:
  Page(const standin::Session& session, const std::vector<standin::RunEntry>& runs, const SvgRenderer& render_svg)
      : session_(session), render_svg_(render_svg) {
    for (std::size_t i = 0; i < runs.size(); ++i) {
      // The anchor comes from the position and not from the block's name: it needs no escaping,
      // and a block that was run twice gets two different anchors. The warnings are copied because
      // the entry is const and one more may be added on the next line.
      BlockView view{&runs[i], "block-" + std::to_string(i + 1), mass_balance_of(runs[i]), runs[i].warnings, 0, {}, {}, {}};
      // The balance warning joins the copied list, so the badge, the row colour and the findings
      // list all take it in without a test of their own. A skipped block gets none, although its
      // balance was computed above.
      if (runs[i].skipped.empty() && view.balance.off()) view.warnings.push_back(mass_balance_warning(view.balance));
      blocks_.push_back(std::move(view));
    }
    // One table of every block's streams: it looks the unit operations up once.
    std::vector<std::pair<std::string, std::vector<std::string>>> created;
    std::size_t rows = 0;
    // Offsets and input lists are filled in the same pass. streams() relies on the table having
    // one row for each name handed over here, in this order, including names that the report does
    // not hold.
    for (BlockView& block : blocks_) {
      block.first_stream_row = rows;
      rows += block.run->created_streams.size();
      created.emplace_back(block.run->block, block.run->created_streams);
    }
    streams_ = stream_table(session, created);
  }

  // To be called once per Page: the buffer is only ever appended to, and it is moved out at the
  // end.
  std::string html(const std::string& report_name) {
    const standin::ReportSettings& settings = session_.settings();
    const std::string title = "tw-init report: " + settings.project_name + " (" + report_name + ")";
    out_ += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
    // The policy refuses scripts, images and anything loaded from elsewhere, and lets in only
    // inline style. A policy in a meta element governs what comes after it, so it has to stand
    // before the style element.
    out_ += "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; style-src 'unsafe-inline'\">\n";
    out_ += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
    out_ += "<title>" + escaped(title) + "</title>\n<style>" + std::string(kStyle) + "</style>\n</head>\n<body>\n";
    out_ += "<header>\n<h1>" + escaped(settings.project_name) + "</h1>\n<dl class=\"facts\">";
    fact("output report", report_name);
    fact("simulator report", settings.path());
    fact("simulator type", std::to_string(settings.sim_type()));
    fact("unit set", settings.metric ? "metric" : "english");
    fact("run", totals_text());
    out_ += "</dl>\n</header>\n";
    index();
    // Has to run before the loop below, which writes each block's picture or the note that
    // replaces it. The index uses neither, so its place does not matter to the drawing.
    draw_pictures();
    for (const BlockView& block : blocks_) section(block);
    out_ += "</body>\n</html>\n";
    // The move is written out because a member, unlike a local variable, would be copied on
    // return, and the page can be large.
    return std::move(out_);
  }

 private:
  void fact(const char* name, const std::string& value) {
    out_ += "<dt>" + escaped(name) + "</dt><dd>" + escaped(value) + "</dd>";
  }

  // Adds up the entries with the same RunTotals that run_command uses, balance included, so the
  // page and the command line count by the same rules.
  std::string totals_text() const {
    RunTotals totals;
    for (const BlockView& block : blocks_) totals.add(*block.run, &block.balance);
    return totals.counts();
  }

  // Badges add up: a skipped block that also has warnings and messages shows three. The green one
  // appears only when no other applies, so it cannot stand beside a warning.
  static std::string badges(const BlockView& block) {
    std::string text;
    if (!block.run->skipped.empty()) text += "<span class=\"badge skip\">not preprocessed</span>";
    if (!block.warnings.empty()) {
      text += "<span class=\"badge warn\">" + escaped(counted(block.warnings.size(), "warning", "warnings")) + "</span>";
    }
    if (!block.run->messages.empty()) {
      text += "<span class=\"badge warn\">" + escaped(counted(block.run->messages.size(), "message", "messages")) +
              "</span>";
    }
    if (text.empty()) text = "<span class=\"badge ok\">preprocessed</span>";
    return text;
  }

  // Writes one row per block with a link to its section. The cells have to match the six headings,
  // so each of the three cases for the balance below writes exactly one cell.
  void index() {
    if (blocks_.empty()) {
      out_ += "<p class=\"note\">The report records no run: it is no output of <code>tw-init run</code>, or its "
              "run had no blocks.</p>\n";
      return;
    }
    out_ += "<nav>\n<h2>Blocks</h2>\n<div class=\"scroll\"><table class=\"index\">\n<thead><tr>"
            "<th>block</th><th>kind</th><th>result</th><th class=\"num\">streams created</th>"
            "<th class=\"num\">unit operations</th><th>mass balance</th></tr></thead>\n<tbody>\n";
    for (const BlockView& block : blocks_) {
      const standin::RunEntry& run = *block.run;
      const bool findings = !block.warnings.empty() || !run.messages.empty();
      // Skipped wins over findings: a skipped block with warnings gets the grey row, and its
      // warnings show only in the badges.
      const char* row_class = !run.skipped.empty() ? " class=\"skip\"" : findings ? " class=\"warn\"" : "";
      out_ += std::string("<tr") + row_class + "><td class=\"name\"><a href=\"#" + block.id + "\">" +
              escaped(run.block) + "</a></td>" + cell(kind_name(run.kind)) + "<td>" + badges(block) + "</td>" +
              "<td class=\"num\">" + std::to_string(run.created_streams.size()) + "</td>" + "<td class=\"num\">" +
              std::to_string(run.created_objects.size()) + "</td>";
      // An empty cell means that the block was not run, while "none" means that it ran but has no
      // balance to give. The percentage is asked for only once known() holds.
      if (!run.skipped.empty()) {
        out_ += "<td></td>";
      } else if (block.balance.known()) {
        out_ += cell(percent_text(block.balance.percent()), block.balance.off() ? "num off" : "num");
      } else {
        out_ += cell("none", "note");
      }
      out_ += "</tr>\n";
    }
    out_ += "</tbody></table></div>\n</nav>\n";
  }

  // Writes one block from its heading down to its profiles. The calls below append directly, so
  // their order is the order on the page.
  void section(const BlockView& block) {
    const standin::RunEntry& run = *block.run;
    out_ += "<section class=\"block\" id=\"" + block.id + "\" data-block=\"" + escaped(run.block) + "\">\n";
    out_ += "<h2>" + escaped(run.block) + " <span class=\"kind\">" + escaped(kind_name(run.kind)) + "</span>" +
            badges(block) + "</h2>\n";
    // A skipped block passes no balance, as nothing was done that a balance could judge.
    out_ += "<p class=\"summary\">" + escaped(summary_line(run, run.skipped.empty() ? &block.balance : nullptr)) +
            "</p>\n";
    if (!run.skipped.empty()) {
      out_ += "<p class=\"callout\">Not preprocessed: " + escaped(run.skipped) + "</p>\n";
    }
    // Comes before the early return, so a skipped block still shows its messages and warnings.
    findings(block);
    std::shared_ptr<CvkObjectData> object = session_.find(run.block);
    // The methods below look at the block's own object, and two of them take it by reference, so
    // the null test must stay ahead of them. Both exits close the section element.
    if (!run.skipped.empty() || object == nullptr) {
      out_ += "</section>\n";
      return;
    }
    balance(block.balance);
    picture(block);
    streams(block);
    unit_operations(run, *object);
    changed(run);
    profiles(*object);
    out_ += "</section>\n";
  }

  // Messages come first, then the warnings of the BlockView, which include the one for the
  // balance. With neither, not even the heading is written.
  void findings(const BlockView& block) {
    const standin::RunEntry& run = *block.run;
    if (run.messages.empty() && block.warnings.empty()) return;
    out_ += "<h3>Messages and warnings</h3>\n<ul class=\"findings\">\n";
    for (const standin::MessageRecord& message : run.messages) {
      const std::string title = message.box ? "<strong>" + escaped(message.title) + "</strong>: " : "";
      out_ += "<li class=\"message\">" + title + escaped(message.text) + "</li>\n";
    }
    for (const std::string& warning : block.warnings) {
      out_ += "<li class=\"warning\">warning: " + escaped(warning) + "</li>\n";
    }
    out_ += "</ul>\n";
  }

  // When the balance is not known, its field missing holds the reason, and the figures are left
  // unread.
  void balance(const MassBalance& balance) {
    out_ += "<h3>Mass balance</h3>\n";
    if (!balance.known()) {
      out_ += "<p class=\"note balance\">No mass balance: " + escaped(balance.missing) + ".</p>\n";
      return;
    }
    out_ += std::string("<table class=\"balance\"><thead><tr><th></th><th class=\"num\">streams</th>") +
            heading_cell("mass flow", balance.units, true) + "</tr></thead><tbody>";
    out_ += "<tr><td>inlet</td><td class=\"num\">" + std::to_string(balance.inlet_streams) + "</td>" +
            number_cell(balance.inlet) + "</tr>";
    out_ += "<tr><td>exit</td><td class=\"num\">" + std::to_string(balance.exit_streams) + "</td>" +
            number_cell(balance.exit) + "</tr>";
    // The difference is exit less inlet, so a loss is negative: 100 in and 98 out shows as -2. The
    // row is coloured by the same off() that adds the warning in the constructor.
    out_ += std::string("<tr") + (balance.off() ? " class=\"warn\"" : "") + "><td>exit &#8722; inlet</td><td></td>" +
            "<td class=\"num\">" + escaped(display_number(balance.exit - balance.inlet)) + " (" +
            escaped(percent_text(balance.percent())) + ")</td></tr>";
    out_ += "</tbody></table>\n<p class=\"note\">The streams of the block's inlet and exit lists as the simulator "
            "reported them, before the run.</p>\n";
  }

  // dot draws every picture in one run: starting it costs several times
  // as much as drawing a column. When that run fails, each picture is
  // drawn alone, so that one that cannot be drawn loses only itself.
  void draw_pictures() {
    // Points into blocks_, which must not grow or shrink while these pointers are in use. The
    // vector is complete once the constructor ends.
    std::vector<BlockView*> drawn;
    std::string dots;
    // Built once and passed to each column_graph call, instead of once per block.
    const EquipmentIndex index(session_);
    for (BlockView& block : blocks_) {
      const standin::RunEntry& run = *block.run;
      // The same test with which section() stops early, so no drawing is made for a block whose
      // section would not show it.
      if (!run.skipped.empty() || session_.find(run.block) == nullptr) continue;
      try {
        block.dot = column_graph(session_, index, run.block, run.created_streams, run.created_objects);
      } catch (const std::exception& e) {
        // A graph that cannot be built costs only its own picture. The block is left out of both
        // dots and drawn, which keeps the two in step.
        block.picture_note = e.what();
        continue;
      }
      // The text and the pointer are added together, so the graph at position i belongs to
      // drawn[i]. The pairing of documents below depends on this.
      dots += block.dot;
      drawn.push_back(&block);
    }
    if (drawn.empty()) return;
    std::vector<std::string> documents;
    try {
      documents = svg_documents(render_svg_(dots));
    } catch (const std::exception&) {
      // An empty list can't match drawn, which holds at least one block here, so the loop below
      // draws each picture alone. The error itself is not kept; a drawing that fails again gives
      // its own.
      documents.clear();
    }
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      BlockView& block = *drawn[i];
      // The count is the only sign that documents and blocks still match. With 2 documents for 3
      // graphs nothing tells which one is absent, so none of them is used and all three are drawn
      // again one by one.
      if (documents.size() == drawn.size()) {
        block.svg = std::move(documents[i]);
        continue;
      }
      try {
        block.svg = render_svg_(block.dot);
      } catch (const std::exception& e) {
        // The text of the error becomes the note in the block's section, and the loop goes on with
        // the next picture.
        block.picture_note = e.what();
      }
    }
  }

  void picture(const BlockView& block) {
    out_ += "<h3>Picture</h3>\n";
    std::string note = block.picture_note;
    if (!block.svg.empty()) {
      // Drawings by dot use the same ids again and again, and here they share one page, so each
      // gets its own prefix, such as "block-3-". The result is written without escaping, which is
      // why a drawing that inline_svg does not accept is replaced by a note.
      if (std::optional<std::string> inline_picture = inline_svg(block.svg, block.id + "-")) {
        out_ += "<div class=\"picture\">" + *inline_picture + "</div>\n";
        return;
      }
      note = "the drawing held markup that the page does not take in";
    }
    out_ += "<p class=\"note picture-missing\">No picture: " + escaped(note) + ".</p>\n";
  }

  // Shows this block's share of the one table. The value columns are common to all blocks, so a
  // column may stay blank for some of them.
  void streams(const BlockView& block) {
    out_ += "<h3>Streams created</h3>\n";
    const std::size_t count = block.run->created_streams.size();
    if (count == 0) {
      out_ += "<p class=\"note\">No streams created.</p>\n";
      return;
    }
    const StreamTable& table = streams_;
    out_ += "<div class=\"scroll\"><table class=\"streams\"><thead><tr><th>stream</th><th>named by</th><th>stage</th>";
    for (const StreamColumn& column : table.value_columns) out_ += heading_cell(column.title, column.units, true);
    out_ += "</tr></thead>\n<tbody>\n";
    // With a first row of 3 and a count of 2 this reads rows 3 and 4. There is no check against
    // the table's size; the bound rests on how the constructor added up the offsets.
    for (std::size_t i = block.first_stream_row; i < block.first_stream_row + count; ++i) {
      const StreamRow& row = table.rows[i];
      out_ += "<tr>" + cell(row.stream, "name") + cell(row.named_by) + cell(row.stage);
      // One cell spans all value columns, so the row stays as wide as the heading.
      if (row.missing) {
        out_ += "<td class=\"note\" colspan=\"" + std::to_string(table.value_columns.size()) +
                "\">not in the report</td></tr>\n";
        continue;
      }
      for (const StreamCell& value : row.values) {
        out_ += value.number ? number_cell(*value.number) : cell(value.text, "num");
      }
      out_ += "</tr>\n";
    }
    out_ += "</tbody></table></div>\n";
  }

  // Lists the created objects that the session still finds, in the order they were created. The
  // second argument is the column, needed only to keep its own name out of the streams.
  void unit_operations(const standin::RunEntry& run, const CvkObjectData& block) {
    std::vector<std::shared_ptr<CvkObjectData>> units;
    std::unordered_set<std::string> listed;
    for (const std::string& name : run.created_objects) {
      std::shared_ptr<CvkObjectData> unit = session_.find(name);
      // A name recorded twice gives one row, at its first place, and a name without an object
      // gives none.
      if (unit != nullptr && listed.insert(name).second) units.push_back(unit);
    }
    if (units.empty()) return;
    out_ += "<h3>Unit operations</h3>\n<div class=\"scroll\"><table class=\"unit-operations\"><thead><tr>"
            "<th>unit operation</th><th>model</th><th>duties</th><th>streams</th></tr></thead>\n<tbody>\n";
    for (const auto& unit : units) {
      std::string model;
      // Takes the first entry of each slot that has one and joins them: "A" and "B" give "A, B",
      // and "B" alone gives "B".
      for (const char* slot : {"ITEM MODEL", "SUB ITEM MODEL"}) {
        const std::vector<std::string> name = entries_of(*unit, slot);
        if (!name.empty()) model += (model.empty() ? "" : ", ") + name.front();
      }
      std::string duties, streams;
      for (const standin::Slot& slot : unit->slots.slots()) {
        const std::string folded = standin::fold_case(slot.name().text());
        // Both tests are needed: a slot may have DUTY in its name and hold text. The units are
        // added only where the value carries them.
        if (folded.find("DUTY") != std::string::npos && slot.value.IsNumber()) {
          duties += "<div>" + escaped(slot.name().text()) + ": " + escaped(display_number(slot.value.GetNumber())) +
                    (slot.value.HasUnits() ? " " + escaped(slot.value.Units()) : "") + "</div>";
        }
        // A text slot that names a stream of the report, other than the column itself.
        const bool names_stream = slot.value.IsText() && slot.value.text() != block.name &&
                                  slot.value.text() != unit->name &&
                                  find_stream(session_, slot.value.GetText()) != nullptr;
        // The stream lookup stands last in the condition above, so it runs only for text slots
        // that name neither the column nor the unit itself.
        if (names_stream) {
          streams += "<div>" + escaped(slot.name().text()) + ": " + escaped(slot.value.GetText()) + "</div>";
        }
      }
      // Duties and streams are markup whose parts were escaped above, so they bypass cell(), which
      // would escape them again.
      out_ += "<tr>" + cell(unit->name, "name") + cell(model) + "<td>" + duties + "</td><td>" + streams + "</td></tr>\n";
    }
    out_ += "</tbody></table></div>\n";
  }

  // The run entry records only which slots were written, not what was put in them, so the values
  // are read from the session here.
  void changed(const standin::RunEntry& run) {
    if (run.changed.empty()) return;
    std::size_t slots = 0;
    for (const standin::ChangedObject& object : run.changed) slots += object.slots.size();
    out_ += "<h3>Slots changed on objects that existed before</h3>\n<p class=\"note\">" +
            escaped(counted(slots, "slot", "slots")) + " on " +
            escaped(counted(run.changed.size(), "object", "objects")) +
            ", with their values after the run (<code>tw-init diff</code> against the input report shows "
            "the values before).</p>\n<div class=\"scroll\"><table class=\"changed\"><thead><tr><th>object</th>"
            "<th>slot</th><th>value now</th></tr></thead>\n<tbody>\n";
    for (const standin::ChangedObject& written : run.changed) {
      std::shared_ptr<CvkObjectData> object = session_.find(written.object);
      // An object that neither lookup finds still gets its rows, each with "(removed)" as the
      // value, so the count in the sentence above agrees with the table.
      if (object == nullptr) object = session_.find(written.object, true);
      bool first = true;
      for (const std::string& slot : written.slots) {
        const standin::SlotValue* value = object != nullptr ? slot_of(*object, slot.c_str()) : nullptr;
        // The object's name stands only in the first of its rows, so three slots of one object
        // give one name and two blank cells.
        out_ += "<tr>" + cell(first ? written.object : "", "name") + cell(slot) +
                cell(value != nullptr ? value_text(*value) : "(removed)") + "</tr>\n";
        first = false;
      }
    }
    out_ += "</tbody></table></div>\n";
  }

  void profiles(const CvkObjectData& block) {
    const bool metric = session_.settings().metric;
    struct Profile {
      const char* title;
      const char* slot;
      const char* units_slot;
      const char* english;
      const char* metric;
    };
    // To add a profile, add a row: the title, the slot with the values, the slot with their units,
    // then the English and the metric unit.
    static constexpr Profile kProfiles[] = {
        {"temperature", "STAGE TEMPERATURE", "stage temperature units", "DEG F", "DEG C"},
        {"pressure", "STAGE PRESSURE", "stage pressure units", "PSIA", "KPA"},
    };
    std::string plots, notes;
    for (const Profile& profile : kProfiles) {
      // The unit to plot in. The English unit is passed to profile_points as well, whichever unit
      // set the report uses, so a metric pressure goes in with PSIA and KPA.
      const std::string units = metric ? profile.metric : profile.english;
      const ProfilePoints points =
          profile_points(session_, block, profile.slot, profile.units_slot, profile.english, units);
      if (!points.points.empty()) plots += profile_plot(profile.title, units, points.points);
      // Tested apart from the points, so one profile can give a plot and a note, or only one of
      // them.
      if (!points.problem.empty()) {
        notes += "<p class=\"note\">" + escaped(std::string(profile.title) + ": " + points.problem) + "</p>\n";
      }
    }
    if (plots.empty() && notes.empty()) return;
    out_ += "<h3>Stage profiles</h3>\n<div class=\"profiles\">" + plots + "</div>\n" + notes;
  }

  const standin::Session& session_;
  const SvgRenderer& render_svg_;
  std::vector<BlockView> blocks_;
  StreamTable streams_;
  // The page so far. The writing methods append here and return nothing, so a call out of turn
  // puts its text in the wrong place.
  std::string out_;
};

}  // namespace

// The Page lives only for this statement, so the references it holds need not last beyond the
// call.
std::string report_page(const standin::Session& session, const std::vector<standin::RunEntry>& runs,
                        const std::string& report_name, const SvgRenderer& render_svg) {
  return Page(session, runs, render_svg).html(report_name);
}

}  // namespace tw::cli
