#include "column/subcooled_stage.h"

#include <array>
#include <string>

#include "common/stage_numbers.h"
#include "column/stage_profiles.h"
#include "common/call_context.h"

namespace tw {

namespace {

constexpr std::array<std::string_view, 7> kFlowProfiles = {
    "STAGE VAPOR FLOW RATES", "STAGE LIQUID FLOW RATES", "PRODUCT LIQUID RATES",
    "PRODUCT VAPOR RATES",    "FEED LIQUID FLOW RATES",  "FEED MIXED FLOW RATES",
    "FEED VAPOR FLOW RATES"};

bool is_flow_profile(std::string_view profile_slot) {
  for (std::string_view flow_profile : kFlowProfiles) {
    if (same_text_ignoring_case(profile_slot, flow_profile)) return true;
  }
  return false;
}

}  // namespace

int renumber_subcooled_stage(const CvkValueObject& block, std::string_view profile_slot) {
  if (!block.IsValid() || profile_slot.empty()) return 0;
  if (!is_flow_profile(profile_slot)) return 1;

  CvkSlot reference;
  if (!block.GetValue(profile_slot, reference)) return 0;
  if (!reference.IsText() && !reference.IsNumber() && !reference.IsList()) return 0;
  std::string profile_name = slot_to_text(reference);
  if (profile_name.empty()) return 0;

  CvkGenericObject profile = open_beside(block, profile_name);
  if (!profile.IsValid()) return 0;
  // Every look-up of "SUBC" comes here: once the entry is repaired, finding
  // it must not cost a walk over the whole profile.
  CvkSlot repaired;
  if (profile.GetValue("SUBC", repaired)) return 1;
  CStrList labels;
  CStrList values;
  profile.LoadAllSlots(labels, values);

  // Slot names match without regard to case, so any spelling of "SUBC"
  // is already what the look-ups find.
  for (const std::string& label : labels) {
    if (same_text_ignoring_case(label, "SUBC")) return 1;
  }
  for (const std::string& label : labels) {
    if (label.size() < 4 || !same_text_ignoring_case(std::string_view(label).substr(0, 4), "SUBC")) {
      continue;
    }
    // The liquid-flow profile carries the value in the name's tail, the
    // other flow profiles in the slot itself.
    std::string value;
    if (same_text_ignoring_case(profile_slot, "STAGE LIQUID FLOW RATES")) {
      value = label.substr(4);
    } else {
      profile.GetValue(label, value);
    }
    profile.DeleteSlots(label);
    profile.SetValue("SUBC", value);
    return 1;
  }
  return 1;
}

}  // namespace tw
