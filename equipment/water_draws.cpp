#include "equipment/water_draws.h"

#include <set>
#include <string>
#include <vector>

#include "column/extra_stage_records.h"
#include "column/stage_profiles.h"
#include "common/call_context.h"
#include "common/slot_units.h"
#include "common/stage_numbers.h"
#include "equipment/side_stripper_attachment.h"
#include "equipment/type3_stage_values.h"
#include "equipment/water_streams.h"
#include "host/services.h"
#include "streams/port_streams.h"

namespace tw {

namespace {

std::string stage_text_of(double stage) { return slot_to_text(CvkSlot::Number(stage)); }

// The tower's stage count for the draws; warns and gives 0 without one.
int water_draw_stage_count(const CvkValueObject& tower) {
  double stages = 0.0;
  if (!tower.GetValueWithInheritance("NUMBER OF STAGES", stages)) {
    m_printf("WARNING! Missing number of stages info for tower %s.", tower.ObjectName().c_str());
    return 0;
  }
  return truncate_stage_number(stages);
}

}  // namespace

void preprocess_water_draws(std::string_view block) {
  if (block.empty() || call_context().simulator_info == nullptr) return;
  CvkGenericObject tower = open_beside(*call_context().simulator_info, block);
  if (!tower.IsValid()) return;

  CvkSlot info;
  if (!tower.GetValue("EXTRA STAGE INFO", info)) return;
  std::vector<std::string> records;
  if (info.IsList()) {
    records = info.GetList();
  } else if (info.IsText()) {
    records.push_back(info.GetText());
  } else {
    m_printf("WARNING! Missing EXTRA STAGE info for tower %s.", tower.ObjectName().c_str());
    return;
  }

  const ExtraStageRecords extra_stages(tower);
  std::set<std::string> drawn_stages;
  for (const std::string& record_name : records) {
    if (record_name.empty()) continue;
    CvkGenericObject record = open_beside(tower, record_name);
    if (!record.IsValid()) continue;
    CvkSlot water_rate;
    if (!record.GetValue("WATER RATE", water_rate)) continue;
    CvkSlot stage;
    if (!record.GetValue("PA STAGE NUM", stage)) {
      m_printf("WARNING! Missing EXTRA STAGE info for tower %s.", tower.ObjectName().c_str());
      continue;
    }
    if (!stage.IsNumber()) continue;
    const std::string stage_text = stage_text_of(stage.GetNumber());
    // The rate is looked up by stage, so a second record of the stage would
    // only make the same draw again.
    if (drawn_stages.count(stage_text) != 0) continue;
    const std::string port = drawn_stages.empty()
                                 ? std::string(kWaterDecantPort)
                                 : std::string(kWaterDecantPort) + " " + stage_text;
    if (make_water_draw(tower, extra_stages, record, stage.GetNumber(), port)) drawn_stages.insert(stage_text);
  }
}

bool make_water_draw(CvkValueObject& tower, const ExtraStageRecords& records,
                     const CvkValueObject& record, double stage, std::string_view port) {
  if (!tower.IsValid() || !record.IsValid() || !(stage > 0.0) || port.empty()) return false;
  const Type3StageUnits units = read_type3_stage_units(tower);
  const std::string stage_text = stage_text_of(stage);

  double rate = 0.0;
  if (records.value(stage_text, "WATER RATE", rate) == 0 || !(rate > 0.0)) {
    return false;
  }
  const double mass_rate = convert_slot_units(rate, units.flow, "LB/H");
  const double temperature_f = stage_temperature_f(tower, stage_text, units);
  const double pressure_psia = stage_pressure_psia(tower, stage_text, units);

  create_port_stream(tower.ObjectName(), port);
  std::string stream_name;
  if (!tower.GetValue(port, stream_name) || stream_name.empty()) return false;
  tower.DeleteSlots(port);

  if (!write_water_stream(stream_name, kLiquidWater, temperature_f, pressure_psia, mass_rate)) {
    return false;
  }
  note_stage_not_in_profiles(tower.ObjectName(), stage_text, stream_name);

  const int main_stages = water_draw_stage_count(tower);
  if (leading_stage_number(stage_text) > main_stages) {
    attach_to_side_stripper(tower, stream_name, stage_text, "Exit Stream");
    return true;
  }
  list_tower_exit_stream(tower, stream_name, stage_text);
  if (stage_text == "1") {
    tower.SetValue("Overhead water product", stream_name, 0);
  } else {
    add_to_list_slot_once(tower, "Draw", stream_name);
  }
  return true;
}

}  // namespace tw
