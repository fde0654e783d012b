/*
 * Checks how the fluid description and the molecular weight of a stream being made are read from
 * the product streams that a column block names in its slots. Each table case builds a fresh
 * Report, fills in the streams, points the slots of "T-101" at them, calls enter() and then makes
 * one call whose output argument is compared. The label picks which slots are read and in what
 * order. The outputs are passed in with a starting value, which shows whether the call wrote
 * anything.
 */
#include "streams/product_reads.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/support/report_builder.h"

namespace tw {
namespace {

using test::Report;

// The liquid product comes before the vapour product, and an overhead exit named by the block
// comes before the liquid product. A water component is renamed to suit the label: "Steam" becomes
// "Water" for Reflux, and "Water" becomes "Steam" for Overhead Exit and BOTTOMS RETURN. Labels
// match without regard to case but must match whole, so "Bottoms Exit Extra" finds nothing.
TEST(StreamFluidDescription, FromTheProductStreamsOfTheLabel) {
  struct Case {
    const char* label;
    std::vector<std::pair<const char*, const char*>> products;  // block slot, stream
    const char* description;
  };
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
    Report r;
    r.object("L1").set("PRIMARY FLUID COMPONENT", "N-PENTANE");
    r.object("V1").set("PRIMARY FLUID COMPONENT", "PROPANE");
    r.object("STM").set("PRIMARY FLUID COMPONENT", "Steam");
    r.object("OVHD").set("PRIMARY FLUID COMPONENT", "N-BUTANE");
    r.object("B1").set("PRIMARY FLUID COMPONENT", "N-DECANE");
    r.object("WTR").set("PRIMARY FLUID COMPONENT", "Water");
    r.object("NOPFC").set("PRIMARY FLUID COMPONENT", "");
    // NEW has a component of its own, so a read of the stream being made would show up as N-HEXANE
    // where N-DECANE is expected.
    r.object("NEW").set("PRIMARY FLUID COMPONENT", "N-HEXANE");
    auto block = r.object("T-101");
    for (const auto& [slot, stream] : c.products) block.set(slot, stream);
    r.enter();

    std::string description;
    stream_fluid_description("T-101", "NEW", description, c.label, 0.0);
    EXPECT_EQ(description, c.description);
  }
}

// An empty block name or an empty label sets the output to -100, while a complete call that finds
// no product stream leaves it alone. The 5.0 is put back before each call so that the -100 of one
// call can't pass for the result of the next.
TEST(ProductMolecularWeight, EarlyExitsGiveMinus100) {
  Report r;
  r.object("T-101").set("ITEM MODEL", "RADFRAC");
  r.enter();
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

// Without another overhead exit, the product with the larger total mass flow decides: at 500 LB/H
// of vapour against 100 of liquid the vapour's 30.0 is taken, and with the flows exchanged the
// liquid's 70.0.
TEST(ProductMolecularWeight, OverheadExitOfTheBlockElseTheHeavierFlowingProduct) {
  struct Case {
    const char* name;
    const char* overhead_exit;
    double vapour_mass;
    double liquid_mass;
    double molecular_weight;
  };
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
    // An empty name leaves the slot out altogether instead of setting it to an empty string.
    if (*c.overhead_exit != '\0') block.set("Overhead Exit", c.overhead_exit);
    r.enter();

    double molecular_weight = 0.0;
    product_molecular_weight("T-101", "NEW", "Overhead Exit", molecular_weight);
    EXPECT_EQ(molecular_weight, c.molecular_weight);
  }
}

// The same product streams as the fluid description, by label; the first
// that has a molecular weight decides.
TEST(ProductMolecularWeight, EachLabelReadsItsProductStreams) {
  struct Case {
    const char* label;
    std::vector<std::pair<const char*, const char*>> products;  // block slot, stream
    double molecular_weight;  // 5: the caller's value is left
  };
  // The bottoms labels prefer the block's bottoms exit (150) to its bottoms product (140), unless
  // that exit is the stream being made. Draw takes nothing from B1, so the 5.0 stays.
  const Case cases[] = {
      {"Reflux", {{"Overhead liquid product", "L1"}, {"Overhead Vapor product", "V1"}}, 70.0},
      {"Reflux", {{"Overhead liquid product", "NOMW"}, {"Overhead Vapor product", "V1"}}, 30.0},
      {"Reflux", {{"Overhead Exit", "OVHD"}}, 33.0},
      {"Bottoms Exit", {{"Bottoms Exit", "B2"}, {"BOTTOMS PRODUCT", "B1"}}, 150.0},
      {"Bottoms Exit", {{"Bottoms Exit", "NEW"}, {"BOTTOMS PRODUCT", "B1"}}, 140.0},
      {"BOTTOMS RETURN", {{"Bottoms Exit", "B2"}, {"BOTTOMS PRODUCT", "B1"}}, 150.0},
      {"Bottoms Return", {{"BOTTOMS PRODUCT", "B1"}}, 140.0},
      {"Draw", {{"BOTTOMS PRODUCT", "B1"}}, 5.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Report r;
    r.object("L1").set("MOLECULAR WEIGHT", 70.0);
    r.object("V1").set("MOLECULAR WEIGHT", 30.0);
    r.object("OVHD").set("MOLECULAR WEIGHT", 33.0);
    r.object("B1").set("MOLECULAR WEIGHT", 140.0);
    r.object("B2").set("MOLECULAR WEIGHT", 150.0);
    // Has a component but no molecular weight, so Reflux has to pass over it and take V1's 30.0.
    r.object("NOMW").set("PRIMARY FLUID COMPONENT", "N-PENTANE");
    r.object("NEW").set("MOLECULAR WEIGHT", 99.0);
    auto block = r.object("T-101");
    for (const auto& [slot, stream] : c.products) block.set(slot, stream);
    r.enter();

    double molecular_weight = 5.0;
    product_molecular_weight("T-101", "NEW", c.label, molecular_weight);
    EXPECT_EQ(molecular_weight, c.molecular_weight);
  }
}

TEST(OverheadMolecularWeight, MassBalanceOverTheCondenser) {
  struct Case {
    const char* name;
    double overhead_molar_flow;
    double molecular_weight;  // 5.0: left as it was
  };
  const Case cases[] = {
      // (200 + 800 + 100 LB/H of products + 5 LBMOL/H reflux x 80) / 20 LBMOL/H
      {"products and reflux over the overhead flow", 20.0, 75.0},
      {"no overhead flow: no result", 0.0, 5.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r;
    // The weights 30 and 18 don't enter the result: the three products count by mass flow, and the
    // liquid product's 80 serves for the reflux.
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
    // The reflux is the liquid of stage 1. Taking stage 2's 40 LBMOL/H would give (1100 + 40 x 80)
    // / 20 = 215 instead of 75.
    r.profile("T-101 LF", {{"1", "5"}, {"2", "40"}, {"10", "30"}});
    r.enter();

    double molecular_weight = 5.0;
    overhead_molecular_weight("T-101", "NEW", "Overhead Exit", molecular_weight,
                              c.overhead_molar_flow);
    EXPECT_DOUBLE_EQ(molecular_weight, c.molecular_weight);
  }
}

}  // namespace
}  // namespace tw
