// The state machine of report_handler.h: a report's JSON events checked
// against the report's rules and put straight into a new session.
#include "standin/report_handler.h"

#include <cmath>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include "standin/numbers.h"
#include "standin/report_file.h"
#include "standin/report_stream.h"

namespace tw::standin {
namespace report_detail {

namespace {
// Both constants are compared in top_scalar, whose error texts spell the same values out again, so
// a change here needs those texts changed with it.
constexpr std::string_view kFormatName = "tw-init-report";
constexpr int kFormatVersion = 1;
}  // namespace

namespace {

// A name from the report in double quotes, written as JSON writes it
// (quotes, backslashes and control characters escaped), so that an error
// stays one line and names the place unambiguously.
std::string quoted(std::string_view name) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (char c : name) {
    // Plain char may be signed. Without this cast a byte of 0x80 or more could compare as less
    // than 0x20 and index kHex with a negative number; as unsigned it falls to the last branch and
    // UTF-8 text passes through unchanged.
    unsigned char byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (byte < 0x20) {
          out += "\\u00";
          out += kHex[byte >> 4];
          out += kHex[byte & 0xF];
        } else {
          out += c;
        }
    }
  }
  return out + '"';
}

// The bits of the members of a slot's value object.
enum SlotMember { kSlotValue, kSlotUnits, kSlotText, kSlotList, kSlotFacets };

// The members of the objects of fixed shape, each with its bit in Frame::seen.
int member_bit(Context context, std::string_view name) {
  // The position of a name in its table is its bit, so the order matters. top_scalar and its like
  // compare names, but slot members are dispatched by number and kSlotMembers must follow
  // SlotMember; the assertion checks only the two ends, and the three between must be kept in step
  // by hand.
  static constexpr std::string_view kTopMembers[] = {
      "format", "version", "project", "simulator", "flowsheet_area", "blocks", "objects", "run"};
  static constexpr std::string_view kProjectMembers[] = {"name", "unit_set", "streams"};
  static constexpr std::string_view kSimulatorMembers[] = {"file", "path", "type", "case_type"};
  static constexpr std::string_view kBlockMembers[] = {"name", "kind"};
  static constexpr std::string_view kSlotMembers[] = {"value", "units", "text", "list", "facets"};
  static_assert(kSlotMembers[kSlotValue] == "value" && kSlotMembers[kSlotFacets] == "facets");
  auto find = [name](const auto& members) {
    for (std::size_t i = 0; i < std::size(members); ++i) {
      if (members[i] == name) return static_cast<int>(i);
    }
    return -1;
  };
  switch (context) {
    case Context::kTop: return find(kTopMembers);
    case Context::kProject: return find(kProjectMembers);
    case Context::kSimulator: return find(kSimulatorMembers);
    case Context::kBlock: return find(kBlockMembers);
    case Context::kSlotObject: return find(kSlotMembers);
    // The other contexts hold free names or no names, so they have no bits.
    default: return -1;
  }
}

}  // namespace

// In UTF-8 the byte 0xED starts U+D000 to U+DFFF, and the byte after it tells the two halves
// apart: U+D7FF is ED 9F BF and passes, U+D800 would be ED A0 80 and is caught. A trailing 0xED
// with nothing after it ends the search instead of being read past.
bool Handler::holds_surrogate(std::string_view text) {
  for (std::size_t i = text.find('\xED'); i != std::string_view::npos && i + 1 < text.size();
       i = text.find('\xED', i + 1)) {
    if (static_cast<unsigned char>(text[i + 1]) >= 0xA0) return true;
  }
  return false;
}

namespace {
// The contexts with a table in member_bit, which are also those whose repeats key() tracks by bit.
// A new context of fixed shape has to be added in all three places.
bool bare(Context c) {
  return c == Context::kTop || c == Context::kProject || c == Context::kSimulator || c == Context::kBlock ||
         c == Context::kSlotObject;
}
}  // namespace

// Joins the current member or element of each open frame, outermost first. A bad third item in the
// "list" of slot "T" of object "B1" gives objects."B1"."T".list[2].
std::string Handler::path() const {
  std::string place;
  for (const Frame& frame : frames_) {
    if (frame.context == Context::kRoot) continue;
    if (frame.is_array) {
      // begin_element has already counted the current element, so its zero-based index is one
      // less. A count of 0 means that no element has begun, and the place is then the array
      // itself.
      if (frame.index > 0) place += "[" + std::to_string(frame.index - 1) + "]";
    } else if (!frame.key.empty()) {
      if (!place.empty()) place += '.';
      // A fixed member is written bare; any other name (an unknown member
      // too) in quotes.
      bool fixed = bare(frame.context) && member_bit(frame.context, frame.key) >= 0;
      place += fixed ? frame.key : quoted(frame.key);
    }
  }
  return place.empty() ? std::string("report") : place;
}

