#include "cli/column_picture.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "cli/cli_error.h"
#include "cli/slot_format.h"
#include "standin/object_data.h"

namespace tw::cli {
namespace {

using Object = CvkObjectData;

const standin::SlotValue* slot_of(const Object& object, std::string_view name) {
  const standin::Slot* slot = object.slots.find(name);
  return slot == nullptr ? nullptr : &slot->value;
}

// A slot's entries: a list's items, a text that is not empty, a number's text.
std::vector<std::string> entries_of(const Object& object, std::string_view name) {
  const standin::SlotValue* value = slot_of(object, name);
  if (value == nullptr) return {};
  if (value->IsList()) return value->GetList();
  if (value->IsNumber()) return {number_text(value->GetNumber())};
  if (value->IsText() && !value->GetText().empty()) return {value->GetText()};
  return {};
}

std::string text_of(const Object& object, std::string_view name) {
  std::vector<std::string> entries = entries_of(object, name);
  return entries.empty() ? std::string() : std::move(entries.front());
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// A stage text as a number: "12", "12." and " 12 " are 12; "SUBC" and "10R"
// are none.
std::optional<double> stage_number(std::string_view text) {
  text = trimmed(text);
  if (!text.empty() && text.back() == '.') text.remove_suffix(1);
  double number = 0.0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) {
    return std::nullopt;
  }
  return number;
}

// One spelling per stage: "12." and "12" are the same stage.
std::string stage_key(std::string_view text) {
  const std::optional<double> number = stage_number(text);
  return number ? number_text(*number) : std::string(trimmed(text));
}

std::optional<double> slot_number(const Object& object, std::string_view name) {
  const standin::SlotValue* value = slot_of(object, name);
  if (value == nullptr) return std::nullopt;
  if (value->IsNumber()) return value->GetNumber();
  const std::vector<std::string> entries = entries_of(object, name);
  return entries.empty() ? std::nullopt : stage_number(entries.front());
}

bool nonzero_number(const Object& object, std::string_view name) {
  const standin::SlotValue* value = slot_of(object, name);
  return value != nullptr && value->IsNumber() && value->GetNumber() != 0.0;
}

// A number slot's value with 4 significant digits and its units.
std::string short_value(const standin::SlotValue& value) {
  if (!value.IsNumber()) return value_text(value);
  const std::string number = short_number(value.GetNumber());
  return value.HasUnits() ? number + " " + value.Units() : number;
}

bool same_text(std::string_view a, std::string_view b) { return standin::fold_case(a) == standin::fold_case(b); }

// The stream lists of a column, with the stage list that pairs with each.
struct StreamList {
  const char* streams;
  const char* stages;  // null: the list has no stages
  bool exits;          // streams leaving the column
};
constexpr StreamList kColumnStreamLists[] = {
    {"Exit Stream", "Exit Stream Stage", true},
    {"Inlet Stream", "Inlet Stream Stage", false},
    {"PUMPAROUND INLET STREAM", "PUMPAROUND DRAW STAGE", true},
    {"PUMPAROUND EXIT STREAM", "PUMPAROUND RETURN STAGE", false},
    {"Draw", nullptr, true},
    {"SIDE EXCHANGER INLET STREAM", nullptr, true},
    {"SIDE EXCHANGER EXIT STREAM", nullptr, false},
    {"DECANTER INLET STREAM", nullptr, true},
    {"DECANTER RETURN STREAM", nullptr, false},
};

// The streams a column's own steps make or take over, and where they join it.
enum class ColumnEnd { kIntoCondenser, kFromCondenser, kIntoReboiler, kFromReboiler, kFromTop, kIntoBottom, kFromBottom };
struct ColumnStream {
  const char* slot;
  ColumnEnd with_part;     // where it joins when the condenser or reboiler is there
  ColumnEnd without_part;  // where it joins otherwise
};
constexpr ColumnStream kColumnStreams[] = {
    {"Overhead Exit", ColumnEnd::kIntoCondenser, ColumnEnd::kFromTop},
    {"Reflux", ColumnEnd::kFromCondenser, ColumnEnd::kFromCondenser},
    {"Bottoms Exit", ColumnEnd::kIntoReboiler, ColumnEnd::kFromBottom},
    {"Bottoms Return", ColumnEnd::kFromReboiler, ColumnEnd::kIntoBottom},
    {"Bottoms product", ColumnEnd::kFromBottom, ColumnEnd::kFromBottom},
    {"Steam Stream", ColumnEnd::kIntoBottom, ColumnEnd::kIntoBottom},
};

// The stream slots of a unit operation.
constexpr const char* kUnitInlets[] = {"INLET STREAM"};
constexpr const char* kUnitExits[] = {"EXIT STREAM", "MIXED PHASE OUTLET"};

// The slots that give the main-column stages a unit operation or side
// stripper draws from and returns to, on itself, its simulator object or its
// results object.
constexpr const char* kDrawStageSlots[] = {"SOURCE STAGE", "From stage no.", "Draw from stage"};
constexpr const char* kReturnStageSlots[] = {"DESTINATION STAGE", "To stage no.", "Return to stage"};
constexpr const char* kLocationSlots[] = {"STAGE LOCATION", "Exchanger location"};

struct EquipmentStages {
  std::optional<double> draw, ret;
};

int rank(const Place& place) {
  switch (place.kind) {
    case Place::Kind::kNone:
      return 0;
    case Place::Kind::kTitle:
      return 1;
    case Place::Kind::kUnit:
      return 3;
    default:
      return 2;
  }
}

// An end takes a place only when that place says more: a stage more than
// the title, a unit operation (which takes the stream over) more than a stage.
void set_end(Place& end, Place place) {
  if (rank(place) > rank(end)) end = std::move(place);
}

// What the builder knows of one stack beyond what is drawn.
struct StackFacts {
  const Object* object = nullptr;
  std::optional<double> first, last;  // stage range
  bool main_numbers = false;          // numbered after the main column's stages
  bool condenser = false, reboiler = false;
  std::set<std::string> stages;
};

}  // namespace

// The positions (in the report's order) of the objects with each value.
struct EquipmentIndex::Tables {
  using Positions = std::unordered_map<std::string, std::vector<std::size_t>>;
  std::vector<const Object*> objects;  // the objects that are not deleted, in order
  Positions by_name;
  Positions by_base_block;          // "BASE BLOCK"
  Positions by_stage_info_object;   // "COLUMN STAGE INFO LOCATION OBJECT"
  Positions by_stream;              // each stream of the column stream lists and slots
  // "__UNIT_OP_NAME__": the objects holding a unit operation's results.
  std::unordered_map<std::string, std::vector<const Object*>> results_by_unit;
};

namespace {

class PictureBuilder {
 public:
  PictureBuilder(const standin::Session& session, const EquipmentIndex::Tables& index, const Object& block,
                 const std::vector<std::string>& created)
      : session_(session), index_(index), block_(block), created_(created.begin(), created.end()) {}

