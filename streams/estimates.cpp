/*
 * Fills gaps in stage data by sampling the streams attached to a block. For a density, one port
 * list is turned into a table by stage and one entry is picked from it; the inlet list is tried
 * only when the exit list gave nothing. A result of 0 means no sample, and the stage functions
 * replace it with a default and tell the host. When an index answers for the block, densities and
 * molecular weights come from its stored readings instead, so its selection rules and the ones
 * here must stay the same. The fluid description takes no index and reads the store.
 */
#include "streams/estimates.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

#include "common/slot_units.h"
#include "common/stage_numbers.h"
#include "common/call_context.h"
#include "host/services.h"
#include "common/slot_text.h"
#include "streams/port_stream_index.h"

namespace tw {

namespace {

// Exit streams this many stages away from the reflux or bottoms stage are no
// sample of it.
constexpr long long kStageWindow = 3;
constexpr double kIdealGasConstant = 1.1835;

using DensityTable = std::map<int, double>;  // stage number -> density, first reading kept

// The whole stage number of a stage text, as the column code reads labels;
// 0 when it is no number.
int stage_of(std::string_view text) { return truncate_stage_number(stage_number(text)); }

// False means the slot is missing, which callers treat as the end of that search; a slot that is
// present replaces whatever `entries` held.
bool read_entries(const CvkValueObject& object, std::string_view slot,
                  std::vector<std::string>& entries) {
  CvkSlot value;
  if (!object.GetValueWithInheritance(slot, value)) return false;
  entries = slot_entries(value);
  return true;
}

// The density of the lowest stage, or of the stage nearest to `stage` when one
// is given (strictly nearer only, so the lower stage wins a tie).
double table_density(const DensityTable& table, std::string_view stage) {
  // The table must not be empty, as begin() is read unchecked. The map is sorted by stage, so its
  // first entry is the lowest stage.
  double density = table.begin()->second;
  if (stage.empty()) return density;
  const long long target = stage_of(stage);
  long long best_distance = std::llabs(static_cast<long long>(table.begin()->first) - target);
  for (const auto& [entry_stage, entry_density] : table) {
    const long long distance = std::llabs(static_cast<long long>(entry_stage) - target);
    // With entries at stages 4 and 8 and a target of 6, both are 2 away: stage 4 is met first and
    // stage 8 does not replace it.
    if (distance < best_distance) {
      best_distance = distance;
      density = entry_density;
    }
  }
  return density;
}

// The positive densities ("PCF") of the streams of `port_list` that are wholly
// of the phase, by stage. A stream's stage is the entry at its place in the
// block's "Exit Stream Stage", also for the inlet streams. A reflux takes only
// the streams of the top stages, a bottoms stream those near its stage.
DensityTable port_densities(const CvkValueObject& owner, std::string_view port_list,
                            DensityPhase phase, std::string_view label, std::string_view stage) {
  DensityTable table;
  std::vector<std::string> streams;
  std::vector<std::string> stages;
  if (!read_entries(owner, port_list, streams)) return table;
  if (!read_entries(owner, "Exit Stream Stage", stages)) return table;

  const bool reflux = equals_ignoring_case(label, "Reflux");
  const bool bottoms =
      equals_ignoring_case(label, "Bottoms Exit") || equals_ignoring_case(label, "Bottoms Return");
  const long long stage_argument = stage_of(stage);
  const bool vapour = phase == DensityPhase::kVapour;
  for (std::size_t i = 0; i < streams.size(); ++i) {
    if (streams[i].empty()) continue;
    // Streams and stages are paired by position only. With three streams and the stages 1 and 20,
    // the third stream gets number 0: it escapes both windows below and sorts ahead of stage 1 in
    // the table.
    const bool has_stage = i < stages.size();
    const int number = has_stage ? stage_of(stages[i]) : 0;
    // A stream outside the stage window is passed over before it is opened.
    if (reflux && has_stage && number > kStageWindow) continue;
    // For a bottoms stage of 20 this keeps stages 17 to 23. The reflux test above is instead fixed
    // to the top of the column and does not look at `stage`.
    if (bottoms && has_stage && std::llabs(number - stage_argument) > kStageWindow) continue;
    CvkSimCaseObject stream = open_stream(streams[i], 0);
    if (!stream.IsValid()) continue;

    double vapour_fraction = -1.0;
    std::string fraction_units;
    if (!stream.GetValueWithInheritance("VAPOR FRACTION", vapour_fraction, fraction_units)) {
      continue;
    }
    // The comparison is exact, so a stream with a fraction of 0.98 is a sample of neither phase.
    if (vapour_fraction != (vapour ? 1.0 : 0.0)) continue;
    double density = 0.0;
    std::string density_units;
    if (!stream.GetValueWithInheritance(vapour ? "VAPOR MASS DENSITY" : "TOTAL MASS DENSITY",
                                        density, density_units)) {
      continue;
    }
    density = convert_slot_units(density, density_units, "PCF");
    // Emplace does not overwrite: of two streams at stage 1 with 40 and 38 PCF, the 40 stays.
    // Since only positive values enter, an empty table is the sign that no stream could be used.
    if (density > 0.0) table.emplace(number, density);
  }
  return table;
}

}  // namespace

namespace {

// The index when it answers for `owner`, else null.
PortStreamIndex* index_for(std::string_view owner, PortStreamIndex* index) {
  // An index made for another block, or one that can no longer follow the block's lists, is passed
  // over, and the caller reads the store.
  return index != nullptr && index->usable() && index->block() == owner ? index : nullptr;
}

}  // namespace

double port_stream_density(std::string_view owner, DensityPhase phase, std::string_view label,
                           std::string_view stage, PortStreamIndex* index) {
  if (PortStreamIndex* own = index_for(owner, index)) {
    return own->port_stream_density(phase, label, stage);
  }
  CvkGenericObject owner_object = open_by_name(owner);
  if (!owner_object.IsValid()) return 0.0;
  const DensityTable exits = port_densities(owner_object, "Exit Stream", phase, label, stage);
  if (!exits.empty() && equals_ignoring_case(label, "Reflux")) {
    // The lightest near the top.
    double lightest = exits.begin()->second;
    // One density per stage is compared, whatever stage was asked for: 38, 36 and 40 PCF at stages
    // 1, 2 and 3 give 36.
    for (const auto& entry : exits) lightest = std::min(lightest, entry.second);
    return lightest;
  }
  if (!exits.empty()) return table_density(exits, stage);
  // The empty label and stage switch off both windows and the search for the nearest stage, so the
  // inlet of the lowest stage is taken even for a reflux or bottoms stream.
  const DensityTable inlets = port_densities(owner_object, "Inlet Stream", phase, "", "");
  return inlets.empty() ? 0.0 : table_density(inlets, "");
}

void stage_liquid_density(std::string_view owner, double& density, std::string_view label,
                          std::string_view stage, PortStreamIndex* index) {
  density = port_stream_density(owner, DensityPhase::kLiquid, label, stage, index);
  if (!(density > 0.0)) {
    density = kDefaultLiquidDensity;
    notice_write(kNoticeDefaultTaken, "no \"TOTAL MASS DENSITY\" of a liquid exit or inlet stream of " +
                                          std::string(owner) + ": 62.4 PCF assumed");
  }
}

void stage_vapour_density(std::string_view owner, double& density, double pressure_psia,
                          double temperature_f, double molecular_weight, std::string_view label,
                          std::string_view stage, PortStreamIndex* index) {
  density = port_stream_density(owner, DensityPhase::kVapour, label, stage, index);
  if (!(density > 0.0)) {
    // Cleared first because ideal_gas_density leaves its argument alone when the temperature is
    // not above absolute zero; the caller then gets 0.
    density = 0.0;
    ideal_gas_density(pressure_psia, temperature_f, molecular_weight, density);
    notice_write(kNoticeDefaultTaken, "no \"VAPOR MASS DENSITY\" of a vapour exit or inlet stream of " +
                                          std::string(owner) + ": the ideal-gas density used");
  }
}

void ideal_gas_density(double pressure_psia, double temperature_f, double molecular_weight,
                       double& density) {
  const double pressure_atm = convert_slot_units(pressure_psia, "PSIA", "ATM");
  const double temperature_k = convert_slot_units(temperature_f, "DEG F", "DEG K");
  // The gas law divides by an absolute temperature, hence the conversion to kelvin (60 DEG F is
  // about 288.7). At 0 K or below nothing is written, so callers must set `density` beforehand.
  if (temperature_k > 0.0) {
    density = finite_or_zero(pressure_atm * molecular_weight / (temperature_k * kIdealGasConstant));
  }
}

void product_molecular_weight_range(std::string_view owner, double& heaviest, double& lightest,
                                    PortStreamIndex* index) {
  // Both ends start at 0, which the scans below read as no weight found yet. Mind the argument
  // order: this function takes the heaviest first, the functions it calls take the lightest first,
  // and the compiler accepts a swap because both are double references.
  heaviest = 0.0;
  lightest = 0.0;
  if (PortStreamIndex* own = index_for(owner, index)) {
    own->molecular_weight_range(lightest, heaviest);
  } else {
    // Each call widens the same range, so a stream listed both as a product and as an exit stream
    // does no harm.
    for (std::string_view slot :
         {"BOTTOMS PRODUCT", "Overhead Vapor product", "Overhead liquid product", "Exit Stream"}) {
      slot_molecular_weight_range(owner, slot, lightest, heaviest);
    }
  }
  // The notice must come before the defaults are filled in, as they would hide that a value was
  // missing.
  if (!(lightest > 0.0) || !(heaviest > 0.0)) {
    notice_write(kNoticeDefaultTaken, "no \"MOLECULAR WEIGHT\" of a product stream of " +
                                          std::string(owner) + ": 18 (lightest) and 28.5 (heaviest) assumed");
  }
  if (!(lightest > 0.0)) lightest = kDefaultLightestMw;
  if (!(heaviest > 0.0)) heaviest = kDefaultHeaviestMw;
}

void slot_molecular_weight_range(std::string_view owner, std::string_view slot, double& lightest,
                                 double& heaviest) {
  CvkGenericObject owner_object = open_by_name(owner);
  if (!owner_object.IsValid()) return;
  std::vector<std::string> streams;
  if (!read_entries(owner_object, slot, streams)) return;
  for (const std::string& name : streams) {
    if (name.empty()) continue;
    CvkSimCaseObject stream = open_stream(name, 0);
    if (!stream.IsValid()) continue;
    double molecular_weight = 0.0;
    std::string units;
    if (!stream.GetValueWithInheritance("MOLECULAR WEIGHT", molecular_weight, units)) continue;
    if (!(molecular_weight > 0.0)) continue;
    // The first positive weight sets both ends, so a single stream of 44 gives 44 for each.
    // Weights of 44, 18 and 58 end as 18 and 58.
    if (molecular_weight > heaviest) heaviest = molecular_weight;
    if (lightest == 0.0 || molecular_weight < lightest) lightest = molecular_weight;
  }
}

void phase_fluid_description(std::string_view owner, std::string& description,
                             double vapour_fraction) {
  CvkGenericObject owner_object = open_by_name(owner);
  if (!owner_object.IsValid()) return;
  std::vector<std::string> streams;
  std::vector<std::string> inlets;
  // Both lists must be readable, or the description is left alone. Exit streams are placed ahead
  // of the inlets, so an inlet is used only when no exit stream matches.
  if (!read_entries(owner_object, "Exit Stream", streams)) return;
  if (!read_entries(owner_object, "Inlet Stream", inlets)) return;
  streams.insert(streams.end(), inlets.begin(), inlets.end());

  std::string water_product;
  // The water product is left out of the search, so that its component does not stand for the
  // whole liquid phase. When the block names none, nothing more is excluded.
  owner_object.GetValueWithInheritance("Overhead water product", water_product);
  for (const std::string& name : streams) {
    if (name.empty() || equals_ignoring_case(name, water_product)) continue;
    CvkSimCaseObject stream = open_stream(name, 0);
    if (!stream.IsValid()) continue;
    double fraction = -1.0;
    std::string units;
    // The reset to -1 keeps a stream without a fraction from passing for liquid (0) or vapour (1).
    if (!stream.GetValueWithInheritance("VAPOR FRACTION", fraction, units)) fraction = -1.0;
    if (fraction == vapour_fraction) {
      // The first stream with the fraction ends the search, even when it gives no component.
      stream.GetValueWithInheritance("PRIMARY FLUID COMPONENT", description);
      return;
    }
  }
}

}  // namespace tw
