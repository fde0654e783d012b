#include "equipment/side_strippers.h"

#include <cstdint>
#include <optional>
#include <string>

#include "column/extra_stage_records.h"
#include "column/stage_profiles.h"
#include "common/call_context.h"
#include "common/slot_units.h"
#include "common/stage_numbers.h"
#include "equipment/results_containers.h"
#include "equipment/side_stripper_attachment.h"
#include "equipment/stripping_steam.h"
#include "equipment/type3_stage_values.h"
#include "equipment/unit_port_streams.h"
#include "streams/column_streams.h"
#include "streams/estimates.h"
#include "streams/port_stream_index.h"
#include "streams/stream_properties.h"
#include "streams/unit_operations.h"

namespace tw {

namespace {

// The profiles each side stripper gets its own rows of, with their units.
struct CopiedProfile {
  const char* profile_slot;
  const char* units_slot;
};
// The liquid and vapour flows share one units slot, which is therefore written twice with the same
// text.
constexpr CopiedProfile kCopiedProfiles[] = {
    {"STAGE TEMPERATURE", "STAGE TEMPERATURE UNITS"},
    {"STAGE PRESSURE", "STAGE PRESSURE UNITS"},
    {"STAGE LIQUID FLOW RATES", "STAGE FLOW RATE UNITS"},
    {"STAGE VAPOR FLOW RATES", "STAGE FLOW RATE UNITS"},
    {"STAGE FEEDS FLOW", "STAGE FEEDS UNIT"},
    {"STAGE PRODUCT FLOW", "STAGE PRODUCT UNITS"},
    {"TRAY DUTY", "STAGE DUTY UNITS"},
};

// The stage text of a stage number, as the profiles are keyed.
std::string stage_text(std::int64_t stage) {
  return slot_to_text(CvkSlot::Number(static_cast<double>(stage)));
}

// The rate of an extra-stage record at `stage` in "LB/H"; 0 when the records
// give none.
double extra_stage_rate(const ExtraStageRecords& records, std::string_view stage,
                        std::string_view slot, const Type3StageUnits& units) {
  double rate = 0.0;
  if (records.value(stage, slot, rate) == 0) rate = 0.0;
  return convert_slot_units(rate, units.flow, "LB/H");
}

// A mass flow of 5000 with a molecular weight of 200 gives 25; an unknown weight of 0 gives 0
// instead of a division by zero.
double per_molecular_weight(double mass_flow, double molecular_weight) {
  return molecular_weight > 0.0 ? mass_flow / molecular_weight : 0.0;
}

// Stage numbering of one container: the strippers continue after the main
// column's stages, each after the one before. 64 bits: even strippers of the
// largest stage count the numbers take, one after another, cannot overflow.
struct StageNumbering {
  std::int64_t last_used = 0;
  std::int64_t running_end = 0;
};

// Numbers the stripper's stages and records its unit-operation name on its
// results object. The numbering advances here, before a later step can fail.
// A negative stage count is taken as none, so later strippers keep their
// ranges.
int number_stripper_stages(CvkValueObject& unit, CvkValueObject& results,
                           StageNumbering& numbering) {
  results.SetValue("__UNIT_OP_NAME__", unit.ObjectName(), 0);
  double reported = 0.0;
  results.GetValue("No. of stages", reported);
  const int stages = reported > 0.0 ? truncate_stage_number(reported) : 0;
  const std::int64_t first = numbering.last_used + 1;
  numbering.running_end += stages;
  unit.SetValue("Starting Stage Number", static_cast<double>(first), "");
  unit.SetValue("Ending Stage Number", static_cast<double>(numbering.running_end), "");
  unit.SetValue("NUMBER OF STAGES", static_cast<double>(stages), "");
  numbering.last_used = numbering.running_end;
  return stages;
}

}  // namespace

void preprocess_side_strippers(std::string_view block, HostList* created_objects) {
  CvkGenericObject tower = open_in_case_file(block);
  if (!tower.IsValid()) return;
  const ExtraStageRecords extra_stages(tower);
  TowerStageProfiles tower_profiles;
  PortStreamIndex tower_streams(block);
  for (const std::string& container_name : side_stripper_containers(tower)) {
    CvkGenericObject container = open_in_case_file(container_name);
    if (container.IsValid()) {
      read_side_stripper_container(container, tower, extra_stages, tower_profiles, created_objects,
                                   &tower_streams);
    }
  }
}

void read_side_stripper_container(const CvkValueObject& container, CvkValueObject& tower,
                                  const ExtraStageRecords& extra_stages,
                                  TowerStageProfiles& tower_profiles, HostList* created_objects,
                                  PortStreamIndex* tower_streams) {
  if (!container.IsValid() || !tower.IsValid()) return;
  const std::vector<std::string> members = container_members(container);
  if (members.empty()) return;

  StageNumbering numbering;
  numbering.last_used = read_main_column_stage_count(tower).value_or(0);
  numbering.running_end = numbering.last_used;

  for (const std::string& results_name : members) {
    CvkGenericObject results = open_in_case_file(results_name);
    if (!results.IsValid()) continue;
    const std::string draw_stage = stage_key_of(results, "Draw from stage");
    const std::string return_stage = stage_key_of(results, "Return to stage");
    if (draw_stage.empty() || return_stage.empty()) continue;

    std::string name = tower.ObjectName() + " SS - #";
    std::optional<CvkGenericObject> unit =
        create_registered_unit_operation(name, "SIDESTRIPPER", created_objects);
    if (!unit) {
      // Created but not listed: its stages are numbered all the same, so the
      // strippers after it keep their ranges.
      CvkGenericObject unlisted = open_by_name(name);
      if (unlisted.IsValid()) number_stripper_stages(unlisted, results, numbering);
      continue;
    }
    const int stages = number_stripper_stages(*unit, results, numbering);
    const std::int64_t last_stage = numbering.running_end;

    const bool reboiled = copy_stripper_reboiler_duty(*unit, tower, results) == 1;
    if (!reboiled && stages > 0) {
      make_stripping_steam(*unit, tower, results, last_stage, extra_stages);
      std::string steam;
      if (tower_streams != nullptr && unit->GetValue("Steam Stream", steam)) {
        tower_streams->stream_written(steam);
      }
    }
    make_side_stripper_streams(*unit, tower, extra_stages, results, draw_stage, return_stage,
                               tower_streams);
    if (stages > 0) claim_stripper_bottoms_product(*unit, tower, results, tower_streams);

    double reboiler_duty = 0.0;
    unit->GetValueWithInheritance("Reboiler duty", reboiler_duty);
    if (stages > 0) {
      if (reboiler_duty != 0.0) {
        status_write(81, 3, "Obtaining reboiler return stream information.");
        make_stripper_stage_stream(*unit, tower, "Bottoms Return", stage_text(last_stage),
                                   tower_streams);
      }
      status_write(82, 3, "Obtaining bottoms exit stream information.");
      set_stripper_bottoms_exit(*unit, tower, stage_text(last_stage - 1), reboiler_duty,
                                tower_streams);
    }

    unit->SetValue("BASE BLOCK", tower.ObjectName(), 0);
    unit->SetValue("SIMULATOR INFORMATION OBJECT", container.ObjectName(), 0);
    add_column_feeds(unit->ObjectName());

    status_write(83, 3, "Writing stage profile information to sidestripper.");
    for (const CopiedProfile& profile : kCopiedProfiles) {
      copy_stripper_stage_profile(*unit, tower, tower_profiles, profile.profile_slot,
                                  profile.units_slot);
    }
  }
}

// Nothing is written unless the tower names its duty units and the duty is above 0, so a return of
// 0 leaves the unit's duty slot as it was.
int copy_stripper_reboiler_duty(CvkValueObject& unit, const CvkValueObject& tower,
                                const CvkValueObject& results) {
  if (!unit.IsValid() || !tower.IsValid() || !results.IsValid()) return 0;
  std::string duty_units;
  if (!tower.GetValue("STAGE DUTY UNITS", duty_units)) return 0;
  double duty = 0.0;
  if (!results.GetValue("Reboiler Duty", duty) || !(duty > 0.0)) return 0;
  unit.SetValue("Reboiler Duty", duty, duty_units);
  return 1;
}

void make_side_stripper_streams(CvkValueObject& unit, CvkValueObject& tower,
                                const ExtraStageRecords& records, const CvkValueObject& results,
                                std::string_view draw_stage, std::string_view return_stage,
                                PortStreamIndex* tower_streams) {
  if (!unit.IsValid() || !tower.IsValid() || !results.IsValid()) return;
  if (draw_stage.empty() || return_stage.empty()) return;
  const std::string first_stage = stage_key_of(unit, "Starting Stage number");
  if (first_stage.empty() || stage_key_of(unit, "Ending Stage number").empty()) return;
  const Type3StageUnits units = read_type3_stage_units(tower);

  const double feed_rate = extra_stage_rate(records, draw_stage, "SS DRAW RATE", units);
  const double vapour_rate = extra_stage_rate(records, return_stage, "SS RETURN RATE", units);
  const double draw_temperature = stage_temperature_f(tower, draw_stage, units);
  const double return_temperature = stage_temperature_f(tower, return_stage, units);
  const double draw_pressure = stage_pressure_psia(tower, draw_stage, units);
  const double return_pressure = stage_pressure_psia(tower, return_stage, units);

  const double liquid_mw = tray_molecular_weight(tower, "liquid", draw_stage);
  const double vapour_mw = tray_molecular_weight(tower, "vapor", first_stage);
  const double liquid_density = liquid_density_pcf(tower, draw_stage);
  double vapour_density = tray_density_pcf(tower, "vapor", first_stage);
  if (!(vapour_density > 0.0)) {
    vapour_density = 0.0;
    stage_vapour_density(tower.ObjectName(), vapour_density, return_pressure, return_temperature,
                         vapour_mw, "", "", tower_streams);
  }
  const int main_stages = main_column_stage_count(tower);

  const std::string feed = make_listed_port_stream(unit, "SS Inlet Stream", "INLET STREAM");
  if (feed.empty()) return;
  write_stream_conditions(feed, PropertySet{.pressure = draw_pressure,
                                            .temperature = draw_temperature,
                                            .molar_flow = per_molecular_weight(feed_rate, liquid_mw),
                                            .mass_flow = feed_rate,
                                            .molecular_weight = liquid_mw,
                                            .density = liquid_density,
                                            .vapour_fraction = 0.0});
  if (tower_streams != nullptr) tower_streams->stream_written(feed);
  place_draw_stream(tower, feed, draw_stage, main_stages, tower_streams);
  note_stage_not_in_profiles(tower.ObjectName(), draw_stage, feed);

  const std::string vapour = make_listed_port_stream(unit, "SS Exit Stream", "EXIT STREAM");
  if (vapour.empty()) return;
  unit.SetValue("Overhead Exit", vapour, 0);
  write_stream_conditions(vapour,
                          PropertySet{.pressure = return_pressure,
                                      .temperature = return_temperature,
                                      .molar_flow = per_molecular_weight(vapour_rate, vapour_mw),
                                      .mass_flow = vapour_rate,
                                      .molecular_weight = vapour_mw,
                                      .density = vapour_density,
                                      .vapour_fraction = 1.0});
  if (tower_streams != nullptr) tower_streams->stream_written(vapour);
  place_return_stream(tower, vapour, return_stage, main_stages, tower_streams);
  note_stage_not_in_profiles(tower.ObjectName(), return_stage, vapour);
}

}  // namespace tw
