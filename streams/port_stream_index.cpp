#include "streams/port_stream_index.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <map>
#include <optional>
#include <utility>

#include "common/call_context.h"
#include "common/slot_text.h"
#include "common/slot_units.h"
#include "common/stage_numbers.h"
#include "host/services.h"

namespace tw {

namespace {

// As the estimates: exit streams this many stages away from the reflux or
// bottoms stage are no sample of it.
constexpr long long kStageWindow = 3;

int stage_of(std::string_view text) { return truncate_stage_number(stage_number(text)); }

// The product lists the molecular-weight range reads before "Exit Stream".
constexpr const char* kProductSlots[] = {"BOTTOMS PRODUCT", "Overhead Vapor product",
                                         "Overhead liquid product"};

int phase_index(DensityPhase phase) { return phase == DensityPhase::kVapour ? 1 : 0; }

}  // namespace

struct PortStreamIndex::Reading {
  bool opened = false;  // the stream was found and read
  bool has_fraction = false;
  double fraction = -1.0;
  bool has_weight = false;
  double weight = 0.0;
  struct Density {
    bool read = false;
    bool has = false;
    double value = 0.0;  // as reported
    std::string units;
    bool converted = false;  // `pcf` holds the conversion; else convert on each use
    double pcf = 0.0;
  } density[2];  // liquid ("TOTAL MASS DENSITY"), vapour ("VAPOR MASS DENSITY")
};

PortStreamIndex::PortStreamIndex(std::string_view block_name) : block_(block_name) {
  CvkGenericObject block = open_by_name(block_name);
  if (!block.IsValid()) {
    usable_ = false;
    return;
  }
  usable_ = read_list(block, "Exit Stream", exits_) && read_list(block, "Inlet Stream", inlets_) &&
            read_list(block, kProductSlots[0], products_[0]) &&
            read_list(block, kProductSlots[1], products_[1]) &&
            read_list(block, kProductSlots[2], products_[2]);
  List stages;
  if (usable_ && read_list(block, "Exit Stream Stage", stages)) {
    stages_present_ = stages.present;
    for (const Entry& entry : stages.entries) exit_stages_.push_back(stage_of(entry.name));
  } else {
    usable_ = false;
  }
}

PortStreamIndex::~PortStreamIndex() = default;

// False when the host's own writes to the slot could not be followed: a slot
// the block only inherits, or one that holds a number.
bool PortStreamIndex::read_list(const CvkValueObject& block, std::string_view slot, List& list) {
  CvkSlot value;
  const bool inherited = block.GetValueWithInheritance(slot, value);
  CvkSlot own;
  const bool has_own = block.GetValue(slot, own);
  if (inherited != has_own || value.IsNumber()) return false;
  if (!inherited) return true;
  list.present = true;
  for (std::string& name : slot_entries(value)) list.entries.push_back(entry_for(std::move(name)));
  return true;
}

PortStreamIndex::Entry PortStreamIndex::entry_for(std::string name) {
  std::unique_ptr<Reading>& reading = readings_[name];
  if (!reading) reading = std::make_unique<Reading>();
  return Entry{std::move(name), reading.get()};
}

const PortStreamIndex::Reading& PortStreamIndex::reading(const Entry& entry) {
  Reading& reading = *entry.reading;
  if (reading.opened) return reading;
  CvkSimCaseObject stream = open_stream(entry.name, 0);
  if (!stream.IsValid()) return reading;
  reading = Reading{};
  reading.opened = true;
  std::string units;
  reading.has_fraction = stream.GetValueWithInheritance("VAPOR FRACTION", reading.fraction, units);
  units.clear();
  reading.has_weight = stream.GetValueWithInheritance("MOLECULAR WEIGHT", reading.weight, units);
  for (int phase = 0; phase < 2; ++phase) {
    Reading::Density& density = reading.density[phase];
    density.read = true;
    density.has = stream.GetValueWithInheritance(
        phase == 1 ? "VAPOR MASS DENSITY" : "TOTAL MASS DENSITY", density.value, density.units);
  }
  return reading;
}

double PortStreamIndex::phase_density(const Entry& entry, DensityPhase phase) {
  Reading::Density& density = entry.reading->density[phase_index(phase)];
  if (!density.has) return 0.0;
  if (density.converted) return density.pcf;
  // As convert_slot_units; a conversion the units service refuses is tried
  // again on each use, so that its warning is recorded each time.
  double pcf = density.value;
  if (density.units.empty()) {
    density.converted = true;
  } else {
    density.converted = units_adjust(density.units, "PCF", density.value, &pcf) != 0;
  }
  if (density.converted) density.pcf = pcf;
  return pcf;
}

std::optional<double> PortStreamIndex::list_density(const List& list, DensityPhase phase,
                                                    std::string_view label,
                                                    std::string_view stage) {
  if (!list.present || !stages_present_) return std::nullopt;
  const bool reflux = equals_ignoring_case(label, "Reflux");
  const bool bottoms =
      equals_ignoring_case(label, "Bottoms Exit") || equals_ignoring_case(label, "Bottoms Return");
  const long long stage_argument = stage_of(stage);
  const double wanted_fraction = phase == DensityPhase::kVapour ? 1.0 : 0.0;
  // The estimates keep the first reading of each stage number. A reflux takes
  // the lightest of those; any other stream the one of the lowest stage, or of
  // the stage nearest to `stage` (the lower one on a tie).
  std::map<int, double> reflux_stages;
  bool found = false;
  int best_stage = 0;
  double best_density = 0.0;
  for (std::size_t i = 0; i < list.entries.size(); ++i) {
    const Entry& entry = list.entries[i];
    if (entry.name.empty()) continue;
    const bool has_stage = i < exit_stages_.size();
    const int number = has_stage ? exit_stages_[i] : 0;
    if (reflux && has_stage && number > kStageWindow) continue;
    if (bottoms && has_stage && std::llabs(number - stage_argument) > kStageWindow) continue;
    const Reading& read = reading(entry);
    if (!read.opened || !read.has_fraction || read.fraction != wanted_fraction) continue;
    const double density = phase_density(entry, phase);
    if (!(density > 0.0)) continue;
    if (reflux) {
      reflux_stages.emplace(number, density);
      continue;
    }
    bool better = !found;
    if (found && stage.empty()) {
      better = number < best_stage;
    } else if (found) {
      const long long distance = std::llabs(static_cast<long long>(number) - stage_argument);
      const long long best = std::llabs(static_cast<long long>(best_stage) - stage_argument);
      better = distance < best || (distance == best && number < best_stage);
    }
    if (better) {
      found = true;
      best_stage = number;
      best_density = density;
    }
  }
  if (reflux) {
    if (reflux_stages.empty()) return std::nullopt;
    double lightest = reflux_stages.begin()->second;
    for (const auto& entry : reflux_stages) lightest = std::min(lightest, entry.second);
    return lightest;
  }
  if (!found) return std::nullopt;
  return best_density;
}

double PortStreamIndex::port_stream_density(DensityPhase phase, std::string_view label,
                                            std::string_view stage) {
  if (std::optional<double> exits = list_density(exits_, phase, label, stage)) return *exits;
  return list_density(inlets_, phase, "", "").value_or(0.0);
}

void PortStreamIndex::molecular_weight_range(double& lightest, double& heaviest) {
  for (const List* list : {&products_[0], &products_[1], &products_[2], &exits_}) {
    for (const Entry& entry : list->entries) {
      if (entry.name.empty()) continue;
      const Reading& read = reading(entry);
      if (!read.opened || !read.has_weight || !(read.weight > 0.0)) continue;
      if (read.weight > heaviest) heaviest = read.weight;
      if (lightest == 0.0 || read.weight < lightest) lightest = read.weight;
    }
  }
}

void PortStreamIndex::exit_listed(std::string_view stream, bool stage_listed,
                                  std::string_view stage) {
  exits_.present = true;
  exits_.entries.push_back(entry_for(std::string(stream)));
  if (stage_listed) {
    stages_present_ = true;
    exit_stages_.push_back(stage_of(stage));
  }
}

void PortStreamIndex::inlet_listed(std::string_view stream) {
  inlets_.present = true;
  inlets_.entries.push_back(entry_for(std::string(stream)));
}

void PortStreamIndex::exit_removed(std::size_t position) {
  if (position < exits_.entries.size()) {
    exits_.entries.erase(exits_.entries.begin() + static_cast<std::ptrdiff_t>(position));
  }
  if (position < exit_stages_.size()) {
    exit_stages_.erase(exit_stages_.begin() + static_cast<std::ptrdiff_t>(position));
    // Whether the store reads an emptied list as a list or as missing is the
    // host's to say: from here on the callers ask it.
    if (exit_stages_.empty()) usable_ = false;
  }
}

void PortStreamIndex::product_list_changed(std::string_view slot) {
  for (std::size_t i = 0; i < std::size(kProductSlots); ++i) {
    if (!equals_ignoring_case(slot, kProductSlots[i])) continue;
    products_[i] = List{};
    CvkGenericObject block = open_by_name(block_);
    if (!block.IsValid() || !read_list(block, kProductSlots[i], products_[i])) usable_ = false;
  }
}

void PortStreamIndex::stream_written(std::string_view stream) {
  auto found = readings_.find(std::string(stream));
  if (found != readings_.end()) *found->second = Reading{};
}

}  // namespace tw