  ColumnPicture build(const std::vector<std::string>& created_unit_operations);

 private:
  void find_equipment(const std::vector<std::string>& created_unit_operations);
  bool shares_a_stream(const Object& object) const;
  void add_stack(const Object& object, bool main);
  void place_listed_streams(std::size_t stack);
  void place_column_streams(std::size_t stack);
  void place_unit_streams(std::size_t unit);
  void place_stripper_links(std::size_t stack);
  void place_stripper_feeds(std::size_t stack);
  void place_feeds_by_flow();
  EquipmentStages equipment_stages(const Object& object) const;
  EquipmentStages listed_stripper_stages(const Object& stripper) const;
  std::optional<std::string> stage_by_feed_flow(const std::string& stream) const;

  StreamLink& link(const std::string& name);
  Place stage_place(std::size_t stack, const std::string& stage, std::string note = {});
  Place main_stage_place(double number, std::string note = {});
  Place title_place(std::size_t stack) const;
  Place column_end(std::size_t stack, ColumnEnd end, const std::string& slot);

  Stack finished_stack(std::size_t stack) const;
  std::string stream_label(const std::string& name) const;
  std::string unit_label(const Object& unit) const;

  const standin::Session& session_;
  const EquipmentIndex::Tables& index_;
  const Object& block_;
  std::set<std::string> created_;
  std::vector<StackFacts> stacks_;
  std::vector<const Object*> units_;
  std::vector<StreamLink> streams_;
  std::map<std::string, std::size_t> stream_index_;
};

StreamLink& PictureBuilder::link(const std::string& name) {
  auto [it, added] = stream_index_.emplace(name, streams_.size());
  if (added) {
    StreamLink& stream = streams_.emplace_back();
    stream.name = name;
    stream.created = created_.count(name) != 0;
  }
  return streams_[it->second];
}

Place PictureBuilder::stage_place(std::size_t stack, const std::string& stage, std::string note) {
  stacks_[stack].stages.insert(stage);
  return Place{Place::Kind::kStage, stack, stage, std::move(note)};
}

// A main-column stage number, in the side stripper numbered after the main
// column whose range holds it, else in the column.
Place PictureBuilder::main_stage_place(double number, std::string note) {
  for (std::size_t i = 1; i < stacks_.size(); ++i) {
    const StackFacts& s = stacks_[i];
    if (s.main_numbers && s.first && s.last && *s.first <= number && number <= *s.last) {
      return stage_place(i, number_text(number), std::move(note));
    }
  }
  return stage_place(0, number_text(number), std::move(note));
}

// The title stands for a stage the report does not give; a block without
// stages (a flash drum) is all title.
Place PictureBuilder::title_place(std::size_t stack) const {
  return Place{Place::Kind::kTitle, stack, {}, stacks_[stack].last ? "stage not given" : ""};
}

Place PictureBuilder::column_end(std::size_t stack, ColumnEnd end, const std::string& slot) {
  const StackFacts& s = stacks_[stack];
  switch (end) {
    case ColumnEnd::kIntoCondenser:
    case ColumnEnd::kFromCondenser:
      return s.condenser ? Place{Place::Kind::kCondenser, stack, {}, slot} : Place{};
    case ColumnEnd::kIntoReboiler:
    case ColumnEnd::kFromReboiler:
      return s.reboiler ? Place{Place::Kind::kReboiler, stack, {}, slot} : Place{};
    case ColumnEnd::kFromTop:
      return s.first ? stage_place(stack, number_text(*s.first), slot) : title_place(stack);
    case ColumnEnd::kIntoBottom:
    case ColumnEnd::kFromBottom:
      return s.last ? stage_place(stack, number_text(*s.last), slot) : title_place(stack);
  }
  return {};
}

// True when the stream comes out of the column there, false when it goes in.
bool comes_out(ColumnEnd end) {
  return end == ColumnEnd::kFromCondenser || end == ColumnEnd::kFromReboiler || end == ColumnEnd::kFromTop ||
         end == ColumnEnd::kFromBottom;
}

// The column, then the side strippers: those based on the block, and those
// reported as columns of their own that share a stream with it.
void PictureBuilder::add_stack(const Object& object, bool main) {
  StackFacts& s = stacks_.emplace_back();
  s.object = &object;
  s.condenser = nonzero_number(object, "Condenser duty") || !text_of(object, "CONDENSER UTILITY ID").empty();
  s.reboiler = nonzero_number(object, "Reboiler duty") || !text_of(object, "REBOILER UTILITY ID").empty();
  const std::optional<double> starting = slot_number(object, "Starting Stage Number");
  const std::optional<double> ending = slot_number(object, "Ending Stage Number");
  if (!main && starting && ending) {
    s.first = starting;
    s.last = ending;
    s.main_numbers = true;
    return;
  }
  s.first = 1.0;
  s.last = slot_number(object, "NUMBER OF STAGES");
  if (s.last) return;
  for (const StreamList& list : kColumnStreamLists) {
    if (list.stages == nullptr) continue;
    for (const std::string& stage : entries_of(object, list.stages)) {
      const std::optional<double> number = stage_number(stage);
      if (number && (!s.last || *number > *s.last)) s.last = number;
    }
  }
}

bool PictureBuilder::shares_a_stream(const Object& object) const {
  auto listed = [&](const char* slot) {
    for (const std::string& name : entries_of(object, slot)) {
      if (stream_index_.count(name) != 0) return true;
    }
    return false;
  };
  return std::any_of(std::begin(kColumnStreamLists), std::end(kColumnStreamLists),
                     [&](const StreamList& list) { return listed(list.streams); }) ||
         std::any_of(std::begin(kColumnStreams), std::end(kColumnStreams),
                     [&](const ColumnStream& s) { return listed(s.slot); });
}

// Side strippers and unit operations of the column, in the report's order:
// those based on the block (a section pumparound names its main column in
// "COLUMN STAGE INFO LOCATION OBJECT"), those its run created, the side
// strippers that share a stream with it and, for a section of a
// multi-section column, the other sections of that column that do. Only
// the objects the index ties to the block or to one of its streams can be
// any of these.
void PictureBuilder::find_equipment(const std::vector<std::string>& created_unit_operations) {
  std::set<std::string> created(created_unit_operations.begin(), created_unit_operations.end());
  std::vector<std::size_t> candidates;
  auto take = [&](const EquipmentIndex::Tables::Positions& by, const std::string& key) {
    if (auto found = by.find(key); found != by.end()) {
      candidates.insert(candidates.end(), found->second.begin(), found->second.end());
    }
  };
  take(index_.by_base_block, block_.name);
  take(index_.by_stage_info_object, block_.name);
  for (const std::string& name : created) take(index_.by_name, name);
  for (const auto& [name, at] : stream_index_) take(index_.by_stream, name);
  std::sort(candidates.begin(), candidates.end());
  candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());

