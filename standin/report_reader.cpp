// Reading a report file: RapidJSON's SAX reader drives a small state
// machine that puts settings, objects and slots straight into a new session.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include "standin/report_file.h"

namespace tw::standin {

ReportError::ReportError(std::string place, std::string message, long line, long column)
    : std::runtime_error([&] {
        std::string what = place;
        if (line > 0 && place.rfind("line ", 0) != 0) {
          what += " (line " + std::to_string(line) + ", column " + std::to_string(column) + ")";
        }
        if (!what.empty()) what += ": ";
        return what + message;
      }()),
      place_(std::move(place)),
      message_(std::move(message)),
      line_(line),
      column_(column) {}

namespace {

constexpr std::string_view kFormatName = "tw-init-report";
constexpr int kFormatVersion = 1;

// Line and column (from 1, in bytes) of an offset into the text.
std::pair<long, long> line_and_column(std::string_view text, std::size_t offset) {
  if (offset > text.size()) offset = text.size();
  long line = 1;
  std::size_t line_start = 0;
  for (std::size_t i = 0; i < offset; ++i) {
    if (text[i] == '\n') {
      ++line;
      line_start = i + 1;
    }
  }
  return {line, static_cast<long>(offset - line_start) + 1};
}

// A name from the report in double quotes, written as JSON writes it
// (quotes, backslashes and control characters escaped), so that an error
// stays one line and names the place unambiguously.
std::string quoted(std::string_view name) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (char c : name) {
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

enum class Context {
  kRoot,
  kTop,
  kProject,
  kStreams,
  kSimulator,
  kBlocks,
  kBlock,
  kObjects,
  kObject,
  kSlotObject,
  kSlotList,
  kFacets,
  kSkip,
};

// The bit of a member of an object of fixed shape, or -1 for a name that is
// not one of its members.
int member_bit(Context context, std::string_view name);

struct Frame {
  Context context;
  std::string key;          // current member of an object frame
  std::size_t index = 0;    // next element of an array frame
  bool is_array = false;
  unsigned seen = 0;        // members met, one bit each (fixed-member frames)
};

// The slot being read when its value is a list or an object.
struct PendingSlot {
  void clear() {
    has_value = has_units = has_text = has_list = false;
    units.clear();
    text.clear();
    list.clear();
    facets.clear();
  }
  bool has_value = false, has_units = false, has_text = false, has_list = false;
  double value = 0.0;
  std::string units;
  std::string text;
  std::vector<std::string> list;
  std::vector<Facet> facets;
};

class Handler {
 public:
  Handler(Session& session, const rapidjson::StringStream& stream, std::string_view text)
      : session_(session), stream_(stream), text_(text) {}

  // ---- RapidJSON SAX events ----
  bool Null() { return scalar(Scalar{Kind::kNull, 0.0, {}}); }
  bool Bool(bool) { return scalar(Scalar{Kind::kBool, 0.0, {}}); }
  bool Int(int v) { return number(static_cast<double>(v)); }
  bool Uint(unsigned v) { return number(static_cast<double>(v)); }
  bool Int64(std::int64_t v) { return number(static_cast<double>(v)); }
  bool Uint64(std::uint64_t v) { return number(static_cast<double>(v)); }
  bool Double(double v) { return number(v); }
  bool RawNumber(const char*, rapidjson::SizeType, bool) { return fail("unexpected number"); }
  bool String(const char* s, rapidjson::SizeType length, bool) {
    return scalar(Scalar{Kind::kString, 0.0, std::string_view(s, length)});
  }
  bool Key(const char* s, rapidjson::SizeType length, bool) {
    Frame& frame = frames_.back();
    frame.key.assign(s, length);
    if (frame.context == Context::kSkip) return true;
    return key(frame);
  }
  bool StartObject() { return start(false); }
  bool EndObject(rapidjson::SizeType) { return end(); }
  bool StartArray() { return start(true); }
  bool EndArray(rapidjson::SizeType) { return end(); }

  // After the whole document: what only the complete report can tell.
  void finish();

  bool failed() const { return error_ != nullptr; }
  const ReportError& error() const { return *error_; }

 private:
  enum class Kind { kNull, kBool, kNumber, kString };
  struct Scalar {
    Kind kind;
    double number;
    std::string_view text;
  };

  // ---- Places ----
  static bool bare(Context c) {
    return c == Context::kTop || c == Context::kProject || c == Context::kSimulator ||
           c == Context::kBlock || c == Context::kSlotObject;
  }
  std::string path() const {
    std::string place;
    for (const Frame& frame : frames_) {
      if (frame.context == Context::kRoot) continue;
      if (frame.is_array) {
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

  bool fail(const std::string& message) {
    if (!error_) {
      auto [line, column] = line_and_column(text_, stream_.Tell());
      error_ = std::make_unique<ReportError>(path(), message, line, column);
    }
    return false;
  }

  // ---- Events by context ----
  bool number(double v) { return scalar(Scalar{Kind::kNumber, v, {}}); }

  void begin_element() {
    Frame& frame = frames_.back();
    if (frame.is_array) ++frame.index;
  }

  bool key(Frame& frame);
  bool scalar(const Scalar& value);
  bool start(bool array);
  bool end();

  bool integer(const Scalar& value, int& out, const char* what) {
    if (value.kind != Kind::kNumber || std::floor(value.number) != value.number ||
        std::fabs(value.number) > std::numeric_limits<int>::max()) {
      return fail(std::string(what) + " is an integer");
    }
    out = static_cast<int>(value.number);
    return true;
  }
  bool text(const Scalar& value, std::string& out, const char* what) {
    if (value.kind != Kind::kString) return fail(std::string(what) + " is a text");
    out.assign(value.text);
    return true;
  }

  void push(Context context, bool array) {
    frames_.push_back(Frame{context, {}, 0, array, 0});
  }

  Session& session_;
  const rapidjson::StringStream& stream_;
  std::string_view text_;
  std::vector<Frame> frames_{Frame{Context::kRoot, {}, 0, false, 0}};
  std::unique_ptr<ReportError> error_;

  bool seen_format_ = false;
  bool seen_version_ = false;
  std::shared_ptr<CvkObjectData> object_;  // the object being read
  PendingSlot slot_;
  std::size_t slot_index_ = 0;  // the slot being read, in object_
  BlockEntry block_;
  bool block_named_ = false;
  int skip_depth_ = 0;
  // Where each object's "@inherits" was read, for the checks at the end.
  struct InheritsPlace {
    std::shared_ptr<CvkObjectData> object;
    std::string place;
    long line, column;
  };
  std::vector<InheritsPlace> inherits_;
};

// The members of the objects of fixed shape, each with its bit in Frame::seen.
int member_bit(Context context, std::string_view name) {
  static constexpr std::string_view kTopMembers[] = {
      "format", "version", "project", "simulator", "flowsheet_area", "blocks", "objects", "run"};
  static constexpr std::string_view kProjectMembers[] = {"name", "unit_set", "streams"};
  static constexpr std::string_view kSimulatorMembers[] = {"file", "path", "type", "case_type"};
  static constexpr std::string_view kBlockMembers[] = {"name", "kind"};
  static constexpr std::string_view kSlotMembers[] = {"value", "units", "text", "list", "facets"};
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
    default: return -1;
  }
}

bool Handler::key(Frame& frame) {
  const std::string& name = frame.key;
  switch (frame.context) {
    case Context::kTop:
    case Context::kProject:
    case Context::kSimulator:
    case Context::kBlock:
    case Context::kSlotObject: {
      int bit = member_bit(frame.context, name);
      if (bit < 0) return fail("unknown member");
      if ((frame.seen & (1U << bit)) != 0) return fail("repeated member");
      frame.seen |= 1U << bit;
      return true;
    }
    case Context::kStreams:
    case Context::kObjects: {
      bool streams = frame.context == Context::kStreams;
      if (name.empty()) return fail("an object name is not empty");
      if (session_.find(name, streams)) return fail("repeated object name");
      return true;
    }
    case Context::kObject: {
      if (!name.empty() && name[0] == '@') {
        if (name != "@display_name" && name != "@inherits") return fail("unknown attribute");
        unsigned bit = name == "@inherits" ? 2U : 1U;
        if ((frame.seen & bit) != 0) return fail("repeated attribute");
        frame.seen |= bit;
        return true;
      }
      if (name.empty()) return fail("a slot name is not empty");
      bool existed = false;
      slot_index_ = object_->slots.add(name, existed);
      if (existed) {
        const std::string& first = object_->slots.at(slot_index_).name;
        if (first == name) return fail("repeated slot");
        return fail("slot name repeats " + quoted(first) + " in another letter case");
      }
      return true;
    }
    case Context::kFacets:
      if (name.empty()) return fail("a facet name is not empty");
      for (const Facet& f : slot_.facets) {
        if (fold_case(f.name) == fold_case(name)) return fail("repeated facet");
      }
      return true;
    default:
      return fail("unexpected member");
  }
}

bool Handler::scalar(const Scalar& value) {
  begin_element();
  Frame& frame = frames_.back();
  const std::string& key = frame.key;
  ReportSettings& settings = session_.settings();
  switch (frame.context) {
    case Context::kRoot:
      return fail("a report is a JSON object");
    case Context::kTop:
      if (key == "format") {
        std::string format;
        if (!text(value, format, "\"format\"")) return false;
        if (format != kFormatName) return fail("not a report of format \"tw-init-report\"");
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
      if (key == "flowsheet_area") return text(value, settings.flowsheet_area, "\"flowsheet_area\"");
      if (key == "run") return true;  // a loaded report's own run entries are not kept
      return fail("expected a JSON " + std::string(key == "blocks" ? "array" : "object"));
    case Context::kProject:
      if (key == "name") return text(value, settings.project_name, "\"name\"");
      if (key == "unit_set") {
        std::string unit_set;
        if (!text(value, unit_set, "\"unit_set\"")) return false;
        if (unit_set != "english" && unit_set != "metric") {
          return fail("\"unit_set\" is \"english\" or \"metric\"");
        }
        settings.metric = unit_set == "metric";
        return true;
      }
      return fail("expected a JSON object");
    case Context::kSimulator:
      if (key == "file") return text(value, settings.simulator_file, "\"file\"");
      if (key == "path") return text(value, settings.simulator_path, "\"path\"");
      if (key == "type") return integer(value, settings.simulator_type, "\"type\"");
      {
        int case_type = 0;
        if (!integer(value, case_type, "\"case_type\"")) return false;
        settings.case_type = case_type;
        return true;
      }
    case Context::kBlocks:
      return fail("a block is a JSON object");
    case Context::kBlock:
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
        error_.reset();
        return fail("\"kind\" is \"tower\", \"flash\" or an integer");
      }
      return true;
    case Context::kStreams:
    case Context::kObjects:
      return fail("an object is a JSON object of slots");
    case Context::kObject: {
      if (key == "@display_name") {
        if (!text(value, object_->display_name, "\"@display_name\"")) return false;
        object_->has_display_name = true;
        return true;
      }
      if (key == "@inherits") {
        if (!text(value, object_->inherits, "\"@inherits\"")) return false;
        if (object_->inherits.empty()) return fail("\"@inherits\" names an object");
        auto [line, column] = line_and_column(text_, stream_.Tell());
        inherits_.push_back(InheritsPlace{object_, path(), line, column});
        return true;
      }
      CvkSlot slot_value;
      switch (value.kind) {
        case Kind::kNull:
          break;
        case Kind::kString:
          slot_value = CvkSlot::Text(std::string(value.text));
          break;
        case Kind::kNumber:
          slot_value = CvkSlot::Number(value.number);
          break;
        case Kind::kBool:
          return fail("a slot value is a text, a number, a list, null or an object");
      }
      object_->slots.at(slot_index_).value = std::move(slot_value);
      return true;
    }
    case Context::kSlotObject:
      if (key == "value") {
        if (value.kind != Kind::kNumber) return fail("\"value\" is a number");
        slot_.has_value = true;
        slot_.value = value.number;
        return true;
      }
      if (key == "units") {
        slot_.has_units = true;
        return text(value, slot_.units, "\"units\"");
      }
      if (key == "text") {
        slot_.has_text = true;
        return text(value, slot_.text, "\"text\"");
      }
      return fail(key == "list" ? "\"list\" is a JSON array" : "\"facets\" is a JSON object");
    case Context::kSlotList:
      if (value.kind == Kind::kString) {
        slot_.list.emplace_back(value.text);
      } else if (value.kind == Kind::kNumber) {
        slot_.list.push_back(compiler_float_to_string(value.number));
      } else {
        return fail("a list item is a text or a number");
      }
      return true;
    case Context::kFacets: {
      int facet_value = 0;
      if (!integer(value, facet_value, "a facet value")) return false;
      slot_.facets.push_back(Facet{key, facet_value, 0});
      return true;
    }
    case Context::kSkip:
      return true;
  }
  return fail("unexpected value");
}

bool Handler::start(bool array) {
  if (static_cast<int>(frames_.size()) > kMaxReportDepth) {
    return fail("nesting deeper than " + std::to_string(kMaxReportDepth) + " levels");
  }
  begin_element();
  Frame& frame = frames_.back();
  const std::string key = frame.key;
  switch (frame.context) {
    case Context::kRoot:
      if (array) return fail("a report is a JSON object");
      push(Context::kTop, false);
      return true;
    case Context::kTop:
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
        session_.settings().has_simulator = true;
        push(Context::kSimulator, false);
      } else {
        push(Context::kObjects, false);
      }
      return true;
    case Context::kProject:
      if (key != "streams") return fail("expected a text");
      if (array) return fail("expected a JSON object");
      push(Context::kStreams, false);
      return true;
    case Context::kStreams:
    case Context::kObjects:
      if (array) return fail("an object is a JSON object of slots");
      object_ = session_.create(key, frame.context == Context::kStreams, false);
      push(Context::kObject, false);
      return true;
    case Context::kBlocks:
      if (array) return fail("a block is a JSON object");
      block_ = BlockEntry{};
      block_named_ = false;
      push(Context::kBlock, false);
      return true;
    case Context::kObject:
      if (!key.empty() && key[0] == '@') return fail("expected a text");
      slot_.clear();
      push(array ? Context::kSlotList : Context::kSlotObject, array);
      return true;
    case Context::kSlotObject:
      if (key == "list" && array) {
        slot_.has_list = true;
        push(Context::kSlotList, true);
        return true;
      }
      if (key == "facets" && !array) {
        push(Context::kFacets, false);
        return true;
      }
      if (key == "list") return fail("\"list\" is a JSON array");
      if (key == "facets") return fail("\"facets\" is a JSON object");
      return fail(key == "value" ? "\"value\" is a number" : "expected a text");
    case Context::kSlotList:
      return fail("a list item is a text or a number");
    case Context::kFacets:
      return fail("a facet value is an integer");
    case Context::kSkip:
      push(Context::kSkip, array);
      return true;
    default:
      return fail("unexpected JSON object or array");
  }
}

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
        frames_.push_back(std::move(finished));
        frames_.back().key = "name";
        return fail("missing \"name\"");
      }
      session_.settings().blocks.push_back(block_);
      return true;
    case Context::kSlotList:
      if (parent.context == Context::kObject) {
        object_->slots.at(slot_index_).value = CvkSlot::List(std::move(slot_.list));
      }
      return true;
    case Context::kSlotObject: {
      int kinds = (slot_.has_value ? 1 : 0) + (slot_.has_text ? 1 : 0) + (slot_.has_list ? 1 : 0);
      if (kinds > 1) return fail("a slot holds one of \"value\", \"text\" and \"list\"");
      if (slot_.has_units && !slot_.has_value) return fail("\"units\" belong to a \"value\"");
      Slot& slot = object_->slots.at(slot_index_);
      if (slot_.has_value) {
        slot.value = CvkSlot::Number(slot_.value, slot_.units);
      } else if (slot_.has_text) {
        slot.value = CvkSlot::Text(slot_.text);
      } else if (slot_.has_list) {
        slot.value = CvkSlot::List(std::move(slot_.list));
      }
      slot.facets = std::move(slot_.facets);
      return true;
    }
    default:
      return true;
  }
}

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
    while (current && state[current.get()] == 0) {
      state[current.get()] = 1;
      chain.push_back(current.get());
      current = session_.parent_of(*current);
    }
    if (current && state[current.get()] == 1) {
      error_ = std::make_unique<ReportError>(entry.place, "inheritance cycle through " + quoted(current->name),
                                             entry.line, entry.column);
      return;
    }
    for (const CvkObjectData* done : chain) state[done] = 2;
  }
}

}  // namespace