// Returns false in every case, so that a caller can write "return fail(...)" and the false travels
// back through the event to the reader, which stops there.
bool Handler::fail(const std::string& message) {
  // The first error wins. Code that wants to put a better message in place of one already recorded
  // must reset error_ first, as block_scalar does.
  if (!error_) {
    if (stream_ == nullptr) {
      error_ = std::make_unique<ReportError>("report", message);
    } else {
      TextPlace place = stream_->place(stream_->Tell());
      error_ = std::make_unique<ReportError>(path(), message, place.line, place.column);
    }
  }
  return false;
}

bool Handler::integer(const Scalar& value, int& out, const char* what) {
  // A number is judged by its value and not by its spelling: 3.0 and 1e2 are integers, 1.5 is not.
  // The range is tested before the cast because converting a double outside the range of int is
  // undefined. The test is symmetric, so -2147483648 is refused along with 2147483648. On failure
  // `out` keeps its old value.
  if (value.kind != Kind::kNumber || std::floor(value.number) != value.number ||
      std::fabs(value.number) > std::numeric_limits<int>::max()) {
    return fail(std::string(what) + " is an integer");
  }
  out = static_cast<int>(value.number);
  return true;
}

bool Handler::text(const Scalar& value, std::string& out, const char* what) {
  if (value.kind != Kind::kString) return fail(std::string(what) + " is a text");
  out.assign(value.text);
  return true;
}

bool Handler::number_text(std::string_view text) {
  double value = 0.0;
  if (!json_number(text, value)) {
    // scalar() counts the element for a number that converts; this one never gets there. Without
    // the count here, a bad third item of a list would be reported as [1] instead of [2].
    begin_element();
    return fail("number too big to be stored in a double");
  }
  return number(value);
}

bool Handler::other_member(Frame& frame, std::string_view name) {
  // The name is kept for the places of errors; in a slot's value object no
  // decision reads it (the member's bit tells), so without places it is not.
  if (stream_ != nullptr || frame.context != Context::kSlotObject) frame.key.assign(name);
  // Inside a skipped value any name is accepted, repeated and empty ones too.
  if (frame.context == Context::kSkip) return true;
  return key(frame, name);
}

// Checks a member name and leaves in the frame what the value event that follows will dispatch on:
// the bit, the kind of member, or just the key that other_member has stored already.
bool Handler::key(Frame& frame, std::string_view name) {
  switch (frame.context) {
    case Context::kTop:
    case Context::kProject:
    case Context::kSimulator:
    case Context::kBlock:
    case Context::kSlotObject: {
      int bit = member_bit(frame.context, name);
      if (bit < 0) return fail("unknown member");
      // `seen` starts at 0 with each pushed frame, so a repeat is a repeat within one JSON object:
      // two blocks may both have a "name", one block may not.
      if ((frame.seen & (1U << bit)) != 0) return fail("repeated member");
      frame.seen |= 1U << bit;
      frame.bit = bit;
      return true;
    }
    case Context::kStreams:
    case Context::kObjects: {
      bool streams = frame.context == Context::kStreams;
      if (name.empty()) return fail("an object name is not empty");
      // start_object creates each object in the session as soon as it opens, so the session itself
      // knows the names met so far. Project streams and other objects are looked up separately.
      if (session_.find(name, streams)) return fail("repeated object name");
      return true;
    }
    case Context::kObject: {
      if (!name.empty() && name[0] == '@') {
        if (name != "@display_name" && name != "@inherits") return fail("unknown attribute");
        // In an object frame `seen` holds just these two attribute bits; they have nothing to do
        // with member_bit or Frame::bit. Slot repeats are found in slot_key.
        unsigned bit = name == "@inherits" ? 2U : 1U;
        if ((frame.seen & bit) != 0) return fail("repeated attribute");
        frame.seen |= bit;
        frame.member = bit == 2U ? Member::kInherits : Member::kDisplayName;
        return true;
      }
      // Has to be set for each slot, since the member before it may have been an attribute and the
      // value events choose their branch by it.
      frame.member = Member::kSlot;
      return slot_key(name);
    }
    case Context::kFacets:
      if (name.empty()) return fail("a facet name is not empty");
      // A facet joins the list once its value is read, and a bad value ends the reading, so the
      // list holds every earlier facet name of this slot.
      for (const Facet& f : slot_.facets) {
        if (fold_case(f.name) == fold_case(name)) return fail("repeated facet");
      }
      return true;
    default:
      return fail("unexpected member");
  }
}

