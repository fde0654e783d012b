/*
 * Checks the writing of stream property slots: flows, densities and units from a given
 * PropertySet, and the values a column stream takes from its label, its stage conditions and the
 * column's product streams. Tests fill the store, call enter(), then write and read back through
 * the same Report. Inputs are in English units and are converted on writing when the project is
 * metric. Further tests cover the lookups of fluid description and molecular weight behind the
 * column streams, the mixing of two streams, and the spreading of a list over numbered slots. Zero
 * and non-finite inputs must still leave finite numbers.
 */
#include "streams/stream_properties.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/call_context.h"
#include "tests/support/report_builder.h"

namespace tw {
namespace {

using test::Report;

// The numeric slots that expect_all_finite requires on a written stream; the text slots are left
// out because they have no number to test.
const char* const kNumberSlots[] = {
    "VAPOR FRACTION",     "MOLECULAR WEIGHT", "TEMPERATURE",        "PRESSURE",
    "TOTAL MASS DENSITY", "TOTAL MOLAR FLOW", "TOTAL MASS FLOW",    "LIQUID MASS FLOW",
    "VAPOR MASS FLOW",    "LIQUID MASS DENSITY", "VAPOR MASS DENSITY"};

// ASSERT_TRUE returns from this helper at the first absent slot, so no number is read from a slot
// that does not exist. The calling test carries on.
void expect_all_finite(const Report& r, std::string_view stream) {
  for (const char* slot : kNumberSlots) {
    SCOPED_TRACE(slot);
    ASSERT_TRUE(r.has_slot(stream, slot));
    EXPECT_TRUE(std::isfinite(r.number(stream, slot)));
  }
}

// Returns the names in the order GetSlots lists them, which is what the slot order test compares.
// It opens the object by name and is used after enter().
std::vector<std::string> slot_names(std::string_view object) {
  CStrList names;
  open_by_name(object).GetSlots(names);
  return names.Items();
}

TEST(WriteStreamProperties, LiquidDrawFromMolarFlow) {
  Report r;
  r.object("S1").set("DESCRIPTION", "T-101-Draw");
  r.enter();

  // Fields not named keep their defaults. No mass flow or vapour fraction is given here: the mass
  // is 10 * 100 = 1000 LB/H, and all of it counts as liquid.
  write_stream_properties("S1", {.pressure = 50, .temperature = 150, .molar_flow = 10,
                                 .molecular_weight = 100, .density = 45},
                          kLiquidDescription);

  EXPECT_EQ(r.number("S1", "TOTAL MASS FLOW"), 1000.0);
  EXPECT_EQ(r.units("S1", "TOTAL MASS FLOW"), "LB/H");
  EXPECT_EQ(r.number("S1", "LIQUID MASS FLOW"), 1000.0);
  EXPECT_EQ(r.number("S1", "VAPOR MASS FLOW"), 0.0);
  EXPECT_EQ(r.number("S1", "LIQUID MASS DENSITY"), 45.0);
  // A phase without flow gets density 0, although the set carries 45 for the stream as a whole.
  EXPECT_EQ(r.number("S1", "VAPOR MASS DENSITY"), 0.0);
  EXPECT_EQ(r.number("S1", "TOTAL MOLAR FLOW"), 10.0);
  EXPECT_EQ(r.units("S1", "TOTAL MOLAR FLOW"), "LBMOL/H");
  EXPECT_EQ(r.units("S1", "MOLECULAR WEIGHT"), "");
  EXPECT_EQ(r.units("S1", "VAPOR FRACTION"), "");
  EXPECT_EQ(r.text("S1", "PRIMARY FLUID COMPONENT"), kLiquidDescription);
}

TEST(WriteStreamProperties, MetricProjectConvertsEveryValue) {
  Report r;
  r.metric();
  r.object("S1").set("DESCRIPTION", "T-101-Reflux");
  r.enter();

  // The inputs are English and pair with the metric results below: 212 DEG F is 100 DEG C, 100
  // PSIA is 689.476 KPA, 62.428 PCF is about 1000 KG/M3 and 10 LBMOL/H is 4.5359 KGMOL/H. The mass
  // of 1000 LB/H becomes 453.59 KG/H.
  write_stream_properties("S1", {.pressure = 100, .temperature = 212, .molar_flow = 10,
                                 .molecular_weight = 100, .density = 62.428,
                                 .vapour_fraction = 0.0},
                          kLiquidDescription);

  EXPECT_NEAR(r.number("S1", "TEMPERATURE"), 100.0, 1e-9);
  EXPECT_EQ(r.units("S1", "TEMPERATURE"), "DEG C");
  EXPECT_NEAR(r.number("S1", "PRESSURE"), 689.476, 0.01);
  EXPECT_EQ(r.units("S1", "PRESSURE"), "KPA");
  EXPECT_NEAR(r.number("S1", "TOTAL MASS DENSITY"), 1000.0, 0.1);
  EXPECT_EQ(r.units("S1", "TOTAL MASS DENSITY"), "KG/M3");
  EXPECT_NEAR(r.number("S1", "TOTAL MOLAR FLOW"), 4.5359, 1e-3);
  EXPECT_EQ(r.units("S1", "TOTAL MOLAR FLOW"), "KGMOL/H");
  EXPECT_NEAR(r.number("S1", "TOTAL MASS FLOW"), 453.59, 0.01);
  EXPECT_EQ(r.units("S1", "LIQUID MASS FLOW"), "KG/H");
  EXPECT_EQ(r.units("S1", "VAPOR MASS DENSITY"), "KG/M3");
}

TEST(WriteStreamProperties, SlotOrderOfEachUnitSet) {
  const std::vector<std::string> english = {
      "DESCRIPTION",      "VAPOR FRACTION",     "MOLECULAR WEIGHT", "PRIMARY FLUID COMPONENT",
      "TEMPERATURE",      "PRESSURE",           "TOTAL MOLAR FLOW", "TOTAL MASS DENSITY",
      "TOTAL MASS FLOW",  "LIQUID MASS FLOW",   "VAPOR MASS FLOW",  "LIQUID MASS DENSITY",
      "VAPOR MASS DENSITY"};
  std::vector<std::string> metric = english;
  // The two unit sets differ in one place: metric has "TOTAL MASS DENSITY" before "TOTAL MOLAR
  // FLOW".
  std::swap(metric[6], metric[7]);
  for (bool is_metric : {false, true}) {
    SCOPED_TRACE(is_metric ? "metric" : "english");
    Report r;
    r.metric(is_metric);
    r.object("S1").set("DESCRIPTION", "T-101-Reflux");
    r.enter();

    write_stream_properties("S1", {.pressure = 100, .temperature = 100, .molar_flow = 1},
                            kGasDescription);

    std::vector<std::string> names = slot_names("S1");
    // Cuts off slots that follow the thirteen expected ones. The minimum keeps a shorter list from
    // being padded with empty names, so the comparison shows what is really there.
    names.resize(std::min(names.size(), english.size()));
    EXPECT_EQ(names, is_metric ? metric : english);
  }
}

TEST(WriteStreamProperties, MassBasisOfSimulatorType3) {
  Report r(test::SimulatorType{3});
  r.object("S1").set("DESCRIPTION", "T-101-Draw");
  r.enter();

  // On the mass basis the given molar flow of 7 is ignored and recomputed as 1000 / 50 = 20. The
  // vapour fraction of 0.25 splits the mass into 250 vapour and 750 liquid.
  write_stream_properties("S1", {.molar_flow = 7, .mass_flow = 1000, .molecular_weight = 50,
                                 .density = 45, .vapour_fraction = 0.25},
                          kLiquidDescription);

  EXPECT_EQ(r.number("S1", "TOTAL MOLAR FLOW"), 20.0);
  EXPECT_EQ(r.number("S1", "TOTAL MASS FLOW"), 1000.0);
  EXPECT_EQ(r.number("S1", "LIQUID MASS FLOW"), 750.0);
  EXPECT_EQ(r.number("S1", "VAPOR MASS FLOW"), 250.0);
}

TEST(WriteStreamProperties, ZeroFlowsAndWeightsWriteNoInfinityOrNaN) {
  struct Case {
    const char* name;
    int case_type;
    PropertySet set;
  };
  // These sets lead to a division by a zero weight, or bring infinity and NaN in directly. The
  // last one shows that input which is not finite is not passed on to the slots.
  const Case cases[] = {
      {"all zero", 1, {}},
      {"all zero, mass basis", 3, {}},
      {"mass basis without molecular weight", 3, {.mass_flow = 1000, .vapour_fraction = 0.5}},
      {"molar flow without molecular weight", 1, {.molar_flow = 10, .vapour_fraction = 1.0}},
      {"infinite input", 1, {.molar_flow = INFINITY, .molecular_weight = 50, .density = NAN}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r(test::SimulatorType{c.case_type});
    r.object("S1").set("DESCRIPTION", "T-101-Draw");
    r.enter();
    write_stream_properties("S1", c.set, kLiquidDescription);
    expect_all_finite(r, "S1");
  }
}

TEST(WriteStreamConditions, MassFlowFromMolarFlowWithoutDescription) {
  Report r;
  r.object("STM-1").set("DESCRIPTION", "T-101-Steam");
  r.enter();

  // The mass flow of 999 is overridden by 10 * 18 = 180. With a fraction of 1 the vapour takes all
  // of the mass and the stream's density.
  write_stream_conditions("STM-1", {.pressure = 50, .temperature = 300, .molar_flow = 10,
                                    .mass_flow = 999, .molecular_weight = 18.0, .density = 0.1,
                                    .vapour_fraction = 1.0});

  EXPECT_EQ(r.number("STM-1", "TOTAL MASS FLOW"), 180.0);
  EXPECT_EQ(r.number("STM-1", "VAPOR MASS FLOW"), 180.0);
  EXPECT_EQ(r.number("STM-1", "VAPOR MASS DENSITY"), 0.1);
  EXPECT_FALSE(r.has_slot("STM-1", "PRIMARY FLUID COMPONENT"));
}

// A column with its product streams, for the column stream property sets.
class ColumnStreamProperties : public ::testing::Test {
 protected:
  // enter() is left to the tests, so that they can add product streams to the column first.
  void SetUp() override {
    r.object("T-101").set("ITEM MODEL", "RADFRAC");
    r.object("NEW").set("DESCRIPTION", "T-101-Reflux");
  }
  // Conditions with a different flow for each phase, so the molar flow written shows which phase
  // was chosen. The weights 40 and 120 bound the estimate used when no product stream supplies
  // one.
  StreamConditions conditions() const {
    StreamConditions c;
    c.pressure = 20;
    c.temperature = 120;
    c.vapour_molar_flow = 30;
    c.liquid_molar_flow = 10;
    c.heaviest_mw = 120;
    c.lightest_mw = 40;
    c.liquid_density = 45;
    c.vapour_density = 0.3;
    return c;
  }
  Report r;
};

TEST_F(ColumnStreamProperties, LabelDecidesPhaseDescriptionAndWeight) {
  struct Case {
    const char* label;
    double vapour_fraction;
    const char* description;
    double molecular_weight;
    double molar_flow;
  };
  // The column has no products here, so the weight is interpolated between 40 and 120: a fifth of
  // the way up for overhead streams (56), the middle for draws and returns (80), four fifths for
  // bottoms (104). Letter case in the label makes no difference.
  const Case cases[] = {
      {"Draw", 0.0, kLiquidDescription, 80.0, 10.0},
      {"Reflux", 0.0, kLiquidDescription, 56.0, 10.0},
      {"Return", 1.0, kGasDescription, 80.0, 30.0},
      {"Bottoms Exit", 0.0, kLiquidDescription, 104.0, 10.0},
      // Off a thermosiphon stage the reboiler returns vapour only.
      {"Bottoms Return", 1.0, kGasDescription, 104.0, 30.0},
      {"return", 1.0, kGasDescription, 80.0, 30.0},
      // Longer labels are the stream kind they start with, but the product
      // reads know only whole labels.
      {"Overhead Exit 2", 1.0, kGasDescription, 56.0, 30.0},
  };
  r.enter();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    write_column_stream_properties("T-101", "NEW", c.label, conditions(), "5");
    EXPECT_EQ(r.number("NEW", "VAPOR FRACTION"), c.vapour_fraction);
    EXPECT_EQ(r.text("NEW", "PRIMARY FLUID COMPONENT"), c.description);
    EXPECT_DOUBLE_EQ(r.number("NEW", "MOLECULAR WEIGHT"), c.molecular_weight);
    EXPECT_EQ(r.number("NEW", "TOTAL MOLAR FLOW"), c.molar_flow);
  }
}

TEST_F(ColumnStreamProperties, RefluxTakesTheLiquidProduct) {
  // With a liquid product on the column, its weight and component replace the estimate of 56 and
  // the general liquid description.
  r.object("L1").set("MOLECULAR WEIGHT", 90.0).set("PRIMARY FLUID COMPONENT", "N-HEXANE");
  r.object("T-101").set("Overhead liquid product", "L1");
  r.enter();

  write_column_stream_properties("T-101", "NEW", "Reflux", conditions(), "1");

  EXPECT_EQ(r.number("NEW", "MOLECULAR WEIGHT"), 90.0);
  EXPECT_EQ(r.text("NEW", "PRIMARY FLUID COMPONENT"), "N-HEXANE");
}

TEST_F(ColumnStreamProperties, ThermosiphonReturnCarriesBothPhases) {
  r.object("B1").set("MOLECULAR WEIGHT", 100.0).set("TOTAL MASS FLOW", 1000.0, "LB/H");
  r.object("BX").set("TOTAL MASS FLOW", 3000.0, "LB/H");
  r.object("T-101").set("BOTTOMS PRODUCT", "B1").set("Bottoms Exit", "BX");
  r.enter();

  write_column_stream_properties("T-101", "NEW", "Bottoms Return", conditions(),
                                 "12 - Thermosiphon");

  // 30 of the 40 LBMOL/H returned are vapour. The liquid mass checked below is the other quarter
  // of 40 * 50 = 2000 LB/H.
  EXPECT_EQ(r.number("NEW", "VAPOR FRACTION"), 0.75);
  EXPECT_EQ(r.number("NEW", "TOTAL MOLAR FLOW"), 40.0);
  // (3000 - 1000) LB/H through the reboiler over the 40 LBMOL/H returned.
  EXPECT_EQ(r.number("NEW", "MOLECULAR WEIGHT"), 50.0);
  EXPECT_EQ(r.number("NEW", "LIQUID MASS FLOW"), 500.0);

  // With both flows zero, the fraction and the balance over the return flow would each divide by
  // zero. The fraction becomes 1 and the numbers stay finite.
  StreamConditions no_flow = conditions();
  no_flow.vapour_molar_flow = 0.0;
  no_flow.liquid_molar_flow = 0.0;
  write_column_stream_properties("T-101", "NEW", "Bottoms Return", no_flow, "12 - Thermosiphon");
  EXPECT_EQ(r.number("NEW", "VAPOR FRACTION"), 1.0);
  expect_all_finite(r, "NEW");
}

TEST_F(ColumnStreamProperties, UnknownLabelWritesNothing) {
  r.enter();
  // The label contains "draw" but does not start with it, so it matches none of the known kinds.
  write_column_stream_properties("T-101", "NEW", "Side draw", conditions(), "5");
  EXPECT_FALSE(r.has_slot("NEW", "MOLECULAR WEIGHT"));
}

// All flows and weights are at their defaults and the column has no products, yet each of these
// labels must still write the full set of numeric slots.
TEST_F(ColumnStreamProperties, ZeroConditionsWriteNoInfinityOrNaN) {
  r.enter();
  for (const char* label : {"Overhead Exit", "Reflux", "Bottoms Exit", "Bottoms Return", "Draw"}) {
    SCOPED_TRACE(label);
    write_column_stream_properties("T-101", "NEW", label, StreamConditions{}, "12");
    expect_all_finite(r, "NEW");
  }
}

TEST(StreamFluidDescription, FromTheProductStreamsOfTheLabel) {
  struct Case {
    const char* label;
    std::vector<std::pair<const char*, const char*>> products;  // block slot, stream
    const char* description;
  };
  // Reflux prefers the liquid product. An overhead exit prefers the column's recorded exit stream,
  // and bottoms streams prefer the recorded bottoms exit over the product. The phase adjusts the
  // name: "Steam" becomes "Water" for a liquid stream, and "Water" becomes "Steam" for a vapour
  // one. A label that is not a whole known label leaves the description empty.
  const Case cases[] = {
      {"Reflux", {{"Overhead liquid product", "L1"}, {"Overhead Vapor product", "V1"}},
       "N-PENTANE"},
      {"Reflux", {{"Overhead Vapor product", "STM"}}, "Water"},
      {"reflux", {{"Overhead Exit", "OVHD"}}, "N-BUTANE"},
      {"Overhead Exit", {{"Overhead liquid product", "L1"}}, "N-PENTANE"},
      {"Overhead Exit", {{"Overhead Exit", "OVHD"}, {"Overhead liquid product", "L1"}},
       "N-BUTANE"},
      // A liquid product without a component gives way to the vapour product.
      {"Reflux", {{"Overhead liquid product", "NOPFC"}, {"Overhead Vapor product", "STM"}},
       "Water"},
      {"Overhead Exit", {{"Overhead liquid product", "WTR"}}, "Steam"},
      {"Bottoms Exit", {{"BOTTOMS PRODUCT", "B1"}}, "N-DECANE"},
      {"Bottoms Exit", {{"Bottoms Exit", "WTR"}, {"BOTTOMS PRODUCT", "B1"}}, "Water"},
      // The block names the stream being made as its bottoms exit.
      {"Bottoms Exit", {{"Bottoms Exit", "NEW"}, {"BOTTOMS PRODUCT", "B1"}}, "N-DECANE"},
      {"BOTTOMS RETURN", {{"Bottoms Exit", "WTR"}, {"BOTTOMS PRODUCT", "B1"}}, "Steam"},
      {"Bottoms Exit Extra", {{"BOTTOMS PRODUCT", "B1"}}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // A new store for each case, since a product slot left over from an earlier case would take
    // part in the choice.
    Report r;
    r.object("L1").set("PRIMARY FLUID COMPONENT", "N-PENTANE");
    r.object("V1").set("PRIMARY FLUID COMPONENT", "PROPANE");
    r.object("STM").set("PRIMARY FLUID COMPONENT", "Steam");
    r.object("OVHD").set("PRIMARY FLUID COMPONENT", "N-BUTANE");
    r.object("B1").set("PRIMARY FLUID COMPONENT", "N-DECANE");
    r.object("WTR").set("PRIMARY FLUID COMPONENT", "Water");
    r.object("NOPFC").set("PRIMARY FLUID COMPONENT", "");
    r.object("NEW").set("PRIMARY FLUID COMPONENT", "N-HEXANE");
    auto block = r.object("T-101");
    for (const auto& [slot, stream] : c.products) block.set(slot, stream);
    r.enter();

    std::string description;
    stream_fluid_description("T-101", "NEW", description, c.label, 0.0);
    EXPECT_EQ(description, c.description);
  }
}

TEST(ProductMolecularWeight, EarlyExitsGiveMinus100) {
  Report r;
  r.object("T-101").set("ITEM MODEL", "RADFRAC");
  r.enter();
  // The value is reset to 5 before each call, which separates the two outcomes: an empty block
  // name or label writes -100, while a valid request that finds no product leaves the value alone.
  double molecular_weight = 5.0;
  product_molecular_weight("", "S1", "Reflux", molecular_weight);
  EXPECT_EQ(molecular_weight, -100.0);
  molecular_weight = 5.0;
  overhead_molecular_weight("T-101", "S1", "", molecular_weight, 10.0);
  EXPECT_EQ(molecular_weight, -100.0);
  molecular_weight = 5.0;
  product_molecular_weight("T-101", "S1", "Reflux", molecular_weight);  // nothing to read
  EXPECT_EQ(molecular_weight, 5.0);
}

TEST(ProductMolecularWeight, OverheadExitOfTheBlockElseTheHeavierFlowingProduct) {
  struct Case {
    const char* name;
    const char* overhead_exit;
    double vapour_mass;
    double liquid_mass;
    double molecular_weight;
  };
  // A recorded overhead exit is used unless it is the very stream being made, which has no weight
  // to offer yet. After that the product with the larger mass flow decides: 500 against 100 LB/H
  // gives the vapour's 30, and the reverse gives the liquid's 70.
  const Case cases[] = {
      {"another overhead exit", "OVHD", 500, 100, 33.0},
      {"the stream itself: the vapour product carries more", "NEW", 500, 100, 30.0},
      {"the liquid product carries more", "", 100, 500, 70.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r;
    r.object("OVHD").set("MOLECULAR WEIGHT", 33.0);
    r.object("V1").set("MOLECULAR WEIGHT", 30.0).set("TOTAL MASS FLOW", c.vapour_mass, "LB/H");
    r.object("L1").set("MOLECULAR WEIGHT", 70.0).set("TOTAL MASS FLOW", c.liquid_mass, "LB/H");
    auto block = r.object("T-101");
    block.set("Overhead Vapor product", "V1").set("Overhead liquid product", "L1");
    // An empty name leaves the slot out, so the last case has no recorded overhead exit at all.
    if (*c.overhead_exit != '\0') block.set("Overhead Exit", c.overhead_exit);
    r.enter();

    double molecular_weight = 0.0;
    product_molecular_weight("T-101", "NEW", "Overhead Exit", molecular_weight);
    EXPECT_EQ(molecular_weight, c.molecular_weight);
  }
}

TEST(OverheadMolecularWeight, MassBalanceOverTheCondenser) {
  struct Case {
    const char* name;
    double overhead_molar_flow;
    double molecular_weight;  // 5.0: left as it was
  };
  // In numbers, (1100 + 400) / 20 = 75. The weights of the vapour and water products do not enter,
  // because their flows are already by mass.
  const Case cases[] = {
      // (200 + 800 + 100 LB/H of products + 5 LBMOL/H reflux x 80) / 20 LBMOL/H
      {"products and reflux over the overhead flow", 20.0, 75.0},
      {"no overhead flow: no result", 0.0, 5.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r;
    r.object("V1").set("TOTAL MASS FLOW", 200.0, "LB/H").set("MOLECULAR WEIGHT", 30.0);
    r.object("L1").set("TOTAL MASS FLOW", 800.0, "LB/H").set("MOLECULAR WEIGHT", 80.0);
    r.object("W1").set("TOTAL MASS FLOW", 100.0, "LB/H").set("MOLECULAR WEIGHT", 18.0);
    r.object("T-101")
        .set("Overhead Vapor product", "V1")
        .set("Overhead liquid product", "L1")
        .set("Overhead water product", "W1")
        .set("STAGE PRESSURE", "T-101 P")
        .set("STAGE LIQUID FLOW RATES", "T-101 LF");
    r.profile("T-101 P", {{"1", "14.7"}, {"2", "15.0"}, {"10", "17.0"}});
    // The reflux is the liquid leaving stage 1, which is 5 LBMOL/H. Taking stage 2 with its 40
    // would give 215 in place of 75.
    r.profile("T-101 LF", {{"1", "5"}, {"2", "40"}, {"10", "30"}});
    r.enter();

    double molecular_weight = 5.0;
    overhead_molecular_weight("T-101", "NEW", "Overhead Exit", molecular_weight,
                              c.overhead_molar_flow);
    EXPECT_DOUBLE_EQ(molecular_weight, c.molecular_weight);
  }
}

TEST(MixStreamProperties, WeightsPhasePropertiesByMassFlow) {
  struct Case {
    const char* name;
    double first_liquid_mass;
    double second_liquid_mass;
    std::optional<double> density;  // nullopt: not written
  };
  // With both liquid the density is (300 * 50 + 100 * 60) / 400 = 52.5. A stream without liquid
  // has no weight in the mean, which leaves 50. With no liquid at all there is nothing to divide
  // by, and the slot is not written.
  const Case cases[] = {
      {"both liquid", 300.0, 100.0, 52.5},
      {"second without liquid", 300.0, 0.0, 50.0},
      {"neither with liquid", 0.0, 0.0, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r;
    r.object("A")
        .set("PRIMARY FLUID COMPONENT", "N-OCTANE")
        .set("MOLECULAR WEIGHT", 114.0)
        .set("TEMPERATURE", 300.0, "DEG F")
        .set("TOTAL MASS FLOW", 300.0, "LB/H")
        .set("LIQUID MASS FLOW", c.first_liquid_mass, "LB/H")
        .set("LIQUID MASS DENSITY", 50.0, "PCF");
    // B has no component, molecular weight or temperature, so those values of the mixture can come
    // only from A.
    r.object("B")
        .set("TOTAL MASS FLOW", 100.0, "LB/H")
        .set("LIQUID MASS FLOW", c.second_liquid_mass, "LB/H")
        .set("LIQUID MASS DENSITY", 60.0, "PCF");
    r.object("MIX").set("DESCRIPTION", "T-101-Feed");
    r.enter();

    CvkGenericObject target = open_by_name("MIX");
    // The target comes first and is the one written to; its object must exist before it is opened
    // here.
    mix_stream_properties(target, open_by_name("A"), open_by_name("B"));

    if (c.density) {
      EXPECT_DOUBLE_EQ(r.number("MIX", "LIQUID MASS DENSITY"), *c.density);
    } else {
      EXPECT_FALSE(r.has_slot("MIX", "LIQUID MASS DENSITY"));
    }
    // The total is the sum of both streams and does not depend on how much of each is liquid.
    EXPECT_EQ(r.number("MIX", "TOTAL MASS FLOW"), 400.0);
    EXPECT_EQ(r.text("MIX", "PRIMARY FLUID COMPONENT"), "N-OCTANE");
    EXPECT_EQ(r.number("MIX", "TEMPERATURE"), 300.0);
    EXPECT_EQ(r.units("MIX", "TEMPERATURE"), "DEG F");
    EXPECT_FALSE(r.has_slot("MIX", "VAPOR MASS DENSITY"));  // no vapour flow to weight
  }
}

TEST(ListToNumberedSlots, OneSlotPerEntry) {
  Report r;
  // Numbers follow the position in the list: the empty second entry leaves "Feed 2" out, and F3
  // still becomes "Feed 3" without moving up.
  r.object("T-101").set_list("Inlet Stream", {"F1", "", "F3", "F4"});
  r.object("T-102").set("Inlet Stream", 7.0, "LB/H");
  r.enter();

  list_to_numbered_slots("T-101", "Inlet Stream", "Feed");
  EXPECT_EQ(r.text("T-101", "Feed 1"), "F1");
  EXPECT_FALSE(r.has_slot("T-101", "Feed 2"));
  EXPECT_EQ(r.text("T-101", "Feed 3"), "F3");
  EXPECT_EQ(r.text("T-101", "Feed 4"), "F4");

  // A single value with units is treated like a list of two entries, so the number and its unit
  // text each get a slot.
  list_to_numbered_slots("T-102", "Inlet Stream", "Feed");
  EXPECT_EQ(r.text("T-102", "Feed 1"), "7");
  EXPECT_EQ(r.text("T-102", "Feed 2"), "LB/H");
}

}  // namespace
}  // namespace tw
