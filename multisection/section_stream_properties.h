// The flows and derived properties of the streams the multi-section model
// makes between its sections (connection streams, pumparound draws and
// returns): molecular weight, total mass density, the liquid and vapour mass
// flows and the total, liquid and vapour volumetric flows, in the project's
// unit set.
//
// Values come in the internal units "LB/H", "LBMOL/H" and "CFH"; the
// quotients and the phase parts are formed there and converted afterwards:
// unit set 0 writes "PCF", "LB/H" and "GPM", unit set 1 "KG/M3", "KG/H" and
// "M3/H". A molecular weight or density whose divisor (mole flow, volumetric
// flow) is zero or missing is not written at all; no infinity or NaN reaches
// a slot.
//
//   SectionStreamFlows flows{.mass_flow = 1000, .molar_flow = 10, .volumetric_flow = 20};
//   if (write_section_stream_flows(stream, flows, units_get_unit_type())) stream.Commit();
#pragma once

#include <string_view>

#include "host/object_store.h"

namespace tw {

struct SectionStreamFlows {
  double mass_flow = 0.0;        // LB/H
  double molar_flow = 0.0;       // LBMOL/H
  double volumetric_flow = 0.0;  // CFH
  double vapour_fraction = 0.0;
};

inline constexpr int kEnglishUnitSet = 0;
inline constexpr int kMetricUnitSet = 1;

// Where the liquid and vapour mass flows go among the derived slots: a
// connection stream has them before the volumetric flows, a pumparound
// stream after.
enum class MassPartsAt { kBeforeVolumetricFlows, kAfterVolumetricFlows };

// Writes the derived slots for unit set 0 or 1, in the order molecular
// weight, density, then the mass parts and the volumetric flows as `order`
// says; false (nothing written) for any other unit set.
bool write_section_stream_flows(CvkValueObject& stream, const SectionStreamFlows& flows,
                                int unit_set,
                                MassPartsAt order = MassPartsAt::kBeforeVolumetricFlows);

// `value` converted from `from_units` to `to_units` and written with `to_units`.
void set_converted_number(CvkValueObject& stream, std::string_view slot, double value,
                          std::string_view from_units, std::string_view to_units);

}  // namespace tw
