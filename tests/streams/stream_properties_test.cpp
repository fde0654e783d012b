/*
 * Checks the slots written to a stream object from a set of computed properties, and the step
 * before it that builds such a set from column stage conditions. The writer takes English units,
 * derives the mass flow from the molar flow or the reverse by case type, splits the mass by vapour
 * fraction and converts for a metric project. For column streams the label first decides phase,
 * flow, description and molecular weight, with product streams preferred over general fallbacks. A
 * separate test turns a list slot into numbered slots.
 */
#include "streams/stream_properties.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "common/call_context.h"
#include "streams/column_stream_properties.h"
#include "tests/support/report_builder.h"

namespace tw {
namespace {

using test::Report;

// The numeric slots that a full write must create, even for a phase that is absent.
const char* const kNumberSlots[] = {
    "VAPOR FRACTION",     "MOLECULAR WEIGHT", "TEMPERATURE",        "PRESSURE",
    "TOTAL MASS DENSITY", "TOTAL MOLAR FLOW", "TOTAL MASS FLOW",    "LIQUID MASS FLOW",
    "VAPOR MASS FLOW",    "LIQUID MASS DENSITY", "VAPOR MASS DENSITY"};

void expect_all_finite(const Report& r, std::string_view stream) {
  for (const char* slot : kNumberSlots) {
    SCOPED_TRACE(slot);
    // A fatal check, so that no number is read from a missing slot. It returns from this helper
    // only, and the calling test goes on.
    ASSERT_TRUE(r.has_slot(stream, slot));
    EXPECT_TRUE(std::isfinite(r.number(stream, slot)));
  }
}

std::vector<std::string> slot_names(std::string_view object) {
  CStrList names;
  open_by_name(object).GetSlots(names);
  return names.Items();
}

TEST(WriteStreamProperties, LiquidDrawFromMolarFlow) {
  Report r;
  r.object("S1").set("DESCRIPTION", "T-101-Draw");
  r.enter();

  // Designated initialisers must follow the order in which PropertySet declares its members. The
  // vapour fraction left out here keeps its default, which puts the whole 10 x 100 = 1000 LB/H
  // into the liquid.
  write_stream_properties("S1", {.pressure = 50, .temperature = 150, .molar_flow = 10,
                                 .molecular_weight = 100, .density = 45},
                          kLiquidDescription);

  EXPECT_EQ(r.number("S1", "TOTAL MASS FLOW"), 1000.0);
  EXPECT_EQ(r.units("S1", "TOTAL MASS FLOW"), "LB/H");
  EXPECT_EQ(r.number("S1", "LIQUID MASS FLOW"), 1000.0);
  EXPECT_EQ(r.number("S1", "VAPOR MASS FLOW"), 0.0);
  EXPECT_EQ(r.number("S1", "LIQUID MASS DENSITY"), 45.0);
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

  // The inputs are English even in a metric project: 212 DEG F becomes 100 DEG C, and 62.428 PCF
  // becomes 1000 KG/M3.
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
  // Mass and molar flow have to agree after conversion: 4.5359 KGMOL/H x 100 is the same flow as
  // 1000 LB/H.
  EXPECT_NEAR(r.number("S1", "TOTAL MASS FLOW"), 453.59, 0.01);
  EXPECT_NEAR(r.number("S1", "LIQUID MASS FLOW"), 453.59, 0.01);
  EXPECT_EQ(r.units("S1", "LIQUID MASS FLOW"), "KG/H");
  EXPECT_NEAR(r.number("S1", "LIQUID MASS DENSITY"), 1000.0, 0.1);
  EXPECT_EQ(r.units("S1", "LIQUID MASS DENSITY"), "KG/M3");
  EXPECT_EQ(r.number("S1", "VAPOR MASS DENSITY"), 0.0);
  EXPECT_EQ(r.units("S1", "VAPOR MASS DENSITY"), "KG/M3");
}

TEST(WriteStreamProperties, MetricVapourDensityIsConverted) {
  Report r;
  r.metric();
  r.object("S1").set("DESCRIPTION", "T-101-Overhead Exit");
  r.enter();

  // 0.62428 PCF is 10 KG/M3. The metric test above is all liquid and expects a vapour density of
  // 0, which would be the same with or without conversion.
  write_stream_properties("S1", {.pressure = 100, .temperature = 212, .molar_flow = 10,
                                 .molecular_weight = 30, .density = 0.62428,
                                 .vapour_fraction = 1.0},
                          kGasDescription);

  EXPECT_NEAR(r.number("S1", "VAPOR MASS DENSITY"), 10.0, 1e-3);
  EXPECT_EQ(r.number("S1", "LIQUID MASS DENSITY"), 0.0);
}

TEST(WriteStreamProperties, SlotOrderOfEachUnitSet) {
  const std::vector<std::string> english = {
      "DESCRIPTION",      "VAPOR FRACTION",     "MOLECULAR WEIGHT", "PRIMARY FLUID COMPONENT",
      "TEMPERATURE",      "PRESSURE",           "TOTAL MOLAR FLOW", "TOTAL MASS DENSITY",
      "TOTAL MASS FLOW",  "LIQUID MASS FLOW",   "VAPOR MASS FLOW",  "LIQUID MASS DENSITY",
      "VAPOR MASS DENSITY"};
  std::vector<std::string> metric = english;
  // The metric write puts TOTAL MASS DENSITY ahead of TOTAL MOLAR FLOW; the rest of the order is
  // the same.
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
    // Slots after the expected ones are ignored. The min keeps a list that is too short from being
    // padded with empty names.
    names.resize(std::min(names.size(), english.size()));
    EXPECT_EQ(names, is_metric ? metric : english);
  }
}

TEST(WriteStreamProperties, MassBasisOfSimulatorType3) {
  Report r(test::SimulatorType{3});
  r.object("S1").set("DESCRIPTION", "T-101-Draw");
  r.enter();

  // For case type 3 the mass flow counts and the molar flow of 7 is replaced: 1000 / 50 = 20. A
  // quarter of the mass, 250, is vapour.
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
  // With 1000 LB/H and no molecular weight, for example, a plain division for the molar flow would
  // be 1000 / 0. The check asks just for finite numbers, not for a particular replacement value.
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

  // The mass flow of 999 loses to 10 x 18 = 180. Unlike write_stream_properties, this call takes
  // no description and leaves the component slot absent.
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
  // Doesn't enter the report: the tests first add the product streams they need and then call
  // enter() themselves.
  void SetUp() override {
    r.object("T-101").set("ITEM MODEL", "RADFRAC");
    r.object("NEW").set("DESCRIPTION", "T-101-Reflux");
  }
  StreamConditions conditions() const {
    StreamConditions c;
    c.pressure = 20;
    c.temperature = 120;
    // The phase flows differ to show which one a label picks.
    c.vapour_molar_flow = 30;
    c.liquid_molar_flow = 10;
    // The fallback weights lie between these two: 0.2 x 120 + 0.8 x 40 = 56 for overhead labels,
    // 0.8 x 120 + 0.2 x 40 = 104 for bottoms labels, and the plain mean of 80 for Draw and Return.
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
  // T-101 names no product streams in this test, so the weights are the fallbacks and the
  // description follows from the phase.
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
  r.object("L1").set("MOLECULAR WEIGHT", 90.0).set("PRIMARY FLUID COMPONENT", "N-HEXANE");
  r.object("T-101").set("Overhead liquid product", "L1");
  r.enter();

  // The product's 90 and N-HEXANE replace the 56 and the general liquid description that Reflux
  // gets without a product stream.
  write_column_stream_properties("T-101", "NEW", "Reflux", conditions(), "1");

  EXPECT_EQ(r.number("NEW", "MOLECULAR WEIGHT"), 90.0);
  EXPECT_EQ(r.text("NEW", "PRIMARY FLUID COMPONENT"), "N-HEXANE");
}

TEST_F(ColumnStreamProperties, ThermosiphonReturnCarriesBothPhases) {
  r.object("B1").set("MOLECULAR WEIGHT", 100.0).set("TOTAL MASS FLOW", 1000.0, "LB/H");
  r.object("BX").set("TOTAL MASS FLOW", 3000.0, "LB/H");
  r.object("T-101").set("BOTTOMS PRODUCT", "B1").set("Bottoms Exit", "BX");
  r.enter();

  // The suffix on the stage makes the return two-phase, so both flows count: 30 of 40 LBMOL/H are
  // vapour, and the liquid quarter of 40 x 50 = 2000 LB/H is 500.
  write_column_stream_properties("T-101", "NEW", "Bottoms Return", conditions(),
                                 "12 - Thermosiphon");

  EXPECT_EQ(r.number("NEW", "VAPOR FRACTION"), 0.75);
  EXPECT_EQ(r.number("NEW", "TOTAL MOLAR FLOW"), 40.0);
  // (3000 - 1000) LB/H through the reboiler over the 40 LBMOL/H returned.
  EXPECT_EQ(r.number("NEW", "MOLECULAR WEIGHT"), 50.0);
  EXPECT_EQ(r.number("NEW", "LIQUID MASS FLOW"), 500.0);

  StreamConditions no_flow = conditions();
  no_flow.vapour_molar_flow = 0.0;
  no_flow.liquid_molar_flow = 0.0;
  write_column_stream_properties("T-101", "NEW", "Bottoms Return", no_flow, "12 - Thermosiphon");
  // With no flow the fraction would be 0 / 0, so it falls back to all vapour.
  EXPECT_EQ(r.number("NEW", "VAPOR FRACTION"), 1.0);
  expect_all_finite(r, "NEW");
}

TEST_F(ColumnStreamProperties, UnknownLabelWritesNothing) {
  r.enter();
  // Labels are recognised by how they start, so ending in "draw" is not enough.
  write_column_stream_properties("T-101", "NEW", "Side draw", conditions(), "5");
  EXPECT_FALSE(r.has_slot("NEW", "MOLECULAR WEIGHT"));
}

TEST_F(ColumnStreamProperties, ZeroConditionsWriteNoInfinityOrNaN) {
  r.enter();
  for (const char* label : {"Overhead Exit", "Reflux", "Bottoms Exit", "Bottoms Return", "Draw"}) {
    SCOPED_TRACE(label);
    write_column_stream_properties("T-101", "NEW", label, StreamConditions{}, "12");
    expect_all_finite(r, "NEW");
  }
}

TEST(ListToNumberedSlots, OneSlotPerEntry) {
  Report r;
  // The empty second entry gets no slot but still uses up its number, so F3 becomes "Feed 3" and
  // not "Feed 2".
  r.object("T-101").set_list("Inlet Stream", {"F1", "", "F3", "F4"});
  r.object("T-102").set("Inlet Stream", 7.0, "LB/H");
  r.enter();

  list_to_numbered_slots("T-101", "Inlet Stream", "Feed");
  EXPECT_EQ(r.text("T-101", "Feed 1"), "F1");
  EXPECT_FALSE(r.has_slot("T-101", "Feed 2"));
  EXPECT_EQ(r.text("T-101", "Feed 3"), "F3");
  EXPECT_EQ(r.text("T-101", "Feed 4"), "F4");

  // A numeric slot is read as a list too: its value and its units become entries 1 and 2.
  list_to_numbered_slots("T-102", "Inlet Stream", "Feed");
  EXPECT_EQ(r.text("T-102", "Feed 1"), "7");
  EXPECT_EQ(r.text("T-102", "Feed 2"), "LB/H");
}

}  // namespace
}  // namespace tw
