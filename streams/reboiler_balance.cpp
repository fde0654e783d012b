/*
 * Finds a molecular weight by dividing a mass difference by a molar flow. The entry function
 * checks the case, opens its database and passes it to a helper, which takes the entering mass
 * from the bottoms exit stream, the reboiler inlet flow or the inlet stage's liquid, in that order
 * of preference. A required reading that is missing comes back as an empty optional and leaves the
 * caller's result untouched.
 */
#include "streams/reboiler_balance.h"

#include <cmath>
#include <optional>
#include <string>

#include "common/slot_units.h"
#include "streams/exit_stream_flow.h"
#include "streams/stage_conditions.h"
#include "column/stage_locations.h"
#include "column/stage_profiles.h"
#include "common/call_context.h"

namespace tw {
namespace {

std::optional<double> read_number(const CvkODB& database, std::string_view object,
                                  std::string_view slot, std::string_view to_units) {
  // A stream the block does not name arrives here as an empty string and counts as a missing
  // value.
  if (object.empty()) return std::nullopt;
  double value = 0.0;
  std::string units;
  if (!database.GetValueWithInheritance(object, slot, value, units)) return std::nullopt;
  return convert_slot_units(value, units, to_units);
}

std::optional<double> return_molecular_weight(const CvkODB& database, std::string_view block,
                                              double return_molar_flow) {
  std::string bottoms_exit;
  std::string bottoms_product;
  database.GetValue(block, "Bottoms Exit", bottoms_exit, 0);
  database.GetValue(block, "BOTTOMS PRODUCT", bottoms_product, 0);

  const std::optional<double> product_mass =
      read_number(database, bottoms_product, "TOTAL MASS FLOW", "LB/HR");
  if (!product_mass) return std::nullopt;

  double inlet_mass = 0.0;
  if (!bottoms_exit.empty()) {
    const std::optional<double> exit_mass =
        read_number(database, bottoms_exit, "TOTAL MASS FLOW", "LB/HR");
    // A named bottoms exit without a mass flow ends the balance; the stage data below is used only
    // when no exit is named.
    if (!exit_mass) return std::nullopt;
    inlet_mass = *exit_mass;
  } else {
    ColumnStages stages;
    find_column_stages(block, stages);
    std::string units_object;
    find_units_object(block, units_object);
    StageUnits units;
    read_stage_units(units_object, units);

    const std::optional<double> product_weight =
        read_number(database, bottoms_product, "MOLECULAR WEIGHT", "");
    if (!product_weight) return std::nullopt;

    std::string return_key;
    const bool thermosiphon = strip_thermosiphon_label(stages.reboiler_return, return_key) == 1;
    const std::optional<double> vapour_fraction =
        read_number(database, block, "Reboiler exit vapor fraction", "");
    const std::optional<double> inlet_flow =
        read_number(database, block, "Reboiler inlet molar flow rate", "LBMOL/H");
    // The vapour fraction only gates this path and does not enter the sum; a fraction of 0 or
    // above 1 sends the balance to the stage liquid flow.
    if (thermosiphon && vapour_fraction && inlet_flow && *vapour_fraction > 0.0 &&
        *vapour_fraction <= 1.0 && *inlet_flow > 0.0) {
      // The product mass added here cancels in the final subtraction, leaving inlet flow times
      // product weight: 1000 LBMOL/H at weight 80 over a return of 1000 LBMOL/H gives 80.
      inlet_mass = *inlet_flow * *product_weight + *product_mass;
    } else {
      double liquid_flow =
          get_stage_value(block, "STAGE LIQUID FLOW RATES", stages.reboiler_inlet);
      // The exit stream's flow is in "LBMOL/H" already; only the profile's
      // flow is in the stage flow units.
      liquid_flow = liquid_flow == 0.0
                        ? exit_stream_molar_flow(block, stages.reboiler_inlet, kLiquidPhase)
                        : convert_slot_units(liquid_flow, units.flow, "LBMOL/H");
      inlet_mass = liquid_flow * *product_weight;
    }
  }

  if (return_molar_flow == 0.0) return std::nullopt;
  // With 100000 LB/HR entering, 20000 LB/HR of product and a return of 1000 LBMOL/H, the result is
  // 80000 / 1000 = 80.
  const double molecular_weight = (inlet_mass - *product_mass) / return_molar_flow;
  // A balance that gives no positive molecular weight gives none at all.
  if (!std::isfinite(molecular_weight) || molecular_weight <= 0.0) return std::nullopt;
  return molecular_weight;
}

}  // namespace

int reboiler_return_molecular_weight(std::string_view block, std::string_view stream,
                                     double return_molar_flow, double& result) {
  if (case_sim_type() != 1 || block.empty() || stream.empty()) return 0;
  const CvkSimCase* simulator_case = call_context().simulator_info;
  if (simulator_case == nullptr) return 0;
  CvkODB database(simulator_case->UserInstance(), simulator_case->Fn(), 0);
  if (database.IsValid() == 0) return 0;
  // Named so that it lives until the function returns and spans the reads made by the helper.
  const DatabaseOpen open(database);
  const std::optional<double> molecular_weight =
      return_molecular_weight(database, block, return_molar_flow);
  if (molecular_weight) result = *molecular_weight;
  return 0;
}

}  // namespace tw