  const std::string parent = text_of(block_, "PARENT BLOCK NAME");
  for (std::size_t position : candidates) {
    const Object* object = index_.objects[position];
    if (object == &block_) continue;
    const bool stripper = same_text(text_of(*object, "ITEM MODEL"), "SIDESTRIPPER");
    const bool based = text_of(*object, "BASE BLOCK") == block_.name ||
                       text_of(*object, "COLUMN STAGE INFO LOCATION OBJECT") == block_.name ||
                       created.count(object->name) != 0;
    const bool sibling = !parent.empty() && text_of(*object, "PARENT BLOCK NAME") == parent;
    if (!based && !((stripper || sibling) && shares_a_stream(*object))) continue;
    if (stripper) {
      add_stack(*object, false);
    } else {
      units_.push_back(object);
    }
  }
}

// The streams of the stack's lists, at the stages their stage lists give.
void PictureBuilder::place_listed_streams(std::size_t stack) {
  const Object& column = *stacks_[stack].object;
  for (const StreamList& list : kColumnStreamLists) {
    const std::vector<std::string> streams = entries_of(column, list.streams);
    const std::vector<std::string> stages =
        list.stages == nullptr ? std::vector<std::string>() : entries_of(column, list.stages);
    for (std::size_t i = 0; i < streams.size(); ++i) {
      if (streams[i].empty()) continue;
      const std::string stage = i < stages.size() ? stage_key(stages[i]) : std::string();
      Place place = stage.empty() ? title_place(stack) : stage_place(stack, stage);
      StreamLink& stream = link(streams[i]);
      set_end(list.exits ? stream.from : stream.to, std::move(place));
    }
  }
}

// The streams the column's own steps wrote: at the condenser or reboiler, or
// at the top or bottom stage of a column without one.
void PictureBuilder::place_column_streams(std::size_t stack) {
  const Object& column = *stacks_[stack].object;
  for (const ColumnStream& s : kColumnStreams) {
    const std::string name = text_of(column, s.slot);
    if (name.empty()) continue;
    ColumnEnd end = s.with_part;
    Place place = column_end(stack, end, s.slot);
    if (place.kind == Place::Kind::kNone) {  // no condenser or reboiler
      end = s.without_part;
      place = column_end(stack, end, s.slot);
    }
    if (place.kind == Place::Kind::kNone) continue;
    StreamLink& stream = link(name);
    // A product the column lists at a stage (taken over as its overhead or
    // bottoms exit) does not go on into the condenser or reboiler.
    const bool listed_product = stream.from.kind == Place::Kind::kStage && stream.from.index == stack;
    if (!comes_out(end) && listed_product &&
        (place.kind == Place::Kind::kCondenser || place.kind == Place::Kind::kReboiler)) {
      continue;
    }
    set_end(comes_out(end) ? stream.from : stream.to, std::move(place));
  }
}

// The main-column stages an item of equipment draws from and returns to.
EquipmentStages PictureBuilder::equipment_stages(const Object& object) const {
  std::vector<const Object*> sources = {&object};
  if (auto info = session_.find(text_of(object, "SIMULATOR INFORMATION OBJECT")); info != nullptr) {
    sources.push_back(info.get());
  }
  // The first object in the report, other than the block, that holds the
  // results of the unit operation of this name.
  if (auto results = index_.results_by_unit.find(object.name); results != index_.results_by_unit.end()) {
    for (const Object* held : results->second) {
      if (held == &block_) continue;
      sources.push_back(held);
      break;
    }
  }
  EquipmentStages stages;
  auto first_of = [](const Object& source, const auto& slots, std::optional<double>& out) {
    for (const char* slot : slots) {
      if (!out) out = slot_number(source, slot);
    }
  };
  for (const Object* source : sources) {
    first_of(*source, kDrawStageSlots, stages.draw);
    first_of(*source, kReturnStageSlots, stages.ret);
    first_of(*source, kLocationSlots, stages.draw);
    first_of(*source, kLocationSlots, stages.ret);
  }
  // A pumparound made without an identifier is named after its stages.
  int draw = 0, ret = 0, used = 0;
  if ((!stages.draw || !stages.ret) &&
      std::sscanf(object.name.c_str(), "PA %d to %d #%n", &draw, &ret, &used) == 2 && used > 0) {
    if (!stages.draw) stages.draw = draw;
    if (!stages.ret) stages.ret = ret;
  }
  return stages;
}

// A unit operation takes over its streams; those it draws from or returns to
// the column join the column at its stages.
void PictureBuilder::place_unit_streams(std::size_t unit) {
  const Object& object = *units_[unit];
  const EquipmentStages stages = equipment_stages(object);
  const Place here{Place::Kind::kUnit, unit, {}, {}};
  Place drawn_at;
  for (const char* slot : kUnitInlets) {
    for (const std::string& name : entries_of(object, slot)) {
      StreamLink& stream = link(name);
      set_end(stream.to, here);
      if (stages.draw && stream.from.kind == Place::Kind::kTitle) stream.from = main_stage_place(*stages.draw);
      if (stream.from.kind == Place::Kind::kStage) drawn_at = stream.from;
    }
  }
  // A side exchanger returns what it draws to the same stage.
  const std::string model = text_of(object, "ITEM MODEL");
  std::optional<Place> returned_at;
  if (stages.ret) {
    returned_at = main_stage_place(*stages.ret);
  } else if ((same_text(model, "HTXR") || same_text(model, "HEATER")) && drawn_at.kind == Place::Kind::kStage) {
    returned_at = drawn_at;
    returned_at->note.clear();
  }
  for (const char* slot : kUnitExits) {
    for (const std::string& name : entries_of(object, slot)) {
      StreamLink& stream = link(name);
      set_end(stream.from, here);
      if (returned_at && stream.to.kind == Place::Kind::kTitle) stream.to = *returned_at;
    }
  }
}

// A side stripper's feed drawn from and vapour returned to the main column,
// where the column lists them without a stage.
void PictureBuilder::place_stripper_links(std::size_t stack) {
  const Object& stripper = *stacks_[stack].object;
  EquipmentStages stages = equipment_stages(stripper);
  if (!stages.draw && !stages.ret) stages = listed_stripper_stages(stripper);
  for (const StreamList& list : kColumnStreamLists) {
    const std::optional<double>& main_stage = list.exits ? stages.ret : stages.draw;
    if (!main_stage) continue;
    for (const std::string& name : entries_of(stripper, list.streams)) {
      StreamLink& stream = link(name);
      Place& main_end = list.exits ? stream.to : stream.from;
      if (main_end.kind == Place::Kind::kTitle && main_end.index == 0) main_end = main_stage_place(*main_stage);
    }
  }
}

// The stages the column lists for its side strippers ("STRIPPERS DRAW
// STAGE", "STRIPPERS RETURN STAGE"), at the place of the product the stripper
// delivers in "STRIPPERS STREAM".
EquipmentStages PictureBuilder::listed_stripper_stages(const Object& stripper) const {
  const std::vector<std::string> products = entries_of(block_, "STRIPPERS STREAM");
  const std::vector<std::string> draws = entries_of(block_, "STRIPPERS DRAW STAGE");
  const std::vector<std::string> returns = entries_of(block_, "STRIPPERS RETURN STAGE");
  for (const StreamList& list : kColumnStreamLists) {
    if (!list.exits) continue;
    for (const std::string& name : entries_of(stripper, list.streams)) {
      const auto found = std::find(products.begin(), products.end(), name);
      if (found == products.end()) continue;
      const auto i = static_cast<std::size_t>(found - products.begin());
      EquipmentStages stages;
      if (i < draws.size()) stages.draw = stage_number(draws[i]);
      if (i < returns.size()) stages.ret = stage_number(returns[i]);
      return stages;
    }
  }
  return {};
}

// What enters a side stripper at no stated stage enters at its top.
void PictureBuilder::place_stripper_feeds(std::size_t stack) {
  const StackFacts& facts = stacks_[stack];
  if (!facts.first) return;
  for (const StreamList& list : kColumnStreamLists) {
    if (list.exits) continue;
    for (const std::string& name : entries_of(*facts.object, list.streams)) {
      StreamLink& stream = link(name);
      if (stream.to.kind == Place::Kind::kTitle && stream.to.index == stack) {
        stream.to = stage_place(stack, number_text(*facts.first));
      }
    }
  }
}

// The one stage whose "STAGE FEEDS FLOW" is the stream's mass flow (within
// 0.01 %, in the same units).
std::optional<std::string> PictureBuilder::stage_by_feed_flow(const std::string& name) const {
  const auto profile = session_.find(text_of(block_, "STAGE FEEDS FLOW"));
  const auto stream = session_.find(name);
  if (profile == nullptr || stream == nullptr) return std::nullopt;
  const standin::SlotValue* flow = slot_of(*stream, "TOTAL MASS FLOW");
  const std::string units = text_of(block_, "STAGE FEEDS UNIT");
  if (flow == nullptr || !flow->IsNumber() || flow->GetNumber() <= 0.0 || !same_text(flow->Units(), units)) {
    return std::nullopt;
  }
  std::optional<std::string> found;
  for (const standin::Slot& slot : profile->slots.slots()) {
    const std::optional<double> value = slot_number(*profile, slot.name());
    if (!value || std::fabs(*value - flow->GetNumber()) > 1e-4 * flow->GetNumber()) continue;
    if (found) return std::nullopt;
    found = stage_key(slot.name());
  }
  return found;
}

void PictureBuilder::place_feeds_by_flow() {
  for (StreamLink& stream : streams_) {
    if (stream.to.kind != Place::Kind::kTitle || stream.to.index != 0) continue;
    const std::optional<std::string> stage = stage_by_feed_flow(stream.name);
    const std::optional<double> number = stage ? stage_number(*stage) : std::nullopt;
    if (number) stream.to = main_stage_place(*number, "by feed flow");
  }
}

// "condenser\nduty -27 MMBTU/H\nCW 1510000 LB/H"
std::string part_label(const Object& column, const char* part, const char* duty_slot, const std::string& utility_prefix) {
  std::string label = part;
  if (const standin::SlotValue* duty = slot_of(column, duty_slot); duty != nullptr && duty->IsNumber()) {
    label += "\nduty " + short_value(*duty);
  }
  const std::string utility = text_of(column, utility_prefix + " UTILITY ID");
  if (!utility.empty()) {
    label += "\n" + utility;
    if (const standin::SlotValue* usage = slot_of(column, utility_prefix + " UTILITY USAGE"); usage != nullptr) {
      label += " " + short_value(*usage);
    }
  }
  return label;
}

double stage_order(const std::string& stage) {
  const std::optional<double> number = stage_number(stage);
  return number ? *number : HUGE_VAL;
}

Stack PictureBuilder::finished_stack(std::size_t index) const {
  const StackFacts& facts = stacks_[index];
  const Object& object = *facts.object;
  Stack stack;
  stack.object = object.name;
  stack.title = object.has_display_name ? object.display_name : object.name;
  const std::string model = text_of(object, "ITEM MODEL");
  if (!model.empty()) stack.title += "\n" + model;
  if (facts.main_numbers) {
    stack.title += "\nstages " + number_text(*facts.first) + " to " + number_text(*facts.last);
  } else if (const standin::SlotValue* count = slot_of(object, "NUMBER OF STAGES"); count != nullptr) {
    stack.title += "\n" + (count->IsNumber() ? short_number(count->GetNumber()) : text_of(object, "NUMBER OF STAGES")) +
                   " stages";
  }
  if (facts.condenser) stack.condenser = part_label(object, "condenser", "Condenser duty", "CONDENSER");
  if (facts.reboiler) stack.reboiler = part_label(object, "reboiler", "Reboiler duty", "REBOILER");
  stack.stages.assign(facts.stages.begin(), facts.stages.end());
  std::stable_sort(stack.stages.begin(), stack.stages.end(),
                   [](const std::string& a, const std::string& b) { return stage_order(a) < stage_order(b); });
  return stack;
}

// The stream's name with the conditions that help to read the picture.
std::string PictureBuilder::stream_label(const std::string& name) const {
  std::string label = name;
  const auto stream = session_.find(name);
  if (stream == nullptr) return label;
  for (const char* slot : {"TEMPERATURE", "PRESSURE"}) {
    const standin::SlotValue* value = slot_of(*stream, slot);
    if (value != nullptr && value->IsNumber()) label += "\n" + short_value(*value);
  }
  const standin::SlotValue* flow = slot_of(*stream, "TOTAL MOLAR FLOW");
  if (flow == nullptr || !flow->IsNumber()) flow = slot_of(*stream, "TOTAL MASS FLOW");
  if (flow != nullptr && flow->IsNumber()) label += "\n" + short_value(*flow);
  return label;
}

// The unit operation's name, model and duties.
std::string PictureBuilder::unit_label(const Object& unit) const {
  std::string label = unit.name;
  const std::string model = text_of(unit, "ITEM MODEL");
  if (!model.empty()) label += "\n" + model;
  for (const standin::Slot& slot : unit.slots.slots()) {
    if (standin::fold_case(slot.name()).find("DUTY") != std::string::npos && slot.value.IsNumber()) {
      label += "\n" + slot.name() + " " + short_value(slot.value);
    }
  }
  return label;
}

ColumnPicture PictureBuilder::build(const std::vector<std::string>& created_unit_operations) {
  add_stack(block_, true);
  place_listed_streams(0);
  place_column_streams(0);
  find_equipment(created_unit_operations);
  for (std::size_t i = 1; i < stacks_.size(); ++i) {
    place_listed_streams(i);
    place_column_streams(i);
  }
  for (std::size_t i = 0; i < units_.size(); ++i) place_unit_streams(i);
  for (std::size_t i = 1; i < stacks_.size(); ++i) place_stripper_links(i);
  for (std::size_t i = 1; i < stacks_.size(); ++i) place_stripper_feeds(i);
  place_feeds_by_flow();

  ColumnPicture picture;
  for (std::size_t i = 0; i < stacks_.size(); ++i) picture.stacks.push_back(finished_stack(i));
  for (const Object* unit : units_) picture.units.push_back(Unit{unit->name, unit_label(*unit)});
  for (StreamLink& stream : streams_) {
    stream.label = stream_label(stream.name);
    picture.streams.push_back(std::move(stream));
  }
  return picture;
}

}  // namespace

