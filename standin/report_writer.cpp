// Writing a report file: the session in one fixed order as indented JSON,
// numbers in their shortest round-trip text, handed on in pieces as it is
// written.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "standin/atomic_file.h"
#include "standin/numbers.h"
#include "standin/report_file.h"
#include "standin/text_index.h"

namespace tw::standin {

namespace {

// What follows a backslash for each byte that a text cannot hold as it is:
// '"', '\\' and the control characters below 0x20, five of them by letter,
// the others as \u00XX. Every other byte (DEL, the bytes of UTF-8) is written
// as it is.
constexpr auto kEscapes = [] {
  std::array<char, 256> escapes{};
  for (std::size_t c = 0; c < 0x20; ++c) escapes[c] = 'u';
  escapes['\b'] = 'b';
  escapes['\t'] = 't';
  escapes['\n'] = 'n';
  escapes['\f'] = 'f';
  escapes['\r'] = 'r';
  escapes['"'] = '"';
  escapes['\\'] = '\\';
  return escapes;
}();

// The report's JSON text as it is made: two blanks of indent a level, each
// member and each list item on a line of its own, "{}" and "[]" for empty
// ones, ": " after a key. The text goes straight into a piece of fixed size,
// and each full piece to the sink, so that writing a report of any size takes
// the same memory. After the sink has refused a piece the rest of the text is
// dropped.
class JsonOut {
 public:
  explicit JsonOut(const ReportSink& sink)
      : sink_(sink), piece_(std::make_unique_for_overwrite<char[]>(kPiece)) {
    levels_.reserve(8);
  }

  void start_object() { open('{', false); }
  void end_object() { close('}'); }
  void start_array() { open('[', true); }
  void end_array() { close(']'); }

  // A member's key, in the object open now.
  void key(std::string_view name) {
    if (name.size() > kTextChunk) {
      end(line_break(room(break_room())));
      long_text(name);
      std::memcpy(room(2), ": ", 2);
      used_ += 2;
      return;
    }
    char* out = line_break(room(break_room() + 6 * name.size() + 4));
    out = quoted(out, name);
    std::memcpy(out, ": ", 2);
    end(out + 2);
  }
  void text(std::string_view text) {
    if (text.size() > kTextChunk) {
      if (in_list()) end(line_break(room(break_room())));
      long_text(text);
      return;
    }
    char* out = room(break_room() + 6 * text.size() + 2);
    if (in_list()) out = line_break(out);
    end(quoted(out, text));
  }
  // The shortest text that reads back to the same double.
  void number(double number) { end(write_number_text(number, value_start(kNumberTextMax))); }
  void integer(std::int64_t number) { whole(number); }
  void count(std::uint64_t number) { whole(number); }
  void null() {
    char* out = value_start(4);
    std::memcpy(out, "null", 4);
    end(out + 4);
  }

  // Ends the text with a line break and hands on what is left; false when
  // the sink refused a piece.
  bool finish() {
    *room(1) = '\n';
    ++used_;
    hand_on();
    return ok_;
  }


 private:
  // An open object or list, and whether it has items yet.
  struct Level {
    bool in_list;
    bool has_items;
  };
  static constexpr std::size_t kPiece = kReportPieceSize;
  // A text is escaped this many bytes at a time, each of which may take six.
  static constexpr std::size_t kTextChunk = 4096;

  // Room for `size` more bytes (at most kPiece) at the end of the piece.
  char* room(std::size_t size) {
    if (kPiece - used_ < size) hand_on();
    return piece_.get() + used_;
  }
  // The text written up to `out` is taken into the piece.
  void end(char* out) { used_ = static_cast<std::size_t>(out - piece_.get()); }
  void hand_on() {
    if (ok_ && used_ > 0) ok_ = sink_(std::string_view(piece_.get(), used_));
    used_ = 0;
  }

  // What a line break takes: ",\n", the indent and up to 7 blanks written
  // past it (see `blanks`).
  std::size_t break_room() const { return 2 * levels_.size() + 10; }
  bool in_list() const { return !levels_.empty() && levels_.back().in_list; }
  // Room for a value of up to `size` bytes, after the line break that a list
  // item starts with (a member's value follows its key).
  char* value_start(std::size_t size) {
    char* out = room(break_room() + size);
    return in_list() ? line_break(out) : out;
  }
  // At `out`: "," after an earlier item of the level open now, a line break
  // and the level's indent.
  char* line_break(char* out) {
    Level& level = levels_.back();
    if (level.has_items) *out++ = ',';
    level.has_items = true;
    *out++ = '\n';
    return blanks(out, 2 * levels_.size());
  }
  // Blanks go eight at a time: up to seven land past `count`, inside the room
  // asked for, to be written over next.
  static char* blanks(char* out, std::size_t count) {
    for (std::size_t i = 0; i < count; i += 8) std::memcpy(out + i, "        ", 8);
    return out + count;
  }
  void open(char bracket, bool list) {
    char* out = value_start(1);
    *out = bracket;
    end(out + 1);
    levels_.push_back(Level{list, false});
  }
  void close(char bracket) {
    const bool had_items = levels_.back().has_items;
    levels_.pop_back();
    char* out = room(break_room());
    if (had_items) {
      *out++ = '\n';
      out = blanks(out, 2 * levels_.size());
    }
    *out = bracket;
    end(out + 1);
  }

