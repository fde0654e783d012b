#include "streams/product_reads.h"

#include "streams/port_stream_index.h"

#include <optional>
#include <string>
#include <vector>

#include "common/slot_units.h"
#include "column/stage_locations.h"
#include "common/call_context.h"
#include "host/services.h"
#include "streams/estimates.h"
#include "streams/port_stream_index.h"
#include "common/slot_text.h"
#include "streams/stage_conditions.h"

namespace tw {

namespace {

// What the product reads give when they cannot start.
constexpr double kNoProductMolecularWeight = -100.0;

// The simulator database of the current case, opened for the duration of one
// read when it was not open, and closed again on every way out.
class SimulatorDatabase {
 public:
  // The null test is repeated for both arguments because the members are built before any body
  // could return early. Without a case the object still exists, and valid() reports it as
  // unusable.
  SimulatorDatabase()
      : odb_(call_context().simulator_info == nullptr ? nullptr
                                                      : call_context().simulator_info->UserInstance(),
             call_context().simulator_info == nullptr ? std::string()
                                                      : call_context().simulator_info->Fn(),
             0),
        open_(odb_) {}
  SimulatorDatabase(const SimulatorDatabase&) = delete;
  SimulatorDatabase& operator=(const SimulatorDatabase&) = delete;

  // Ask this before any read. The case pointer is tested first, so an object built without a case
  // is never valid.
  bool valid() const { return call_context().simulator_info != nullptr && odb_.IsValid() != 0; }

  // Reads the block's own slot without inheritance. The result code is dropped because an empty
  // text already means that the product is not named.
  std::string own_text(std::string_view object, std::string_view slot) const {
    std::string text;
    odb_.GetValue(object, slot, text, 0);
    return text;
  }
  // A text read with inheritance; nullopt when the stream name is empty, the
  // read fails or the slot holds no text, so that the next source is tried.
  std::optional<std::string> text(std::string_view object, std::string_view slot) const {
    std::string value;
    if (object.empty() || !odb_.GetValueWithInheritance(object, slot, value) || value.empty()) {
      return std::nullopt;
    }
    return value;
  }
  // The units are read but not applied, which suits molecular weights; a slot that needs
  // conversion should not be read this way. A stored 0 counts as found.
  std::optional<double> number(std::string_view object, std::string_view slot) const {
    double value = 0.0;
    std::string units;
    if (object.empty() || !odb_.GetValueWithInheritance(object, slot, value, units)) {
      return std::nullopt;
    }
    return value;
  }
  // "TOTAL MASS FLOW" in "LB/HR"; 0 when missing.
  double mass_flow(std::string_view object) const {
    // Returning 0 for a missing stream lets it drop out of sums and comparisons without a special
    // case.
    double value = 0.0;
    std::string units;
    if (object.empty() || !odb_.GetValueWithInheritance(object, "TOTAL MASS FLOW", value, units)) {
      return 0.0;
    }
    return convert_slot_units(value, units, "LB/HR");
  }

