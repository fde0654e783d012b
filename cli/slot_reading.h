// Reading slots of report objects for the command line's listings: a slot's
// value, a stream list as its entries, a number in the units a listing shows,
// and a stream by name among the report's objects or the project's streams.
//
//   std::vector<std::string> feeds = entries_of(*block, "Inlet Stream");
//   std::optional<double> t = number_in(*stream, "TEMPERATURE", "DEG C", &problem);
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "standin/session.h"

namespace tw::cli {

// The slot's value (any letter case), or null.
const standin::SlotValue* slot_of(const CvkObjectData& object, const char* slot);

// A list slot's entries; a text slot as one entry; nothing for a missing,
// empty or number slot. Empty entries are left out.
std::vector<std::string> entries_of(const CvkObjectData& object, const char* slot);

// The slot's number (a number, or a text that is one) converted into
// `units`; empty `units` takes the number as it is. Nullopt when the slot is
// missing or no number; also when it cannot be converted (no units, an
// unknown unit, another dimension), and then `problem` (when given) says so.
std::optional<double> number_in(const CvkObjectData& object, const char* slot,
                                const std::string& units, std::string* problem = nullptr);

// The report object of that name, else the project stream of that name, or null.
std::shared_ptr<CvkObjectData> find_stream(const standin::Session& session, const std::string& name);

}  // namespace tw::cli
