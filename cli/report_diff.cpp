/*
 * Compares two sessions object by object and prints the result. diff_reports runs diff_space once
 * for ordinary objects and once for project streams; diff_space pairs objects by name and hands
 * each pair to diff_object, which compares the printed form of their slots. diff_text then turns
 * the collected differences into lines without looking at the sessions again.
 */
#include "cli/report_diff.h"

#include <unordered_map>
#include <utility>

#include "cli/shown_text.h"
#include "cli/slot_format.h"
#include "standin/object_data.h"

namespace tw::cli {
namespace {

// An object's attributes and slots as (name, printed value) pairs, in order;
// facets print after the value, so that a changed facet is a changed slot.
std::vector<std::pair<std::string, std::string>> printed_slots(const CvkObjectData& object) {
  // The two attributes come first and only when present, so gaining or losing one shows up as an
  // added or removed slot.
  std::vector<std::pair<std::string, std::string>> slots;
  if (object.has_display_name) slots.emplace_back("@display_name", in_quotes(object.display_name));
  if (!object.inherits.empty()) slots.emplace_back("@inherits", in_quotes(object.inherits));
  for (const standin::Slot& slot : object.slots.slots()) {
    std::string text = value_text(slot.value);
    for (const standin::Facet& facet : slot.facets()) {
      text += " {" + shown(facet.name) + ": " + std::to_string(facet.value) + "}";
    }
    slots.emplace_back(slot.name(), std::move(text));
  }
  return slots;
}

// Either pointer may be null, but not both: a null before means a new object, a null after a
// removed one. The missing side counts as having no slots, so all slots of the other side are
// listed as added or removed.
ObjectDiff diff_object(const CvkObjectData* before, const CvkObjectData* after) {
  ObjectDiff diff;
  diff.object = after != nullptr ? after->name : before->name;
  diff.project_stream = (after != nullptr ? after : before)->project_stream;
  diff.presence = before == nullptr  ? ObjectDiff::Presence::kAdded
                  : after == nullptr ? ObjectDiff::Presence::kRemoved
                                     : ObjectDiff::Presence::kBoth;
  const auto old_slots = before != nullptr ? printed_slots(*before)
                                           : std::vector<std::pair<std::string, std::string>>{};
  const auto new_slots = after != nullptr ? printed_slots(*after)
                                          : std::vector<std::pair<std::string, std::string>>{};
  // Slot names match without regard to letter case, as in the store.
  std::unordered_map<std::string, std::size_t> old_index;
  // The index holds positions, so that the old name and value can be looked up and marked as
  // matched.
  for (std::size_t i = 0; i < old_slots.size(); ++i) old_index.emplace(standin::fold_case(old_slots[i].first), i);
  std::vector<bool> matched(old_slots.size(), false);
  for (const auto& [name, text] : new_slots) {
    auto it = old_index.find(standin::fold_case(name));
    if (it == old_index.end()) {
      diff.slots.push_back({SlotDiff::Change::kAdded, name, {}, text});
      continue;
    }
    // Marked even when the values are equal, since the last loop reports whatever stays unmatched
    // as removed.
    matched[it->second] = true;
    // The printed texts are compared, so a difference that printing does not show is no change.
    // Nor is a name that differs only in letter case.
    if (old_slots[it->second].second != text) {
      diff.slots.push_back({SlotDiff::Change::kChanged, name, old_slots[it->second].second, text});
    }
  }
  // Removed slots come after the added and changed ones, in the order of the old object.
  for (std::size_t i = 0; i < old_slots.size(); ++i) {
    if (!matched[i]) diff.slots.push_back({SlotDiff::Change::kRemoved, old_slots[i].first, old_slots[i].second, {}});
  }
  return diff;
}

// Appends to diffs, so the caller's order of calls decides the order of the output.
void diff_space(const standin::Session& before, const standin::Session& after, bool project_streams,
                std::vector<ObjectDiff>& diffs) {
  for (const auto& object : after.objects(project_streams)) {
    std::shared_ptr<CvkObjectData> old = before.find(object->name, project_streams);
    ObjectDiff diff = diff_object(old.get(), object.get());
    // An object on both sides is kept only if some slot differs; a new object is reported even
    // when it has no slots.
    if (diff.presence != ObjectDiff::Presence::kBoth || !diff.slots.empty()) diffs.push_back(std::move(diff));
  }
  // Objects on both sides were handled above, so this pass only looks for those the second report
  // lacks.
  for (const auto& object : before.objects(project_streams)) {
    if (after.find(object->name, project_streams) == nullptr) diffs.push_back(diff_object(object.get(), nullptr));
  }
}

}  // namespace

std::vector<ObjectDiff> diff_reports(const standin::Session& before, const standin::Session& after) {
  std::vector<ObjectDiff> diffs;
  // The two kinds are looked up separately, so an object is never paired with a project stream of
  // the same name.
  diff_space(before, after, false, diffs);
  diff_space(before, after, true, diffs);
  return diffs;
}

std::string diff_text(const std::vector<ObjectDiff>& diffs) {
  std::string text;
  for (const ObjectDiff& diff : diffs) {
    const std::string name = shown(diff.object) + (diff.project_stream ? " (project stream)" : "");
    switch (diff.presence) {
      case ObjectDiff::Presence::kBoth: text += name + "\n"; break;
      case ObjectDiff::Presence::kAdded: text += "+ " + name + " (new object)\n"; break;
      case ObjectDiff::Presence::kRemoved: text += "- " + name + " (removed object)\n"; break;
    }
    // Slot values go in as they are, because printed_slots already made them into text; only names
    // pass through shown here.
    for (const SlotDiff& slot : diff.slots) {
      const std::string slot_name = shown(slot.slot);
      switch (slot.change) {
        case SlotDiff::Change::kAdded: text += "  + " + slot_name + ": " + slot.after + "\n"; break;
        case SlotDiff::Change::kChanged:
          text += "  ~ " + slot_name + ": " + slot.before + " \u2192 " + slot.after + "\n";
          break;
        case SlotDiff::Change::kRemoved: text += "  - " + slot_name + ": " + slot.before + "\n"; break;
      }
    }
  }
  return text;
}

}  // namespace tw::cli
