// Classification of flash blocks and the flash steps run as a whole.
#include "flash/flash_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/report_builder.h"

namespace tw::test {
namespace {

// The codes are 0 for VLSEP2, 1 for VLSEP3 and 2 for everything else, including a block without an
// item model.
TEST(FlashModelTest, ClassifiesByItemModelIgnoringCase) {
  struct Case {
    const char* name;
    const char* item_model;  // nullptr: no such slot
    int code;
  };
  const Case cases[] = {
      {"two-outlet drum", "VLSEP2", 0},  {"two-outlet, lower case", "vlsep2", 0},
      {"three-outlet drum", "VLSEP3", 1}, {"three-outlet, mixed case", "VlSep3", 1},
      {"other model", "FLASH2", 2},      {"no item model", nullptr, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r;
    ObjectBuilder block = r.object("V-1");
    if (c.item_model != nullptr) block.set("ITEM MODEL", c.item_model);
    block.set("Inlet stream", "S1");
    r.enter();
    EXPECT_EQ(classify_flash_model("V-1"), c.code);
  }
  Report r;
  r.enter();
  // A block that does not exist gives 0, the same code as a two-outlet drum, and not the 2 of a
  // block without a model. The code alone therefore does not prove that the block exists.
  EXPECT_EQ(classify_flash_model("NO SUCH DRUM"), 0);
}

// A three-outlet drum with one feed, vapour, naphtha and water, and a duty.
void build_drum(Report& r, const char* item_model) {
  // The exit list has the vapour first and then two liquids, whose densities decide their roles:
  // 61.9 PCF makes WATER the heavy liquid and 44.8 PCF makes NAPH the light one.
  r.object("V-1")
      .set("ITEM MODEL", item_model)
      .set("Inlet stream", "FEED")
      .set_list("Exit Stream", {"VAP", "NAPH", "WATER"})
      .set("duty (sim)", -1.84, "MMBTU/H")
      .set("duty", -1.84e6, "BTU/H");
  r.object("FEED").set("VAPOR FRACTION", 0.19);
  r.object("VAP").set("VAPOR FRACTION", 1.0).set("TOTAL MASS DENSITY", 0.98, "PCF");
  r.object("NAPH").set("VAPOR FRACTION", 0.0).set("TOTAL MASS DENSITY", 44.8, "PCF");
  r.object("WATER").set("VAPOR FRACTION", 0.0).set("TOTAL MASS DENSITY", 61.9, "PCF");
}

TEST(FlashModelTest, RunsFeedsProductsAndDutyThroughTheEntryPoint) {
  Report r;
  build_drum(r, "VLSEP3");
  // run() takes the place of the enter() and direct step calls used in the other tests, so the
  // choice of steps and the status lines are covered too.
  r.run("V-1", 1);

  EXPECT_EQ(r.text("V-1", "Feed 1"), "FEED");
  EXPECT_EQ(r.text("V-1", "Flash Vapor Product"), "VAP");
  EXPECT_EQ(r.text("V-1", "Flash Heavy Liquid Product"), "WATER");
  EXPECT_EQ(r.text("V-1", "Flash Light Liquid Product"), "NAPH");
  // The number comes over from "duty" unconverted, so exact equality is right here.
  EXPECT_EQ(r.number("V-1", "Flash Duty"), -1.84e6);
  EXPECT_EQ(r.units("V-1", "Flash Duty"), "BTU/H");
  EXPECT_TRUE(r.messages().empty());

  std::vector<std::string> lines;
  for (const StatusLine& s : r.status()) lines.push_back(s.text);
  const std::vector<std::string> expected = {
      "Opening simulator report.",
      "Performing preprocessing on flash model.",
      "Determining feed streams.",
      "Determining overhead vapor product light liquid and heavy liq product streams.",
      "Completed preprocessing.",
  };
  // The order counts as well: feeds are reported before products, and both between the headline
  // and the closing line. The duty step adds no line of its own.
  EXPECT_EQ(lines, expected);
}

// The drum is the one that gets all its slots in the test above. Only the simulator type or the
// item model differs, and either is enough to keep every step from writing.
TEST(FlashModelTest, OtherSimulatorTypesAndModelsChangeNothing) {
  struct Case {
    const char* name;
    int simulator_type;
    const char* item_model;
  };
  const Case cases[] = {
      {"simulator type 3", 3, "VLSEP3"},
      {"simulator type 6", 6, "VLSEP2"},
      {"other item model", 1, "FLASH3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r(SimulatorType{c.simulator_type});
    build_drum(r, c.item_model);
    r.run("V-1", 1);
    // The list holds the result slots of all three steps and of both drum kinds, so a partial run
    // would show up as well.
    for (const char* slot : {"Feed 1", "Flash Vapor Product", "Flash Liquid Product",
                             "Flash Heavy Liquid Product", "Flash Light Liquid Product",
                             "Flash Duty"}) {
      EXPECT_FALSE(r.has_slot("V-1", slot)) << slot;
    }
    // A full run gives five lines. The two "Determining" lines are the ones that must be absent
    // here.
    EXPECT_EQ(r.status().size(), 3u) << "opening, headline and closing lines only";
  }
}

}  // namespace
}  // namespace tw::test
