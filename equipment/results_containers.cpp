/*
 * Two steps lead from a block to its results objects: a slot gives container names, and each
 * opened container gives its member names. Both return copies, so callers may change the stored
 * slots while looping.
 */
#include "equipment/results_containers.h"

#include "common/slot_text.h"

namespace tw {

std::vector<std::string> container_names(const CvkValueObject& block, std::string_view slot) {
  CvkSlot value;
  if (!block.IsValid() || !block.GetValueWithInheritance(slot, value)) return {};
  if (value.IsList()) return value.GetList();
  if (value.IsText()) return {value.GetText()};
  return {};
}

std::vector<std::string> side_stripper_containers(const CvkValueObject& tower) {
  return container_names(tower, "SIDESTRIPPERS");
}

std::vector<std::string> container_members(const CvkValueObject& container) {
  CStrList names;
  CStrList values;
  if (!container.IsValid() || container.LoadAllSlots(names, values) == 0) return {};
  std::vector<std::string>& name_items = names.Items();
  std::vector<std::string>& value_items = values.Items();
  // The container's own name is no results object; only its first entry
  // goes, as the host's list removal takes one pair.
  for (std::size_t i = 0; i < name_items.size(); ++i) {
    if (!equals_ignoring_case(name_items[i], "object name")) continue;
    name_items.erase(name_items.begin() + static_cast<std::ptrdiff_t>(i));
    // The value at the same index goes too, so later names stay paired. Names {object name, A, B}
    // with values {X, P1, P2} leave P1 and P2.
    if (i < value_items.size()) value_items.erase(value_items.begin() + static_cast<std::ptrdiff_t>(i));
    break;
  }
  // Lengths are compared after the removal, so a container whose trailing "object name" has no
  // value still passes.
  if (name_items.size() != value_items.size()) return {};

  std::vector<std::string> members;
  for (const std::string& value : value_items) {
    if (!value.empty()) members.push_back(value);
  }
  return members;
}

}  // namespace tw
