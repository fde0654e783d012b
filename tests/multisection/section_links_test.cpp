// Section links: the block's GUID on the section items, the block's streams
// of each section, and the connection streams listed on the section and the
// main column items, paired with their stages, once however often the step runs.
#include "multisection/section_links.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/call_context.h"
#include "multisection/section_items.h"
#include "tests/multisection/multisection_fixture.h"

namespace tw::test {
namespace {

using Names = std::vector<std::string>;
constexpr const char* kMain = MultisectionBlock::kMain;

TEST(LinkMainColumnSection, CopiesTheGuidAndAddsTheSectionsStreamsKeepingLongLists) {
  Report r;
  MultisectionBlock c1(r);
  // A list far longer than any fixed buffer would hold: none of it is lost.
  Names inlets;
  Names stages;
  // Sixty names of 32 or 33 characters come to 1970 characters before separators. Stage i + 1
  // makes each pair recognisable.
  for (int i = 0; i < 60; ++i) {
    inlets.push_back("A FEED STREAM WITH A LONG NAME " + std::to_string(i));
    stages.push_back(std::to_string(i + 1));
  }
  r.object(kMain).set_list("INLET STREAM", inlets).set_list("INLET STREAM STAGE", stages);
  // CRUDE is new to the list, while inlets[3] is already there with stage 4 and must not be added
  // again.
  c1.inlet("CRUDE", "MAIN COLUMN", "22").inlet(inlets[3], "MAIN COLUMN", "4");
  // KERO leaves from another section, so it must not appear among the main column's exit streams.
  c1.outlet("NAPHTHA", "MAIN COLUMN", "1").outlet("KERO", "KEROSENE", "4");
  r.enter();

  CvkGenericObject main_column = open_in_case_file(kMain);
  ASSERT_EQ(link_main_column_section(main_column), 1);
  EXPECT_EQ(r.text(kMain, "__UNITOP_GUID"), "guid-c1");
  EXPECT_EQ(r.facet(kMain, "__UNITOP_GUID", "Hidden"), 1);
  EXPECT_EQ(r.text(kMain, "__PARENT_UNITOP_GUID"), "guid-c1");
  EXPECT_EQ(r.facet(kMain, "__PARENT_UNITOP_GUID", "Hidden"), 1);
  // New streams go to the end of both lists, which leaves the 60 earlier pairs in place.
  inlets.push_back("CRUDE");
  stages.push_back("22");
  EXPECT_EQ(r.list(kMain, "INLET STREAM"), inlets);
  EXPECT_EQ(r.list(kMain, "INLET STREAM STAGE"), stages);
  EXPECT_EQ(r.list(kMain, "EXIT STREAM"), Names{"NAPHTHA"});
  EXPECT_EQ(r.list(kMain, "EXIT STREAM STAGE"), Names{"1"});

  // The second run finds CRUDE already listed and adds nothing.
  ASSERT_EQ(link_main_column_section(main_column), 1);
  EXPECT_EQ(r.list(kMain, "INLET STREAM"), inlets);
  EXPECT_EQ(r.list(kMain, "INLET STREAM STAGE"), stages);
}

TEST(LinkSideStripperSection, ListsEachConnectionStreamOnBothItemsWithItsStage) {
  Report r;
  MultisectionBlock c1(r);
  // The stage in each row is the main column's stage, not the stripper's. Two kinds occur twice,
  // to test how repeated kinds are named and paired.
  c1.section("C-1 - DSL", "DIESEL",
             {{"STRIPPER FEED", 1000.0, 5.0, 20.0, "16"},
              {"STRIPPER FEED", 900.0, 5.0, 20.0, "17"},
              {"VAPOR OVERHEAD", 200.0, 2.0, 900.0, "15", 1.0},
              {"LIQUID BOTTOMS", 100.0, 1.0, 2.0, "18"},
              {"LIQUID BOTTOMS", 50.0, 1.0, 1.0, "19"}})
      .set("NUMBER OF STAGES", 4.0);
  c1.inlet("STEAM-D", "DIESEL", "4").outlet("DIESEL", "DIESEL", "4");
  r.enter();

  CvkGenericObject item = open_in_case_file("C-1 - DSL");
  std::string main_name;
  // The same item is linked twice, and the second run must give the same lists without duplicates.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    ASSERT_EQ(link_side_stripper_section(item, main_name), 1);
    EXPECT_EQ(main_name, kMain);
    EXPECT_EQ(r.text("C-1 - DSL", "__PARENT_UNITOP_GUID"), "guid-c1");
    // A side stripper gets only the parent GUID, whereas the main column item gets both.
    EXPECT_FALSE(r.has_slot("C-1 - DSL", "__UNITOP_GUID"));

    const std::string feed = "C-1 - DSL-STRIPPER FEED";
    // The first stream of a kind has no suffix; the next one gets " - 1".
    const std::string feed2 = feed + " - 1";
    const std::string vapour = "C-1 - DSL-VAPOR OVERHEAD";
    const std::string bottoms = "C-1 - DSL-LIQUID BOTTOMS";
    const std::string bottoms2 = bottoms + " - 1";
    EXPECT_EQ(r.list("C-1 - DSL", "INLET STREAM"), (Names{feed, feed2, "STEAM-D"}));
    // Stripper feeds enter at the top, stage 1, whatever their row says. STEAM-D keeps the stage 4
    // it has in the block's table.
    EXPECT_EQ(r.list("C-1 - DSL", "INLET STREAM STAGE"), (Names{"1", "1", "4"}));
    // Each liquid bottoms stream leaves the bottom stage: one stage per stream.
    EXPECT_EQ(r.list("C-1 - DSL", "EXIT STREAM"), (Names{vapour, bottoms, bottoms2, "DIESEL"}));
    // Vapour leaves at stage 1 and bottoms at stage 4, the "NUMBER OF STAGES". Rows 18 and 19 do
    // not show up here, since they are main column stages.
    EXPECT_EQ(r.list("C-1 - DSL", "EXIT STREAM STAGE"), (Names{"1", "4", "4", "4"}));
    EXPECT_EQ(r.list("C-1 - DSL", "Draw"), (Names{bottoms, bottoms2}));

    // What leaves the stripper enters the main column, now with the row's own stages 15, 18 and
    // 19. STEAM-D and DIESEL belong to the stripper's section alone and are not listed.
    EXPECT_EQ(r.list(kMain, "Inlet stream"), (Names{vapour, bottoms, bottoms2}));
    EXPECT_EQ(r.list(kMain, "INLET STREAM STAGE"), (Names{"15", "18", "19"}));
    EXPECT_EQ(r.list(kMain, "Exit stream"), (Names{feed, feed2}));
    EXPECT_EQ(r.list(kMain, "EXIT STREAM STAGE"), (Names{"16", "17"}));
    // Only the streams taken from the main column are its draws; the returning bottoms are draws
    // of the stripper.
    EXPECT_EQ(r.list(kMain, "Draw"), (Names{feed, feed2}));
  }
}

TEST(LinkSideStripperSection, WithoutConnectionStreamsOrStageCount) {
  Report r;
  MultisectionBlock c1(r);
  // A bypass is no stream the stripper step links, so this item counts as having none and the main
  // column's name is not handed back.
  c1.section("C-1 - KERO", "KEROSENE", {{"BYPASS", 10.0, 1.0, 1.0, "3"}});
  c1.section("C-1 - HGO", "HGO", {{"LIQUID BOTTOMS", 10.0, 1.0, 1.0, "20"}});
  r.enter();

  CvkGenericObject kero = open_in_case_file("C-1 - KERO");
  std::string main_name;
  EXPECT_EQ(link_side_stripper_section(kero, main_name), 0);
  EXPECT_EQ(main_name, "");
  EXPECT_FALSE(r.has_slot("C-1 - KERO", "EXIT STREAM"));

  // No "NUMBER OF STAGES": the bottoms stream's stage is empty.
  CvkGenericObject hgo = open_in_case_file("C-1 - HGO");
  EXPECT_EQ(link_side_stripper_section(hgo, main_name), 1);
  EXPECT_EQ(r.list("C-1 - HGO", "EXIT STREAM"), Names{"C-1 - HGO-LIQUID BOTTOMS"});
  // One empty entry, not an empty list: the stage list must stay as long as the stream list.
  EXPECT_EQ(r.list("C-1 - HGO", "EXIT STREAM STAGE"), Names{""});
}

TEST(LinkFurnaceSection, ListsVapourLiquidAndBypassButNeedsVapourOrLiquid) {
  Report r;
  MultisectionBlock c1(r);
  // The rows are out of order on purpose: the result is sorted by kind, with vapour before liquid
  // before bypass.
  c1.section("C-1 - FURNACE", "FURNACE",
             {{"FURNACE LIQUID", 400.0, 4.0, 8.0, "22"},
              {"BYPASS", 100.0, 1.0, 2.0, "22"},
              {"FURNACE VAPOR", 600.0, 6.0, 900.0, "21", 1.0}});
  c1.section("C-1 - H-2", "FURNACE", {{"BYPASS", 100.0, 1.0, 2.0, "22"}});
  r.enter();

  CvkGenericObject furnace = open_in_case_file("C-1 - FURNACE");
  std::string main_name;
  ASSERT_EQ(link_furnace_section(furnace, main_name), 1);
  EXPECT_EQ(main_name, kMain);
  const std::string vapour = "C-1 - FURNACE-FURNACE VAPOR";
  const std::string liquid = "C-1 - FURNACE-FURNACE LIQUID";
  EXPECT_EQ(r.list("C-1 - FURNACE", "EXIT STREAM"),
            (Names{vapour, liquid, "C-1 - FURNACE-BYPASS"}));
  // Unlike a stripper's, a furnace's exit stages are the rows' stages, so they equal those on the
  // main column.
  EXPECT_EQ(r.list("C-1 - FURNACE", "EXIT STREAM STAGE"), (Names{"21", "22", "22"}));
  // The bypass is an exit of the furnace but does not become an inlet of the main column.
  EXPECT_EQ(r.list(kMain, "Inlet stream"), (Names{vapour, liquid}));
  EXPECT_EQ(r.list(kMain, "INLET STREAM STAGE"), (Names{"21", "22"}));

  // Bypass streams alone: made, listed nowhere; the main name is still handed back.
  CvkGenericObject bypass_only = open_in_case_file("C-1 - H-2");
  // Cleared so that the name checked below can only come from this call.
  main_name.clear();
  EXPECT_EQ(link_furnace_section(bypass_only, main_name), 0);
  EXPECT_EQ(main_name, kMain);
  EXPECT_TRUE(r.has_object("C-1 - H-2-BYPASS"));
  EXPECT_FALSE(r.has_slot("C-1 - H-2", "EXIT STREAM"));
  EXPECT_EQ(r.list(kMain, "Inlet stream"), (Names{vapour, liquid}));
}

TEST(SectionLinks, NoParentBlockWritesNothing) {
  Report r;
  MultisectionBlock c1(r);
  // Replaces the "C-1" that section() has just set, so the lookup of the parent fails although the
  // item has a valid connection row.
  c1.section("C-1 - KERO", "KEROSENE", {{"STRIPPER FEED", 1.0, 1.0, 1.0, "10"}})
      .set("PARENT BLOCK NAME", "NO SUCH BLOCK");
  r.enter();
  CvkGenericObject item = open_in_case_file("C-1 - KERO");
  std::string main_name;
  EXPECT_EQ(link_side_stripper_section(item, main_name), 0);
  EXPECT_EQ(main_name, "");
  EXPECT_FALSE(r.has_slot("C-1 - KERO", "__PARENT_UNITOP_GUID"));
  // The parent is looked up before streams are made, so a failure leaves no stream object behind.
  EXPECT_FALSE(r.has_object("C-1 - KERO-STRIPPER FEED"));
}

}  // namespace
}  // namespace tw::test