// Finds the interned form of a slot name, refuses a repeat, and appends a slot without a value yet
// to slots_read_. The value event that follows fills it in through slot_index_.
bool Handler::slot_key(std::string_view name) {
  // Most objects repeat the slot names of the object before them, in order.
  const std::size_t position = slots_read_.size();
  const SlotNames::Name* interned = nullptr;
  if (previous_ != nullptr && position < previous_->slots.size()) {
    // On a match this saves the look-up in the name table. Entries from the previous object and
    // from this object's own table are used side by side, so their folded numbers must come from
    // one numbering. previous_ owns nothing and relies on the earlier object staying alive.
    const SlotNames::Name& there = previous_->slots.slots()[position].name().entry();
    if (same_text(there.text, name)) interned = &there;
  }
  if (interned == nullptr) {
    // Only new names need this check: a name equal to one in the previous object has passed it
    // before.
    if (name.empty()) return fail("a slot name is not empty");
    interned = &object_->slots.names().intern(name);
  }
  // New room is filled with 0, which no object has as its number because start_object counts up
  // before the first slot is read. A folded number of 7 with room for 5 grows the vector to 8.
  if (interned->folded >= folded_seen_in_.size()) folded_seen_in_.resize(interned->folded + 1, 0);
  // An entry equal to the current number means that this object already has the name. In object 3,
  // "Temp" stores 3 under its folded number; "TEMP" has the same folded number, finds the 3 and is
  // refused. Object 4 starts afresh without clearing anything.
  if (folded_seen_in_[interned->folded] == object_number_) return repeated_slot(name, interned->folded);
  folded_seen_in_[interned->folded] = object_number_;
  slots_read_.emplace_back(*interned);
  slot_index_ = position;
  return true;
}

// The stamp tells that the name was met but not how it was spelled, so the earlier slot is
// searched for here, where only a failing report pays for it.
bool Handler::repeated_slot(std::string_view name, std::uint32_t folded) {
  std::string first;
  for (const Slot& slot : slots_read_) {
    if (slot.name().folded() == folded) {
      first = slot.name().text();
      break;
    }
  }
  if (first == name) return fail("repeated slot");
  return fail("slot name repeats " + quoted(first) + " in another letter case");
}

// Every value that is neither an object nor an array comes here, apart from slot texts, which
// text_value stores directly. The innermost frame decides what the value means, and its key,
// member or bit was set by the name event just before.
bool Handler::scalar(const Scalar& value) {
  begin_element();
  const Frame& frame = frames_.back();
  switch (frame.context) {
    case Context::kRoot: return fail("a report is a JSON object");
    case Context::kTop: return top_scalar(frame.key, value);
    case Context::kProject: return project_scalar(frame.key, value);
    case Context::kSimulator: return simulator_scalar(frame.key, value);
    case Context::kBlocks: return fail("a block is a JSON object");
    case Context::kBlock: return block_scalar(frame.key, value);
    case Context::kStreams:
    case Context::kObjects: return fail("an object is a JSON object of slots");
    case Context::kObject: return object_scalar(frame.member, value);
    case Context::kSlotObject: return slot_member_scalar(frame.bit, value);
    case Context::kSlotList: return list_item(value);
    case Context::kFacets: {
      int facet_value = 0;
      if (!integer(value, facet_value, "a facet value")) return false;
      // The name is taken from the frame's key, which is why other_member may drop the key for a
      // slot's value object but not here.
      slot_.facets.push_back(Facet{frame.key, facet_value, 0});
      return true;
    }
    case Context::kSkip: return true;
  }
  return fail("unexpected value");
}