  template <typename Number>
  void whole(Number number) {
    constexpr std::size_t kDigits = 24;
    char* out = value_start(kDigits);
    end(std::to_chars(out, out + kDigits, number).ptr);
  }

  // `text` escaped at `out`, which has room for 6 bytes a byte. Most texts
  // need no escape and are copied whole.
  static char* escaped(char* out, std::string_view text) {
    if (!needs_escape(text)) {
      copy_bytes(out, text.data(), text.size());
      return out + text.size();
    }
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (const char byte : text) {
      const auto c = static_cast<unsigned char>(byte);
      const char escape = kEscapes[c];
      if (escape == 0) {
        *out++ = byte;
        continue;
      }
      *out++ = '\\';
      *out++ = escape;
      if (escape == 'u') {
        *out++ = '0';
        *out++ = '0';
        *out++ = kHex[c >> 4];
        *out++ = kHex[c & 0xF];
      }
    }
    return out;
  }
  // Whether a byte of `text` is escaped: eight bytes at a time, then the
  // bytes left one by one without a branch.
  static bool needs_escape(std::string_view text) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHighs = 0x8080808080808080ULL;
    auto has_zero = [](std::uint64_t word) { return (word - kOnes) & ~word & kHighs; };
    const char* at = text.data();
    std::size_t left = text.size();
    for (; left >= 8; at += 8, left -= 8) {
      std::uint64_t word = 0;
      std::memcpy(&word, at, 8);
      const std::uint64_t control = (word - 0x20 * kOnes) & ~word & kHighs;  // a byte below 0x20
      if ((control | has_zero(word ^ ('"' * kOnes)) | has_zero(word ^ ('\\' * kOnes))) != 0) return true;
    }
    char any = 0;
    for (std::size_t i = 0; i < left; ++i) any = static_cast<char>(any | kEscapes[static_cast<unsigned char>(at[i])]);
    return any != 0;
  }
  static char* quoted(char* out, std::string_view text) {
    *out++ = '"';
    out = escaped(out, text);
    *out++ = '"';
    return out;
  }
  // A text longer than a chunk, quoted, escaped a chunk at a time.
  void long_text(std::string_view text) {
    *room(1) = '"';
    ++used_;
    while (!text.empty()) {
      const std::size_t chunk = std::min(text.size(), kTextChunk);
      end(escaped(room(6 * chunk), text.substr(0, chunk)));
      text.remove_prefix(chunk);
    }
    *room(1) = '"';
    ++used_;
  }

