/*
 * Turns run entries into the text of a run's report lines and adds them up for the closing line.
 * summary_line joins the clauses for slots, streams, unit operations, messages and balance, while
 * RunTotals::add counts the same entry and RunTotals::line prints the sums. Both go through
 * balance_off, so the warnings in the block lines add up to the total. The caller has to pass the
 * same balance to summary_line, has_findings and add for that to hold.
 */
#include "cli/run_summary.h"

#include <cstdio>
#include <unordered_set>

namespace tw::cli {
namespace {

std::string joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) {
    if (!text.empty()) text += ", ";
    text += name;
  }
  return text;
}

// The balance counts only for a block that was preprocessed.
bool balance_off(const standin::RunEntry& entry, const MassBalance* balance) {
  return balance != nullptr && entry.skipped.empty() && balance->off();
}

std::string messages_text(const standin::RunEntry& entry, const MassBalance* balance) {
  std::string text = entry.messages.empty()
                         ? "no messages"
                         : counted(entry.messages.size(), "message", "messages");
  // A balance that is off has no text among the entry's warnings and is added here: two warnings
  // and such a balance read "3 warnings".
  const std::size_t warnings = entry.warnings.size() + (balance_off(entry, balance) ? 1u : 0u);
  if (warnings > 0) text += ", " + counted(warnings, "warning", "warnings");
  return text;
}

std::string changed_text(const standin::RunEntry& entry) {
  std::size_t slots = 0;
  std::vector<std::string> objects;
  for (const standin::ChangedObject& changed : entry.changed) {
    slots += changed.slots.size();
    objects.push_back(changed.object);
  }
  // The test is on objects, not slots: an object listed without slots still gives "0 slots written
  // on" and its name.
  if (objects.empty()) return "no slots written";
  std::string text = counted(slots, "slot", "slots") + " written on ";
  if (objects.size() == 1) return text + objects.front();
  // With 15 slots on T-101 and 3 on S1 this reads "18 slots written on 2 objects (T-101, S1)".
  return text + std::to_string(objects.size()) + " objects (" + joined(objects) + ")";
}

}  // namespace

std::string counted(std::size_t n, const char* one, const char* many) {
  // Zero takes the plural, as in "0 streams".
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string kind_name(int kind) {
  if (kind == 0) return "tower";
  if (kind == 1) return "flash";
  return "kind " + std::to_string(kind);
}

std::string summary_line(const standin::RunEntry& entry, const MassBalance* balance) {
  std::string line = entry.block + " (" + kind_name(entry.kind) + "): ";
  if (!entry.skipped.empty()) {
    line += "not preprocessed: " + entry.skipped;
    // A skipped block gets no balance clause, and the null keeps the balance out of its warning
    // count too.
    if (!entry.messages.empty() || !entry.warnings.empty()) line += "; " + messages_text(entry, nullptr);
    return line;
  }
  const std::vector<std::string>& streams = entry.created_streams;
  line += changed_text(entry) + "; ";
  line += streams.empty() ? "no streams created"
                          : counted(streams.size(), "stream", "streams") + " created (" +
                                joined(streams) + ")";
  line += "; ";
  line += entry.created_objects.empty()
              ? "no unit operations"
              : counted(entry.created_objects.size(), "unit operation", "unit operations") + " (" +
                    joined(entry.created_objects) + ")";
  // Objects that are neither streams nor listed unit operations: copies of
  // stage profiles and the like.
  const std::unordered_set<std::string> counted_already = [&] {
    std::unordered_set<std::string> names(streams.begin(), streams.end());
    names.insert(entry.created_objects.begin(), entry.created_objects.end());
    return names;
  }();
  std::size_t others = 0;
  for (const std::string& name : entry.new_objects) others += counted_already.count(name) == 0 ? 1u : 0u;
  if (others > 0) line += "; " + counted(others, "other object", "other objects") + " created";
  line += "; " + messages_text(entry, balance);
  if (balance != nullptr) line += "; " + mass_balance_text(*balance);
  return line;
}

bool has_findings(const standin::RunEntry& entry, const MassBalance* balance) {
  // A plain message is enough for a finding, even without a warning.
  return !entry.skipped.empty() || !entry.messages.empty() || !entry.warnings.empty() ||
         balance_off(entry, balance);
}

void RunTotals::add(const standin::RunEntry& entry, const MassBalance* balance) {
  ++blocks;
  if (!entry.skipped.empty()) ++skipped;
  // A skipped block still adds its streams, messages and warnings; being skipped excludes only its
  // balance.
  streams += entry.created_streams.size();
  messages += entry.messages.size();
  warnings += entry.warnings.size() + (balance_off(entry, balance) ? 1u : 0u);
}

std::string RunTotals::counts() const {
  std::string text = counted(blocks, "block", "blocks");
  if (skipped > 0) text += " (" + std::to_string(skipped) + " not preprocessed)";
  return text + ", " + counted(streams, "stream", "streams") + " created, " +
         counted(messages, "message", "messages") + ", " + counted(warnings, "warning", "warnings");
}

std::string RunTotals::line(double seconds) const {
  char time_text[32];
  // snprintf cuts an extremely long number at the buffer's end instead of writing past it; 1.25
  // gives " in 1.25 s".
  std::snprintf(time_text, sizeof time_text, " in %.2f s", seconds);
  return counts() + time_text;
}

}  // namespace tw::cli