bool Handler::top_scalar(const std::string& key, const Scalar& value) {
  if (key == "format") {
    std::string format;
    if (!text(value, format, "\"format\"")) return false;
    if (format != kFormatName) return fail("not a report of format \"tw-init-report\"");
    // Checked when the top object closes, because the members may come in any order.
    seen_format_ = true;
    return true;
  }
  if (key == "version") {
    int version = 0;
    if (!integer(value, version, "\"version\"")) return false;
    if (version != kFormatVersion) {
      return fail("unsupported version " + std::to_string(version) + " (this program reads version 1)");
    }
    seen_version_ = true;
    return true;
  }
  if (key == "flowsheet_area") return text(value, session_.settings().flowsheet_area, "\"flowsheet_area\"");
  if (key == "run") return true;  // a loaded report's own run entries are not kept
  // key() has let only known members through, so what is left here is "project", "simulator",
  // "blocks" or "objects".
  return fail("expected a JSON " + std::string(key == "blocks" ? "array" : "object"));
}

bool Handler::project_scalar(const std::string& key, const Scalar& value) {
  ReportSettings& settings = session_.settings();
  if (key == "name") return text(value, settings.project_name, "\"name\"");
  if (key != "unit_set") return fail("expected a JSON object");
  std::string unit_set;
  if (!text(value, unit_set, "\"unit_set\"")) return false;
  if (unit_set != "english" && unit_set != "metric") return fail("\"unit_set\" is \"english\" or \"metric\"");
  settings.metric = unit_set == "metric";
  return true;
}

bool Handler::simulator_scalar(const std::string& key, const Scalar& value) {
  ReportSettings& settings = session_.settings();
  if (key == "file") return text(value, settings.simulator_file, "\"file\"");
  if (key == "path") return text(value, settings.simulator_path, "\"path\"");
  if (key == "type") return integer(value, settings.simulator_type, "\"type\"");
  // The only member left is "case_type", since key() refuses unknown names.
  int case_type = 0;
  if (!integer(value, case_type, "\"case_type\"")) return false;
  settings.case_type = case_type;
  return true;
}

bool Handler::block_scalar(const std::string& key, const Scalar& value) {
  if (key == "name") {
    block_named_ = true;
    return text(value, block_.name, "\"name\"");
  }
  if (value.kind == Kind::kString) {
    if (value.text == "tower") {
      block_.kind = 0;
    } else if (value.text == "flash") {
      block_.kind = 1;
    } else {
      return fail("\"kind\" is \"tower\", \"flash\" or an integer");
    }
    return true;
  }
  if (!integer(value, block_.kind, "\"kind\"")) {
    // integer() has recorded its own message, and fail() would keep that one. No earlier error can
    // be lost here, because the first failure ends the reading.
    error_.reset();
    return fail("\"kind\" is \"tower\", \"flash\" or an integer");
  }
  return true;
}

bool Handler::object_scalar(Member member, const Scalar& value) {
  if (member == Member::kDisplayName) {
    if (!text(value, object_->display_name, "\"@display_name\"")) return false;
    object_->has_display_name = true;
    return true;
  }
  if (member == Member::kInherits) {
    if (!text(value, object_->inherits, "\"@inherits\"")) return false;
    if (object_->inherits.empty()) return fail("\"@inherits\" names an object");
    // The object is recorded even without a stream, since finish() has to check the inheritance
    // for both readers; only the place stays blank.
    if (stream_ == nullptr) {
      inherits_.push_back(InheritsPlace{object_, {}, 0, 0});
    } else {
      TextPlace place = stream_->place(stream_->Tell());
      inherits_.push_back(InheritsPlace{object_, path(), place.line, place.column});
    }
    return true;
  }
  // A null leaves the slot with a default SlotValue.
  SlotValue slot_value;
  switch (value.kind) {
    case Kind::kNull:
      break;
    case Kind::kString:
      slot_value = SlotValue::text(value.text);
      break;
    case Kind::kNumber:
      slot_value = SlotValue::number(value.number);
      break;
    case Kind::kBool:
      return fail("a slot value is a text, a number, a list, null or an object");
  }
  slots_read_[slot_index_].value = std::move(slot_value);
  return true;
}

// Only collects the members in slot_. Which of them may stand together is decided in end(), when
// all have been seen, so "units" may come before "value".
bool Handler::slot_member_scalar(int bit, const Scalar& value) {
  switch (bit) {
    case kSlotValue:
      if (value.kind != Kind::kNumber) return fail("\"value\" is a number");
      slot_.has_value = true;
      slot_.value = value.number;
      return true;
    case kSlotUnits:
      slot_.has_units = true;
      return text(value, slot_.units, "\"units\"");
    case kSlotText:
      slot_.has_text = true;
      return text(value, slot_.text, "\"text\"");
    default:
      return fail(bit == kSlotList ? "\"list\" is a JSON array" : "\"facets\" is a JSON object");
  }
}

