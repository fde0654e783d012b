/*
 * Parses report text with RapidJSON and copies what it finds into standin::RunEntry values.
 * read_run_entries checks the document and each entry's "block" before handing the entry to
 * entry_of, which relies on that check and fills the rest through small readers. Those readers
 * turn an absent or wrongly typed field into an empty text, an empty list or zero, so one bad
 * field does not lose the entry. Texts are copied out, so the result does not depend on the parsed
 * document, which ends with the function.
 */
#include "cli/run_record.h"

#include <rapidjson/document.h>

namespace tw::cli {
namespace {

std::string text_of(const rapidjson::Value& value) {
  return value.IsString() ? std::string(value.GetString(), value.GetStringLength()) : std::string();
}

std::vector<std::string> texts_of(const rapidjson::Value& entry, const char* key) {
  std::vector<std::string> texts;
  // FindMember requires a JSON object; callers must have checked that, here and in the two readers
  // below.
  const auto member = entry.FindMember(key);
  if (member == entry.MemberEnd() || !member->value.IsArray()) return texts;
  for (const rapidjson::Value& item : member->value.GetArray()) {
    if (item.IsString()) texts.push_back(text_of(item));
  }
  return texts;
}

double number_of(const rapidjson::Value& object, const char* key) {
  const auto member = object.FindMember(key);
  return member != object.MemberEnd() && member->value.IsNumber() ? member->value.GetDouble() : 0.0;
}

std::size_t count_of(const rapidjson::Value& object, const char* key) {
  const auto member = object.FindMember(key);
  // IsUint64 is false for a negative number and for one written with a fraction, so -1 and 3.0
  // both count as 0.
  return member != object.MemberEnd() && member->value.IsUint64()
             ? static_cast<std::size_t>(member->value.GetUint64())
             : 0u;
}

standin::MassBalanceRecord balance_of(const rapidjson::Value& balance) {
  standin::MassBalanceRecord record;
  const auto missing = balance.FindMember("missing");
  // The presence of "missing" decides, whatever its type: the figures are then not read and keep
  // their defaults.
  if (missing != balance.MemberEnd()) {
    record.missing = text_of(missing->value);
    return record;
  }
  const auto units = balance.FindMember("units");
  if (units != balance.MemberEnd()) record.units = text_of(units->value);
  record.inlet = number_of(balance, "inlet");
  record.exit = number_of(balance, "exit");
  record.inlet_streams = count_of(balance, "inlet_streams");
  record.exit_streams = count_of(balance, "exit_streams");
  return record;
}

standin::RunEntry entry_of(const rapidjson::Value& entry) {
  standin::RunEntry run;
  // Indexing with an absent key is an assertion failure in RapidJSON; read_run_entries has already
  // seen that "block" is there and is a string.
  run.block = text_of(entry["block"]);
  const auto kind = entry.FindMember("kind");
  if (kind != entry.MemberEnd() && kind->value.IsInt()) run.kind = kind->value.GetInt();
  const auto skipped = entry.FindMember("skipped");
  if (skipped != entry.MemberEnd()) run.skipped = text_of(skipped->value);
  run.created_objects = texts_of(entry, "created_objects");
  run.created_streams = texts_of(entry, "created_streams");
  run.warnings = texts_of(entry, "warnings");
  const auto changed = entry.FindMember("changed");
  if (changed != entry.MemberEnd() && changed->value.IsObject()) {
    for (const auto& object : changed->value.GetObject()) {
      standin::ChangedObject written{text_of(object.name), {}};
      if (object.value.IsArray()) {
        for (const rapidjson::Value& slot : object.value.GetArray()) {
          if (slot.IsString()) written.slots.push_back(text_of(slot));
        }
      }
      run.changed.push_back(std::move(written));
    }
  }
  const auto messages = entry.FindMember("messages");
  if (messages != entry.MemberEnd() && messages->value.IsArray()) {
    for (const rapidjson::Value& message : messages->value.GetArray()) {
      // A message without "text" is dropped, but one whose "text" is not a string stays, with an
      // empty text, and still counts as a message.
      if (!message.IsObject() || !message.HasMember("text")) continue;
      standin::MessageRecord record;
      record.text = text_of(message["text"]);
      const auto title = message.FindMember("title");
      if (title != message.MemberEnd()) {
        // A "title" key marks the message as a box even when the title is empty or not a string.
        record.box = true;
        record.title = text_of(title->value);
      }
      run.messages.push_back(std::move(record));
    }
  }
  const auto balance = entry.FindMember("mass_balance");
  if (balance != entry.MemberEnd() && balance->value.IsObject()) run.mass_balance = balance_of(balance->value);
  return run;
}

}  // namespace

std::vector<standin::RunEntry> read_run_entries(const std::string& report_text) {
  std::vector<standin::RunEntry> runs;
  rapidjson::Document doc;
  doc.Parse(report_text.c_str(), report_text.size());
  // The object test comes before FindMember, which must not be called on a root that is an array
  // or a plain value.
  if (doc.HasParseError() || !doc.IsObject()) return runs;
  const auto run = doc.FindMember("run");
  if (run == doc.MemberEnd() || !run->value.IsArray()) return runs;
  for (const rapidjson::Value& entry : run->value.GetArray()) {
    if (entry.IsObject() && entry.HasMember("block") && entry["block"].IsString()) {
      runs.push_back(entry_of(entry));
    }
  }
  return runs;
}

const standin::RunEntry* last_run_of(const std::vector<standin::RunEntry>& runs,
                                     const std::string& block) {
  // Searching from the back finds the latest entry first: for T-101, V-3, T-101 it gives the
  // third. The pointer goes into the caller's vector and holds only while that vector is alive and
  // unchanged.
  for (auto it = runs.rbegin(); it != runs.rend(); ++it) {
    if (it->block == block) return &*it;
  }
  return nullptr;
}

}  // namespace tw::cli
