#include "streams/product_classification.h"

#include <cmath>
#include <string>
#include <vector>

#include "common/slot_units.h"
#include "column/stage_profiles.h"
#include "common/text_lists.h"
#include "common/call_context.h"
#include "host/services.h"
#include "common/slot_text.h"
#include "streams/port_streams.h"

namespace tw {
namespace {

// Vapour fraction above which a top-stage stream is the vapour product.
constexpr double kVapourProductFraction = 0.1;
// Relative difference within which a type-3 temperature or mass flow matches.
constexpr double kRelativeMatch = 0.0001;

// How a number in the exit list becomes a stream name.
enum class NumberEntry { kNone, kHostText, kInteger };

// The entries of a slot that names streams: a list its entries, a text one
// entry, a number (when `numbers` allows) one entry and its units as another.
std::vector<std::string> stream_entries(const CvkSlot& slot, NumberEntry numbers) {
  // `numbers` matters for a numeric slot alone: kNone drops it, while kHostText falls through to
  // slot_entries as lists and texts do.
  if (slot.IsNumber()) {
    if (numbers == NumberEntry::kNone) return {};
    if (numbers == NumberEntry::kInteger) {
      // The units are kept because a list such as 12 and A can be held as the number 12 with units
      // "A"; it gives the entries "12" and "A", lined up with the first two stages.
      std::vector<std::string> entries{integer_text(slot.GetNumber())};
      if (slot.HasUnits()) entries.push_back(slot.Units());
      return entries;
    }
  }
  return slot_entries(slot, true);
}

// The exit list of a type 1, 4, 5 or 6 block; false when it cannot be read.
bool read_exit_list(const CvkValueObject& block, NumberEntry numbers,
                    std::vector<std::string>& names) {
  CvkSlot slot;
  // A slot that is read but holds no usable names still returns true; the callers' loops then have
  // nothing to do.
  if (!block.GetValueWithInheritance("Exit Stream", slot)) return false;
  names = stream_entries(slot, numbers);
  return true;
}

// Starts from 0.0 and does not check the read, so a stream without a value counts as liquid.
double vapour_fraction_of(const CvkValueObject& stream) {
  double vapour_fraction = 0.0;
  stream.GetValueWithInheritance("VAPOR FRACTION", vapour_fraction);
  return vapour_fraction;
}

bool at_stage(std::size_t position, const TextListItems& stages, std::string_view stage) {
  return stages.item_equals(position, stage) == 1;
}

// A top-stage stream by its vapour fraction: vapour product, else liquid product.
void classify_by_vapour_fraction(CvkValueObject& block, const CvkValueObject& stream,
                                 const std::string& name) {
  // The limit itself is liquid: 0.1 goes to the liquid slot, 0.11 to the vapour slot.
  if (vapour_fraction_of(stream) > kVapourProductFraction) {
    block.SetValue("Overhead Vapor product", name);
  } else {
    block.SetValue("Overhead liquid product", name);
  }
}

// A second top-stage liquid: the denser of it and the recorded overhead
// liquid is the water product. False when the recorded one cannot be opened.
bool settle_competing_liquids(CvkValueObject& block, const CvkValueObject& stream,
                              const std::string& name, const std::string& recorded_name) {
  CvkSimCaseObject recorded = open_stream(recorded_name);
  if (!recorded.IsValid()) return false;
  double density = 0.0;
  std::string units;
  stream.GetValueWithInheritance("TOTAL MASS DENSITY", density, units);
  double recorded_density = 0.0;
  std::string recorded_units;
  recorded.GetValueWithInheritance("TOTAL MASS DENSITY", recorded_density, recorded_units);
  // The densities need a common unit just for the comparison, so the recorded one is brought to
  // the new stream's units.
  if (recorded_units != units) {
    recorded_density = convert_slot_units(recorded_density, recorded_units, units);
  }
  // Without two positive densities the recorded liquid stays and the new stream gets no overhead
  // slot. The negated test also catches NaN. Returning true lets the caller go on to the next
  // stream.
  if (!(density > 0.0 && recorded_density > 0.0)) return true;
  // With 62 for the new stream and 45 for the recorded one, the new stream is water and the
  // recorded one stays liquid. Equal densities make the recorded one water.
  if (density > recorded_density) {
    block.SetValue("Overhead water product", name);
    block.SetValue("Overhead liquid product", recorded_name);
  } else {
    block.SetValue("Overhead liquid product", name);
    block.SetValue("Overhead water product", recorded_name);
  }
  return true;
}

// The stage temperature in "DEG K"; 0 when the profile gives none.
double stage_temperature_k(std::string_view block, std::string_view stage,
                           std::string_view temperature_units) {
  return convert_slot_units(get_stage_value(block, "STAGE TEMPERATURE", stage), temperature_units,
                            "DEG K");
}

double relative_difference(double reference, double value) {
  return std::fabs(reference - value) / reference;
}

// A top-stage stream of a type 1 column: the vapour product, the liquid
// product, or one of two competing liquids. False when the recorded liquid
// it competes with cannot be opened.
bool classify_top_stage_stream(CvkValueObject& block, const std::string& name) {
  CvkSimCaseObject stream = open_stream(name);
  if (!stream.IsValid()) return true;
  std::string recorded;
  if (vapour_fraction_of(stream) > kVapourProductFraction) {
    block.SetValue("Overhead Vapor product", name);
  } else if (!block.GetValue("Overhead liquid product", recorded) || recorded.empty() ||
             equals_ignoring_case(recorded, name)) {
    block.SetValue("Overhead liquid product", name);
  } else {
    return settle_competing_liquids(block, stream, name, recorded);
  }
  return true;
}

}  // namespace

void determine_column_products(std::string_view block) {
  switch (simulator_type()) {
    case 1:
      classify_products_type1(block);
      break;
    case 3:
      classify_products_type3(block);
      break;
    case 4:
    case 5:
      classify_products_type45(block);
      break;
    case 6:
      classify_products_type6(block);
      break;
    default:
      break;
  }
}

void classify_products_type1(std::string_view block_name) {
  CvkGenericObject block = open_by_name(block_name);
  if (!block.IsValid()) return;
  std::string stage_list;
  if (object_slot_text(block_name, "Exit Stream Stage", stage_list) == 0) return;
  std::string bottom_stage;
  text_list_max_stage(stage_list, bottom_stage);
  std::vector<std::string> names;
  if (!read_exit_list(block, NumberEntry::kHostText, names)) return;
  const TextListItems stages(stage_list);

  CStrList draws;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string& name = names[i];
    if (name.empty()) continue;
    // Only a top-stage stream is opened: a long exit list is mostly draws.
    const bool top_stage = at_stage(i, stages, "1");
    if (top_stage && !classify_top_stage_stream(block, name)) break;
    const bool bottom = at_stage(i, stages, bottom_stage);
    if (!top_stage && !bottom) draws.Add(name);
    if (bottom) block.SetValue("BOTTOMS PRODUCT", name);
  }
  if (!draws.IsEmpty()) block.SetValue("DRAW", draws, 0);
}