 private:
  CvkODB odb_;
  DatabaseOpen open_;  // after odb_: closes it before it goes
};

// The block's product stream names; missing ones are empty.
struct ProductNames {
  std::string overhead_exit;
  std::string overhead_liquid;
  std::string overhead_vapour;
  std::string bottoms_exit;
  std::string bottoms_product;
  // Not filled by read_product_names; overhead_molecular_weight reads it just before the condenser
  // balance, which needs it.
  std::string overhead_water;
};

ProductNames read_product_names(const SimulatorDatabase& db, std::string_view block) {
  ProductNames names;
  names.overhead_exit = db.own_text(block, "Overhead Exit");
  names.overhead_liquid = db.own_text(block, "Overhead liquid product");
  names.overhead_vapour = db.own_text(block, "Overhead Vapor product");
  names.bottoms_exit = db.own_text(block, "Bottoms Exit");
  names.bottoms_product = db.own_text(block, "BOTTOMS PRODUCT");
  return names;
}

// A stream the block already names for this port, other than the stream being made.
bool names_another_stream(std::string_view name, std::string_view stream) {
  // Without the second test the stream being made could become the source of its own properties.
  return !name.empty() && !equals_ignoring_case(name, stream);
}

// The component's corresponding gas or liquid; a component without one is
// its own (the services leave the name alone then).
std::optional<std::string> corresponding(const std::optional<std::string>& component, bool gas) {
  if (!component) return std::nullopt;
  std::string out = *component;
  if (gas) {
    lib_comp_get_corsp_gas(*component, out);
  } else {
    lib_comp_get_corsp_liq(*component, out);
  }
  // A name that comes back empty counts as no source, so the caller can try the next one.
  if (out.empty()) return std::nullopt;
  return out;
}

// True when the vapour product carries more mass than the liquid product.
bool vapour_product_dominates(const SimulatorDatabase& db, const ProductNames& names) {
  const double vapour = db.mass_flow(names.overhead_vapour);
  const double liquid = db.mass_flow(names.overhead_liquid);
  // Equal flows, or two missing ones, give false, so the liquid product is the default source.
  // With 500 against 300 the vapour product is used.
  return vapour >= 0.0 && vapour > liquid;
}

// A product stream that a created stream's values are read from. A product
// of the other phase gives its component's corresponding gas or liquid.
struct ProductSource {
  enum class Phase { kSame, kAsGas, kAsLiquid };
  const std::string* stream;
  Phase phase = Phase::kSame;
};
using Phase = ProductSource::Phase;

// The product streams of the stream's label, tried in this order: the first
// that gives a value decides. None for a label that names no column stream.
std::vector<ProductSource> product_sources(const SimulatorDatabase& db, const ProductNames& names,
                                           std::string_view stream, std::string_view label) {
  if (equals_ignoring_case(label, "Overhead Exit")) {
    if (names_another_stream(names.overhead_exit, stream)) return {{&names.overhead_exit}};
    if (vapour_product_dominates(db, names)) return {{&names.overhead_vapour}};
    return {{&names.overhead_liquid, Phase::kAsGas}};
  }
  if (equals_ignoring_case(label, "Reflux")) {
    return {{&names.overhead_liquid},
            {&names.overhead_vapour, Phase::kAsLiquid},
            {&names.overhead_exit, Phase::kAsLiquid}};
  }
  if (equals_ignoring_case(label, "Bottoms Exit")) {
    if (names_another_stream(names.bottoms_exit, stream)) return {{&names.bottoms_exit}};
    return {{&names.bottoms_product}};
  }
  if (equals_ignoring_case(label, "BOTTOMS RETURN")) {
    return {{names.bottoms_exit.empty() ? &names.bottoms_product : &names.bottoms_exit,
             Phase::kAsGas}};
  }
  return {};
}

std::optional<std::string> product_description(const SimulatorDatabase& db,
                                               const std::vector<ProductSource>& sources) {
  for (const ProductSource& source : sources) {
    std::optional<std::string> component = db.text(*source.stream, "PRIMARY FLUID COMPONENT");
    if (source.phase != Phase::kSame) {
      component = corresponding(component, source.phase == Phase::kAsGas);
    }
    if (component) return component;
  }
  return std::nullopt;
}

std::optional<double> product_weight(const SimulatorDatabase& db,
                                     const std::vector<ProductSource>& sources) {
  for (const ProductSource& source : sources) {
    if (auto weight = db.number(*source.stream, "MOLECULAR WEIGHT")) return weight;
  }
  return std::nullopt;
}

// Molecular weight of the overhead from a mass balance over the condenser:
// the products plus the reflux, over the overhead molar flow.
std::optional<double> condenser_balance_weight(const SimulatorDatabase& db,
                                               const ProductNames& names, std::string_view block,
                                               double overhead_molar_flow,
                                               PortStreamIndex* block_streams) {
  const double product_mass = db.mass_flow(names.overhead_vapour) +
                              db.mass_flow(names.overhead_liquid) +
                              db.mass_flow(names.overhead_water);
  // The first product the block names decides the product molecular weight.
  double product_weight_value = 0.0;
  for (const std::string* name :
       {&names.overhead_liquid, &names.overhead_vapour, &names.overhead_water}) {
    if (name->empty()) continue;
    product_weight_value = db.number(*name, "MOLECULAR WEIGHT").value_or(0.0);
    break;
  }

  status_write(10, 3, "Obtaining reflux stage information.");
  ColumnStages stages;
  const int found = block_streams != nullptr && block_streams->block() == block
                        ? block_streams->stage_search().find(block, stages)
                        : find_column_stages(block, stages);
  if (found == 0) return std::nullopt;
  StreamConditions reflux;
  read_stage_stream_conditions(block, stages.reflux, reflux, "", block_streams);
  if (product_weight_value == 0.0) {
    product_weight_value = (reflux.heaviest_mw + reflux.lightest_mw) / 2.0;
  }
  if (overhead_molar_flow == 0.0) return std::nullopt;
  return finite_or_zero(
      (product_mass + reflux.liquid_molar_flow * product_weight_value) / overhead_molar_flow);
}

}  // namespace

void stream_fluid_description(std::string_view block, std::string_view stream,
                              std::string& description, std::string_view label,
                              double vapour_fraction) {
  if (block.empty() || label.empty() || !(vapour_fraction >= 0.0 && vapour_fraction <= 1.0)) {
    return;
  }
  std::optional<std::string> found;
  {
    SimulatorDatabase db;
    if (!db.valid()) return;
    const ProductNames names = read_product_names(db, block);
    found = product_description(db, product_sources(db, names, stream, label));
  }
  if (found && !found->empty()) {
    description = *found;
    return;
  }
  phase_fluid_description(block, description, vapour_fraction);
}

void product_molecular_weight(std::string_view block, std::string_view stream,
                              std::string_view label, double& molecular_weight) {
  if (block.empty() || label.empty()) {
    molecular_weight = kNoProductMolecularWeight;
    return;
  }
  SimulatorDatabase db;
  if (!db.valid()) {
    molecular_weight = kNoProductMolecularWeight;
    return;
  }
  const ProductNames names = read_product_names(db, block);
  if (auto weight = product_weight(db, product_sources(db, names, stream, label))) {
    molecular_weight = *weight;
  }
}

void overhead_molecular_weight(std::string_view block, std::string_view stream,
                               std::string_view label, double& molecular_weight,
                               double overhead_molar_flow, PortStreamIndex* block_streams) {
  if (block.empty() || label.empty()) {
    molecular_weight = kNoProductMolecularWeight;
    return;
  }
  SimulatorDatabase db;
  if (!db.valid()) {
    molecular_weight = kNoProductMolecularWeight;
    return;
  }
  ProductNames names = read_product_names(db, block);
  std::optional<double> weight;
  if (equals_ignoring_case(label, "Overhead Exit") &&
      !names_another_stream(names.overhead_exit, stream)) {
    names.overhead_water = db.own_text(block, "Overhead water product");
    weight = condenser_balance_weight(db, names, block, overhead_molar_flow, block_streams);
  } else {
    weight = product_weight(db, product_sources(db, names, stream, label));
  }
  if (weight) molecular_weight = *weight;
}

}  // namespace tw
