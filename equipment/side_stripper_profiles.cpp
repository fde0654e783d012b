// A side stripper's own stage profiles: the rows of the tower's profiles
// that lie in the stripper's stage range. Declared in
// equipment/side_strippers.h.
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

void copy_stripper_stage_profile(CvkValueObject& unit, const CvkValueObject& tower,
                                 std::string_view profile_slot, std::string_view units_slot) {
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
  // The units are written before the profile is opened, so the unit carries them even when no row
  // can be copied.
  unit.SetValue(units_slot, units, 0);

  CvkGenericObject profile = open_beside(tower, profile_name);
  if (!profile.IsValid()) return;
  CStrList labels;
  CStrList values;
  if (profile.LoadAllSlots(labels, values) == 0) return;

  double first = 0.0;
  double last = 0.0;
  // The range comes from number_stripper_stages, which has to run first; without a range the step
  // ends before a copy is created.
  if (!unit.GetValue("Starting Stage number", first) || !unit.GetValue("Ending Stage number", last))
    return;
  if (!(first > 0.0) || !(last > 0.0)) return;

  const std::string copy_name = unit.ObjectName() + "-" + std::string(profile_slot);
  CvkGenericObject copy(unit.UserInstance(), unit.FnWithPath(), copy_name, 1, 0, 0);
  if (!copy.IsValid()) return;
  unit.SetValue(profile_slot, copy_name, 0);

  const int first_stage = truncate_stage_number(first);
  const int last_stage = truncate_stage_number(last);
  for (std::size_t i = 0; i < labels.GetCount() && i < values.GetCount(); ++i) {
    // The name entry is no stage row and is dropped before its label is read as a number.
    if (equals_ignoring_case(labels[i], "object name")) continue;
    const int stage = leading_stage_number(labels[i]);
    // Both ends belong to the range, and labels keep the tower's numbering: with 21 to 24, the row
    // of stage 21 stays 21 in the copy. A stripper without stages after a 20-stage column has the
    // range 21 to 20, so its copy exists but gets no rows.
    if (stage >= first_stage && stage <= last_stage) copy.SetValue(labels[i], values[i], 0);
  }
}

}  // namespace tw
