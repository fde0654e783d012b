/*
 * Checks how streams are attached to a column: exits that take over a recorded product or get a
 * new stream, streams made for a labelled port and stage, and feeds spread over numbered slots.
 * Tests describe the column as objects and profile tables in a Report, enter it, call the function
 * and read the slots back from the same Report. The flows come from per-stage tables that the
 * column's slots refer to by name, so a slot and its table have to agree on that name.
 */
#include "streams/column_streams.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/call_context.h"
#include "tests/support/report_builder.h"

namespace tw {
namespace {

using test::Report;
using test::SimulatorType;

// A type-1 column "T-1" with stages 1 to 12, a liquid flow of 50 LBMOL/H on
// stage 1 and a vapour flow of 80 LBMOL/H on stage 12.
void plain_column(Report& r) {
  // Stages 1 to 12 get the same pressure, so differences between streams in these tests come from
  // the flows.
  std::vector<std::pair<std::string, std::string>> pressures;
  for (int i = 1; i <= 12; ++i) pressures.emplace_back(std::to_string(i), "20");
  r.object("T-1")
      .set("STAGE PRESSURE", "T-1 P")
      .set("STAGE LIQUID FLOW RATES", "T-1 L")
      .set("STAGE VAPOR FLOW RATES", "T-1 V");
  r.profile("T-1 P", pressures);
  // The two flow tables cover different stages: liquid has no entry for stage 12 and vapour none
  // for stage 1. A flow read from the wrong table would not give the expected 50 or 80.
  r.profile("T-1 L", {{"1", "50"}, {"11", "60"}});
  r.profile("T-1 V", {{"2", "70"}, {"12", "80"}});
}

// With zero duty there is no condenser or reboiler between the column and its product, so the exit
// is the product stream itself. A duty of either sign, as with 1.0e6 and -2.5e6 here, means that
// the exit and the product are two streams.
TEST(ColumnStreams, ExitTakesOverTheProductOnlyWithoutDuty) {
  using MakeExit = void (*)(CvkValueObject&, std::string_view, double);
  struct Case {
    const char* name;
    MakeExit make_exit;
    const char* product_slot;
    const char* exit_slot;
    const char* stage;
    double duty;
    const char* product;  // nullptr: no product recorded
    bool taken_over;
  };
  const Case cases[] = {
      {"no condenser", make_overhead_exit, "Overhead Vapor product", "Overhead Exit", "2", 0.0,
       "S5", true},
      {"condenser", make_overhead_exit, "Overhead Vapor product", "Overhead Exit", "2", 1.0e6,
       "S5", false},
      {"no condenser and no product", make_overhead_exit, "Overhead Vapor product",
       "Overhead Exit", "2", 0.0, nullptr, false},
      {"no reboiler", make_bottoms_exit, "BOTTOMS PRODUCT", "Bottoms Exit", "11", 0.0, "S12",
       true},
      {"reboiler", make_bottoms_exit, "BOTTOMS PRODUCT", "Bottoms Exit", "11", -2.5e6, "S12",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r(SimulatorType{1});
    plain_column(r);
    // Without this guard the row that has no product would pass a null pointer on as a slot value
    // and an object name.
    if (c.product != nullptr) {
      r.object("T-1").set(c.product_slot, c.product);
      r.object(c.product).set("VAPOR FRACTION", 1.0);
    }
    r.enter();
    CvkGenericObject block = open_by_name("T-1");
    c.make_exit(block, c.stage, c.duty);

    const std::string exit = r.text("T-1", c.exit_slot);
    if (c.taken_over) {
      EXPECT_EQ(exit, c.product);
      // The stream moves from one slot to the other. Left in both, it would be listed as product
      // and exit at once.
      EXPECT_FALSE(r.has_slot("T-1", c.product_slot));
    } else {
      // The exit needs a stream of its own here: a name that is not empty, differs from the
      // product and belongs to an existing object. The product slot keeps what it had, or stays
      // empty.
      ASSERT_FALSE(exit.empty());
      EXPECT_NE(exit, c.product == nullptr ? "" : c.product);
      EXPECT_TRUE(r.has_object(exit));
      EXPECT_EQ(r.text("T-1", c.product_slot), c.product == nullptr ? "" : c.product);
    }
  }
}

// The entries are returned as a list and the first one also as a text. A number counts as one
// entry and is truncated, so 12.7 gives "12" and not "13".
TEST(ColumnStreams, FirstSlotEntryOfEachKind) {
  struct Case {
    const char* name;
    std::optional<CvkSlot> value;  // nullopt: no slot
    const char* first;
    std::vector<std::string> entries;
  };
  const Case cases[] = {
      {"list", CvkSlot::List({"S1", "S2"}), "S1", {"S1", "S2"}},
      {"text with newlines", CvkSlot::Text("S1\nS2"), "S1", {"S1", "S2"}},
      {"number truncated", CvkSlot::Number(12.7), "12", {"12"}},
      {"no slot", std::nullopt, "unchanged", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r(SimulatorType{1});
    r.object("T-1").set("ITEM MODEL", "RADFRAC");
    r.enter();
    CvkGenericObject block = open_by_name("T-1");
    if (c.value) block.SetValue("Products", *c.value);
    // The start text shows that a missing slot leaves the caller's first entry alone, while the
    // list of entries stays empty.
    std::string first = "unchanged";
    CStrList entries;
    first_slot_entry(block, "Products", first, entries);
    EXPECT_EQ(first, c.first);
    EXPECT_EQ(entries.Items(), c.entries);
  }
}

// The stated rate takes the place of the stage's liquid flow for the reflux stream and is
// converted on the way: 100 KGMOL/H / 0.45359237 is about 220.462 LBMOL/H. The bottoms return
// ignores it and takes the vapour flow of stage 12, which is 80.
TEST(ColumnStreams, RefluxRateReplacesTheRefluxLiquidFlowOnly) {
  struct Case {
    const char* label;
    const char* stage;
    std::optional<double> reflux_rate;  // KGMOL/H
    double molar_flow;                  // LBMOL/H written on the stream
  };
  const Case cases[] = {
      {"Reflux", "1", std::nullopt, 50.0},
      {"Reflux", "1", 100.0, 220.462},
      {"Bottoms Return", "12", 100.0, 80.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.label << (c.reflux_rate ? " with" : " without")
                                    << " Reflux Rate");
    Report r(SimulatorType{1});
    plain_column(r);
    if (c.reflux_rate) r.object("T-1").set("Reflux Rate", *c.reflux_rate, "KGMOL/H");
    r.enter();
    make_column_stream("T-1", c.label, c.stage);

    const std::string stream = r.text("T-1", c.label);
    ASSERT_FALSE(stream.empty());
    EXPECT_NEAR(r.number(stream, "TOTAL MOLAR FLOW"), c.molar_flow, 0.001);
    EXPECT_EQ(r.units(stream, "TOTAL MOLAR FLOW"), "LBMOL/H");
  }
}

// The slot numbers start at 1 and follow the order of the inlet list.
TEST(ColumnStreams, FeedsInNumberedSlots) {
  Report r(SimulatorType{1});
  r.object("T-1").set_list("Inlet Stream", {"F1", "F2"});
  r.enter();
  add_column_feeds("T-1");
  EXPECT_EQ(r.text("T-1", "Feed 1"), "F1");
  EXPECT_EQ(r.text("T-1", "Feed 2"), "F2");
}

}  // namespace
}  // namespace tw
