// Connection streams: the block's feeds and products of one section, and the
// streams between sections made from a section item's tables, with their
// derived properties in both unit sets.
#include "multisection/connection_streams.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/call_context.h"
#include "multisection/section_items.h"
#include "tests/multisection/multisection_fixture.h"

namespace tw::test {
namespace {

// These factors are written out here so that the expected values do not rest on the converter
// under test. As an example, 50 PCF is 50 x 0.45359237 / 0.028316846592, or about 800.9 KG/M3.
constexpr double kGallonsPerCubicFoot = 7.480519480519;
constexpr double kKgPerLb = 0.45359237;
constexpr double kCubicMetresPerCubicFoot = 0.028316846592;

TEST(CollectSectionStreams, AddsTheSectionsMaterialStreamsOnceWithTheirStages) {
  Report r;
  MultisectionBlock c1(r);
  // Each row tries one rule: "22.0" is stored as stage "22", the HEAT stream Q-1 is left out,
  // "main column" matches in spite of its letter case, a stage given as the text "TOP" is kept,
  // and STEAM-K belongs to another section.
  c1.inlet("CRUDE", "MAIN COLUMN", "22.0")
      .inlet("Q-1", "MAIN COLUMN", "8", "HEAT")
      .inlet("WASH", "main column", "TOP")
      .inlet("STEAM", "MAIN COLUMN", "24")
      .inlet("STEAM-K", "KEROSENE", "4");
  r.enter();
  CvkGenericObject block = open_in_case_file("C-1");
  // The lists start with "steam" at stage 24, so the inlet STEAM counts as already present,
  // whatever its letter case, and is not added again.
  CStrList streams({"steam"});
  CStrList stages({"24"});
  // The result says whether the collection worked and is not a count: it is 1 here although two
  // streams were added.
  ASSERT_EQ(collect_section_inlets(block, "MAIN COLUMN", streams, stages), 1);
  EXPECT_EQ(streams.Items(), (std::vector<std::string>{"steam", "CRUDE", "WASH"}));
  EXPECT_EQ(stages.Items(), (std::vector<std::string>{"24", "22", "TOP"}));

  CStrList none;
  CStrList no_stages;
  // An empty section name fails with 0, while a section without outlets succeeds with 1 and adds
  // nothing.
  EXPECT_EQ(collect_section_inlets(block, "", none, no_stages), 0);
  EXPECT_EQ(collect_section_outlets(block, "MAIN COLUMN", none, no_stages), 1);
  EXPECT_TRUE(none.IsEmpty());
  // Once the slot names a table that does not exist, the same call as above fails.
  r.object("C-1").set("OUTLET STAGE NO.", "NO SUCH TABLE");
  EXPECT_EQ(collect_section_outlets(block, "MAIN COLUMN", none, no_stages), 0);
}

// One call's outcome. The two lists run in parallel, a stage for each stream.
struct Made {
  CStrList streams;
  CStrList stages;
  int result = 0;
};

// Opens the section item and the block C-1 afresh on each call, so the report must have been
// entered before. The lists start empty, which means a rerun cannot pass merely by finding its
// earlier entries.
Made make(const std::string& item_name, const std::string& section, const std::string& kind) {
  Made made;
  CvkGenericObject item = open_in_case_file(item_name);
  CvkGenericObject block = open_in_case_file("C-1");
  made.result = create_connection_streams(section, item, block, kind, made.streams, made.stages);
  return made;
}

// The columns are kind, mass flow, mole flow, volumetric flow, stage and vapour fraction. The
// first row gives round quotients: 1000 / 10 = 100 for the molecular weight and 1000 / 20 = 50 for
// the density.
const std::vector<ConnectionRow> kKeroseneRows = {
    {"STRIPPER FEED", 1000.0, 10.0, 20.0, "10", 0.25},
    {"VAPOR OVERHEAD", 500.0, 0.0, 0.0, "9", 1.0},
    {"BYPASS", 100.0, 1.0, 2.0, "STAGE 3", 0.0},
};

TEST(CreateConnectionStreams, EnglishUnits) {
  Report r;
  MultisectionBlock c1(r);
  c1.section("C-1 - KERO", "KEROSENE", kKeroseneRows);
  r.enter();

  Made feed = make("C-1 - KERO", "KEROSENE", "STRIPPER FEED");
  ASSERT_EQ(feed.result, 1);
  EXPECT_EQ(feed.streams.Items(), std::vector<std::string>{"C-1 - KERO-STRIPPER FEED"});
  EXPECT_EQ(feed.stages.Items(), std::vector<std::string>{"10"});
  const char* s = "C-1 - KERO-STRIPPER FEED";
  // The object is named after the section item and the kind, but the display name is put together
  // from block, section and kind.
  EXPECT_EQ(r.text(s, "Display Name"), "C-1 - KEROSENE - STRIPPER FEED");
  EXPECT_EQ(r.number(s, "TOTAL MASS FLOW"), 1000.0);
  EXPECT_EQ(r.units(s, "TOTAL MASS FLOW"), "LB/H");
  EXPECT_EQ(r.number(s, "PRESSURE"), 30.0);
  EXPECT_EQ(r.number(s, "TEMPERATURE"), 400.0);
  EXPECT_EQ(r.number(s, "VAPOR FRACTION"), 0.25);
  EXPECT_DOUBLE_EQ(r.number(s, "MOLECULAR WEIGHT"), 100.0);
  EXPECT_DOUBLE_EQ(r.number(s, "TOTAL MASS DENSITY"), 50.0);
  EXPECT_EQ(r.units(s, "TOTAL MASS DENSITY"), "PCF");
  // The split follows the vapour fraction: 1000 x (1 - 0.25) = 750 liquid and 1000 x 0.25 = 250
  // vapour. The volumes below are split the same way, 15 and 5 out of 20 cubic feet per hour.
  EXPECT_DOUBLE_EQ(r.number(s, "LIQUID MASS FLOW"), 750.0);
  EXPECT_DOUBLE_EQ(r.number(s, "VAPOR MASS FLOW"), 250.0);
  // From cubic feet per hour to gallons per minute: 20 x 7.4805 / 60 is about 2.49 GPM.
  EXPECT_NEAR(r.number(s, "TOTAL VOLUMETRIC FLOW"), 20.0 * kGallonsPerCubicFoot / 60.0, 1e-9);
  EXPECT_EQ(r.units(s, "TOTAL VOLUMETRIC FLOW"), "GPM");
  EXPECT_NEAR(r.number(s, "LIQUID VOLUMETRIC FLOW"), 15.0 * kGallonsPerCubicFoot / 60.0, 1e-9);
  EXPECT_NEAR(r.number(s, "VAPOR VOLUMETRIC FLOW"), 5.0 * kGallonsPerCubicFoot / 60.0, 1e-9);
  EXPECT_FALSE(r.has_slot(s, "Stream Type"));

  // No mole flow and no volumetric flow: neither quotient is written.
  ASSERT_EQ(make("C-1 - KERO", "KEROSENE", "VAPOR OVERHEAD").result, 1);
  EXPECT_FALSE(r.has_slot("C-1 - KERO-VAPOR OVERHEAD", "MOLECULAR WEIGHT"));
  EXPECT_FALSE(r.has_slot("C-1 - KERO-VAPOR OVERHEAD", "TOTAL MASS DENSITY"));
  EXPECT_EQ(r.number("C-1 - KERO-VAPOR OVERHEAD", "VAPOR MASS FLOW"), 500.0);

  Made bypass = make("C-1 - KERO", "KEROSENE", "BYPASS");
  EXPECT_EQ(r.text("C-1 - KERO-BYPASS", "Stream Type"), "BYPASS");
  // A stage that is not a plain number is passed on as written.
  EXPECT_EQ(bypass.stages.Items(), std::vector<std::string>{"STAGE 3"});

  // The kind is compared with letter case; a kind no row has finds nothing.
  EXPECT_EQ(make("C-1 - KERO", "KEROSENE", "stripper feed").result, 0);
  EXPECT_EQ(make("C-1 - KERO", "KEROSENE", "LIQUID BOTTOMS").result, 0);
}

TEST(CreateConnectionStreams, MetricUnitsKeepTheReadValuesAndConvertTheDerivedOnes) {
  Report r;
  r.metric();
  MultisectionBlock c1(r);
  c1.section("C-1 - KERO", "KEROSENE", kKeroseneRows);
  r.enter();

  ASSERT_EQ(make("C-1 - KERO", "KEROSENE", "STRIPPER FEED").result, 1);
  const char* s = "C-1 - KERO-STRIPPER FEED";
  // The total mass flow is read straight from the table and stays in LB/H even in a metric report.
  // Its liquid and vapour parts are calculated, so they appear in KG/H: 750 LB/H becomes about
  // 340.2.
  EXPECT_EQ(r.number(s, "TOTAL MASS FLOW"), 1000.0);
  EXPECT_EQ(r.units(s, "TOTAL MASS FLOW"), "LB/H");
  EXPECT_DOUBLE_EQ(r.number(s, "MOLECULAR WEIGHT"), 100.0);
  EXPECT_NEAR(r.number(s, "TOTAL MASS DENSITY"), 50.0 * kKgPerLb / kCubicMetresPerCubicFoot, 1e-6);
  EXPECT_EQ(r.units(s, "TOTAL MASS DENSITY"), "KG/M3");
  EXPECT_NEAR(r.number(s, "LIQUID MASS FLOW"), 750.0 * kKgPerLb, 1e-9);
  EXPECT_EQ(r.units(s, "LIQUID MASS FLOW"), "KG/H");
  EXPECT_NEAR(r.number(s, "VAPOR MASS FLOW"), 250.0 * kKgPerLb, 1e-9);
  EXPECT_NEAR(r.number(s, "TOTAL VOLUMETRIC FLOW"), 20.0 * kCubicMetresPerCubicFoot, 1e-9);
  EXPECT_EQ(r.units(s, "TOTAL VOLUMETRIC FLOW"), "M3/H");
  EXPECT_NEAR(r.number(s, "LIQUID VOLUMETRIC FLOW"), 15.0 * kCubicMetresPerCubicFoot, 1e-9);
}

TEST(CreateConnectionStreams, TakenNamesGetSuffixesAndARerunReplacesItsOwnStreams) {
  Report r;
  MultisectionBlock c1(r);
  c1.section("C-1 - KERO", "KEROSENE",
             {{"STRIPPER FEED", 1000.0, 10.0, 20.0, "10"}, {"STRIPPER FEED", 800.0, 8.0, 16.0, "11"}});
  // An object that is not a connection stream already holds the first name the step would choose,
  // so the step has to move on to another.
  r.object("C-1 - KERO-STRIPPER FEED").set("NOTE", "someone else's object");
  r.enter();

  // " - 1" is added to the name that was found taken. The first row avoids the foreign object, and
  // the second row then finds that result taken by the first and gets the ending twice.
  const std::vector<std::string> names = {"C-1 - KERO-STRIPPER FEED - 1",
                                          "C-1 - KERO-STRIPPER FEED - 1 - 1"};
  Made first = make("C-1 - KERO", "KEROSENE", "STRIPPER FEED");
  ASSERT_EQ(first.result, 1);
  EXPECT_EQ(first.streams.Items(), names);
  EXPECT_EQ(first.stages.Items(), (std::vector<std::string>{"10", "11"}));
  const std::vector<std::string> objects = r.objects();

  Made second = make("C-1 - KERO", "KEROSENE", "STRIPPER FEED");
  EXPECT_EQ(second.streams.Items(), names);
  // The same set of objects after the rerun shows that the streams were replaced under their
  // names, and that no further suffixes were added.
  EXPECT_EQ(r.objects(), objects);
  EXPECT_EQ(r.number(names[1], "TOTAL MASS FLOW"), 800.0);
  EXPECT_EQ(r.text("C-1 - KERO-STRIPPER FEED", "NOTE"), "someone else's object");
}

TEST(CreateConnectionStreams, TablesOfUnequalLengthFailEveryKind) {
  Report r;
  MultisectionBlock c1(r);
  c1.section("C-1 - KERO", "KEROSENE", kKeroseneRows);
  // A fourth pressure against three rows in the other tables. The rows can then no longer be
  // matched up, so even kinds whose own row is complete must fail.
  r.object("C-1 - KERO CON. STREAM PRESSURE").set("4", 31.0);
  r.enter();
  for (const char* kind : {"STRIPPER FEED", "VAPOR OVERHEAD", "BYPASS"}) {
    SCOPED_TRACE(kind);
    Made made = make("C-1 - KERO", "KEROSENE", kind);
    EXPECT_EQ(made.result, 0);
    EXPECT_TRUE(made.streams.IsEmpty());
  }
  // The failure has to come before anything is created, so no half-filled stream is left behind.
  EXPECT_FALSE(r.has_object("C-1 - KERO-STRIPPER FEED"));
}

}  // namespace
}  // namespace tw::test
