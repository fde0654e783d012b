// Stage profiles and the stage-value query: single values looked up by stage
// label in a block's stage-profile objects and the units the profiles are
// reported in.
//
// A profile slot of a block (e.g. "STAGE PRESSURE") names the profile object,
// whose slots are named by stage label. Look-ups go straight to the stage's
// slot: they never scan or copy the profile. Every operation reports failure
// only through its result (0.0 or 0); the stage units tell the host each
// default they take, and a stream made at a stage the profiles do not hold
// is told about through `note_stage_not_in_profiles`. A "SUBC" look-up first
// repairs the subcooled-condenser entry (column/subcooled_stage.h).
//
//   double p = get_stage_value("T-101", "STAGE PRESSURE", "12");
//   StageUnits units;
//   read_stage_units(units_object_name, units);   // "PSIA", "DEG F", "LBMOL/H" by default
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/object_store.h"

namespace tw {

// The value at `stage` of the profile named by `object`'s `profile_slot`
// (read with inheritance), in the file `file`; 0.0 when anything is missing
// or the value is no number. No subcooled-stage repair.
double profile_stage_value(const CvkValueObject& object, std::string_view file,
                           std::string_view profile_slot, std::string_view stage);

// The same for a block opened by name, with the subcooled-stage repair when
// `stage` is "SUBC" (any letter case).
double get_stage_value(std::string_view block, std::string_view profile_slot,
                       std::string_view stage);

struct StageUnits {
  std::string pressure = "PSIA";
  std::string temperature = "DEG F";
  std::string flow = "LBMOL/H";
};

// The block's stage-profile objects for the look-ups of one driver run: each
// profile slot of the block is read, and its profile opened, on its first
// look-up; every look-up reads the stage's value afresh. No step of a driver
// run writes the block's profile slots or makes or deletes a profile object
// they name (the subcooled repair renames entries inside a profile, which a
// "SUBC" look-up does as get_stage_value does).
class BlockProfiles {
 public:
  explicit BlockProfiles(std::string_view block) : block_(block) {}
  // get_stage_value(block, profile_slot, stage).
  double value(std::string_view profile_slot, std::string_view stage);
  // read_stage_units of the block's units object (find_units_object). Kept
  // for the run once the block itself holds all three units, which no step
  // writes; read again on every call otherwise, so the host is told of each
  // default taken as often as without it.
  StageUnits stage_units();
  // The block's "STAGE DENSITY UNITS" (empty when missing), read of `block`
  // (the block opened) on the first call; no step writes it.
  const std::string& density_units(const CvkValueObject& block);

 private:
  std::string block_;
  std::optional<StageUnits> units_;
  std::optional<std::string> density_units_;
  std::vector<std::pair<std::string, std::optional<CvkGenericObject>>> profiles_;  // by slot
};

// The stage values a stream takes from the block's "Stage pressure" and
// "Stage temperature" profiles.
inline constexpr unsigned kStagePressure = 1;
inline constexpr unsigned kStageTemperature = 2;

// Tells the host, as a default taken, which of `values` the block's profiles
// do not hold at `stage`, so that `stream`, made there, has 0 for them:
//   stage -2 is not in T-1's profiles: PRESSURE and TEMPERATURE of PA -2 to 3 #PA-1-Inlet stream are 0
// Nothing when the profiles hold the stage.
void note_stage_not_in_profiles(std::string_view block, std::string_view stage,
                                std::string_view stream,
                                unsigned values = kStagePressure | kStageTemperature);

// The name of the object that holds the block's profile units: the block's
// "units object reference" under simulator type 6, else the block itself.
void find_units_object(std::string_view block, std::string& out);

// Reads "stage pressure units", "stage temperature units" and "stage flow rate
// units"; each missing one (or all, without the object) takes its default.
// True when the object holds all three.
bool read_stage_units(std::string_view units_object, StageUnits& units);

// The pressure ("PSIA"), temperature ("DEG F") and the molar flow
// ("LBMOL/H") of `flow_profile` at `stage` of the block's "Stage pressure"
// and "Stage temperature" profiles, each converted from the block's stage
// units; 0 where a profile has no value.
struct StageState {
  double pressure = 0.0;
  double temperature = 0.0;
  double molar_flow = 0.0;
};
StageState read_stage_state(std::string_view block, std::string_view stage,
                            std::string_view flow_profile);

// A slot value as text: a number through the host's number text with trailing
// blanks removed, a text unchanged, a list its first item, else empty.
std::string slot_to_text(const CvkSlot& slot);

}  // namespace tw
