#include "equipment/stripping_steam.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "common/slot_units.h"
#include "column/extra_stage_records.h"
#include "column/stage_profiles.h"
#include "common/call_context.h"
#include "host/services.h"
#include "host/values.h"
#include "streams/port_streams.h"
#include "common/slot_text.h"
#include "equipment/results_containers.h"
#include "equipment/side_stripper_attachment.h"

namespace tw {
namespace {

// A main column is stripped with its own steam values; a side stripper's
// come from its container. The callers hand the same object for a main
// column, so identity (or the same name in the same file) decides.
bool same_object(const CvkValueObject& a, const CvkValueObject& b) {
  if (&a == &b) return true;
  return a.IsValid() && b.IsValid() && a.ObjectName() == b.ObjectName() &&
         a.FnWithPath() == b.FnWithPath();
}

// The main column's own "STEAM TEMPERATURE" or "STEAM PRESSURE": only a
// number that carries its units counts.
bool read_own_steam_value(const CvkValueObject& target, std::string_view slot_name,
                          double& value, std::string& units) {
  CvkSlot slot;
  if (!target.GetValue(slot_name, slot) || !slot.IsNumber() || !slot.HasUnits()) return false;
  value = slot.GetNumber();
  units = slot.Units();
  return true;
}

// The side-stripper container of the tower that names the results object
// (the first that does); nothing when none does. Each stripper of a tower
// asks for its container, so the tower's containers are read once per call
// into an index of their members: a container is not written while the
// strippers are made.
std::optional<CvkGenericObject> container_of(const CvkValueObject& results, const CvkValueObject& tower) {
  static unsigned long call = 0;
  static std::unordered_map<std::string, std::unordered_map<std::string, std::string>> by_tower;
  if (call != call_context().call) {
    by_tower.clear();
    call = call_context().call;
  }
  auto [found, added] = by_tower.try_emplace(tower.ObjectName());
  std::unordered_map<std::string, std::string>& container_by_member = found->second;
  if (added) {
    for (const std::string& name : side_stripper_containers(tower)) {
      for (std::string& member : container_members(open_beside(results, name))) {
        container_by_member.try_emplace(std::move(member), name);
      }
    }
  }
  const auto container = container_by_member.find(results.ObjectName());
  if (container == container_by_member.end()) return std::nullopt;
  return open_beside(results, container->second);
}

// The side stripper's value "<quantity> <key>" of its container, in the units
// of the container's "<quantity> UNITS" (`default_units` when missing). The
// key is what follows the first "#" of the stripper's unit-operation name.
int read_stripper_steam_value(const CvkValueObject& results, const CvkValueObject& tower,
                              std::string_view quantity, std::string_view default_units,
                              double& value, std::string& units) {
  if (!results.IsValid() || !tower.IsValid()) return 0;

  CvkSlot name_slot;
  if (!results.GetValue("__UNIT_OP_NAME__", name_slot)) return 0;
  const CvkString unit_op_name(slot_to_text(name_slot));
  // A name without "#" has no key at all; it is not read as the whole name.
  const long hash = unit_op_name.Find('#');
  if (hash <= 0) return 0;
  const std::string key = unit_op_name.Mid(hash + 1);

  std::optional<CvkGenericObject> container = container_of(results, tower);
  if (!container) return 0;

  std::string container_units;
  if (!container->GetValue(std::string(quantity) + " UNITS", container_units)) {
    container_units = default_units;
  }
  double number = 0.0;
  if (!container->GetValue(std::string(quantity) + " " + key, number)) return 0;
  value = number;
  units = container_units;
  return 1;
}

}  // namespace

int read_stripper_steam_temperature(const CvkValueObject& results, const CvkValueObject& tower,
                                    double& value, std::string& units) {
  return read_stripper_steam_value(results, tower, "STEAM TEMPERATURE", "F", value, units);
}

int read_stripper_steam_pressure(const CvkValueObject& results, const CvkValueObject& tower,
                                 double& value, std::string& units) {
  return read_stripper_steam_value(results, tower, "STEAM PRESSURE", "PSIA", value, units);
}

void make_stripping_steam(CvkValueObject& target, CvkValueObject& tower, CvkValueObject& results,
                          std::int64_t stage) {
  make_stripping_steam(target, tower, results, stage, ExtraStageRecords(tower));
}

void make_stripping_steam(CvkValueObject& target, CvkValueObject& tower, CvkValueObject& results,
                          std::int64_t stage, const ExtraStageRecords& records) {
  if (!target.IsValid() || !tower.IsValid() || !results.IsValid() || stage <= 0) return;
  const bool main_column = same_object(target, tower) || same_object(target, results);

  const std::string stage_text = slot_to_text(CvkSlot::Number(static_cast<double>(stage)));
  double rate = 0.0;
  if (records.value(stage_text, "STEAM RATE", rate) == 0 || !(rate > 0.0)) return;
  std::string flow_units;
  if (!tower.GetValue("stage flow rate units", flow_units)) flow_units = "LB/H";
  const double mass_rate = convert_slot_units(rate, flow_units, "LB/H");

  double temperature = 0.0;
  double pressure = 0.0;
  std::string temperature_units;
  std::string pressure_units;
  if (main_column) {
    if (!read_own_steam_value(target, "STEAM TEMPERATURE", temperature, temperature_units)) return;
  } else if (read_stripper_steam_temperature(results, tower, temperature, temperature_units) == 0) {
    return;
  }
  const double temperature_f = convert_slot_units(temperature, temperature_units, "DEG F");
  if (main_column) {
    if (!read_own_steam_value(target, "STEAM PRESSURE", pressure, pressure_units)) return;
  } else if (read_stripper_steam_pressure(results, tower, pressure, pressure_units) == 0) {
    return;
  }
  const double pressure_psia = convert_slot_units(pressure, pressure_units, "PSIA");

  create_port_stream(target.ObjectName(), "Steam Stream");
  std::string stream_name;
  if (!target.GetValue("Steam Stream", stream_name) || stream_name.empty()) return;

  if (!write_water_stream(stream_name, kSteam, temperature_f, pressure_psia, mass_rate)) return;

  // A rerun over a report that has its steam feeds the steam once; a column
  // that lists its inlet stages gets the steam's stage with it.
  list_tower_inlet_stream(target, stream_name, stage_text);
}

}  // namespace tw