std::unique_ptr<Session> load_report_text(std::string_view json) {
  auto session = std::make_unique<Session>();
  ReportSettings blank;
  blank.project_name.clear();
  blank.has_simulator = false;
  blank.simulator_file.clear();
  blank.flowsheet_area.clear();
  session->settings() = blank;

  // A byte-order mark is allowed and skipped.
  std::string_view body = json;
  if (body.substr(0, 3) == "\xEF\xBB\xBF") body.remove_prefix(3);
  std::string text(body);  // the reader needs a terminated text
  rapidjson::StringStream stream(text.c_str());
  Handler handler(*session, stream, text);
  rapidjson::Reader reader;
  constexpr unsigned kFlags = rapidjson::kParseFullPrecisionFlag |
                              rapidjson::kParseIterativeFlag |
                              rapidjson::kParseValidateEncodingFlag;
  rapidjson::ParseResult result = reader.Parse<kFlags>(stream, handler);
  if (handler.failed()) throw handler.error();
  if (result.IsError()) {
    auto [line, column] = line_and_column(text, result.Offset());
    throw ReportError("line " + std::to_string(line) + ", column " + std::to_string(column),
                      rapidjson::GetParseError_En(result.Code()), line, column);
  }
  if (text.find('\0') != std::string::npos) {
    auto [line, column] = line_and_column(text, text.find('\0'));
    throw ReportError("line " + std::to_string(line) + ", column " + std::to_string(column),
                      "The document contains a NUL character.", line, column);
  }
  handler.finish();
  if (handler.failed()) throw handler.error();
  return session;
}

std::unique_ptr<Session> load_report_file(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    throw ReportError(path, std::string("the file cannot be read: ") + std::strerror(errno));
  }
  std::string contents;
  char buffer[1 << 16];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) contents.append(buffer, n);
  // A folder opens but does not read (EISDIR): that is no empty report.
  int read_error = std::ferror(file) != 0 ? errno : 0;
  std::fclose(file);
  if (read_error != 0) {
    throw ReportError(path, std::string("the file cannot be read: ") + std::strerror(read_error));
  }
  return load_report_text(contents);
}

}  // namespace tw::standin
