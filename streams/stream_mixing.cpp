#include "streams/stream_mixing.h"

#include <optional>
#include <string>

#include "common/slot_units.h"
#include "host/services.h"

namespace tw {

namespace {

// A number read with inheritance, converted to `unit`; the units text of
// the read is kept so that the mixed value can go back into it.
struct Reading {
  std::optional<double> value;
  std::string units;
};

Reading read_in(const CvkValueObject& stream, std::string_view slot, std::string_view unit) {
  Reading reading;
  double value = 0.0;
  if (stream.GetValueWithInheritance(slot, value, reading.units)) {
    reading.value = convert_slot_units(value, reading.units, unit);
  }
  return reading;
}

// The units text of the last value read, as the mixed value is written in it.
const std::string& last_units(const Reading& first, const Reading& second) {
  return second.value ? second.units : first.units;
}

void write_back(CvkValueObject& target, std::string_view slot, std::string_view unit,
                double value, const std::string& units) {
  target.SetValue(slot, finite_or_zero(convert_slot_units(value, unit, units)), units);
}

// Adds the two streams' mass flows of `slot` ("LB/H", 0 when missing), writes
// the sum and returns the two weights.
void add_mass_flows(CvkValueObject& target, const CvkValueObject& first,
                    const CvkValueObject& second, std::string_view slot, double& first_mass,
                    double& second_mass) {
  const Reading a = read_in(first, slot, "LB/H");
  const Reading b = read_in(second, slot, "LB/H");
  first_mass = a.value.value_or(0.0);
  second_mass = b.value.value_or(0.0);
  write_back(target, slot, "LB/H", first_mass + second_mass, last_units(a, b));
}

struct PhaseProperty {
  const char* slot;
  const char* unit;
};

// Each property weighted by the phase's mass flows. A stream whose flow of
// the phase is 0, or which lacks the property, gives no weight to it.
void mix_phase(CvkValueObject& target, const CvkValueObject& first, const CvkValueObject& second,
               const char* mass_slot, std::initializer_list<PhaseProperty> properties) {
  double first_mass = 0.0;
  double second_mass = 0.0;
  add_mass_flows(target, first, second, mass_slot, first_mass, second_mass);
  if (!(first_mass + second_mass > 0.0)) return;

  for (const PhaseProperty& property : properties) {
    const Reading a = read_in(first, property.slot, property.unit);
    const Reading b = read_in(second, property.slot, property.unit);
    const double weight_a = a.value && first_mass > 0.0 ? first_mass : 0.0;
    const double weight_b = b.value && second_mass > 0.0 ? second_mass : 0.0;
    double mixed = 0.0;
    if (weight_a > 0.0 && weight_b > 0.0) {
      mixed = (*a.value * weight_a + *b.value * weight_b) / (weight_a + weight_b);
    } else if (weight_a > 0.0) {
      mixed = *a.value;
    } else if (weight_b > 0.0) {
      mixed = *b.value;
    } else {
      continue;
    }
    write_back(target, property.slot, property.unit, mixed, last_units(a, b));
  }
}

}  // namespace

void mix_stream_properties(CvkValueObject& target, const CvkValueObject& first,
                           const CvkValueObject& second) {
  std::string description;
  if (first.GetValueWithInheritance("PRIMARY FLUID COMPONENT", description)) {
    target.SetValue("PRIMARY FLUID COMPONENT", description, 0);
  }
  double molecular_weight = 0.0;
  std::string units;
  if (first.GetValueWithInheritance("MOLECULAR WEIGHT", molecular_weight, units)) {
    target.SetValue("MOLECULAR WEIGHT", finite_or_zero(molecular_weight), "");
  }
  for (std::string_view slot : {"TEMPERATURE", "PRESSURE"}) {
    double value = 0.0;
    std::string value_units;
    if (first.GetValueWithInheritance(slot, value, value_units)) {
      target.SetValue(slot, finite_or_zero(value), value_units);
    }
  }

  double first_total = 0.0;
  double second_total = 0.0;
  add_mass_flows(target, first, second, "TOTAL MASS FLOW", first_total, second_total);

  mix_phase(target, first, second, "LIQUID MASS FLOW",
            {{"LIQUID MASS DENSITY", "PCF"},
             {"SURFACE TENSION", "DYNES/CM"},
             {"LIQUID CONDUCTIVITY", "CAL/CM/S/DEG K"},
             {"LIQUID VISCOSITY", "CPOISE"},
             {"LIQUID SPECIFIC HEAT CAPACITY", "CAL/G/DEG K"}});
  mix_phase(target, first, second, "VAPOR MASS FLOW",
            {{"VAPOR MASS DENSITY", "PCF"},
             {"VAPOR CONDUCTIVITY", "CAL/CM/S/DEG K"},
             {"VAPOR VISCOSITY", "CPOISE"},
             {"VAPOR SPECIFIC HEAT CAPACITY", "CAL/G/DEG K"}});
  target.Commit();
}

}  // namespace tw
