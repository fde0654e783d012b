#include "streams/stripper_streams.h"

#include <string>

#include "column/stage_profiles.h"
#include "streams/estimates.h"
#include "streams/port_streams.h"
#include "streams/stage_conditions.h"
#include "streams/column_stream_properties.h"
#include "streams/stream_properties.h"

namespace tw {
namespace {

// The main column's conditions at the stage, with the molar flow of
// `flow_profile` as the liquid flow of a draw or the vapour flow of a return,
// and the density of that phase.
StreamConditions main_column_conditions(std::string_view main_column, std::string_view stage,
                                        std::string_view flow_profile, bool vapour) {
  const StageState state = read_stage_state(main_column, stage, flow_profile);
  StreamConditions conditions;
  conditions.pressure = state.pressure;
  conditions.temperature = state.temperature;
  (vapour ? conditions.vapour_molar_flow : conditions.liquid_molar_flow) = state.molar_flow;
  product_molecular_weight_range(main_column, conditions.heaviest_mw, conditions.lightest_mw);
  if (vapour) {
    stage_vapour_density(main_column, conditions.vapour_density, state.pressure,
                         state.temperature, conditions.lightest_mw, "", "");
  } else {
    stage_liquid_density(main_column, conditions.liquid_density, "", "");
  }
  return conditions;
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
  const StreamConditions conditions =
      main_column_conditions(main_name, stage, "PRODUCT LIQUID RATE", false);
  const std::string stream = created_port_stream(stripper, "Inlet stream");
  if (stream.empty()) return false;
  write_column_stream_properties(main_name, stream, "Draw", conditions, "");
  note_stage_not_in_profiles(main_name, stage, stream);
  stripper.SetValue("Feed 1", stream, 0);

  add_to_list_slot_once(main_column, "Draw", stream);
  main_column.Commit();
  return true;
}

bool make_stripper_return_stream(CvkValueObject& stripper, CvkValueObject& main_column,
                                 std::string_view stage) {
  if (!stripper.IsValid() || !main_column.IsValid()) return false;
  const std::string main_name = main_column.ObjectName();
  const StreamConditions conditions =
      main_column_conditions(main_name, stage, "STAGE FEED FLOW RATES", true);
  const std::string stream = created_port_stream(stripper, "Overhead Exit");
  if (stream.empty()) return false;
  write_column_stream_properties(main_name, stream, "Return", conditions, "");
  note_stage_not_in_profiles(main_name, stage, stream);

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
