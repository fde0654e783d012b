/*
 * Builds a table of streams per block and writes it as comma- or tab-separated text. stream_table
 * fixes the value columns and their units first, then makes a row for each stream: who names it,
 * at which stage, and one cell per column. The block's own slots are asked for the name before the
 * unit operations based on that block. delimited_text then prints the rows without looking
 * anything up, relying on row.values having the order of value_columns.
 */
#include "cli/stream_table.h"

#include <cctype>
#include <memory>
#include <unordered_map>

#include "cli/slot_format.h"
#include "cli/slot_reading.h"
#include "standin/object_data.h"

namespace tw::cli {
namespace {

struct ValueColumn {
  const char* title;
  const char* slot;
  const char* english;
  const char* metric;
};

// The order here is the column order of headings and cells alike. Empty units make number_in take
// the number as it stands, without conversion.
constexpr ValueColumn kValueColumns[] = {
    {"temperature", "TEMPERATURE", "DEG F", "DEG C"},
    {"pressure", "PRESSURE", "PSIA", "KPA"},
    {"molar flow", "TOTAL MOLAR FLOW", "LBMOL/H", "KGMOL/H"},
    {"mass flow", "TOTAL MASS FLOW", "LB/H", "KG/H"},
    {"liquid mass flow", "LIQUID MASS FLOW", "LB/H", "KG/H"},
    {"vapour mass flow", "VAPOR MASS FLOW", "LB/H", "KG/H"},
    {"vapour fraction", "VAPOR FRACTION", "", ""},
    {"molecular weight", "MOLECULAR WEIGHT", "", ""},
    {"density", "TOTAL MASS DENSITY", "PCF", "KG/M3"},
};

// "Feed 1", "Feed 2": the library's numbering of a block's feeds, no role.
bool is_feed_number(const std::string& slot) {
  // At least six characters means at least one digit after the space: "Feed 12" matches, while
  // "Feed " and "Feed 1A" do not.
  if (slot.size() < 6 || standin::fold_case(slot.substr(0, 5)) != standin::fold_case("Feed ")) return false;
  for (std::size_t i = 5; i < slot.size(); ++i) {
    // isdigit is undefined for negative values, which a plain char may hold for bytes outside
    // ASCII.
    if (!std::isdigit(static_cast<unsigned char>(slot[i]))) return false;
  }
  return true;
}

bool is_general_list(const std::string& slot) {
  const std::string folded = standin::fold_case(slot);
  return folded == standin::fold_case("Inlet Stream") || folded == standin::fold_case("Exit Stream") ||
         folded == standin::fold_case("Draw");
}

struct Naming {
  std::string named_by;
  std::string stage;
};

// Where the block names the stream: a slot of its own first, then a list
// of one kind of stream, then its inlet, exit or draw list; the stage from
// the stage list beside a list.
Naming naming_in_block(const CvkObjectData& block, const std::string& stream) {
  // One pass collects the first match of each sort and the choice is made at the end, so the order
  // of slots matters only within a sort.
  std::string own_slot, kind_list, general_list, stage;
  for (const standin::Slot& slot : block.slots.slots()) {
    if (slot.value.IsText()) {
      // A feed number is passed over so that a list naming the stream can give a more telling
      // name.
      if (own_slot.empty() && slot.value.text() == stream && !is_feed_number(slot.name())) own_slot = slot.name();
      continue;
    }
    if (!slot.value.IsList()) continue;
    const std::vector<std::string>& entries = slot.value.GetList();
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (entries[i] != stream) continue;
      std::string& list = is_general_list(slot.name()) ? general_list : kind_list;
      if (list.empty()) list = slot.name();
      // The stage is found independently of the name: a stream named by its own slot can still get
      // its stage from a list that also holds it.
      if (stage.empty()) {
        const std::string stage_slot = slot.name().text() + " Stage";
        const standin::SlotValue* paired = slot_of(block, stage_slot.c_str());
        // The two lists are paired by position: with "Inlet Stream" S1, S2 and "Inlet Stream
        // Stage" 5, 12, stream S2 at index 1 gets stage 12. A shorter stage list leaves the stage
        // empty.
        if (paired != nullptr && paired->IsList() && i < paired->GetList().size()) stage = paired->GetList()[i];
      }
      // Only the first occurrence within one list counts; later lists are still searched.
      break;
    }
  }
  Naming naming;
  naming.named_by = !own_slot.empty() ? own_slot : !kind_list.empty() ? kind_list : general_list;
  naming.stage = stage;
  return naming;
}

// The unit operation slot that names the stream, as "UNIT: slot".
std::string naming_in_unit_operations(const std::vector<const CvkObjectData*>& unit_operations,
                                      const std::string& stream) {
  for (const CvkObjectData* unit : unit_operations) {
    for (const standin::Slot& slot : unit->slots.slots()) {
      if (slot.value.IsText() && slot.value.text() == stream) return unit->name + ": " + slot.name();
    }
  }
  return {};
}

StreamCell cell_of(const CvkObjectData& stream, const ValueColumn& column, const std::string& units) {
  StreamCell cell;
  cell.number = number_in(stream, column.slot, units);
  if (!cell.number) {
    // A value that could not be given in the column's units is shown as it stands, a number with
    // its own units, so it is not mistaken for one in the heading's units. A missing or empty slot
    // leaves the cell blank.
    const standin::SlotValue* value = slot_of(stream, column.slot);
    if (value != nullptr && !value->IsEmpty()) {
      cell.text = value->IsText() ? value->GetText() : value_text(*value);
    }
  }
  return cell;
}

void append_field(std::string& out, const std::string& field, char separator) {
  if (separator == '\t') {
    // Tab-separated output has no quoting here, so a tab or line break inside a field becomes a
    // space and cannot split the row.
    for (char c : field) out += (c == '\t' || c == '\n' || c == '\r') ? ' ' : c;
    return;
  }
  // A field is quoted only if it holds a comma, a quote or a line break, and inner quotes are
  // doubled: 6" line becomes "6"" line".
  if (field.find_first_of(",\"\r\n") == std::string::npos) {
    out += field;
    return;
  }
  out += '"';
  for (char c : field) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

}  // namespace

StreamTable stream_table(const standin::Session& session,
                         const std::vector<std::pair<std::string, std::vector<std::string>>>& blocks) {
  const bool metric = session.settings().metric;
  StreamTable table;
  for (const ValueColumn& column : kValueColumns) {
    table.value_columns.push_back({column.title, metric ? column.metric : column.english});
  }
  // The unit operations of each block, by their "BASE BLOCK", found once.
  std::unordered_map<std::string, std::vector<const CvkObjectData*>> unit_operations;
  // Held until the function returns, because unit_operations keeps raw pointers to these objects.
  const std::vector<std::shared_ptr<CvkObjectData>> objects = session.objects();
  for (const auto& object : objects) {
    const standin::SlotValue* base = slot_of(*object, "BASE BLOCK");
    // Grouping by base block once spares a search through all objects for each stream. The key is
    // the exact text, so the lookup below needs the block's name in the same letter case.
    if (base != nullptr && base->IsText()) unit_operations[base->GetText()].push_back(object.get());
  }
  for (const auto& [block_name, streams] : blocks) {
    std::shared_ptr<CvkObjectData> block = session.find(block_name);
    for (const std::string& name : streams) {
      StreamRow row;
      row.block = block_name;
      row.stream = name;
      // An unknown block still gets its rows; the name can then come only from a unit operation,
      // and the stage stays empty.
      if (block != nullptr) {
        Naming naming = naming_in_block(*block, name);
        row.named_by = std::move(naming.named_by);
        row.stage = std::move(naming.stage);
      }
      if (row.named_by.empty()) {
        const auto units = unit_operations.find(block_name);
        if (units != unit_operations.end()) row.named_by = naming_in_unit_operations(units->second, name);
      }
      std::shared_ptr<CvkObjectData> stream = find_stream(session, name);
      row.missing = stream == nullptr;
      for (std::size_t i = 0; i < std::size(kValueColumns); ++i) {
        // A missing stream gets a blank cell for each column, so its row has as many fields as the
        // others.
        row.values.push_back(stream != nullptr ? cell_of(*stream, kValueColumns[i], table.value_columns[i].units)
                                               : StreamCell{});
      }
      table.rows.push_back(std::move(row));
    }
  }
  return table;
}

std::string delimited_text(const StreamTable& table, char separator) {
  // Comma-separated output ends its lines with CR LF, as is usual for CSV; other separators get a
  // plain LF.
  const char* line_end = separator == ',' ? "\r\n" : "\n";
  std::string out;
  std::vector<std::string> headings = {"block", "stream", "named by", "stage"};
  for (const StreamColumn& column : table.value_columns) headings.push_back(column.heading());
  for (std::size_t i = 0; i < headings.size(); ++i) {
    if (i > 0) out += separator;
    append_field(out, headings[i], separator);
  }
  out += line_end;
  for (const StreamRow& row : table.rows) {
    append_field(out, row.block, separator);
    for (const std::string* field : {&row.stream, &row.named_by, &row.stage}) {
      out += separator;
      append_field(out, *field, separator);
    }
    for (const StreamCell& cell : row.values) {
      out += separator;
      // Numbers go out bare, since the heading carries the units; a cell with neither number nor
      // text leaves an empty field between separators.
      append_field(out, cell.number ? number_text(*cell.number) : cell.text, separator);
    }
    out += line_end;
  }
  return out;
}

}  // namespace tw::cli
