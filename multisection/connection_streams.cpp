/*
 * Finds the streams of one section of a block and builds stream objects for its connections.
 * Inlets and outlets share one routine that looks the section up in tables named by the block's
 * slots and picks out the material streams. Connection streams are built instead from a section
 * item: the units come through the block, eight parallel tables come through the item, and each
 * row of the requested kind becomes a stream object. Both paths append to the caller's two lists
 * in step, one stage for each stream added. Units and tables are read and checked before the first
 * stream is touched, so incomplete input changes nothing in the store.
 */
#include "multisection/connection_streams.h"

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "common/call_context.h"
#include "common/slot_text.h"
#include "common/slot_units.h"
#include "host/services.h"
#include "multisection/section_items.h"
#include "multisection/section_stream_properties.h"
#include "streams/port_streams.h"

namespace tw {
namespace {

// The slots of a table object, loaded by name, with look-ups by slot name
// that ignore letter case as slot names do, through an index of the first
// row of each name built at loading.
struct Table {
  CStrList names;
  CStrList values;
  std::unordered_map<std::string, std::size_t> first_row;  // by folded name

  // Replaces what the table held, so pointers from an earlier `value_of` are no longer good. The
  // index covers only rows that have both a name and a value, which keeps every stored position
  // valid in `values`. `emplace` ignores a name already present, so of "S1" and "s1" the earlier
  // row wins.
  bool load(const CvkODB& database, std::string_view name) {
    if (database.LoadAllSlots(name, names, values) == 0) return false;
    first_row.clear();
    for (std::size_t i = 0; i < names.GetCount() && i < values.GetCount(); ++i) {
      first_row.emplace(folded_text(names[i]), i);
    }
    return true;
  }
  // Counts names, not values; a row with a name but no value is counted here, yet `value_of` gives
  // null for it.
  std::size_t rows() const { return names.GetCount(); }
  // The value of the slot `name`, or null.
  const std::string* value_of(std::string_view name) const {
    const auto found = first_row.find(folded_text(name));
    return found == first_row.end() ? nullptr : &values[found->second];
  }
};

CvkODB database_of(const CvkValueObject& object) {
  return CvkODB(object.UserInstance(), object.Fn(), 0);
}

// Block slots that each hold the name of a table object, not the data itself. Within those tables
// a row's name is a stream and its value is that stream's section, stage or type.
struct SectionTableSlots {
  const char* sections;
  const char* stages;
  const char* types;
};
constexpr SectionTableSlots kInletTables{"INLET COLUMN NAMES", "INLET STAGE NO.",
                                         "INLET STREAM TYPE"};
constexpr SectionTableSlots kOutletTables{"OUTLET COLUMN NAMES", "OUTLET STAGE NO.",
                                          "OUTLET STREAM TYPE"};

// The table name held by a block slot: true with `name` set (empty when the
// slot cannot be read); false when the slot holds something other than text.
bool table_name(const CvkValueObject& block, std::string_view slot, std::string& name) {
  CvkSlot value;
  if (!block.GetValue(slot, value)) return true;
  if (!value.IsText()) return false;
  name = value.GetText();
  return true;
}

// Returns 0 with both lists untouched when a slot, a table or the row counts do not fit, and 1
// otherwise, even if the section has no material stream. New entries go after what the caller
// already has in the lists.
int collect_section_streams(const CvkValueObject& block, std::string_view section,
                            const SectionTableSlots& slots, CStrList& streams,
                            CStrList& stages) {
  if (section.empty()) return 0;
  CvkODB database = database_of(block);
  if (database.IsValid() == 0) return 0;
  DatabaseOpen open(database, DatabaseOpen::Close::kWhenOpen);

  std::string sections_name, stages_name, types_name;
  if (!table_name(block, slots.sections, sections_name) ||
      !table_name(block, slots.stages, stages_name) ||
      !table_name(block, slots.types, types_name)) {
    return 0;
  }
  // An unreadable slot passes `table_name` with an empty name, so the existence of all three
  // tables is still checked here before any is opened.
  for (const std::string* name : {&sections_name, &stages_name, &types_name}) {
    if (database.ObjectExists(*name) == 0) return 0;
  }
  // The section's rows are looked up by their value, not scanned: a block's
  // tables hold a row for every section, and every section item asks them.
  // The stage and type of a stream of the section are read by its name.
  CvkGenericObject sections_table = open_beside(block, sections_name);
  CvkGenericObject stages_table = open_beside(block, stages_name);
  CvkGenericObject types_table = open_beside(block, types_name);
  if (!sections_table.IsValid()) return 0;
  // The three tables describe the same streams, so differing row counts mean they do not belong
  // together and the whole section is refused.
  const int n = sections_table.GetSlotCount();
  for (const CvkGenericObject* table : {&stages_table, &types_table}) {
    if (!table->IsValid() || table->GetSlotCount() != n) return 0;
  }
  CStrList section_streams;
  sections_table.FindSlotsWithText(section, section_streams);

  // Seeded with the caller's entries so that a stream listed by an earlier call is not added
  // again. With "S1" already listed, a row "s1" is skipped together with its stage.
  std::unordered_set<std::string> listed;  // folded names of `streams`
  for (const std::string& stream : streams) listed.insert(folded_text(stream));
  for (const std::string& stream : section_streams) {
    // A row without a value reads as an empty text, as a loaded table gives it.
    std::string type;
    types_table.GetValue(stream, type);
    // The type is tested first, so a row of another type never enters `listed`. `insert` both
    // tests for a duplicate and records the name.
    if (!equals_ignoring_case(type, "MATERIAL") || !listed.insert(folded_text(stream)).second) {
      continue;
    }
    streams.Add(stream);
    std::string stage;
    stages_table.GetValue(stream, stage);
    // A numeric stage is rewritten in the common stage form, so " 12 " and "12" give the same
    // text. Anything else, such as "12A" or an empty text, is kept as read, and an entry is added
    // either way to keep the lists parallel.
    const CvkSlot stage_value = slot_from_text(stage);
    stages.Add(stage_value.IsNumber() ? stage_text(stage_value.GetNumber()) : stage);
  }
  return 1;
}

// A row's value as a number, when it is one.
bool row_number(const Table& table, std::string_view row, double& out) {
  const std::string* text = table.value_of(row);
  if (text == nullptr) return false;
  const CvkSlot value = slot_from_text(*text);
  if (!value.IsNumber()) return false;
  out = value.GetNumber();
  return true;
}

// True when `name` is a connection stream of an earlier run with this display
// name: it may be made afresh under its own name.
bool earlier_connection_stream(std::string_view name, std::string_view display_name) {
  CvkSimCaseObject stream = open_stream(name, 0);
  std::string existing;
  return stream.IsValid() && stream.GetValue("Display Name", existing) &&
         existing == display_name;
}

// The stream's name: the first candidate that no object holds, or that a
// connection stream of an earlier run holds and this call has not used yet.
std::string connection_stream_name(const CvkODB& database, std::string candidate,
                                   std::string_view display_name,
                                   const std::vector<std::string>& made_here) {
  for (;;) {
    // Streams made in this call carry the same display name as those of an earlier run. Without
    // this test the second matching row would be given the first row's name and the caller would
    // delete the stream just made.
    const bool used_here =
        std::find(made_here.begin(), made_here.end(), candidate) != made_here.end();
    if (database.ObjectExists(candidate) == 0 ||
        (!used_here && earlier_connection_stream(candidate, display_name))) {
      return candidate;
    }
    candidate += " - 1";
  }
}

}  // namespace

int collect_section_inlets(const CvkValueObject& block, std::string_view section,
                           CStrList& streams, CStrList& stages) {
  return collect_section_streams(block, section, kInletTables, streams, stages);
}

int collect_section_outlets(const CvkValueObject& block, std::string_view section,
                            CStrList& streams, CStrList& stages) {
  return collect_section_streams(block, section, kOutletTables, streams, stages);
}

// The block, or what it inherits from, names a separate object that holds the units. All five must
// be read for a result of 1; reading stops at the first failure, so `units` may be partly filled
// when 0 is returned.
int read_connection_units(const CvkValueObject& block, ConnectionUnits& units) {
  if (!block.IsValid()) return 0;
  std::string units_name;
  if (!block.GetValueWithInheritance("CON. STREAM UNITS", units_name)) return 0;
  CvkGenericObject units_object = open_beside(block, units_name);
  if (!units_object.IsValid()) return 0;
  return read_single_text(units_object, "CON. STREAM MASS FLOW UNITS", units.mass_flow, false) &&
                 read_single_text(units_object, "CON. STREAM MOLE FLOW UNITS", units.mole_flow,
                                  false) &&
                 read_single_text(units_object, "CON. STREAM VOL. FLOW UNITS",
                                  units.volumetric_flow, false) &&
                 read_single_text(units_object, "CON. STREAM TEMP. UNITS", units.temperature,
                                  false) &&
                 read_single_text(units_object, "CON. STREAM PRESS. UNITS", units.pressure, false)
             ? 1
             : 0;
}

// Fills in the names of the table objects, not their contents. All eight slots are required, and a
// failure part-way leaves the later names unset.
int read_connection_tables(const CvkValueObject& item, ConnectionTables& tables) {
  if (!item.IsValid()) return 0;
  return item.GetValue("CON. STREAM VOL. FLOW", tables.volumetric_flow) &&
                 item.GetValue("CON. STREAM MASS FLOW", tables.mass_flow) &&
                 item.GetValue("CON. STREAM MOLE FLOW", tables.mole_flow) &&
                 item.GetValue("CON. STREAM VAPOR FRAC.", tables.vapour_fraction) &&
                 item.GetValue("CON. STREAM PRESSURE", tables.pressure) &&
                 item.GetValue("CON. STREAM TEMPERATURE", tables.temperature) &&
                 item.GetValue("CON. STREAM STAGE", tables.stage) &&
                 item.GetValue("CON. STREAM TYPE", tables.type)
             ? 1
             : 0;
}

// Returns 1 when at least one row has the type `kind`. A result of 0 covers both unusable input
// and tables without such a row.
int create_connection_streams(std::string_view section, const CvkValueObject& item,
                              const CvkValueObject& block, std::string_view kind,
                              CStrList& streams, CStrList& stages) {
  if (!item.IsValid() || !block.IsValid() || kind.empty()) return 0;
  ConnectionUnits units;
  if (read_connection_units(block, units) == 0) return 0;
  ConnectionTables names;
  if (read_connection_tables(item, names) == 0) return 0;

  CvkODB database = database_of(item);
  if (database.IsValid() == 0) return 0;
  DatabaseOpen open(database, DatabaseOpen::Close::kWhenOpen);
  for (const std::string* name :
       {&names.mass_flow, &names.mole_flow, &names.volumetric_flow, &names.pressure,
        &names.temperature, &names.stage, &names.type, &names.vapour_fraction}) {
    if (database.ObjectExists(*name) == 0) return 0;
  }

  Table mass_flow, mole_flow, pressure, temperature, stage, type, vapour_fraction, volume_flow;
  if (!mass_flow.load(database, names.mass_flow)) return 0;
  const std::size_t n = mass_flow.rows();
  const std::pair<Table*, const std::string*> later[] = {
      {&mole_flow, &names.mole_flow},     {&pressure, &names.pressure},
      {&temperature, &names.temperature}, {&stage, &names.stage},
      {&type, &names.type},               {&vapour_fraction, &names.vapour_fraction},
      {&volume_flow, &names.volumetric_flow}};
  // Rows are matched across tables below, so each table must have as many rows as the mass flow
  // table, and at least one value.
  for (const auto& [table, name] : later) {
    if (!table->load(database, *name) || table->rows() != n || table->values.IsEmpty()) return 0;
  }

  // Shared by all streams of this section and kind, for example "T-101 - S1 - BYPASS". It is also
  // the mark by which a later run recognises its own streams, so changing its form would stop old
  // streams from being replaced.
  const std::string display_name =
      block.BaseDisplayName() + " - " + std::string(section) + " - " + std::string(kind);
  const int unit_set = units_get_unit_type();
  std::vector<std::string> made_here;
  int found = 0;
  for (std::size_t i = 0; i < n && i < type.values.GetCount(); ++i) {
    // Letter case counts here: with `kind` "BYPASS" a row typed "Bypass" is passed over.
    if (CvkString(type.values[i]).Compare(kind, 0) != 0) continue;
    found = 1;
    // The type is matched by position and the row name is taken from the same position in the
    // volume flow table, so these two must list their rows in the same order. The other values are
    // then looked up by this name.
    const std::string& row = volume_flow.names[i];

    const std::string name = connection_stream_name(
        database, item.ObjectName() + "-" + std::string(kind), display_name, made_here);
    // A name still in use at this point belongs to a stream of an earlier run. It is deleted first
    // so that none of its old slot values survive in the new one.
    if (database.ObjectExists(name) != 0) open_stream(name, 0).Delete();
    CvkSimCaseObject stream = open_stream(name, 1);
    if (!stream.IsValid()) return 0;
    made_here.push_back(name);

    set_stream_display_name(stream, display_name);

    SectionStreamFlows flows;
    // Reused for several rows of data, and read only after `row_number` has succeeded, so a
    // leftover value is never written.
    double value = 0.0;
    if (row_number(mass_flow, row, value)) {
      stream.SetValue("TOTAL MASS FLOW", value, units.mass_flow);
      flows.mass_flow = value;
    }
    if (row_number(pressure, row, value)) stream.SetValue("PRESSURE", value, units.pressure);
    if (row_number(temperature, row, value)) {
      stream.SetValue("TEMPERATURE", value, units.temperature);
    }
    if (row_number(vapour_fraction, row, value)) {
      stream.SetValue("VAPOR FRACTION", value, "");
      flows.vapour_fraction = value;
    }
    double volumetric_flow = 0.0;
    row_number(volume_flow, row, volumetric_flow);
    double molar_flow = 0.0;
    row_number(mole_flow, row, molar_flow);
    // The slots above keep the table's own units, while `flows` is handed on in CFH, LBMOL/H and
    // LB/H. `flows.mass_flow` is in table units until it is converted in place, so this must
    // happen once and before the flows are written.
    flows.volumetric_flow = convert_slot_units(volumetric_flow, units.volumetric_flow, "CFH");
    flows.molar_flow = convert_slot_units(molar_flow, units.mole_flow, "LBMOL/H");
    flows.mass_flow = convert_slot_units(flows.mass_flow, units.mass_flow, "LB/H");

    if (equals_ignoring_case(kind, "BYPASS")) stream.SetValue("Stream Type", kind, 0);
    if (write_section_stream_flows(stream, flows, unit_set)) stream.Commit();

    // A row without a stage leaves the slot empty, but an entry is still added so that `stages`
    // and `streams` stay in step.
    CvkSlot stage_value;
    if (const std::string* text = stage.value_of(row)) stage_value = slot_from_text(*text);
    stages.Add(stage_text_of(stage_value));
    streams.Add(name);
  }
  return found;
}

}  // namespace tw
