/*
 * Ties a pumparound item to its main column by creating a draw stream and a return stream and
 * listing both on the two items. The linking step first resolves the main column, its block and
 * the block's units object, and only then has the two streams written. Both streams carry the same
 * flows, read from the pumparound item; the draw takes its temperature and pressure from the main
 * column's stage profiles, the return from the item. Values are converted to fixed internal units
 * first and to the project's unit set when stored. A failed lookup returns 0 and leaves earlier
 * writes in place.
 */
#include "multisection/section_pumparounds.h"

#include "column/stage_profiles.h"
#include "common/call_context.h"
#include "common/slot_units.h"
#include "common/stage_numbers.h"
#include "host/services.h"
#include "multisection/section_items.h"
#include "multisection/section_stream_properties.h"
#include "streams/port_streams.h"

namespace tw {
namespace {

// A number of the pumparound item (with inheritance), 0.0 when absent; its
// own units text is not used: the units object's unit stands for it.
double item_number(const CvkValueObject& item, std::string_view slot) {
  double value = 0.0;
  std::string ignored_units;
  item.GetValueWithInheritance(slot, value, ignored_units);
  return value;
}

// The flows both streams carry, in the internal units.
SectionStreamFlows pumparound_flows(const CvkValueObject& item, const PumparoundUnits& units) {
  SectionStreamFlows flows;
  flows.molar_flow = convert_slot_units(item_number(item, "MOLAR FLOW"), units.molar_flow,
                                        "LBMOL/H");
  flows.mass_flow = convert_slot_units(item_number(item, "MASS FLOW"), units.mass_flow, "LB/H");
  flows.volumetric_flow =
      convert_slot_units(item_number(item, "VOLUMETRIC FLOW"), units.volumetric_flow, "CFH");
  flows.vapour_fraction = item_number(item, "VAPOR FRACTION");
  return flows;
}

// Opens (creating) the stream and writes its conditions ("DEG F", "PSIA"),
// flows and derived properties in the project's unit set. False when the
// stream cannot be opened.
bool write_pumparound_stream(std::string_view name, double temperature, double pressure,
                             const SectionStreamFlows& flows) {
  CvkSimCaseObject stream = open_stream(name, 1);
  if (!stream.IsValid()) return false;
  const int unit_set = units_get_unit_type();
  // Under any other unit set the stream is opened but gets no values, and the result is still
  // true, so the callers carry on with their last step.
  if (unit_set != kEnglishUnitSet && unit_set != kMetricUnitSet) return true;
  const bool metric = unit_set == kMetricUnitSet;
  // The arguments arrive in internal units whatever the project uses: with the metric set, a
  // temperature of 212 DEG F is stored as 100 DEG C.
  set_converted_number(stream, "TEMPERATURE", temperature, "DEG F", metric ? "DEG C" : "DEG F");
  set_converted_number(stream, "PRESSURE", pressure, "PSIA", metric ? "KPA" : "PSIA");
  set_converted_number(stream, "TOTAL MASS FLOW", flows.mass_flow, "LB/H",
                       metric ? "KG/H" : "LB/H");
  write_section_stream_flows(stream, flows, unit_set, MassPartsAt::kAfterVolumetricFlows);
  stream.SetValue("VAPOR FRACTION", finite_or_zero(flows.vapour_fraction), "");
  stream.Commit();
  return true;
}

// A unit name of the main column's stage profiles, or its default.
std::string stage_units(const CvkValueObject& main_column, std::string_view slot,
                        std::string_view default_units) {
  // An empty text counts as no unit and gives the default too.
  std::string units;
  main_column.GetValueWithInheritance(slot, units);
  return units.empty() ? std::string(default_units) : units;
}

}  // namespace

// Reading stops at the first slot that fails. If "VOLUMETRIC FLOW UNITS" is missing, the mass and
// molar units are already filled in, while temperature, pressure and duty keep what the caller
// passed.
int read_pumparound_units(const CvkValueObject& units_object, PumparoundUnits& units) {
  return read_single_text(units_object, "MASS FLOW UNITS", units.mass_flow, false) &&
                 read_single_text(units_object, "FLOW UNITS", units.molar_flow, false) &&
                 read_single_text(units_object, "VOLUMETRIC FLOW UNITS", units.volumetric_flow,
                                  false) &&
                 read_single_text(units_object, "TEMPERATURE UNITS", units.temperature, false) &&
                 read_single_text(units_object, "PRESSURE UNITS", units.pressure, false) &&
                 read_single_text(units_object, "DUTY UNITS", units.duty, false)
             ? 1
             : 0;
}

void write_pumparound_draw_stream(const CvkValueObject& item, const CvkValueObject& main_column,
                                  const CvkValueObject& units_object, std::string_view name) {
  if (!main_column.IsValid() || !units_object.IsValid() || !item.IsValid()) return;
  PumparoundUnits units;
  read_pumparound_units(units_object, units);
  const SectionStreamFlows flows = pumparound_flows(item, units);

  const std::string pressure_units = stage_units(main_column, "stage pressure units", "PSIA");
  const std::string temperature_units =
      stage_units(main_column, "stage temperature units", "DEG F");
  // The profiles are keyed by whole stages.
  const std::string stage =
      stage_label(truncate_stage_number(item_number(item, "SOURCE STAGE")));
  const std::string column = main_column.ObjectName();
  // Profile values are in the main column's own stage units, not those of the block's units
  // object, so they are converted with the texts read above.
  const double pressure = convert_slot_units(get_stage_value(column, "STAGE PRESSURE", stage),
                                             pressure_units, "PSIA");
  const double temperature = convert_slot_units(
      get_stage_value(column, "STAGE TEMPERATURE", stage), temperature_units, "DEG F");
  if (write_pumparound_stream(name, temperature, pressure, flows)) {
    note_stage_not_in_profiles(column, stage, name);
  }
}

// Unlike the draw, the return stream reads no stage profile: the main column only has to be valid.
void write_pumparound_return_stream(CvkValueObject& item, const CvkValueObject& main_column,
                                    const CvkValueObject& units_object, std::string_view name) {
  if (!main_column.IsValid() || !units_object.IsValid() || !item.IsValid()) return;
  PumparoundUnits units;
  read_pumparound_units(units_object, units);
  const SectionStreamFlows flows = pumparound_flows(item, units);
  const double temperature =
      convert_slot_units(item_number(item, "TEMPERATURE"), units.temperature, "DEG F");
  const double pressure =
      convert_slot_units(item_number(item, "PRESSURE"), units.pressure, "PSIA");
  const double duty = item_number(item, "DUTY");
  if (!write_pumparound_stream(name, temperature, pressure, flows)) return;
  // The number is not converted, only stored again with the units object's duty unit. An inherited
  // duty thereby becomes the item's own, and an absent one becomes 0.
  item.SetValue("DUTY", duty, units.duty);
}

// The main column's name is read first, so `main_name` is set even when a later step returns 0;
// preprocess_item ignores the result and continues with that name.
int link_pumparound_section(CvkValueObject& item, std::string& main_name) {
  if (!read_single_text(item, "COLUMN STAGE INFO LOCATION OBJECT", main_name, false)) return 0;
  CvkGenericObject main_column = open_beside(item, main_name);
  if (!main_column.IsValid()) return 0;
  // The block is found through the main column's parent slot, not through one on the pumparound
  // item.
  std::string block_name;
  if (!read_single_text(main_column, "PARENT BLOCK NAME", block_name, false)) return 0;
  CvkGenericObject block = open_beside(item, block_name);
  if (!block.IsValid()) return 0;

  std::string guid;
  // The id goes to the main column, not to the pumparound item; an empty one leaves the slot as it
  // was.
  if (block.GetValue("__UNITOP_GUID", guid) && !guid.empty()) {
    main_column.SetValue("__PARENT_UNITOP_GUID", guid, 0);
    hide_slot(main_column, "__PARENT_UNITOP_GUID");
  }

  std::string units_name;
  if (!read_single_text(block, "PUMPAROUND UNITS", units_name, false)) return 0;
  CvkGenericObject units_object = open_beside(item, units_name);
  if (!units_object.IsValid()) return 0;

  std::string pumparound;
  double source_stage = 0.0;
  double destination_stage = 0.0;
  std::string ignored_units;
  // Checked before any stream is made, because item_number would turn a missing stage into 0.
  if (!read_single_text(item, "PUMPAROUND NAME", pumparound, true) ||
      !item.GetValueWithInheritance("SOURCE STAGE", source_stage, ignored_units) ||
      !item.GetValueWithInheritance("DESTINATION STAGE", destination_stage, ignored_units)) {
    return 0;
  }

  // The names take the pumparound's side: for "PA-1", "PA-1 - INLET STREAM" is the liquid drawn
  // from the column, so it goes on the main column's exit list.
  const std::string draw_name = pumparound + " - INLET STREAM";
  const std::string return_name = pumparound + " - EXIT STREAM";
  write_pumparound_draw_stream(item, main_column, units_object, draw_name);
  write_pumparound_return_stream(item, main_column, units_object, return_name);

  item.SetValue("INLET STREAM", draw_name, 0);
  // The stage is listed as entered: a source stage of 5.5 stays 5.5 here, although the draw's
  // conditions were read at stage 5. A rerun adds no second entry.
  add_paired_to_list_slots_once(main_column, "EXIT STREAM", draw_name, "EXIT STREAM STAGE",
                                stage_text(source_stage));
  add_to_list_slot_once(main_column, "Draw", draw_name);
  item.SetValue("EXIT STREAM", return_name, 0);
  add_paired_to_list_slots_once(main_column, "INLET STREAM", return_name, "INLET STREAM STAGE",
                                stage_text(destination_stage));
  return 1;
}

}  // namespace tw