bool Handler::list_item(const Scalar& value) {
  if (value.kind == Kind::kString) {
    slot_.list.emplace_back(value.text);
  } else if (value.kind == Kind::kNumber) {
    // A list holds texts only, so a number in it is kept in its written form.
    slot_.list.push_back(compiler_float_to_string(value.number));
  } else {
    return fail("a list item is a text or a number");
  }
  return true;
}

bool Handler::start(bool array) {
  // frames_ also holds the root frame, so its size is one more than the levels open. With
  // kMaxReportDepth levels open the size is already above the limit and the next one is refused.
  // Skipped values count too.
  if (static_cast<int>(frames_.size()) > kMaxReportDepth) {
    return fail("nesting deeper than " + std::to_string(kMaxReportDepth) + " levels");
  }
  begin_element();
  const Frame& frame = frames_.back();
  // Each branch reads the frame before a push moves the frames.
  switch (frame.context) {
    case Context::kRoot:
      if (array) return fail("a report is a JSON object");
      push(Context::kTop, false);
      return true;
    case Context::kTop:
      return start_in_top(frame.key, array);
    case Context::kProject:
      if (frame.key != "streams") return fail("expected a text");
      if (array) return fail("expected a JSON object");
      push(Context::kStreams, false);
      return true;
    case Context::kStreams:
    case Context::kObjects:
      if (array) return fail("an object is a JSON object of slots");
      start_object(frame.key, frame.context == Context::kStreams);
      return true;
    case Context::kBlocks:
      if (array) return fail("a block is a JSON object");
      // A fresh entry for each block, so that a block without "kind" keeps the default and not the
      // kind of the block before it.
      block_ = BlockEntry{};
      block_named_ = false;
      push(Context::kBlock, false);
      return true;
    case Context::kObject:
      if (frame.member != Member::kSlot) return fail("expected a text");
      // One pending slot is enough, because a slot's value cannot contain another slot. Clearing
      // also makes the list usable again after end() has moved it out.
      slot_.clear();
      push(array ? Context::kSlotList : Context::kSlotObject, array);
      return true;
    case Context::kSlotObject:
      return start_in_slot_object(frame.bit, array);
    case Context::kSlotList:
      return fail("a list item is a text or a number");
    case Context::kFacets:
      return fail("a facet value is an integer");
    case Context::kSkip:
      // Nested skipped values get frames as well, so that each end event pops the frame of its own
      // start.
      push(Context::kSkip, array);
      return true;
    default:
      return fail("unexpected JSON object or array");
  }
}

bool Handler::start_in_top(const std::string& key, bool array) {
  if (key == "run") {
    push(Context::kSkip, array);
  } else if (key == "blocks") {
    if (!array) return fail("\"blocks\" is a JSON array");
    push(Context::kBlocks, true);
  } else if (key == "format" || key == "flowsheet_area") {
    return fail("expected a text");
  } else if (key == "version") {
    return fail("expected an integer");
  } else if (array) {
    return fail("expected a JSON object");
  } else if (key == "project") {
    push(Context::kProject, false);
  } else if (key == "simulator") {
    // The presence of the object is what counts: an empty "simulator" sets this too.
    session_.settings().has_simulator = true;
    push(Context::kSimulator, false);
  } else {
    push(Context::kObjects, false);
  }
  return true;
}

void Handler::start_object(std::string_view name, bool project_stream) {
  // `name` is a view of the key in the last frame. It must be used before push(), which may move
  // the frames and leave the view dangling.
  object_ = session_.create(name, project_stream, false);
  ++object_number_;
  push(Context::kObject, false);
}

bool Handler::start_in_slot_object(int bit, bool array) {
  if (bit == kSlotList && array) {
    // Set at the opening bracket, so an empty list still counts as a list.
    slot_.has_list = true;
    push(Context::kSlotList, true);
    return true;
  }
  if (bit == kSlotFacets && !array) {
    push(Context::kFacets, false);
    return true;
  }
  if (bit == kSlotList) return fail("\"list\" is a JSON array");
  if (bit == kSlotFacets) return fail("\"facets\" is a JSON object");
  return fail(bit == kSlotValue ? "\"value\" is a number" : "expected a text");
}

