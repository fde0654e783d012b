/*
 * Checks how a column's exit streams are sorted into overhead vapour, liquid and water products,
 * bottoms and draws. The number given to SimulatorType selects the rules: depending on it, streams
 * are judged by stage, vapour fraction, density, phase label or temperature. The tests enter a
 * column, run determine_column_products on its name, and read back the slots it wrote on that
 * column. The last test calls the draw matching step directly. Because results are stored on the
 * column, values from an earlier run can affect a later one, which two of the tests cover.
 */
#include "streams/product_classification.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/call_context.h"
#include "tests/support/report_builder.h"

namespace tw {
namespace {

using test::Report;
using test::SimulatorType;

struct Exit {
  const char* name;
  const char* stage;
  double vapour_fraction = 0.0;
  // When empty, no density slot is written, so the stream cannot take part in a comparison of
  // densities.
  std::optional<double> density = std::nullopt;  // "TOTAL MASS DENSITY"
  const char* density_units = "PCF";
  // "Mixed" is none of the labels water, liquid or vapor, so a type 6 stream with this default is
  // judged by its vapour fraction.
  const char* phase = "Mixed";                   // "Exit Stream Phase" (type 6)
};

// Column "T-1" with these exit streams in "Exit Stream", "Exit Stream Stage"
// and "Exit Stream Phase".
void column_with_exits(Report& r, const std::vector<Exit>& exits) {
  // The three lists are matched by position, so each exit adds one entry to each of them.
  std::vector<std::string> names;
  std::vector<std::string> stages;
  std::vector<std::string> phases;
  for (const Exit& e : exits) {
    names.emplace_back(e.name);
    stages.emplace_back(e.stage);
    phases.emplace_back(e.phase);
    auto stream = r.object(e.name);
    stream.set("VAPOR FRACTION", e.vapour_fraction);
    if (e.density) stream.set("TOTAL MASS DENSITY", *e.density, e.density_units);
  }
  r.object("T-1")
      .set_list("Exit Stream", names)
      .set_list("Exit Stream Stage", stages)
      .set_list("Exit Stream Phase", phases);
}

TEST(ProductClassification, Type1TopStageLiquidsCompeteByDensity) {
  struct Case {
    const char* name;
    std::vector<Exit> exits;
    const char* liquid;
    const char* water;  // "" when none is written
  };
  // The lighter liquid becomes the product and the denser one the water, in whichever order they
  // come: 45 against 62.3 gives A as liquid and B as water. The units case would go wrong on the
  // raw numbers, as 700 KG/M3 is about 43.7 PCF and so lighter than 45. In the last case "A" and
  // "a" are one stream, and the later spelling is the one kept.
  const Case cases[] = {
      {"denser one second",
       {{"A", "1", 0.0, 45.0}, {"B", "1", 0.0, 62.3}}, "A", "B"},
      {"denser one first",
       {{"B", "1", 0.0, 62.3}, {"A", "1", 0.0, 45.0}}, "A", "B"},
      {"equal densities: the second is the liquid",
       {{"A", "1", 0.0, 50.0}, {"B", "1", 0.0, 50.0}}, "B", "A"},
      {"second without density changes nothing",
       {{"A", "1", 0.0, 45.0}, {"B", "1", 0.0, std::nullopt}}, "A", ""},
      {"densities compared in the same units",
       {{"A", "1", 0.0, 45.0, "PCF"}, {"B", "1", 0.0, 700.0, "KG/M3"}}, "B", "A"},
      {"the same stream twice is no competitor",
       {{"A", "1", 0.0, 45.0}, {"a", "1", 0.0, 62.3}}, "a", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r(SimulatorType{1});
    column_with_exits(r, c.exits);
    r.enter();
    determine_column_products("T-1");
    EXPECT_EQ(r.text("T-1", "Overhead liquid product"), c.liquid);
    EXPECT_EQ(r.text("T-1", "Overhead water product"), c.water);
  }
}

TEST(ProductClassification, VapourProductAboveOneTenthVapourFraction) {
  struct Case {
    int type;
    double vapour_fraction;
    const char* product_slot;
  };
  // The limit itself still counts as liquid: 0.1 gives a liquid product and 0.1000001 a vapour
  // product.
  const Case cases[] = {
      {1, 0.1, "Overhead liquid product"}, {1, 0.1000001, "Overhead Vapor product"},
      {4, 0.1, "Overhead liquid product"}, {5, 0.1000001, "Overhead Vapor product"},
      {6, 0.1, "Overhead liquid product"}, {6, 0.1000001, "Overhead Vapor product"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << ", vapour fraction "
                                    << c.vapour_fraction);
    Report r(SimulatorType{c.type});
    // S9 gives the column a lower exit, so S1 on stage 1 is not the bottom stream as well.
    column_with_exits(r, {{"S1", "1", c.vapour_fraction}, {"S9", "9"}});
    r.enter();
    determine_column_products("T-1");
    EXPECT_EQ(r.text("T-1", c.product_slot), "S1");
  }
}

// Vapour V, liquids A (45 PCF) and B (62.3 PCF) on the top stage, a side
// stream on stage 5 and the bottoms on stage 12.
TEST(ProductClassification, StagesDecideBottomsAndDrawsByType) {
  struct Case {
    int type;
    const char* liquid;
    const char* water;
    const char* bottoms;
    std::vector<std::string> draws;
  };
  // Only type 1 weighs A against B and names a water product; the others record B, the later of
  // the two, as the liquid. Types 4 and 5 write neither bottoms nor draws. Type 6 takes S12 as
  // bottoms but does not list S5 as a draw.
  const Case cases[] = {
      {1, "A", "B", "S12", {"S5"}},
      {4, "B", "", "", {}},
      {5, "B", "", "", {}},
      {6, "B", "", "S12", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type);
    Report r(SimulatorType{c.type});
    column_with_exits(r, {{"V", "1", 1.0},
                          {"A", "1", 0.0, 45.0},
                          {"B", "1", 0.0, 62.3},
                          {"S5", "5", 0.0},
                          {"S12", "12", 0.0}});
    r.enter();
    determine_column_products("T-1");
    EXPECT_EQ(r.text("T-1", "Overhead Vapor product"), "V");
    EXPECT_EQ(r.text("T-1", "Overhead liquid product"), c.liquid);
    EXPECT_EQ(r.text("T-1", "Overhead water product"), c.water);
    EXPECT_EQ(r.text("T-1", "BOTTOMS PRODUCT"), c.bottoms);
    EXPECT_EQ(r.list("T-1", "DRAW"), c.draws);
  }
}

// An overhead liquid recorded by an earlier run that is gone from the store
// ends the classification: the draws found so far are written, nothing after.
TEST(ProductClassification, Type1RecordedLiquidThatIsGoneEndsTheLoop) {
  Report r(SimulatorType{1});
  // S5 is taken as a draw first. A then has to be compared with the recorded liquid, which cannot
  // be found, and the loop stops there, so S6 never becomes a draw and S12 never becomes the
  // bottoms.
  column_with_exits(r, {{"S5", "5"}, {"A", "1", 0.0, 45.0}, {"S6", "6"}, {"S12", "12"}});
  r.object("T-1").set("Overhead liquid product", "GONE");
  r.enter();
  determine_column_products("T-1");
  EXPECT_EQ(r.text("T-1", "Overhead liquid product"), "GONE");
  // Asks for the slot itself, so that a slot written with empty text would also fail the test.
  EXPECT_FALSE(r.has_slot("T-1", "Overhead water product"));
  EXPECT_EQ(r.list("T-1", "DRAW"), std::vector<std::string>{"S5"});
  EXPECT_FALSE(r.has_slot("T-1", "BOTTOMS PRODUCT"));
}

// Exit streams missing from the store still count by their stage (types 1
// and 6), never by phase.
TEST(ProductClassification, StreamsMissingFromTheStoreClassifiedByStageOnly) {
  struct Case {
    int type;
    const char* bottoms;
    std::vector<std::string> draws;
  };
  // The last stage, 12, gives the bottoms for types 1 and 6, and the middle one a draw for type 1
  // only. Type 4 needs the stream itself and so finds nothing.
  const Case cases[] = {{1, "X12", {"X5"}}, {4, "", {}}, {6, "X12", {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type);
    Report r(SimulatorType{c.type});
    // None of the three names gets an object. X1 is labelled "Vapor" on stage 1, yet even type 6
    // must not make it a product.
    r.object("T-1")
        .set_list("Exit Stream", {"X1", "X5", "X12"})
        .set_list("Exit Stream Stage", {"1", "5", "12"})
        .set_list("Exit Stream Phase", {"Vapor", "Liquid", "Liquid"});
    r.enter();
    determine_column_products("T-1");
    EXPECT_FALSE(r.has_slot("T-1", "Overhead Vapor product"));
    EXPECT_FALSE(r.has_slot("T-1", "Overhead liquid product"));
    EXPECT_EQ(r.text("T-1", "BOTTOMS PRODUCT"), c.bottoms);
    EXPECT_EQ(r.list("T-1", "DRAW"), c.draws);
  }
}

TEST(ProductClassification, Type6PhaseLabelsInAnyLetterCase) {
  Report r(SimulatorType{6});
  // Vapour fractions that contradict the labels: the labels decide.
  column_with_exits(r, {{"W", "1", 1.0, std::nullopt, "PCF", "water"},
                        {"L", "1", 1.0, std::nullopt, "PCF", "LIQUID"},
                        {"V", "1", 0.0, std::nullopt, "PCF", "vapor"}});
  r.enter();
  determine_column_products("T-1");
  EXPECT_EQ(r.text("T-1", "Overhead water product"), "W");
  EXPECT_EQ(r.text("T-1", "Overhead liquid product"), "L");
  EXPECT_EQ(r.text("T-1", "Overhead Vapor product"), "V");
}

TEST(ProductClassification, Type6StreamWithoutPhaseLabelGoesByVapourFraction) {
  Report r(SimulatorType{6});
  column_with_exits(r, {{"V", "1", 1.0}, {"L", "1", 0.0}});
  // Replaces the two labels written by the helper with a single one, so the second position, that
  // of L, has none. L then becomes the liquid through its fraction of 0.0.
  r.object("T-1").set_list("Exit Stream Phase", {"Vapor"});  // no label for L
  r.enter();
  determine_column_products("T-1");
  EXPECT_EQ(r.text("T-1", "Overhead Vapor product"), "V");
  EXPECT_EQ(r.text("T-1", "Overhead liquid product"), "L");
}

// Type 3: stage 1 at 300 K, bottom stage 10 at 400 K (the tower's own stage
// count or its template's); one exit stream S.
TEST(ProductClassification, Type3StreamsByTemperatureWindow) {
  struct Case {
    const char* name;
    double temperature_k;
    double vapour_fraction;
    const char* slot;  // the slot that names S
    bool count_inherited = false;
  };
  // The window is 0.0001 of the stage temperature, which is 0.04 K at 400 K. A stream at 399.98 or
  // 400.02 K is bottoms, while 399.92 K is 0.08 K away and becomes a side stream. At the top only
  // a fraction of 1.0 is vapour; 0.99 counts as liquid, unlike the limit of 0.1 in the other types
  // tested above.
  const Case cases[] = {
      {"half the window below the bottom", 400.0 * (1.0 - 0.00005), 0.0, "Bottoms Product"},
      {"half the window above the bottom", 400.0 * (1.0 + 0.00005), 0.0, "Bottoms Product"},
      {"top stage, all vapour", 300.0 * (1.0 + 0.00005), 1.0, "Overhead Vapor product"},
      {"top stage, not all vapour", 300.0, 0.99, "Overhead liquid product"},
      {"twice the window: a side stream", 400.0 * (1.0 - 0.0002), 0.0, "Draw"},
      {"the stage count of a template", 400.0, 0.0, "Bottoms Product", true},
  };
  const char* const product_slots[] = {"Bottoms Product", "Overhead Vapor product",
                                       "Overhead liquid product", "Draw"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r(SimulatorType{3});
    // The stage count decides which row of the profile is the bottom, so it must also be found
    // when only the template holds it.
    if (c.count_inherited) {
      r.object("TEMPLATE").set("NUMBER OF STAGES", 10.0);
      r.object("T-3").inherits("TEMPLATE");
    } else {
      r.object("T-3").set("NUMBER OF STAGES", 10.0);
    }
    r.object("T-3")
        .set("STAGE TEMPERATURE", "T-3 T")
        .set("stage temperature units", "DEG K")
        .set("stage flow rate units", "LB/H")
        .set_list("EXIT STREAM", {"S"})
        .set_list("EXTRA STAGE INFO", {"X5"});
    r.profile("T-3 T", {{"1", "300"}, {"10", "400"}});
    // This rate equals the mass flow of S in each case, so S would match as a draw by rate alone.
    // The cases at the top and bottom therefore show that the temperature match comes first.
    r.object("X5").set("SIDE PRODUCT RATE", 1000.0);
    r.object("S")
        .set("TEMPERATURE", c.temperature_k, "DEG K")
        .set("VAPOR FRACTION", c.vapour_fraction)
        .set("TOTAL MASS FLOW", 1000.0, "LB/H");
    r.enter();
    determine_column_products("T-3");
    for (const char* slot : product_slots) {
      // One side is a std::string so that the texts are compared and not the pointers. Checking
      // the four slots together proves that S lands in exactly one.
      EXPECT_EQ(r.text("T-3", slot), slot == std::string(c.slot) ? "S" : "") << slot;
    }
  }
}

TEST(ProductClassification, SideProductDrawMatchesRecordRates) {
  struct Record {
    const char* name;
    std::optional<double> number;
    const char* text;  // used when number is nullopt
  };
  struct Case {
    const char* name;
    const char* flow_units;
    std::vector<Record> records;
    std::vector<std::string> draws;
  };
  // For a flow of 1000 LB/H the allowed difference is 0.1, so 1000.05 and 999.95 match and 1000.2
  // does not. A record's rate is read in the column's stage flow units: 453.6 KG/H is about
  // 1000.02 LB/H and matches. In the last case X1 and X3 both match, but S may appear only once.
  const Case cases[] = {
      {"within 0.0001 of the mass flow", "LB/H", {{"X1", 1000.05, nullptr}}, {"S"}},
      {"outside the window", "LB/H", {{"X1", 1000.2, nullptr}}, {}},
      {"rate as text", "LB/H", {{"X1", std::nullopt, "999.95"}}, {"S"}},
      {"rate that is no number", "LB/H", {{"X1", std::nullopt, "abc"}}, {}},
      {"rate in the stage flow units", "KG/H", {{"X1", 453.6, nullptr}}, {"S"}},
      {"several matching records list the stream once",
       "LB/H",
       {{"X1", 1000.0, nullptr}, {"X2", 1.0, nullptr}, {"X3", 1000.0, nullptr}},
       {"S"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r(SimulatorType{3});
    std::vector<std::string> names;
    for (const Record& record : c.records) {
      names.emplace_back(record.name);
      if (record.number) {
        r.object(record.name).set("SIDE PRODUCT RATE", *record.number);
      } else {
        // Stored as text rather than as a number; "999.95" must still be read as a rate, while
        // "abc" must simply fail to match.
        r.object(record.name).set("SIDE PRODUCT RATE", record.text);
      }
    }
    r.object("T-3").set("stage flow rate units", c.flow_units).set_list("EXTRA STAGE INFO", names);
    r.enter();
    CvkGenericObject block = open_by_name("T-3");
    // The flow is passed in by the caller, so S needs no object of its own here; only the records
    // and the column are set up.
    match_side_product_draw(block, "S", 1000.0);
    EXPECT_EQ(r.list("T-3", "Draw"), c.draws);
    // A rerun over the output finds the stream listed already.
    match_side_product_draw(block, "S", 1000.0);
    EXPECT_EQ(r.list("T-3", "Draw"), c.draws);
  }
}

}  // namespace
}  // namespace tw
