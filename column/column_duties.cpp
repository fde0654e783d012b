#include "column/column_duties.h"

#include <cmath>
#include <optional>
#include <string>

#include "common/slot_units.h"
#include "common/stage_numbers.h"
#include "column/stage_profiles.h"
#include "common/call_context.h"
#include "host/cursor.h"
#include "host/services.h"

namespace tw {

namespace {

// Reads a duty with its units and brings it to "BTU/H" when it carries units.
bool read_duty_in_btu_per_hour(const CvkValueObject& block, std::string_view slot,
                               double& duty, std::string& units) {
  if (!block.GetValue(slot, duty, units)) return false;
  duty = convert_slot_units(duty, units, "BTU/H");
  return true;
}

// The "TRAY DUTY" profile's entry at `stage`, in the stage duty units of the
// block's units object ("BTU/H" when it names none); `duty` stays empty when
// the stage has no entry. 0 when the units object, the block, its "TRAY
// DUTY" slot or the profile is missing.
int read_tray_duty(std::string_view block, std::string_view stage, std::optional<double>& duty,
                   std::string& duty_units) {
  std::string units_object_name;
  find_units_object(block, units_object_name);
  CvkGenericObject units_object = open_by_name(units_object_name);
  if (!units_object.IsValid()) return 0;
  duty_units = "BTU/H";
  std::string text;
  if (units_object.GetValueWithInheritance("STAGE DUTY UNITS", text)) duty_units = text;

  CvkGenericObject block_object = open_by_name(block);
  if (!block_object.IsValid()) return 0;
  std::string profile_name;
  if (!block_object.GetValueWithInheritance("TRAY DUTY", profile_name)) return 0;
  CvkGenericObject profile = open_by_name(profile_name);
  if (!profile.IsValid()) return 0;

  // The tray-duty profile is in the stage duty units already.
  std::string duty_text;
  if (!stage.empty() && profile.GetValue(stage, duty_text) && !duty_text.empty()) {
    duty = stage_number(duty_text);
  }
  return 1;
}

}  // namespace

void write_column_duty(std::string_view block, std::string_view duty_slot, std::string_view stage) {
  ShowCursor(1);
  switch (simulator_type()) {
    case 1:
      condenser_duty_type1(block, duty_slot, stage);
      break;
    case 3:
    case 4:
    case 5:
    case 6:
      duty_from_tray_duty(block, duty_slot, stage);
      break;
    default:
      break;
  }
}

int duty_from_tray_duty(std::string_view block, std::string_view duty_slot, std::string_view stage) {
  std::optional<double> duty;
  std::string duty_units;
  if (read_tray_duty(block, stage, duty, duty_units) == 0) return 0;
  if (duty) open_by_name(block).SetValue(duty_slot, *duty, duty_units);
  return 1;
}

bool tray_duty_at_stage(std::string_view block, std::string_view stage, double& duty,
                        std::string& units) {
  std::optional<double> value;
  if (read_tray_duty(block, stage, value, units) == 0 || !value) return false;
  duty = *value;
  return true;
}

int condenser_duty_type1(std::string_view block, std::string_view duty_slot, std::string_view) {
  // Under simulator type 1 the reboiler duty stays as the simulator reported it.
  if (duty_slot.find("Condenser") == std::string_view::npos) return 1;
  CvkGenericObject block_object = open_by_name(block);
  if (!block_object.IsValid()) return 0;

  // The condenser duty comes split into the duty without subcooling and the
  // subcooled-reflux duty; the condenser's duty is the sum of their magnitudes.
  double condenser = 0.0;
  std::string condenser_units;
  bool has_condenser = read_duty_in_btu_per_hour(block_object, "CONDENSER DUTY W/O SUBCOOL",
                                                 condenser, condenser_units);
  double subcooling = 0.0;
  std::string subcooling_units;
  bool has_subcooling = read_duty_in_btu_per_hour(block_object, "SUBCOOLED REFLUX DUTY",
                                                  subcooling, subcooling_units);
  if (!has_condenser && !has_subcooling) return 1;
  if (!has_condenser) condenser = 0.0;
  if (!has_subcooling) subcooling = 0.0;

  double total = std::fabs(condenser) + std::fabs(subcooling);
  std::string total_units = "BTU/H";
  if (!condenser_units.empty()) {
    total = convert_slot_units(total, "BTU/H", condenser_units);
    total_units = condenser_units;
  }
  block_object.SetValue(duty_slot, total, total_units);

  block_object.Commit();
  for (int i = 0; i < 5; ++i) process_events();
  return 1;
}

void write_column_utility(std::string_view block, std::string_view equipment,
                          std::string_view stage) {
  ShowCursor(1);
  if (simulator_type() == 1) copy_column_utility(block, equipment, stage);
}

int copy_column_utility(std::string_view block, std::string_view equipment,
                        std::string_view stage) {
  const std::string id_slot = std::string(equipment) + " UTILITY ID";
  const std::string usage_slot = std::string(equipment) + " UTILITY USAGE";
  double usage = get_stage_value(block, "STAGE UTILITY USAGE", stage);

  CvkGenericObject block_object = open_by_name(block);
  if (!block_object.IsValid()) return 0;
  std::string existing_id;
  if (block_object.GetValue(id_slot, existing_id)) return 1;

  std::string usage_units;
  if (!block_object.GetValue("STAGE UTILITY USAGE UNITS", usage_units)) usage_units.clear();

  std::string utility_id;
  std::string id_profile_name;
  if (block_object.GetValue("STAGE UTILITY ID", id_profile_name)) {
    CvkGenericObject id_profile = open_by_name(id_profile_name);
    if (!id_profile.IsValid()) return 0;
    if (!stage.empty() && id_profile.GetValue(stage, utility_id)) {
      block_object.SetValue(id_slot, utility_id);
    }
  }
  if (!utility_id.empty() && !usage_units.empty() && usage > 0.0) {
    block_object.SetValue(usage_slot, usage, usage_units);
  }
  return 1;
}

}  // namespace tw