std::string short_number(double value) {
  if (!std::isfinite(value)) return number_text(value);
  if (value == 0.0) return "0";
  const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
  char text[64];
  if (magnitude >= 15 || magnitude < -4) {
    std::snprintf(text, sizeof text, "%.4g", value);
    return text;
  }
  const double scale = std::pow(10.0, 3 - magnitude);
  const double rounded = std::round(value * scale) / scale;
  std::snprintf(text, sizeof text, "%.*f", std::max(0, 3 - magnitude), rounded);
  std::string out = text;
  if (out.find('.') != std::string::npos) {
    out.erase(out.find_last_not_of('0') + 1);
    if (out.back() == '.') out.pop_back();
  }
  return out == "-0" ? "0" : out;
}

EquipmentIndex::EquipmentIndex(const standin::Session& session) : tables_(std::make_unique<Tables>()) {
  Tables& t = *tables_;
  for (const auto& object : session.objects()) {
    if (object->deleted) continue;
    const std::size_t position = t.objects.size();
    t.objects.push_back(object.get());
    t.by_name[object->name].push_back(position);
    t.by_base_block[text_of(*object, "BASE BLOCK")].push_back(position);
    t.by_stage_info_object[text_of(*object, "COLUMN STAGE INFO LOCATION OBJECT")].push_back(position);
    auto index_streams = [&](const char* slot) {
      for (const std::string& stream : entries_of(*object, slot)) {
        std::vector<std::size_t>& at = t.by_stream[stream];
        if (at.empty() || at.back() != position) at.push_back(position);
      }
    };
    for (const StreamList& list : kColumnStreamLists) index_streams(list.streams);
    for (const ColumnStream& s : kColumnStreams) index_streams(s.slot);
    const std::string unit_op_name = text_of(*object, "__UNIT_OP_NAME__");
    if (!unit_op_name.empty()) t.results_by_unit[unit_op_name].push_back(object.get());
  }
}

EquipmentIndex::~EquipmentIndex() = default;

ColumnPicture column_picture(const standin::Session& session, const EquipmentIndex& index,
                             const std::string& block, const std::vector<std::string>& created_streams,
                             const std::vector<std::string>& created_unit_operations) {
  const std::shared_ptr<CvkObjectData> object = session.find(block);
  if (object == nullptr) {
    throw CliError(kExitBadInput, "the report has no block named " + in_quotes(block));
  }
  return PictureBuilder(session, index.tables(), *object, created_streams).build(created_unit_operations);
}

ColumnPicture column_picture(const standin::Session& session, const std::string& block,
                             const std::vector<std::string>& created_streams,
                             const std::vector<std::string>& created_unit_operations) {
  return column_picture(session, EquipmentIndex(session), block, created_streams, created_unit_operations);
}

}  // namespace tw::cli
