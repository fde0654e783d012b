// What a report's JSON events build: a small state machine that puts the
// settings, objects and slots straight into a new session and checks the
// report's rules on the way. Two readers drive it with the same events in the
// same order: RapidJSON's SAX reader (the reference, whose errors name their
// place) and the fast reader for the good case (standin/report_reader.h),
// which leaves every fault to the reference reader and so needs no places.
//
//   Handler handler(session, &stream);           // or nullptr: no places
//   reader.Parse<kFlags>(stream, handler);
//   handler.finish();
//   if (handler.failed()) throw handler.error();
//
// Internal to the stand-in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "standin/report_error.h"
#include "standin/session.h"

namespace tw::standin {

class ReportStream;

namespace report_detail {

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

// What the current member of an object (Context::kObject) is.
enum class Member : std::uint8_t { kSlot, kDisplayName, kInherits };

struct Frame {
  Context context;
  std::string key;          // current member of an object frame
  std::size_t index = 0;    // next element of an array frame
  bool is_array = false;
  unsigned seen = 0;        // members met, one bit each (fixed-member frames)
  Member member = Member::kSlot;
  int bit = -1;             // the current member's bit (fixed-member frames)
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
  // `stream` is where the reader stands, for the places of errors; null when
  // the reader needs no places (an error then only says that one happened).
  Handler(Session& session, const ReportStream* stream) : session_(session), stream_(stream) {}

  // ---- RapidJSON SAX events ----
  bool Null() { return scalar(Scalar{Kind::kNull, 0.0, {}}); }
  bool Bool(bool) { return scalar(Scalar{Kind::kBool, 0.0, {}}); }
  bool Int(int v) { return number(static_cast<double>(v)); }
  bool Uint(unsigned v) { return number(static_cast<double>(v)); }
  bool Int64(std::int64_t v) { return number(static_cast<double>(v)); }
  bool Uint64(std::uint64_t v) { return number(static_cast<double>(v)); }
  bool Double(double v) { return number(v); }
  bool RawNumber(const char* s, unsigned length, bool) { return number_text(std::string_view(s, length)); }
  bool String(const char* s, unsigned length, bool) {
    const std::string_view text(s, length);
    if (holds_surrogate(text)) {
      begin_element();
      return fail(kSurrogateMessage);
    }
    return text_value(text);
  }
  bool Key(const char* s, unsigned length, bool) {
    const std::string_view name(s, length);
    if (holds_surrogate(name)) {
      frames_.back().key.assign(name);
      return fail(kSurrogateMessage);
    }
    return member(name);
  }
  bool StartObject() { return start(false); }
  bool EndObject(unsigned) { return end(); }
  bool StartArray() { return start(true); }
  bool EndArray(unsigned) { return end(); }

  // ---- The same events from a reader that decoded the texts itself and
  // made sure that none holds an unpaired surrogate ----
  // A number as its text in the report, its syntax checked.
  bool number_text(std::string_view text);
  bool text_value(std::string_view text) {
    const Frame& frame = frames_.back();
    if (frame.context == Context::kObject && frame.member == Member::kSlot) {
      slots_read_[slot_index_].value.set_text(text);  // what scalar() does, in short
      return true;
    }
    return scalar(Scalar{Kind::kString, 0.0, text});
  }
  bool member(std::string_view name) {
    Frame& frame = frames_.back();
    // A slot name is kept in the frame only to name the place of an error.
    if (stream_ == nullptr && frame.context == Context::kObject && !name.empty() && name[0] != '@') {
      frame.member = Member::kSlot;
      return slot_key(name);
    }
    return other_member(frame, name);
  }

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

  // The reader checks the report's bytes as UTF-8, but an escape "\uDC00"
  // without its leading half comes out as the bytes of a lone surrogate
  // (0xED 0xA0..0xBF ...), which is no character: an output written from it
  // would not load again. Every other escape decodes to valid UTF-8.
  static constexpr const char* kSurrogateMessage =
      "text holds an unpaired surrogate escape (\\uD800 to \\uDFFF)";
  static bool holds_surrogate(std::string_view text);

  std::string path() const;
  bool fail(const std::string& message);

  bool number(double v) { return scalar(Scalar{Kind::kNumber, v, {}}); }
  void begin_element() {
    Frame& frame = frames_.back();
    if (frame.is_array) ++frame.index;
  }
  bool other_member(Frame& frame, std::string_view name);
  bool key(Frame& frame, std::string_view name);
  bool slot_key(std::string_view name);
  // The error of a name seen before in the object (in any letter case).
  [[gnu::noinline]] bool repeated_slot(std::string_view name, std::uint32_t folded);
  bool scalar(const Scalar& value);
  // A scalar value in a frame of each context.
  bool top_scalar(const std::string& key, const Scalar& value);
  bool project_scalar(const std::string& key, const Scalar& value);
  bool simulator_scalar(const std::string& key, const Scalar& value);
  bool block_scalar(const std::string& key, const Scalar& value);
  bool object_scalar(Member member, const Scalar& value);
  bool slot_member_scalar(int bit, const Scalar& value);
  bool list_item(const Scalar& value);
  bool start(bool array);
  // An object or array opened in a frame of each context.
  bool start_in_top(const std::string& key, bool array);
  void start_object(std::string_view name, bool project_stream);  // a store object's slots
  bool start_in_slot_object(int bit, bool array);
  bool end();
  bool integer(const Scalar& value, int& out, const char* what);
  bool text(const Scalar& value, std::string& out, const char* what);
  void push(Context context, bool array) { frames_.push_back(Frame{context, {}, 0, array, 0, Member::kSlot, -1}); }

  Session& session_;
  const ReportStream* stream_;
  std::vector<Frame> frames_{Frame{Context::kRoot, {}, 0, false, 0, Member::kSlot, -1}};
  std::unique_ptr<ReportError> error_;

  bool seen_format_ = false;
  bool seen_version_ = false;
  std::shared_ptr<CvkObjectData> object_;  // the object being read
  std::uint32_t object_number_ = 0;        // counts the objects read
  // The object read before: neighbouring objects (the profiles of a column,
  // its streams) mostly have the same slot names in the same order, so a
  // name is first compared with the one at its position there.
  const CvkObjectData* previous_ = nullptr;
  // For each folded slot name, the number of the object that last had a
  // slot of that name: a repeat in any letter case costs no look-up.
  std::vector<std::uint32_t> folded_seen_in_;
  PendingSlot slot_;
  // The slots of the object being read, handed to it whole at its end so
  // that it takes exactly their room; the room stays for the next object.
  std::vector<Slot> slots_read_;
  std::size_t slot_index_ = 0;  // the slot being read, in slots_read_
  BlockEntry block_;
  bool block_named_ = false;
  // Where each object's "@inherits" was read, for the checks at the end.
  struct InheritsPlace {
    std::shared_ptr<CvkObjectData> object;
    std::string place;
    long line, column;
  };
  std::vector<InheritsPlace> inherits_;
};

}  // namespace report_detail
}  // namespace tw::standin
