/*
 * Turns a session, or one object of it, into indented JSON text. Each helper writes one key, value
 * or group into a shared RapidJSON writer, and the characters run from there through PieceStream
 * to the caller's sink. The writing order of the members is part of the result, because the text
 * is compared byte for byte. Both public functions end with finish(), without which the last piece
 * would never reach the sink.
 */
#include "tests/support/reference_report_writer.h"

#include <string>
#include <string_view>

#include <rapidjson/prettywriter.h>

#include "host/services.h"
#include "standin/report_file.h"

namespace tw::test {

namespace {

// RapidJSON's output stream: collects the text in a piece of fixed size and
// hands each full piece to the sink, so that writing a report of any size
// takes the same memory. After the sink has refused a piece the rest of the
// text is dropped.
class PieceStream {
 public:
  using Ch = char;
  // Keeps a reference to the sink, not a copy, so the sink must outlive the stream.
  explicit PieceStream(const standin::ReportSink& sink) : sink_(sink) {}

  // The room check comes before the store, so a full piece waits until one more character arrives.
  // A text of 65537 characters reaches the sink as pieces of 65536 and 1; one of exactly 65536
  // goes out whole from finish().
  void Put(char c) {
    if (used_ == kPiece) hand_on();
    piece_[used_++] = c;
  }
  // RapidJSON may flush once the root value is closed. Doing nothing here keeps the closing
  // newline in the same piece as the text before it.
  void Flush() {}
  // Hands on what is left; false when the sink refused a piece.
  bool finish() {
    hand_on();
    return ok_;
  }

 private:
  void hand_on() {
    // An empty piece is never handed on, and ok_ stays false after the first refusal, so the sink
    // is not called again.
    if (ok_ && used_ > 0) ok_ = sink_(std::string_view(piece_, used_));
    // Emptied after a refusal too, or the next Put would write past the end of piece_.
    used_ = 0;
  }

