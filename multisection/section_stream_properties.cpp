/*
 * Writes the flow-derived slots of a stream from flows given in internal units. Molecular weight
 * and density are formed as guarded quotients, and the phase flows are split by the vapour
 * fraction. Values with units are written in those of the chosen unit set, and committing the
 * stream is left to the caller.
 */
#include "multisection/section_stream_properties.h"

#include <cmath>
#include <optional>

#include "common/slot_units.h"

namespace tw {
namespace {

// numerator / divisor, or nothing when the divisor is zero or the quotient
// is not finite.
std::optional<double> quotient(double numerator, double divisor) {
  if (divisor == 0.0) return std::nullopt;
  const double value = numerator / divisor;
  // Catches what the zero test lets through, such as a NaN input or an overflow from a tiny
  // divisor.
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

void set_converted_number(CvkValueObject& stream, std::string_view slot, double value,
                          std::string_view from_units, std::string_view to_units) {
  stream.SetValue(slot, finite_or_zero(convert_slot_units(value, from_units, to_units)), to_units);
}

bool write_section_stream_flows(CvkValueObject& stream, const SectionStreamFlows& flows,
                                int unit_set, MassPartsAt order) {
  if (unit_set != kEnglishUnitSet && unit_set != kMetricUnitSet) return false;
  const bool metric = unit_set == kMetricUnitSet;
  const char* mass_units = metric ? "KG/H" : "LB/H";
  const char* density_units = metric ? "KG/M3" : "PCF";
  const char* volume_units = metric ? "M3/H" : "GPM";

  // LB/H over LBMOL/H gives the same number as KG over KMOL, so no conversion is needed: 1000 / 10
  // = 100 in either unit set.
  if (const auto molecular_weight = quotient(flows.mass_flow, flows.molar_flow)) {
    stream.SetValue("MOLECULAR WEIGHT", *molecular_weight, "");
  }
  // LB/H over CFH is already PCF: 1000 / 20 = 50, which the metric set stores as about 801 KG/M3.
  if (const auto density = quotient(flows.mass_flow, flows.volumetric_flow)) {
    set_converted_number(stream, "TOTAL MASS DENSITY", *density, "PCF", density_units);
  }
  // One fraction splits both mass and volume, and it is not clamped: 0.25 of 1000 LB/H gives 250
  // vapour and 750 liquid.
  const double liquid_part = 1.0 - flows.vapour_fraction;
  const auto write_mass_parts = [&] {
    set_converted_number(stream, "LIQUID MASS FLOW", liquid_part * flows.mass_flow, "LB/H",
                         mass_units);
    set_converted_number(stream, "VAPOR MASS FLOW", flows.vapour_fraction * flows.mass_flow,
                         "LB/H", mass_units);
  };
  if (order == MassPartsAt::kBeforeVolumetricFlows) write_mass_parts();
  // Converted once and then split, so both parts share the total's unit and rounding: 20 CFH
  // becomes about 2.49 GPM.
  const double volume =
      finite_or_zero(convert_slot_units(flows.volumetric_flow, "CFH", volume_units));
  stream.SetValue("TOTAL VOLUMETRIC FLOW", volume, volume_units);
  stream.SetValue("LIQUID VOLUMETRIC FLOW", finite_or_zero(liquid_part * volume), volume_units);
  stream.SetValue("VAPOR VOLUMETRIC FLOW", finite_or_zero(flows.vapour_fraction * volume),
                  volume_units);
  if (order == MassPartsAt::kAfterVolumetricFlows) write_mass_parts();
  return true;
}

}  // namespace tw
