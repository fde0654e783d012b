/*
 * Fills one set of stream conditions in a fixed order: stage keys, then pressure, temperature and
 * flows, then the product molecular weights, and densities last, because the vapour density
 * estimate takes the pressure, temperature and lightest weight found before it. Stage values pass
 * through one small functor, which reads either the profiles held by a port stream index or the
 * block itself. Zero flows and unusable densities fall back to other sources. Splitting the stage
 * key from its label is shared with the reboiler balance.
 */
#include "streams/stage_conditions.h"

#include <cmath>

#include "common/slot_units.h"
#include "column/stage_locations.h"
#include "column/stage_profiles.h"
#include "common/call_context.h"
#include "host/values.h"
#include "streams/estimates.h"
#include "streams/exit_stream_flow.h"
#include "streams/port_stream_index.h"
#include "common/slot_text.h"

namespace tw {
namespace {

bool contains_ignoring_case(std::string_view text, std::string_view part) {
  if (part.size() > text.size()) return false;
  // The bound is written as a sum because subtracting unsigned sizes could wrap. "lbmol/ft3"
  // matches "MOL" at position 2.
  for (std::size_t i = 0; i + part.size() <= text.size(); ++i) {
    if (equals_ignoring_case(text.substr(i, part.size()), part)) return true;
  }
  return false;
}

// A block's stage values, through the profiles of the driver run when it
// keeps them.
struct StageValues {
  std::string_view block;
  // Borrowed from the index, which must outlive this object; null means each value is read from
  // the block directly.
  BlockProfiles* profiles = nullptr;
  double operator()(std::string_view profile, std::string_view stage) const {
    return profiles != nullptr ? profiles->value(profile, stage)
                               : get_stage_value(block, profile, stage);
  }
};

StageUnits block_stage_units(const StageValues& stage_value) {
  // Units must come from the same source as the values, so held profiles supply their own and the
  // block's units object is looked up only without them.
  if (stage_value.profiles != nullptr) return stage_value.profiles->stage_units();
  std::string units_object;
  find_units_object(stage_value.block, units_object);
  StageUnits units;
  read_stage_units(units_object, units);
  return units;
}

// One phase's flow at the stage from its flow profile; when the profile gives
// exactly 0, the flow of the exit stream at the stage, which is already in the
// internal units. By mass the molar flow is 0, by moles the mass flow.
void read_phase_flow(const StageValues& stage_value, std::string_view profile,
                     std::string_view stage_key, int phase, std::string_view flow_units,
                     bool mass_basis, double& mass_flow, double& molar_flow) {
  const std::string_view block = stage_value.block;
  const double profile_flow = stage_value(profile, stage_key);
  if (mass_basis) {
    mass_flow = profile_flow == 0.0 ? exit_stream_mass_flow(block, stage_key, phase)
                                    : convert_slot_units(profile_flow, flow_units, "LB/H");
    molar_flow = 0.0;
  } else {
    molar_flow = profile_flow == 0.0 ? exit_stream_molar_flow(block, stage_key, phase)
                                     : convert_slot_units(profile_flow, flow_units, "LBMOL/H");
    mass_flow = 0.0;
  }
}

// The profile density at the stage in "PCF", or 0 when the profile gives none.
// Molar densities become mass densities through the stage molecular weight;
// mass densities are converted from their units.
double profile_density(const StageValues& stage_value, std::string_view density_profile,
                       std::string_view molecular_weight_profile, std::string_view stage_key,
                       std::string_view density_units) {
  double density = stage_value(density_profile, stage_key);
  // Written as a negated test so that NaN is rejected along with zero and negative values.
  if (!(density > 0.0)) return 0.0;
  if (contains_ignoring_case(density_units, "MOL")) {
    // A molar density of 0.5 LBMOL/CF at a stage molecular weight of 100 becomes 50 PCF; a
    // molecular weight of 0 gives 0, which makes the caller use its estimate.
    density = convert_slot_units(density, density_units, "LBMOL/CF") *
              stage_value(molecular_weight_profile, stage_key);
  } else {
    density = convert_slot_units(density, density_units, "PCF");
  }
  return density > 0.0 && std::isfinite(density) ? density : 0.0;
}

}  // namespace

int strip_thermosiphon_label(std::string_view label, std::string& out) {
  // A view with no data leaves the output as it was, unlike an ordinary label, which is copied
  // whole when nothing is stripped.
  if (label.data() == nullptr) return 0;
  const std::size_t dash = label.find('-');
  // The word is matched with its exact case, and a dash in first position is refused because it
  // would leave an empty key.
  if (case_sim_type() != 1 || label.find("Thermosiphon") == std::string_view::npos ||
      dash == std::string_view::npos || dash == 0) {
    out = label;
    return 0;
  }
  // The key is the text before the first dash without trailing blanks: "12 - Thermosiphon" gives
  // "12".
  CvkString key(label.substr(0, dash));
  key.TrimRight();
  out = key.Text();
  return 1;
}

void read_stage_stream_conditions(std::string_view block, std::string_view stage,
                                  StreamConditions& conditions, std::string_view stream_label,
                                  PortStreamIndex* index) {
  std::string stage_key;
  const bool stage_is_reboiler_return = strip_thermosiphon_label(stage, stage_key) == 1;
  ColumnStages stages;
  // An index built for another block must not supply stages or profiles here, so the names are
  // compared both now and when the functor is set up.
  if (index != nullptr && index->block() == block) {
    index->stage_search().find(block, stages);
  } else {
    find_column_stages(block, stages);
  }
  std::string return_key;
  const bool thermosiphon = strip_thermosiphon_label(stages.reboiler_return, return_key) == 1;
  const bool mass_basis = case_sim_type() == 3;
  const StageValues stage_value{block, index != nullptr && index->block() == block
                                           ? &index->profiles()
                                           : nullptr};

  CvkSimCaseObject column = open_block(block);
  // Nothing has been written to the conditions yet, so a block that cannot be opened leaves them
  // all as the caller set them.
  if (!column.IsValid()) return;

  // The stage that feeds a thermosiphon reboiler, and the stage the reboiler
  // returns to, take their conditions from the reboiler's own results.
  const bool stage_is_reboiler_inlet =
      thermosiphon && equals_ignoring_case(stage, stages.reboiler_inlet);
  double exit_vapour_fraction = 0.0;
  double inlet_molar_flow = 0.0;
  bool has_vapour_fraction = false;
  bool has_inlet_flow = false;
  if (stage_is_reboiler_return || stage_is_reboiler_inlet) {
    std::string units;
    column.GetValue("Reboiler exit temperature", conditions.temperature, units);
    conditions.temperature = convert_slot_units(conditions.temperature, units, "DEG F");
    // Cleared before each read so that units left from the previous value cannot be applied to the
    // next one.
    units.clear();
    column.GetValue("Reboiler exit pressure", conditions.pressure, units);
    conditions.pressure = convert_slot_units(conditions.pressure, units, "PSIA");
    has_vapour_fraction = column.GetValue("Reboiler exit vapor fraction", exit_vapour_fraction);
    units.clear();
    has_inlet_flow = column.GetValue("Reboiler inlet molar flow rate", inlet_molar_flow, units);
    inlet_molar_flow = convert_slot_units(inlet_molar_flow, units, "LBMOL/H");
  }

  if (stage_is_reboiler_return) {
    // The inlet flow is split by the exit vapour fraction: 1000 LBMOL/H at 0.3 gives 700 liquid
    // and 300 vapour. The mass flows are not touched on this path.
    conditions.liquid_molar_flow =
        exit_vapour_fraction < 1.0 ? (1.0 - exit_vapour_fraction) * inlet_molar_flow : 0.0;
    conditions.vapour_molar_flow =
        exit_vapour_fraction > 0.0 ? exit_vapour_fraction * inlet_molar_flow : 0.0;
  } else if (stage_is_reboiler_inlet && has_vapour_fraction && has_inlet_flow) {
    const StageUnits units = block_stage_units(stage_value);
    // Liquid leaving the inlet stage is the product drawn at the return stage plus the reboiler
    // feed, so 200 and 1000 LBMOL/H give 1200. The vapour flow keeps the caller's value.
    conditions.liquid_molar_flow =
        convert_slot_units(stage_value("PRODUCT LIQUID RATES", return_key), units.flow,
                           "LBMOL/H") +
        inlet_molar_flow;
  } else {
    const StageUnits units = block_stage_units(stage_value);
    // A reboiler inlet stage lacking its vapour fraction or inlet flow also lands here, and the
    // profile values replace the reboiler temperature and pressure read above.
    conditions.pressure = convert_slot_units(stage_value("Stage pressure", stage_key),
                                             units.pressure, "PSIA");
    conditions.temperature = convert_slot_units(stage_value("Stage temperature", stage_key),
                                                units.temperature, "DEG F");
    read_phase_flow(stage_value, "STAGE VAPOR FLOW RATES", stage_key, kVapourPhase, units.flow,
                    mass_basis, conditions.vapour_mass_flow, conditions.vapour_molar_flow);
    read_phase_flow(stage_value, "STAGE LIQUID FLOW RATES", stage_key, kLiquidPhase, units.flow,
                    mass_basis, conditions.liquid_mass_flow, conditions.liquid_molar_flow);
  }

  product_molecular_weight_range(block, conditions.heaviest_mw, conditions.lightest_mw, index);

  std::string read_units;
  if (stage_value.profiles == nullptr) column.GetValue("STAGE DENSITY UNITS", read_units);
  // A reference avoids copying the text, which is why the fallback string is declared outside the
  // condition and lives to the end of the function.
  const std::string& density_units =
      stage_value.profiles != nullptr ? stage_value.profiles->density_units(column) : read_units;
  conditions.liquid_density = profile_density(stage_value, "STAGE LIQUID DENSITY",
                                              "STAGE LIQUID MOLECULAR WEIGHT", stage_key,
                                              density_units);
  // Reset to 0 before the estimate, so an estimate that finds nothing cannot leave a density from
  // an earlier use of the same conditions.
  if (conditions.liquid_density <= 0.0) {
    conditions.liquid_density = 0.0;
    stage_liquid_density(block, conditions.liquid_density, stream_label, stage_key, index);
  }
  conditions.vapour_density = profile_density(stage_value, "STAGE VAPOUR DENSITY",
                                              "STAGE VAPOUR MOLECULAR WEIGHT", stage_key,
                                              density_units);
  // This estimate must stay after the pressure, temperature and molecular weight steps, since it
  // takes all three as inputs.
  if (conditions.vapour_density <= 0.0) {
    conditions.vapour_density = 0.0;
    stage_vapour_density(block, conditions.vapour_density, conditions.pressure,
                         conditions.temperature, conditions.lightest_mw, stream_label, stage_key,
                         index);
  }
}

}  // namespace tw
