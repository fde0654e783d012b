#include "streams/stripper_streams.h"

#include <string>

#include "column/stage_profiles.h"
#include "common/call_context.h"
#include "common/slot_text.h"
#include "common/slot_units.h"
#include "streams/estimates.h"
#include "streams/port_streams.h"
#include "streams/stage_conditions.h"
#include "streams/stream_properties.h"

namespace tw {
namespace {

// Pressure, temperature and the molar flow of `flow_profile` at the main
// column's stage, in "PSIA", "DEG F" and "LBMOL/H", with the range of the
// main column's product molecular weights.
struct MainColumnStage {
  double pressure = 0.0;
  double temperature = 0.0;
  double molar_flow = 0.0;
  double heaviest_mw = 0.0;
  double lightest_mw = 0.0;
};

MainColumnStage read_main_column_stage(std::string_view main_column, std::string_view stage,
                                       std::string_view flow_profile) {
  std::string units_object;
  find_units_object(main_column, units_object);
  StageUnits units;
  read_stage_units(units_object, units);

  MainColumnStage values;
  values.pressure = convert_slot_units(get_stage_value(main_column, "Stage pressure", stage),
                                       units.pressure, "PSIA");
  values.temperature = convert_slot_units(
      get_stage_value(main_column, "Stage temperature", stage), units.temperature, "DEG F");
  values.molar_flow = convert_slot_units(get_stage_value(main_column, flow_profile, stage),
                                         units.flow, "LBMOL/H");
  product_molecular_weight_range(main_column, values.heaviest_mw, values.lightest_mw);
  return values;
}

// The stream made on the stripper's port, or empty when it could not be made.
std::string created_port_stream(const CvkValueObject& stripper, std::string_view port) {
  create_port_stream(stripper.ObjectName(), port);
  return port_stream_of(stripper, port);
}

}  // namespace

bool make_stripper_draw_stream(CvkValueObject& stripper, CvkValueObject& main_column,
                               std::string_view stage) {
  if (!stripper.IsValid() || !main_column.IsValid()) return false;
  const std::string main_name = main_column.ObjectName();
  const MainColumnStage values = read_main_column_stage(main_name, stage, "PRODUCT LIQUID RATE");

  StreamConditions conditions;
  conditions.pressure = values.pressure;
  conditions.temperature = values.temperature;
  conditions.liquid_molar_flow = values.molar_flow;
  conditions.heaviest_mw = values.heaviest_mw;
  conditions.lightest_mw = values.lightest_mw;
  stage_liquid_density(main_name, conditions.liquid_density, "", "");

  const std::string stream = created_port_stream(stripper, "Inlet stream");
  if (stream.empty()) return false;
  write_column_stream_properties(main_name, stream, "Draw", conditions, "");
  stripper.SetValue("Feed 1", stream, 0);

  add_to_list_slot_once(main_column, "Draw", stream);
  main_column.Commit();
  return true;
}

bool make_stripper_return_stream(CvkValueObject& stripper, CvkValueObject& main_column,
                                 std::string_view stage) {
  if (!stripper.IsValid() || !main_column.IsValid()) return false;
  const std::string main_name = main_column.ObjectName();
  const MainColumnStage values =
      read_main_column_stage(main_name, stage, "STAGE FEED FLOW RATES");

  StreamConditions conditions;
  conditions.pressure = values.pressure;
  conditions.temperature = values.temperature;
  conditions.vapour_molar_flow = values.molar_flow;
  conditions.heaviest_mw = values.heaviest_mw;
  conditions.lightest_mw = values.lightest_mw;
  stage_vapour_density(main_name, conditions.vapour_density, values.pressure, values.temperature,
                       values.lightest_mw, "", "");

  const std::string stream = created_port_stream(stripper, "Overhead Exit");
  if (stream.empty()) return false;
  write_column_stream_properties(main_name, stream, "Return", conditions, "");

  // The main column's inlet stages, where it lists them, stay paired with
  // its inlet streams.
  CvkSlot inlet_stages;
  if (main_column.GetValueWithInheritance("Inlet Stream Stage", inlet_stages)) {
    add_paired_to_list_slots_once(main_column, "Inlet stream", stream, "Inlet Stream Stage", stage);
  } else {
    add_to_list_slot_once(main_column, "Inlet stream", stream);
  }
  list_to_numbered_slots(main_name, "Inlet stream", "Feed");
  main_column.Commit();
  return true;
}

}  // namespace tw