void classify_products_type45(std::string_view block_name) {
  CvkGenericObject block = open_by_name(block_name);
  if (!block.IsValid()) return;
  std::string stage_list;
  if (object_slot_text(block_name, "Exit Stream Stage", stage_list) == 0) return;
  std::vector<std::string> names;
  if (!read_exit_list(block, NumberEntry::kNone, names)) return;
  const TextListItems stages(stage_list);

  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i].empty()) continue;
    CvkSimCaseObject stream = open_stream(names[i]);
    if (stream.IsValid() && at_stage(i, stages, "1")) {
      classify_by_vapour_fraction(block, stream, names[i]);
    }
  }
}

void classify_products_type6(std::string_view block_name) {
  CvkGenericObject block = open_by_name(block_name);
  if (!block.IsValid()) return;
  std::string stage_list;
  if (object_slot_text(block_name, "Exit Stream Stage", stage_list) == 0) return;
  std::string phase_list;
  if (object_slot_text(block_name, "Exit Stream Phase", phase_list) == 0) return;
  std::string bottom_stage;
  text_list_max_stage(stage_list, bottom_stage);
  std::vector<std::string> names;
  if (!read_exit_list(block, NumberEntry::kInteger, names)) return;
  const TextListItems stages(stage_list);
  const TextListItems phases(phase_list);

  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string& name = names[i];
    if (name.empty()) continue;
    CvkSimCaseObject stream = open_stream(name);
    if (stream.IsValid() && at_stage(i, stages, "1")) {
      // A stream without a phase label of its own goes by its vapour fraction.
      std::string phase;
      phases.item(i, phase);
      if (equals_ignoring_case(phase, "Water")) {
        block.SetValue("Overhead water product", name);
      } else if (equals_ignoring_case(phase, "Liquid")) {
        block.SetValue("Overhead liquid product", name);
      } else if (equals_ignoring_case(phase, "Vapor")) {
        block.SetValue("Overhead Vapor product", name);
      } else {
        classify_by_vapour_fraction(block, stream, name);
      }
    }
    if (at_stage(i, stages, bottom_stage)) block.SetValue("BOTTOMS PRODUCT", name);
  }
}

