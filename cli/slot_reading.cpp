/*
 * Looks up slots and reads them as lists or numbers, with slot_of as the common lookup. The
 * pointers slot_of returns lead into the object, so they must not outlive it or a change to its
 * slots.
 */
#include "cli/slot_reading.h"

#include "cli/slot_format.h"
#include "standin/units.h"

namespace tw::cli {

const standin::SlotValue* slot_of(const CvkObjectData& object, const char* slot) {
  const standin::Slot* found = object.slots.find(slot);
  return found == nullptr ? nullptr : &found->value;
}

std::vector<std::string> entries_of(const CvkObjectData& object, const char* slot) {
  const standin::SlotValue* value = slot_of(object, slot);
  std::vector<std::string> entries;
  if (value == nullptr) return entries;
  if (value->IsList()) {
    for (const std::string& entry : value->GetList()) {
      if (!entry.empty()) entries.push_back(entry);
    }
  } else if (value->IsText() && !value->text().empty()) {
    entries.push_back(value->GetText());
  }
  return entries;
}

std::optional<double> number_in(const CvkObjectData& object, const char* slot,
                                const std::string& units, std::string* problem) {
  const standin::SlotValue* value = slot_of(object, slot);
  double number = 0.0;
  std::string given;
  // A missing slot or a value that is no number leaves problem untouched; the caller should clear
  // it beforehand to tell this case from a failed conversion.
  if (value == nullptr || !standin::value_number(*value, number, given)) return std::nullopt;
  // Equal units return before convert_units is asked, so a unit it does not know still passes when
  // it is the one wanted.
  if (units.empty() || given == units) return number;
  if (given.empty()) {
    if (problem != nullptr) *problem = in_quotes(slot) + " of " + object.name + " has no units";
    return std::nullopt;
  }
  std::string why;
  std::optional<double> converted = standin::convert_units(number, given, units, &why);
  if (!converted && problem != nullptr) *problem = in_quotes(slot) + " of " + object.name + ": " + why;
  return converted;
}

std::shared_ptr<CvkObjectData> find_stream(const standin::Session& session, const std::string& name) {
  // The report's object wins over a project stream of the same name.
  std::shared_ptr<CvkObjectData> stream = session.find(name);
  return stream != nullptr ? stream : session.find(name, true);
}

}  // namespace tw::cli