  static constexpr std::size_t kPiece = 1 << 16;
  const standin::ReportSink& sink_;
  char piece_[kPiece];
  std::size_t used_ = 0;
  bool ok_ = true;
};

using JsonWriter = rapidjson::PrettyWriter<PieceStream>;

void write_text(JsonWriter& w, std::string_view text) {
  w.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

void write_key(JsonWriter& w, std::string_view key) {
  w.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
}

// The shortest text that reads back to the same double (std::to_chars).
void write_number(JsonWriter& w, double number) {
  std::string text = compiler_float_to_string(number);
  // RawValue copies the characters without quotes or checks, so the text must already be a JSON
  // number. It also keeps RapidJSON's own number formatting out of the result.
  w.RawValue(text.data(), text.size(), rapidjson::kNumberType);
}

void write_list(JsonWriter& w, const std::vector<std::string>& texts) {
  w.StartArray();
  for (const std::string& text : texts) write_text(w, text);
  w.EndArray();
}

void write_slot_value(JsonWriter& w, const standin::Slot& slot) {
  const standin::SlotValue& value = slot.value;
  if (slot.facets().empty()) {
    switch (value.GetKind()) {
      case standin::SlotValue::Kind::kEmpty:
        w.Null();
        return;
      case standin::SlotValue::Kind::kText:
        write_text(w, value.text());
        return;
      case standin::SlotValue::Kind::kNumber:
        if (!value.HasUnits()) {
          write_number(w, value.GetNumber());
          return;
        }
        // A bare number has no place for its units, so this case goes on to the object form even
        // without facets.
        break;
      case standin::SlotValue::Kind::kList:
        write_list(w, value.GetList());
        return;
    }
  }
  w.StartObject();
  switch (value.GetKind()) {
    case standin::SlotValue::Kind::kEmpty:
      // Only an empty slot with facets gets here; its object holds "facets" alone.
      break;
    case standin::SlotValue::Kind::kText:
      write_key(w, "text");
      write_text(w, value.text());
      break;
    case standin::SlotValue::Kind::kNumber:
      write_key(w, "value");
      write_number(w, value.GetNumber());
      if (value.HasUnits()) {
        write_key(w, "units");
        write_text(w, value.units());
      }
      break;
    case standin::SlotValue::Kind::kList:
      write_key(w, "list");
      write_list(w, value.GetList());
      break;
  }
  if (!slot.facets().empty()) {
    write_key(w, "facets");
    w.StartObject();
    for (const standin::Facet& facet : slot.facets()) {
      write_key(w, facet.name);
      w.Int(facet.value);
    }
    w.EndObject();
  }
  w.EndObject();
}

// Writes a key and its value, so the caller must have a JSON object open.
void write_object(JsonWriter& w, const CvkObjectData& object) {
  write_key(w, object.name);
  w.StartObject();
  // The flag decides, not the text, so a display name that is set but empty is still written. For
  // the parent below, empty means none.
  if (object.has_display_name) {
    write_key(w, "@display_name");
    write_text(w, object.display_name);
  }
  if (!object.inherits.empty()) {
    write_key(w, "@inherits");
    write_text(w, object.inherits);
  }
  for (const standin::Slot& slot : object.slots.slots()) {
    write_key(w, slot.name());
    write_slot_value(w, slot);
  }
  w.EndObject();
}

// An empty list still gets its key, with [] as the value.
void write_texts(JsonWriter& w, std::string_view key, const std::vector<std::string>& texts) {
  write_key(w, key);
  write_list(w, texts);
}

void write_run(JsonWriter& w, const standin::RunEntry& run) {
  w.StartObject();
  write_key(w, "block");
  write_text(w, run.block);
  write_key(w, "kind");
  w.Int(run.kind);
  if (!run.skipped.empty()) {
    write_key(w, "skipped");
    write_text(w, run.skipped);
  }
  write_texts(w, "created_objects", run.created_objects);
  write_texts(w, "created_streams", run.created_streams);
  write_key(w, "changed");
  // Maps each changed object's name to the list of its changed slots.
  w.StartObject();
  for (const standin::ChangedObject& changed : run.changed) write_texts(w, changed.object, changed.slots);
  w.EndObject();
  write_key(w, "messages");
  w.StartArray();
  for (const standin::MessageRecord& message : run.messages) {
    w.StartObject();
    write_key(w, "text");
    write_text(w, message.text);
    if (message.box) {
      write_key(w, "title");
      write_text(w, message.title);
    }
    w.EndObject();
  }
  w.EndArray();
  write_key(w, "status");
  w.StartArray();
  for (const standin::StatusCount& status : run.status) {
    w.StartObject();
    write_key(w, "percent");
    w.Int(status.line->percent);
    write_key(w, "code");
    w.Int(status.line->code);
    write_key(w, "text");
    write_text(w, status.line->text);
    // A count is written only for a repeated line: 3 gives "count": 3, while 1 leaves the member
    // out.
    if (status.count > 1) {
      write_key(w, "count");
      w.Uint64(status.count);
    }
    w.EndObject();
  }
  w.EndArray();
  write_texts(w, "warnings", run.warnings);
  if (run.mass_balance) {
    const standin::MassBalanceRecord& balance = *run.mass_balance;
    w.Key("mass_balance");
    w.StartObject();
    // A balance is written either as what is missing or as its figures, never both.
    if (!balance.missing.empty()) {
      w.Key("missing");
      w.String(balance.missing.c_str(), static_cast<rapidjson::SizeType>(balance.missing.size()));
    } else {
      w.Key("units");
      w.String(balance.units.c_str(), static_cast<rapidjson::SizeType>(balance.units.size()));
      w.Key("inlet");
      write_number(w, balance.inlet);
      w.Key("exit");
      write_number(w, balance.exit);
      w.Key("inlet_streams");
      w.Uint64(balance.inlet_streams);
      w.Key("exit_streams");
      w.Uint64(balance.exit_streams);
    }
    w.EndObject();
  }
  w.EndObject();
}

bool write_reference(const standin::Session& session, const standin::ReportSink& sink) {
  PieceStream out(sink);
  JsonWriter w(out);
  w.SetIndent(' ', 2);
  const standin::ReportSettings& settings = session.settings();

  w.StartObject();
  write_key(w, "format");
  write_text(w, "tw-init-report");
  write_key(w, "version");
  w.Int(1);

  write_key(w, "project");
  w.StartObject();
  write_key(w, "name");
  write_text(w, settings.project_name);
  write_key(w, "unit_set");
  write_text(w, settings.metric ? "metric" : "english");
  write_key(w, "streams");
  w.StartObject();
  for (const auto& stream : session.objects(true)) write_object(w, *stream);
  w.EndObject();
  w.EndObject();

  if (settings.has_simulator) {
    write_key(w, "simulator");
    w.StartObject();
    write_key(w, "file");
    write_text(w, settings.simulator_file);
    if (!settings.simulator_path.empty()) {
      write_key(w, "path");
      write_text(w, settings.simulator_path);
    }
    write_key(w, "type");
    w.Int(settings.simulator_type);
    // Tests whether a case type is set, not its value, so a case type of 0 is written.
    if (settings.case_type) {
      write_key(w, "case_type");
      w.Int(*settings.case_type);
    }
    w.EndObject();
  }

  write_key(w, "flowsheet_area");
  write_text(w, settings.flowsheet_area);

  write_key(w, "blocks");
  w.StartArray();
  for (const standin::BlockEntry& block : settings.blocks) {
    w.StartObject();
    write_key(w, "name");
    write_text(w, block.name);
    write_key(w, "kind");
    // Kinds 0 and 1 are written as words and any other as its number, so a reader must accept both
    // a string and an integer. In a run entry the kind is always a number.
    if (block.kind == 0) {
      write_text(w, "tower");
    } else if (block.kind == 1) {
      write_text(w, "flash");
    } else {
      w.Int(block.kind);
    }
    w.EndObject();
  }
  w.EndArray();

  write_key(w, "objects");
  w.StartObject();
  for (const auto& object : session.objects()) write_object(w, *object);
  // These follow the session's objects inside the same JSON object.
  for (const auto& object : session.own_host_objects()) write_object(w, *object);
  w.EndObject();

  write_key(w, "run");
  w.StartArray();
  for (const standin::RunEntry& run : session.runs()) write_run(w, run);
  w.EndArray();
  w.EndObject();

  // The newline goes straight to the stream, after the writer has closed the root object, and
  // before finish() hands on the rest.
  out.Put('\n');
  return out.finish();
}

}  // namespace

std::string reference_report_text(const standin::Session& session) {
  std::string text;
  // This sink accepts every piece, so the result need not be looked at.
  write_reference(session, [&text](std::string_view piece) {
    text += piece;
    return true;
  });
  return text;
}

std::string reference_object_text(const CvkObjectData& object) {
  std::string text;
  // A named sink is needed because PieceStream keeps a reference; a lambda passed straight to the
  // constructor would become a temporary that is gone by the next statement.
  standin::ReportSink to_text = [&text](std::string_view piece) {
    text += piece;
    return true;
  };
  PieceStream out(to_text);
  JsonWriter w(out);
  w.SetIndent(' ', 2);
  // write_object starts with a key, which is valid only inside an object.
  w.StartObject();
  write_object(w, object);
  w.EndObject();
  out.Put('\n');
  out.finish();
  return text;
}

}  // namespace tw::test
