/*
 * Turns a PropertySet into slot values on a stream object. Both stream writers copy the set into a
 * SplitSet, settle the total mass flow, divide it between liquid and vapour and hand the result to
 * one shared routine that picks the unit set. They differ in where the mass comes from: one
 * prefers a given mass flow, the other uses molecular weight times molar flow. Spreading a list
 * slot into numbered slots is separate and shares no state with them.
 */
#include "streams/stream_properties.h"

#include <string>

#include "common/slot_units.h"
#include "common/call_context.h"
#include "host/services.h"
#include "common/slot_text.h"

namespace tw {

namespace {

// The values of one property set in the internal units, flows already split.
struct SplitSet {
  // `split_of` fills these fields by position, so their order must match its initialiser.
  double pressure;
  double temperature;
  double molar_flow;
  // Stays 0 until the writer has settled it; the two phase flows below are derived from it.
  double total_mass;
  double liquid_mass;
  double vapour_mass;
  double molecular_weight;
  // One density for the whole stream, written for whichever phases have flow.
  double density;
  double vapour_fraction;
};

// With a vapour fraction of 0.25, 1000 LB/H becomes 750 liquid and 250 vapour. The fraction is
// expected to lie from 0 to 1. A total that is not positive, or a split that is not allowed, gives
// 0 for both phases.
void split_mass(SplitSet& split, bool split_allowed) {
  if (split_allowed && split.total_mass > 0.0) {
    split.liquid_mass = (1.0 - split.vapour_fraction) * split.total_mass;
    split.vapour_mass = split.vapour_fraction * split.total_mass;
  } else {
    split.liquid_mass = 0.0;
    split.vapour_mass = 0.0;
  }
}

void set_number(CvkValueObject& stream, std::string_view slot, double value,
                std::string_view units) {
  stream.SetValue(slot, finite_or_zero(value), units);
}

// `value` converted from the internal `internal_units` into `units`.
void set_converted(CvkValueObject& stream, std::string_view slot, double value,
                   std::string_view internal_units, std::string_view units) {
  // Converts first, so the finite check in `set_number` also covers the result of the conversion.
  set_number(stream, slot, convert_slot_units(value, internal_units, units), units);
}

// Writes the property set in the project's unit set; `description` null
// leaves "PRIMARY FLUID COMPONENT" out.
void write_property_set(CvkValueObject& stream, const SplitSet& set,
                        const std::string_view* description) {
  // A phase without flow gets density 0, so an all-liquid stream shows no vapour density; with
  // both phases present each gets the same value.
  const double liquid_density = set.liquid_mass > 0.0 ? set.density : 0.0;
  const double vapour_density = set.vapour_mass > 0.0 ? set.density : 0.0;

  set_number(stream, "VAPOR FRACTION", set.vapour_fraction, "");
  set_number(stream, "MOLECULAR WEIGHT", set.molecular_weight, "");
  // Only a null pointer skips the slot; an empty description is still written.
  if (description != nullptr) stream.SetValue("PRIMARY FLUID COMPONENT", *description, 0);

  if (units_get_unit_type() == 1) {
    set_converted(stream, "TEMPERATURE", set.temperature, "DEG F", "DEG C");
    set_converted(stream, "PRESSURE", set.pressure, "PSI", "KPA");
    set_converted(stream, "TOTAL MASS DENSITY", set.density, "PCF", "KG/M3");
    set_converted(stream, "TOTAL MOLAR FLOW", set.molar_flow, "LBMOL/H", "KGMOL/H");
    set_converted(stream, "TOTAL MASS FLOW", set.total_mass, "LB/H", "KG/H");
    set_converted(stream, "LIQUID MASS FLOW", set.liquid_mass, "LB/H", "KG/H");
    set_converted(stream, "VAPOR MASS FLOW", set.vapour_mass, "LB/H", "KG/H");
    set_converted(stream, "LIQUID MASS DENSITY", liquid_density, "PCF", "KG/M3");
    set_converted(stream, "VAPOR MASS DENSITY", vapour_density, "PCF", "KG/M3");
    return;
  }
  // The values are already in these units, so they are written without conversion.
  set_number(stream, "TEMPERATURE", set.temperature, "DEG F");
  set_number(stream, "PRESSURE", set.pressure, "PSIA");
  set_number(stream, "TOTAL MOLAR FLOW", set.molar_flow, "LBMOL/H");
  set_number(stream, "TOTAL MASS DENSITY", set.density, "PCF");
  set_number(stream, "TOTAL MASS FLOW", set.total_mass, "LB/H");
  set_number(stream, "LIQUID MASS FLOW", set.liquid_mass, "LB/H");
  set_number(stream, "VAPOR MASS FLOW", set.vapour_mass, "LB/H");
  set_number(stream, "LIQUID MASS DENSITY", liquid_density, "PCF");
  set_number(stream, "VAPOR MASS DENSITY", vapour_density, "PCF");
}

SplitSet split_of(const PropertySet& set) {
  // The three zeros are the total, liquid and vapour mass. The set's own mass flow is not copied,
  // because each writer decides whether to use it.
  return SplitSet{set.pressure, set.temperature,      set.molar_flow, 0.0, 0.0, 0.0,
                  set.molecular_weight, set.density, set.vapour_fraction};
}

}  // namespace

// Works out whichever of molar and mass flow is lacking before the split. By mass, 5000 LB/H at a
// molecular weight of 50 gives 100 LBMOL/H, replacing the molar flow in the set.
void write_stream_properties(std::string_view stream, const PropertySet& set,
                             std::string_view fluid_description) {
  const bool mass_basis = case_sim_type() == 3;
  CvkGenericObject stream_object = open_by_name(stream);
  if (!stream_object.IsValid()) return;

  SplitSet split = split_of(set);
  if (mass_basis) {
    // Simulator type 3 reports flows by mass: the molar flow follows from it.
    split.molar_flow = set.molecular_weight > 0.0 && set.mass_flow > 0.0
                           ? set.mass_flow / set.molecular_weight
                           : 0.0;
  }
  split.total_mass = set.mass_flow;
  // A positive mass flow in the set wins; otherwise molecular weight times molar flow stands in,
  // so 100 times 10 LBMOL/H gives 1000 LB/H.
  if (set.molecular_weight > 0.0 && !(set.mass_flow > 0.0)) {
    split.total_mass = set.molecular_weight * split.molar_flow;
  }
  // By mass, the split also needs a molar flow, hence a positive molecular weight. Without one the
  // total mass is still written, but both phase flows are 0.
  split_mass(split, !mass_basis || split.molar_flow > 0.0);
  write_property_set(stream_object, split, &fluid_description);
  // Runs after the slots are written, so the stream object already holds the new values.
  st_prop_get_all_prop_api(stream_object, fluid_description);
}

// Ignores the set's mass flow, even when it is given, and writes nothing if the stream cannot be
// opened.
void write_stream_conditions(std::string_view stream, const PropertySet& set) {
  CvkSimCaseObject stream_object = open_stream(stream, 0);
  if (!stream_object.IsValid()) return;
  SplitSet split = split_of(set);
  split.total_mass = set.molecular_weight > 0.0 ? set.molecular_weight * set.molar_flow : 0.0;
  // Needs no condition of its own, since a total of 0 already gives two empty phases.
  split_mass(split, true);
  write_property_set(stream_object, split, nullptr);
  stream_object.Commit();
}

void list_to_numbered_slots(std::string_view object, std::string_view list_slot,
                            std::string_view prefix) {
  CvkGenericObject target = open_by_name(object);
  if (!target.IsValid()) return;
  CvkSlot list;
  // Without the list slot, the numbered slots stay as they are.
  if (!target.GetValueWithInheritance(list_slot, list)) return;
  const std::vector<std::string> entries = slot_entries(list, true);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // Skipped entries still use up their number: A, empty, C with prefix "Feed" writes "Feed 1"
    // and "Feed 3" and leaves "Feed 2" untouched, so numbers keep matching list positions.
    if (entries[i].empty()) continue;
    target.SetValue(std::string(prefix) + " " + std::to_string(i + 1), entries[i], 0);
  }
}

}  // namespace tw
