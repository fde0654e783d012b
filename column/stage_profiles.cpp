/*
 * Looks up one stage's number in two steps: a slot of the block names a profile object, and that
 * object's slot named by the stage label holds the text that stage_number converts.
 * get_stage_value opens block and profile again on each call, while BlockProfiles keeps what it
 * opened and hands "SUBC" back to get_stage_value, which repairs the entry first. Both take the
 * simulator file from the call context, so that must be filled beforehand. The stage units may sit
 * on another object than the block, which is why finding that object and reading it are separate
 * steps.
 */
#include "column/stage_profiles.h"

#include <string>

#include "column/subcooled_stage.h"
#include "common/slot_units.h"
#include "common/stage_numbers.h"
#include "common/call_context.h"
#include "host/services.h"

namespace tw {

namespace {

// The text at `stage` of the profile named by `object`'s `profile_slot`;
// false when the object, the slot, the profile or the stage is missing.
bool profile_stage_text(const CvkValueObject& object, std::string_view file,
                        std::string_view profile_slot, std::string_view stage, std::string& value) {
  if (!object.IsValid() || stage.empty()) return false;
  std::string profile_name;
  if (!object.GetValueWithInheritance(profile_slot, profile_name)) return false;
  // The profile's slots are named by stage label: read the one slot directly.
  CvkGenericObject profile(object.UserInstance(), file, profile_name);
  return profile.IsValid() && profile.GetValue(stage, value);
}

// Tests only that the slot can be read, so a stage whose text is 0 or no number still counts as
// held; the 0.0 of get_stage_value could not tell these cases apart.
bool block_profile_holds(std::string_view block, std::string_view profile_slot,
                         std::string_view stage) {
  std::string value;
  return profile_stage_text(open_by_name(block), call_context().simulator_file, profile_slot,
                            stage, value);
}

}  // namespace

double profile_stage_value(const CvkValueObject& object, std::string_view file,
                           std::string_view profile_slot, std::string_view stage) {
  std::string value;
  if (!profile_stage_text(object, file, profile_slot, stage, value)) return 0.0;
  return stage_number(value);
}

double get_stage_value(std::string_view block, std::string_view profile_slot,
                       std::string_view stage) {
  CvkGenericObject block_object = open_by_name(block);
  if (!block_object.IsValid()) return 0.0;
  // Must run before the look-up, which finds the entry only under the name "SUBC". The result is
  // not needed: if the repair fails, the look-up below decides what is returned.
  if (same_text_ignoring_case(stage, "SUBC")) renumber_subcooled_stage(block_object, profile_slot);
  return profile_stage_value(block_object, call_context().simulator_file, profile_slot, stage);
}

double BlockProfiles::value(std::string_view profile_slot, std::string_view stage) {
  if (same_text_ignoring_case(stage, "SUBC") || stage.empty()) {
    return get_stage_value(block_, profile_slot, stage);
  }
  // Null means this slot was not asked for yet; a pointer to an empty optional means it was, and
  // no profile was named.
  std::optional<CvkGenericObject>* profile = nullptr;
  for (auto& [slot, opened] : profiles_) {
    if (slot == profile_slot) profile = &opened;
  }
  if (profile == nullptr) {
    // Entered before the block is read, so a failed read is remembered too and the block is not
    // opened again for this slot. The pointer is taken after the vector has grown, since growth
    // moves the entries.
    profiles_.emplace_back(std::string(profile_slot), std::nullopt);
    profile = &profiles_.back().second;
    CvkGenericObject block = open_by_name(block_);
    std::string profile_name;
    if (block.IsValid() && block.GetValueWithInheritance(profile_slot, profile_name)) {
      profile->emplace(block.UserInstance(), call_context().simulator_file, profile_name);
    }
  }
  std::string value;
  if (!*profile || !(*profile)->IsValid() || !(*profile)->GetValue(stage, value)) return 0.0;
  return stage_number(value);
}

void note_stage_not_in_profiles(std::string_view block, std::string_view stage,
                                std::string_view stream, unsigned values) {
  if (stream.empty()) return;
  // Only a profile whose bit is set in `values` is read, so a stream that takes just the pressure
  // gets no notice about a temperature.
  const bool pressure =
      (values & kStagePressure) != 0 && !block_profile_holds(block, "Stage pressure", stage);
  const bool temperature =
      (values & kStageTemperature) != 0 && !block_profile_holds(block, "Stage temperature", stage);
  if (!pressure && !temperature) return;
  const bool both = pressure && temperature;
  const std::string missing = both       ? "PRESSURE and TEMPERATURE"
                              : pressure ? "PRESSURE"
                                         : "TEMPERATURE";
  notice_write(kNoticeDefaultTaken, "stage " + std::string(stage) + " is not in " +
                                        std::string(block) + "'s profiles: " + missing + " of " +
                                        std::string(stream) + (both ? " are 0" : " is 0"));
}

// Under type 6 `out` keeps the caller's text when the block or its reference cannot be read, so
// callers pass in an empty string.
void find_units_object(std::string_view block, std::string& out) {
  if (simulator_type() != 6) {
    out = std::string(block);
    return;
  }
  CvkGenericObject block_object = open_by_name(block);
  if (!block_object.IsValid()) return;
  std::string reference;
  if (block_object.GetValue("units object reference", reference)) out = reference;
}

bool read_stage_units(std::string_view units_object, StageUnits& units) {
  // Resetting first leaves the defaults in place on the early return, and lets the notices below
  // quote the default still held in `out`.
  units = StageUnits{};
  CvkGenericObject source = open_by_name(units_object);
  if (!source.IsValid()) {
    notice_write(kNoticeDefaultTaken, "the stage units object \"" + std::string(units_object) +
                                          "\" is missing: PSIA, DEG F and LBMOL/H assumed");
    return false;
  }
  bool complete = true;
  // A missing units slot takes the English default; the host records that.
  auto read = [&](const char* slot, std::string& out) {
    // Read into a separate text so that a failed read cannot disturb the default.
    std::string text;
    if (source.GetValueWithInheritance(slot, text)) {
      out = text;
    } else {
      complete = false;
      notice_write(kNoticeDefaultTaken, "\"" + std::string(slot) + "\" of " +
                                            std::string(units_object) + " is missing: \"" + out +
                                            "\" assumed");
    }
  };
  read("stage flow rate units", units.flow);
  read("stage pressure units", units.pressure);
  read("stage temperature units", units.temperature);
  return complete;
}

StageUnits BlockProfiles::stage_units() {
  if (units_) return *units_;
  std::string units_object;
  find_units_object(block_, units_object);
  StageUnits units;
  // The read comes first in the condition because it fills `units` whatever the name comparison
  // gives. Units held by another object, as type 6 can have, are returned but not kept.
  if (read_stage_units(units_object, units) && units_object == block_) units_ = units;
  return units;
}

// A missing slot is kept as an empty text, so it is not read twice; after the first call the
// `block` argument is ignored.
const std::string& BlockProfiles::density_units(const CvkValueObject& block) {
  if (!density_units_) {
    std::string units;
    block.GetValue("STAGE DENSITY UNITS", units);
    density_units_ = std::move(units);
  }
  return *density_units_;
}

StageState read_stage_state(std::string_view block, std::string_view stage,
                            std::string_view flow_profile) {
  // One units read serves all three conversions, so each missing unit is reported once per call,
  // not once per value.
  std::string units_object;
  find_units_object(block, units_object);
  StageUnits units;
  read_stage_units(units_object, units);
  StageState state;
  state.pressure = convert_slot_units(get_stage_value(block, "Stage pressure", stage),
                                      units.pressure, "PSIA");
  state.temperature = convert_slot_units(get_stage_value(block, "Stage temperature", stage),
                                         units.temperature, "DEG F");
  state.molar_flow = convert_slot_units(get_stage_value(block, flow_profile, stage), units.flow,
                                        "LBMOL/H");
  return state;
}

std::string slot_to_text(const CvkSlot& slot) {
  switch (slot.GetKind()) {
    case CvkSlot::Kind::kNumber: {
      CvkString text(compiler_float_to_string(slot.GetNumber()));
      text.TrimRight();
      return text.Text();
    }
    case CvkSlot::Kind::kText:
      return slot.GetText();
    case CvkSlot::Kind::kList:
      // front() on an empty list is undefined, hence the test.
      return slot.GetList().empty() ? std::string() : slot.GetList().front();
    case CvkSlot::Kind::kEmpty:
      break;
  }
  return {};
}

}  // namespace tw