void classify_products_type3(std::string_view block_name) {
  const CvkSimCase* simulator_case = call_context().simulator_info;
  if (simulator_case == nullptr) return;
  CvkGenericObject block = open_beside(*simulator_case, block_name);
  if (!block.IsValid()) return;

  CvkSlot stage_count;
  if (!block.GetValueWithInheritance("NUMBER OF STAGES", stage_count)) return;
  const std::string bottom_stage = slot_to_text(stage_count);

  std::string temperature_units;
  const double bottom_raw = get_stage_value(block_name, "STAGE TEMPERATURE", bottom_stage);
  if (!block.GetValueWithInheritance("stage temperature units", temperature_units)) return;
  const double bottom_temperature = convert_slot_units(bottom_raw, temperature_units, "DEG K");
  if (!(bottom_temperature > 0.0)) return;
  const double top_temperature = stage_temperature_k(block_name, "1", temperature_units);
  if (!(top_temperature > 0.0)) return;

  CvkSlot exits;
  if (!block.GetValue("EXIT STREAM", exits)) return;
  std::vector<std::string> names;
  if (exits.IsNumber()) {
    names.push_back(slot_to_text(exits));
  } else if (exits.IsList() || exits.IsText()) {
    names = stream_entries(exits, NumberEntry::kNone);
  } else {
    return;
  }

  for (const std::string& name : names) {
    if (name.empty()) continue;
    CvkGenericObject stream = open_beside(block, name);
    if (!stream.IsValid()) continue;
    double temperature = -1.0;
    std::string units;
    if (stream.GetValueWithInheritance("TEMPERATURE", temperature, units)) {
      temperature = convert_slot_units(temperature, units, "DEG K");
    }
    if (relative_difference(bottom_temperature, temperature) <= kRelativeMatch) {
      block.SetValue("Bottoms Product", name);
    } else if (relative_difference(top_temperature, temperature) <= kRelativeMatch) {
      double vapour_fraction = 0.0;
      stream.GetValue("VAPOR FRACTION", vapour_fraction);
      block.SetValue(vapour_fraction == 1.0 ? "Overhead Vapor product" : "Overhead liquid product",
                     name);
    } else {
      double mass_flow = -1.0;
      std::string flow_units;
      if (stream.GetValueWithInheritance("TOTAL MASS FLOW", mass_flow, flow_units)) {
        mass_flow = convert_slot_units(mass_flow, flow_units, "LB/H");
      }
      match_side_product_draw(block, name, mass_flow);
    }
  }
}

void match_side_product_draw(CvkValueObject& block, std::string_view stream, double mass_flow) {
  if (!block.IsValid() || stream.empty() || !(mass_flow > 0.0)) return;
  // Serves as the unit of the record rates when the block names none.
  std::string flow_units = "LB/H";
  block.GetValue("stage flow rate units", flow_units);

  CvkSlot records;
  if (!block.GetValue("EXTRA STAGE INFO", records)) return;
  for (const std::string& record_name : stream_entries(records, NumberEntry::kNone)) {
    if (record_name.empty()) continue;
    CvkGenericObject record = open_beside(block, record_name);
    CvkSlot rate_slot;
    if (!record.GetValue("SIDE PRODUCT RATE", rate_slot)) continue;
    // A number as it is; a text, or a list's first entry, converted (0 when
    // it is no number); an empty slot gives no rate.
    if (rate_slot.IsEmpty()) continue;
    double rate = 0.0;
    if (rate_slot.IsNumber()) {
      rate = rate_slot.GetNumber();
    } else if (convert_to_double(slot_to_text(rate_slot), rate) != 0) {
      rate = 0.0;
    }
    // For a mass flow of 10000, a rate of 10000.8 differs by 0.00008 and matches, while 10002
    // differs by 0.0002 and does not.
    rate = convert_slot_units(rate, flow_units, "LB/H");
    // Listed once: a rerun, or a second record of the same rate, finds it
    // listed already.
    if (relative_difference(mass_flow, rate) <= kRelativeMatch) {
      add_to_list_slot_once(block, "Draw", stream);
    }
  }
}

}  // namespace tw
