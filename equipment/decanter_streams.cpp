/*
 * Builds a decanter's streams from two sources: exit streams are picked from the block's own lists
 * by stage number, while the inlet and return streams are made new from the decanter's reported
 * values. Both made streams get their properties from one helper before they are put on a port.
 * Failures are silent: an object that cannot be opened ends the step with no stream written.
 */
#include "equipment/decanter_streams.h"

#include <optional>
#include <string>

#include "common/call_context.h"
#include "common/slot_text.h"
#include "equipment/equipment_streams.h"
#include "equipment/reported_values.h"

namespace tw {
namespace {

// The units the decanter's values are reported in.
struct DecanterUnits {
  std::string pressure;
  std::string temperature;
  std::string flow;
};

std::optional<DecanterUnits> read_decanter_units(std::string_view units_object) {
  CvkGenericObject units = open_by_name(units_object);
  if (!units.IsValid()) return std::nullopt;
  // A unit that is not given falls back to the one its values are requested in below: PSIA, DEG F
  // or LB/H.
  return DecanterUnits{text_or_default(units, "PRESSURE", "PSIA"),
                       text_or_default(units, "TEMPERATURE", "DEG F"),
                       text_or_default(units, "TOTAL INLET FLOW RATE", "LB/H")};
}

// A liquid stream of the decanter at its temperature and pressure with this
// mass flow; the molar flow from the block's heaviest product molecular
// weight.
EquipmentStream decanter_liquid(std::string_view block, const CvkValueObject& decanter,
                                const DecanterUnits& units, double mass_flow) {
  EquipmentStream stream;
  stream.set.mass_flow = mass_flow;
  stream.set.temperature =
      reported_number(decanter, "TEMPERATURE", units.temperature, "DEG F").value_or(0.0);
  stream.set.pressure =
      reported_number(decanter, "PRESSURE", units.pressure, "PSIA").value_or(0.0);
  // The molecular weight is known only after this call, so the molar flow has to follow it: 18000
  // LB/H at a molecular weight of 18 gives 1000. A molecular weight of zero gives a molar flow of
  // 0 instead of a division by zero.
  estimate_phase_properties(block, true, stream);
  const double molecular_weight = stream.set.molecular_weight;
  stream.set.molar_flow =
      mass_flow > 0.0 && molecular_weight > 0.0 ? mass_flow / molecular_weight : 0.0;
  return stream;
}

}  // namespace

void collect_stage_exit_streams(std::string_view block, std::string_view list_slot,
                                std::string_view stage_slot, double stage, HostList* out) {
  CvkGenericObject block_object = open_by_name(block);
  CvkSlot streams;
  if (!block_object.IsValid() || !block_object.GetValueWithInheritance(list_slot, streams)) {
    return;
  }
  std::string stages;
  if (!block_object.GetValueWithInheritance(stage_slot, stages) || stages.empty()) return;

  std::string stage_entry;
  for (const std::string& stream : slot_entries(streams)) {
    // One stage is popped for every stream, matching or not, to keep both lists in step: streams
    // A, B, C with stages 3, 12, 12 give B and C for stage 12. Streams beyond the last stage are
    // left out.
    if (!list_pop_first(stages, stage_entry)) break;
    double entry_stage = 0.0;
    if (convert_todouble(stage_entry, entry_stage) == 0 && entry_stage == stage) {
      list2_append_to_end(out, stream, 0);
    }
  }
}

void assign_decanter_exit_streams(std::string_view unit_operation, std::string_view block,
                                  double stage) {
  // A decanter without a stage has no exit streams, whatever the block's
  // unnumbered entries say.
  if (stage == 0.0) return;
  HostListPtr streams = make_host_list();
  collect_stage_exit_streams(block, "EXIT STREAM", "EXIT STREAM STAGE", stage, streams.get());
  const std::string packed = list2_to_list(streams.get());
  if (packed.empty()) return;
  CvkGenericObject unit = open_by_name(unit_operation);
  if (unit.IsValid()) unit.SetValue("Exit stream", packed, 0);
}

void make_decanter_inlet_stream(std::string_view unit_operation, std::string_view block,
                                std::string_view decanter_name, std::string_view units_object) {
  const std::optional<DecanterUnits> units = read_decanter_units(units_object);
  if (!units) return;
  CvkGenericObject decanter = open_by_name(decanter_name);
  if (!decanter.IsValid()) return;
  // A missing flow counts as 0, and the inlet stream is still made, with zero mass and molar flow.
  const double inlet_flow =
      reported_number(decanter, "TOTAL INLET FLOW RATE", units->flow, "LB/H").value_or(0.0);
  make_equipment_stream(unit_operation, "INLET STREAM",
                        decanter_liquid(block, decanter, *units, inlet_flow));
}

void make_decanter_return_stream(std::string_view unit_operation, std::string_view block,
                                 std::string_view decanter_name, std::string_view units_object) {
  const std::optional<DecanterUnits> units = read_decanter_units(units_object);
  if (!units) return;
  CvkGenericObject decanter = open_by_name(decanter_name);
  if (!decanter.IsValid()) return;
  // Both flows are read in the unit of the inlet flow: 5000 in and 4200 out return 800. A missing
  // flow out counts as 0, so the whole inlet flow returns.
  const double returned_flow =
      reported_number(decanter, "TOTAL INLET FLOW RATE", units->flow, "LB/H").value_or(0.0) -
      reported_number(decanter, "TOTAL FLOW OUT", units->flow, "LB/H").value_or(0.0);
  if (!(returned_flow > 0.0)) return;
  const EquipmentStream stream = decanter_liquid(block, decanter, *units, returned_flow);
  // A molecular weight that is not positive leaves the molar flow at 0, and then no stream is
  // made.
  if (!(stream.set.molar_flow > 0.0)) return;
  make_equipment_stream(unit_operation, "MIXED PHASE OUTLET", stream);
}

}  // namespace tw