// Closes the innermost object or array and does the checks that need all its members. The root
// frame is never closed by a balanced document, so a parent is always there.
bool Handler::end() {
  Frame finished = std::move(frames_.back());
  frames_.pop_back();
  Frame& parent = frames_.back();
  switch (finished.context) {
    case Context::kTop:
      if (!seen_format_) return fail("missing \"format\"");
      if (!seen_version_) return fail("missing \"version\"");
      return true;
    case Context::kBlock:
      if (!block_named_) {
        // The frame is put back with "name" as its key so that path() names the missing member, as
        // in blocks[0].name; otherwise the place would stop at blocks[0].
        frames_.push_back(std::move(finished));
        frames_.back().key = "name";
        return fail("missing \"name\"");
      }
      session_.settings().blocks.push_back(block_);
      return true;
    case Context::kObject:
      object_->slots.take(slots_read_);
      // Set only now, when the slots are in the object, so that slot_key compares the next
      // object's names with a complete row.
      previous_ = object_.get();
      return true;
    case Context::kSlotList:
      // A list directly under the slot name is the whole value and is stored at once. A "list"
      // member inside a value object stays in slot_ until that object ends, where it can still be
      // refused.
      if (parent.context == Context::kObject) {
        slots_read_[slot_index_].value = SlotValue::list(std::move(slot_.list));
      }
      return true;
    case Context::kSlotObject: {
      // Counts the members present and not their contents: {"text": "", "list": []} makes 2 and is
      // refused. With none of them, as in {"facets": {}}, the slot keeps the value it was created
      // with.
      int kinds = (slot_.has_value ? 1 : 0) + (slot_.has_text ? 1 : 0) + (slot_.has_list ? 1 : 0);
      if (kinds > 1) return fail("a slot holds one of \"value\", \"text\" and \"list\"");
      if (slot_.has_units && !slot_.has_value) return fail("\"units\" belong to a \"value\"");
      Slot& slot = slots_read_[slot_index_];
      if (slot_.has_value) {
        slot.value = SlotValue::number(slot_.value, slot_.units);
      } else if (slot_.has_text) {
        slot.value = SlotValue::text(slot_.text);
      } else if (slot_.has_list) {
        slot.value = SlotValue::list(std::move(slot_.list));
      }
      for (Facet& facet : slot_.facets) slot.add_facet(std::move(facet));
      return true;
    }
    default:
      return true;
  }
}

// Runs after the last event because an object may inherit from one further down the report. The
// errors are built here and not by fail(), whose place would be the end of the report and not the
// "@inherits" at fault.
void Handler::finish() {
  // Every "@inherits" names an object of its own name space, and no chain
  // comes back to where it started.
  for (const InheritsPlace& entry : inherits_) {
    const CvkObjectData& object = *entry.object;
    if (!session_.find(object.inherits, object.project_stream)) {
      error_ = std::make_unique<ReportError>(
          entry.place, "inherits from " + quoted(object.inherits) + ", which is not in the report",
          entry.line, entry.column);
      return;
    }
  }
  std::unordered_map<const CvkObjectData*, int> state;  // 1 on the current chain, 2 done
  for (const InheritsPlace& entry : inherits_) {
    std::vector<const CvkObjectData*> chain;
    std::shared_ptr<CvkObjectData> current = entry.object;
    // Follows the parents until there is none or a marked object is met; an object not yet in the
    // map reads as 0. With A inheriting from B and B from C, the walk from A marks all three, and
    // the later walk from B stops at once, so no object is walked twice.
    while (current && state[current.get()] == 0) {
      state[current.get()] = 1;
      chain.push_back(current.get());
      current = session_.parent_of(*current);
    }
    // Marks of earlier walks have all been raised to 2, so a 1 can only come from this walk: the
    // chain has come back to itself. If A and B inherit from each other, the walk from A returns
    // to A and names it. The place is that of the object where the walk began, which may itself
    // lie outside the cycle.
    if (current && state[current.get()] == 1) {
      error_ = std::make_unique<ReportError>(entry.place, "inheritance cycle through " + quoted(current->name),
                                             entry.line, entry.column);
      return;
    }
    for (const CvkObjectData* done : chain) state[done] = 2;
  }
}

}  // namespace report_detail

}  // namespace tw::standin
