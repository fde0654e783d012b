#include "equipment/type3_stage_values.h"

#include "column/stage_profiles.h"
#include "column/tray_properties.h"
#include "common/call_context.h"
#include "common/slot_units.h"
#include "common/stage_numbers.h"
#include "host/services.h"
#include "streams/estimates.h"

namespace tw {

namespace {

// On entry `units` holds the default from the struct's member initialiser; a missing or empty slot
// leaves it as it was.
void read_units(const CvkValueObject& tower, std::string_view slot, std::string& units) {
  std::string text;
  if (tower.GetValueWithInheritance(slot, text) && !text.empty()) units = text;
}

}  // namespace

std::string stage_key_of(const CvkValueObject& object, std::string_view slot) {
  CvkSlot value;
  if (!object.GetValueWithInheritance(slot, value)) return {};
  return slot_to_text(value);
}

Type3StageUnits read_type3_stage_units(const CvkValueObject& tower) {
  Type3StageUnits units;
  read_units(tower, "stage pressure units", units.pressure);
  read_units(tower, "stage temperature units", units.temperature);
  read_units(tower, "stage flow rate units", units.flow);
  read_units(tower, "STAGE DUTY UNITS", units.duty);
  return units;
}

std::optional<int> read_main_column_stage_count(const CvkValueObject& tower) {
  double stages = 0.0;
  if (!tower.GetValueWithInheritance("NUMBER OF STAGES", stages)) return std::nullopt;
  return truncate_stage_number(stages);
}

int main_column_stage_count(const CvkValueObject& tower) {
  const std::optional<int> stages = read_main_column_stage_count(tower);
  if (!stages) {
    m_printf("WARNING! Could not determine number of stages for tower %s.",
             tower.ObjectName().c_str());
  }
  return stages.value_or(0);
}

double stage_temperature_f(const CvkValueObject& tower, std::string_view stage,
                           const Type3StageUnits& units) {
  // The profile value carries no unit text of its own, so `units` must have been read from this
  // same tower.
  return convert_slot_units(get_stage_value(tower.ObjectName(), "STAGE TEMPERATURE", stage),
                            units.temperature, "DEG F");
}

double stage_pressure_psia(const CvkValueObject& tower, std::string_view stage,
                           const Type3StageUnits& units) {
  return convert_slot_units(get_stage_value(tower.ObjectName(), "STAGE PRESSURE", stage),
                            units.pressure, "PSIA");
}

double tray_molecular_weight(const CvkValueObject& tower, std::string_view phase,
                             std::string_view stage) {
  std::string units;
  const double molecular_weight = get_tray_property(tower, "STAGE AVG MOL WT", phase, stage, units);
  // The units text is not needed for a molecular weight. A NaN also fails this test and goes on to
  // the product estimate.
  if (molecular_weight > 0.0) return molecular_weight;
  double heaviest = 0.0;
  double lightest = 0.0;
  // The call yields both ends of the range; the lightest is dropped. If it sets neither, the
  // result is 0.
  product_molecular_weight_range(tower.ObjectName(), heaviest, lightest);
  return heaviest;
}

double tray_density_pcf(const CvkValueObject& tower, std::string_view phase,
                        std::string_view stage) {
  std::string units;
  const double density = get_tray_property(tower, "STAGE ACT. DENSITY", phase, stage, units);
  // Written as a negation so that a NaN is turned into 0 as well, which callers can test with a
  // plain comparison.
  if (!(density > 0.0)) return 0.0;
  return convert_slot_units(density, units, "PCF");
}

double liquid_density_pcf(const CvkValueObject& tower, std::string_view stage) {
  double density = tray_density_pcf(tower, "liquid", stage);
  if (density > 0.0) return density;
  // The estimate overwrites `density`; if it sets nothing, the tray result, which is not above 0,
  // is what the caller gets.
  stage_liquid_density(tower.ObjectName(), density, "", "");
  return density;
}

}  // namespace tw
