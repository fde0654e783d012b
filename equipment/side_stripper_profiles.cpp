// A side stripper's own stage profiles: the rows of the tower's profiles
// that lie in the stripper's stage range. Declared in
// equipment/side_strippers.h.
#include <algorithm>
#include <string>

#include "column/stage_profiles.h"
#include "common/call_context.h"
#include "common/slot_text.h"
#include "common/stage_numbers.h"
#include "equipment/side_strippers.h"
#include "host/services.h"

namespace tw {

namespace {

// A profile or units slot of the tower: a text names it, a list's first item
// does; false for anything else.
bool read_name_slot(const CvkValueObject& tower, std::string_view slot, bool& present,
                    std::string& text) {
  CvkSlot value;
  // The present flag separates a missing slot from one that holds neither a text nor a filled
  // list; the caller warns only about the first.
  present = tower.GetValue(slot, value);
  if (!present) return false;
  if (value.IsText()) {
    text = value.GetText();
  } else if (value.IsList() && !value.GetList().empty()) {
    text = value.GetList().front();
  } else {
    return false;
  }
  return true;
}

}  // namespace

const TowerStageProfiles::Rows* TowerStageProfiles::rows(const CvkValueObject& tower,
                                                         const std::string& profile_name) {
  auto [found, added] = loaded_.try_emplace(profile_name);
  if (!added) return found->second.get();
  CvkGenericObject profile = open_beside(tower, profile_name);
  if (!profile.IsValid()) return nullptr;
  auto rows = std::make_unique<Rows>();
  if (profile.LoadAllSlots(rows->labels, rows->values) == 0) return nullptr;
  for (std::size_t i = 0; i < rows->labels.GetCount() && i < rows->values.GetCount(); ++i) {
    if (equals_ignoring_case(rows->labels[i], "object name")) continue;
    rows->by_stage[leading_stage_number(rows->labels[i])].push_back(i);
  }
  found->second = std::move(rows);
  return found->second.get();
}

void copy_stripper_stage_profile(CvkValueObject& unit, const CvkValueObject& tower,
                                 std::string_view profile_slot, std::string_view units_slot) {
  TowerStageProfiles profiles;
  copy_stripper_stage_profile(unit, tower, profiles, profile_slot, units_slot);
}

void copy_stripper_stage_profile(CvkValueObject& unit, const CvkValueObject& tower,
                                 TowerStageProfiles& profiles, std::string_view profile_slot,
                                 std::string_view units_slot) {
  if (!unit.IsValid() || !tower.IsValid() || profile_slot.empty() || units_slot.empty()) return;
  bool present = false;
  std::string profile_name;
  if (!read_name_slot(tower, profile_slot, present, profile_name)) {
    if (!present) {
      m_printf("WARNING! Could not obtain %s info from tower %s.",
               std::string(profile_slot).c_str(), tower.ObjectName().c_str());
    }
    return;
  }
  std::string units;
  if (!read_name_slot(tower, units_slot, present, units)) return;
  unit.SetValue(units_slot, units, 0);

  const TowerStageProfiles::Rows* rows = profiles.rows(tower, profile_name);
  if (rows == nullptr) return;

  double first = 0.0;
  double last = 0.0;
  if (!unit.GetValue("Starting Stage number", first) || !unit.GetValue("Ending Stage number", last))
    return;
  if (!(first > 0.0) || !(last > 0.0)) return;

  const std::string copy_name = unit.ObjectName() + "-" + std::string(profile_slot);
  CvkGenericObject copy(unit.UserInstance(), unit.FnWithPath(), copy_name, 1, 0, 0);
  if (!copy.IsValid()) return;
  unit.SetValue(profile_slot, copy_name, 0);

  const int first_stage = truncate_stage_number(first);
  const int last_stage = truncate_stage_number(last);
  std::vector<std::size_t> in_range;
  for (auto stage = rows->by_stage.lower_bound(first_stage);
       stage != rows->by_stage.end() && stage->first <= last_stage; ++stage) {
    in_range.insert(in_range.end(), stage->second.begin(), stage->second.end());
  }
  std::sort(in_range.begin(), in_range.end());
  for (std::size_t i : in_range) copy.SetValue(rows->labels[i], rows->values[i], 0);
}

}  // namespace tw