  const ReportSink& sink_;
  std::vector<Level> levels_;
  std::unique_ptr<char[]> piece_;
  std::size_t used_ = 0;
  bool ok_ = true;
};

void write_list(JsonOut& w, const std::vector<std::string>& texts) {
  w.start_array();
  for (const std::string& text : texts) w.text(text);
  w.end_array();
}

void write_slot_value(JsonOut& w, const Slot& slot) {
  const SlotValue& value = slot.value;
  if (slot.facets().empty()) {
    switch (value.GetKind()) {
      case SlotValue::Kind::kEmpty:
        w.null();
        return;
      case SlotValue::Kind::kText:
        w.text(value.text());
        return;
      case SlotValue::Kind::kNumber:
        if (!value.HasUnits()) {
          w.number(value.GetNumber());
          return;
        }
        break;
      case SlotValue::Kind::kList:
        write_list(w, value.GetList());
        return;
    }
  }
  w.start_object();
  switch (value.GetKind()) {
    case SlotValue::Kind::kEmpty:
      break;
    case SlotValue::Kind::kText:
      w.key("text");
      w.text(value.text());
      break;
    case SlotValue::Kind::kNumber:
      w.key("value");
      w.number(value.GetNumber());
      if (value.HasUnits()) {
        w.key("units");
        w.text(value.units());
      }
      break;
    case SlotValue::Kind::kList:
      w.key("list");
      write_list(w, value.GetList());
      break;
  }
  if (!slot.facets().empty()) {
    w.key("facets");
    w.start_object();
    for (const Facet& facet : slot.facets()) {
      w.key(facet.name);
      w.integer(facet.value);
    }
    w.end_object();
  }
  w.end_object();
}

void write_object(JsonOut& w, const CvkObjectData& object) {
  w.key(object.name);
  w.start_object();
  if (object.has_display_name) {
    w.key("@display_name");
    w.text(object.display_name);
  }
  if (!object.inherits.empty()) {
    w.key("@inherits");
    w.text(object.inherits);
  }
  for (const Slot& slot : object.slots.slots()) {
    w.key(slot.name());
    write_slot_value(w, slot);
  }
  w.end_object();
}

void write_texts(JsonOut& w, std::string_view key, const std::vector<std::string>& texts) {
  w.key(key);
  write_list(w, texts);
}

void write_mass_balance(JsonOut& w, const MassBalanceRecord& balance) {
  w.key("mass_balance");
  w.start_object();
  if (!balance.missing.empty()) {
    w.key("missing");
    w.text(balance.missing);
  } else {
    w.key("units");
    w.text(balance.units);
    w.key("inlet");
    w.number(balance.inlet);
    w.key("exit");
    w.number(balance.exit);
    w.key("inlet_streams");
    w.count(balance.inlet_streams);
    w.key("exit_streams");
    w.count(balance.exit_streams);
  }
  w.end_object();
}

void write_run(JsonOut& w, const RunEntry& run) {
  w.start_object();
  w.key("block");
  w.text(run.block);
  w.key("kind");
  w.integer(run.kind);
  if (!run.skipped.empty()) {
    w.key("skipped");
    w.text(run.skipped);
  }
  write_texts(w, "created_objects", run.created_objects);
  write_texts(w, "created_streams", run.created_streams);
  w.key("changed");
  w.start_object();
  for (const ChangedObject& changed : run.changed) write_texts(w, changed.object, changed.slots);
  w.end_object();
  w.key("messages");
  w.start_array();
  for (const MessageRecord& message : run.messages) {
    w.start_object();
    w.key("text");
    w.text(message.text);
    if (message.box) {
      w.key("title");
      w.text(message.title);
    }
    w.end_object();
  }
  w.end_array();
  w.key("status");
  w.start_array();
  for (const StatusCount& status : run.status) {
    w.start_object();
    w.key("percent");
    w.integer(status.line->percent);
    w.key("code");
    w.integer(status.line->code);
    w.key("text");
    w.text(status.line->text);
    if (status.count > 1) {
      w.key("count");
      w.count(status.count);
    }
    w.end_object();
  }
  w.end_array();
  write_texts(w, "warnings", run.warnings);
  if (run.mass_balance) write_mass_balance(w, *run.mass_balance);
  w.end_object();
}

}  // namespace

bool write_report(const Session& session, const ReportSink& sink) {
  JsonOut w(sink);
  const ReportSettings& settings = session.settings();

  w.start_object();
  w.key("format");
  w.text("tw-init-report");
  w.key("version");
  w.integer(1);

  w.key("project");
  w.start_object();
  w.key("name");
  w.text(settings.project_name);
  w.key("unit_set");
  w.text(settings.metric ? "metric" : "english");
  w.key("streams");
  w.start_object();
  for (const auto& object : session.objects(true)) write_object(w, *object);
  w.end_object();
  w.end_object();

  if (settings.has_simulator) {
    w.key("simulator");
    w.start_object();
    w.key("file");
    w.text(settings.simulator_file);
    if (!settings.simulator_path.empty()) {
      w.key("path");
      w.text(settings.simulator_path);
    }
    w.key("type");
    w.integer(settings.simulator_type);
    if (settings.case_type) {
      w.key("case_type");
      w.integer(*settings.case_type);
    }
    w.end_object();
  }

  w.key("flowsheet_area");
  w.text(settings.flowsheet_area);

  w.key("blocks");
  w.start_array();
  for (const BlockEntry& block : settings.blocks) {
    w.start_object();
    w.key("name");
    w.text(block.name);
    w.key("kind");
    if (block.kind == 0) {
      w.text("tower");
    } else if (block.kind == 1) {
      w.text("flash");
    } else {
      w.integer(block.kind);
    }
    w.end_object();
  }
  w.end_array();

  w.key("objects");
  w.start_object();
  for (const auto& object : session.objects()) write_object(w, *object);
  for (const auto& object : session.own_host_objects()) write_object(w, *object);
  w.end_object();

  w.key("run");
  w.start_array();
  for (const RunEntry& run : session.runs()) write_run(w, run);
  w.end_array();
  w.end_object();

  return w.finish();
}

std::string write_report_text(const Session& session) {
  std::string text;
  write_report(session, [&text](std::string_view piece) {
    text += piece;
    return true;
  });
  return text;
}

std::string write_object_text(const CvkObjectData& object) {
  std::string text;
  ReportSink to_text = [&text](std::string_view piece) {
    text += piece;
    return true;
  };
  JsonOut w(to_text);
  w.start_object();
  write_object(w, object);
  w.end_object();
  w.finish();
  return text;
}

bool write_text_file(const std::string& path, std::string_view text, std::string& error) {
  return write_file_atomically(path, text, error);
}

bool write_report_file(const Session& session, const std::string& path, std::string& error) {
  AtomicFile file;
  if (!file.open(path, error)) return false;
  // A piece the file refuses has set `error` and removed the temporary.
  bool written = write_report(session, [&](std::string_view piece) { return file.write(piece, error); });
  return written && file.commit(error);
}

}  // namespace tw::standin
