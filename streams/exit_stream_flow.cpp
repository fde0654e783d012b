/*
 * Looks up an exit stream by its stage and gives its flow of one phase, by mole or by mass. Both
 * public functions go through the same lookup and so answer for the same stream; the molar one
 * divides that stream's mass flow by its molecular weight. Each failed step returns zeros, so a
 * caller cannot tell a missing stream from one without flow.
 */
#include "streams/exit_stream_flow.h"

#include <cmath>
#include <string>
#include <vector>

#include "common/slot_units.h"
#include "common/text_lists.h"
#include "common/call_context.h"

namespace tw {
namespace {

struct PhaseFlow {
  double mass_flow = 0.0;  // LB/H
  double molecular_weight = 0.0;
};

// The mass flow and molecular weight of `phase` of the first exit stream at
// `stage`; both 0 when there is none or it is not wholly of that phase.
PhaseFlow exit_stream_phase_flow(std::string_view block, std::string_view stage, int phase) {
  PhaseFlow flow;
  CvkGenericObject owner = open_by_name(block);
  if (!owner.IsValid()) return flow;
  CvkSlot exits;
  if (!owner.GetValueWithInheritance("Exit Stream", exits)) return flow;
  std::string stages;
  if (object_slot_text(block, "Exit Stream Stage", stages) == 0) return flow;

  std::vector<std::string> names;
  if (exits.IsList()) {
    names = exits.GetList();
  } else if (exits.IsText()) {
    names.push_back(exits.GetText());
  }

  const TextListItems stage_items(stages);
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i].empty()) continue;
    if (stage_items.item_equals(i, stage) == 0) continue;
    CvkSimCaseObject stream = open_stream(names[i]);
    // A stream that cannot be opened does not use up the stage: the next one listed there is
    // tried.
    if (!stream.IsValid()) continue;

    double vapour_fraction = 0.0;
    stream.GetValueWithInheritance("VAPOR FRACTION", vapour_fraction);
    const bool liquid = phase == kLiquidPhase;
    // This returns instead of going on: if the first stream at the stage has a fraction of 0.4, a
    // wholly liquid second one is not considered.
    if (vapour_fraction != (liquid ? 0.0 : 1.0)) return flow;

    double mass_flow = 0.0;
    std::string units;
    stream.GetValueWithInheritance(liquid ? "LIQUID MASS FLOW" : "VAPOR MASS FLOW", mass_flow,
                                   units);
    mass_flow = convert_slot_units(mass_flow, units, "LB/H");
    double molecular_weight = liquid ? 18.0 : 28.0;
    stream.GetValueWithInheritance("MOLECULAR WEIGHT", molecular_weight);
    // A negative flow is dropped and stays 0, while the weight is still passed on.
    if (mass_flow > 0.0) flow.mass_flow = mass_flow;
    flow.molecular_weight = molecular_weight;
    return flow;
  }
  return flow;
}

}  // namespace

double exit_stream_molar_flow(std::string_view block, std::string_view stage, int phase) {
  const PhaseFlow flow = exit_stream_phase_flow(block, stage, phase);
  // A stream without a usable molecular weight has no molar flow to offer.
  if (flow.molecular_weight <= 0.0) return 0.0;
  // 1800 LB/H at a weight of 18 gives 100 LBMOL/H. A very small weight can push the quotient to
  // infinity, which the next line turns into 0.
  const double molar_flow = flow.mass_flow / flow.molecular_weight;
  return std::isfinite(molar_flow) ? molar_flow : 0.0;
}

double exit_stream_mass_flow(std::string_view block, std::string_view stage, int phase) {
  return exit_stream_phase_flow(block, stage, phase).mass_flow;
}

}  // namespace tw
