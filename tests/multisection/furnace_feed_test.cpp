// The furnace feed: the main column inlet at a furnace outlet's stage whose
// mass flow matches the furnace's net throughput moves to the furnace, out of
// the main column's inlet lists and "Feed N" slots, into the block's inlet
// table as entering the "FURNACE".
#include "multisection/furnace_feed.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "common/call_context.h"
#include "multisection/section_items.h"
#include "tests/multisection/multisection_fixture.h"

namespace tw::test {
namespace {

using Names = std::vector<std::string>;
constexpr const char* kMain = MultisectionBlock::kMain;
// The fixture makes only the main column item; the furnace item under this name comes from
// add_furnace.
constexpr const char* kFurnace = "C-1 - FURNACE";

// Filled by position, as in {"F-VAP", 600.0}, so the order of the members matters. The defaults
// give an ordinary outlet at stage 22.
struct Outlet {
  std::string name;
  double flow;
  std::string units = "LB/H";
  std::string stage = "22";
  bool bypass = false;
};

// A furnace with these outlets, and main column inlets with their stages
// (each inlet named FEED-n has the given mass flow in "LB/H").
void add_furnace(Report& r, const std::vector<Outlet>& outlets, const Names& inlets,
                 const Names& inlet_stages) {
  // Comes first because its constructor makes the block, its inlet tables and the main column
  // item. The rows are written into the report, so they outlast this local object.
  MultisectionBlock c1(r);
  Names names;
  Names stages;
  for (const Outlet& o : outlets) {
    names.push_back(o.name);
    stages.push_back(o.stage);
    ObjectBuilder stream = r.object(o.name);
    stream.set("TOTAL MASS FLOW", o.flow, o.units);
    // Marks the outlet whose flow is subtracted from the throughput; the other outlets get no
    // "Stream Type" slot.
    if (o.bypass) stream.set("Stream Type", "BYPASS");
  }
  r.object(kFurnace)
      .set("SECTION NAME", "FURNACE")
      .set("PARENT BLOCK NAME", "C-1")
      .set_list("EXIT STREAM", names)
      .set_list("EXIT STREAM STAGE", stages);
  r.object(kMain).set_list("INLET STREAM", inlets).set_list("INLET STREAM STAGE", inlet_stages);
  // The block's table gets stage 22 for each inlet, whatever inlet_stages says. STEAM, listed at
  // stage 24 in the first test, has 22 here, so a match made on this table would accept it.
  for (const std::string& inlet : inlets) c1.inlet(inlet, "MAIN COLUMN", "22");
}

// Both items are opened from the case file, so each test calls r.enter() first. The result is 1
// when a feed moved and 0 when none did.
int assign() {
  CvkGenericObject furnace = open_in_case_file(kFurnace);
  CvkGenericObject main_column = open_in_case_file(kMain);
  return assign_furnace_feed(furnace, main_column, "FURNACE");
}

const std::vector<Outlet> kOutlets = {
    {"F-VAP", 600.0}, {"F-LIQ", 400.0, "LB/H", "22"}, {"F-BYP", 100.0, "LB/H", "22", true}};

// The tolerance is 0.1 % of 900, or 0.9, which puts the lower limit at 899.1: 899.2 passes and
// 898.0 does not.
TEST(AssignFurnaceFeed, TheInletMatchingTheNetThroughputMoves) {
  struct Case {
    const char* name;
    double feed_flow;
    bool moves;
  };
  // Throughput 600 + 400 - 100 = 900; up to 0.1 % short passes, any excess too.
  const Case cases[] = {{"exact", 900.0, true},
                        {"short within the tolerance", 899.2, true},
                        {"short beyond it", 898.0, false},
                        {"larger, however much", 5000.0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r;
    add_furnace(r, kOutlets, {"STEAM", "CRUDE", "F-VAP"}, {"24", "22", "22"});
    r.object("CRUDE").set("TOTAL MASS FLOW", c.feed_flow, "LB/H");
    // STEAM has exactly the throughput and is listed first, but its stage 24 is not an outlet's
    // stage, so flow alone must not decide.
    r.object("STEAM").set("TOTAL MASS FLOW", 900.0, "LB/H");
    r.enter();
    EXPECT_EQ(assign(), c.moves ? 1 : 0);
    if (c.moves) {
      EXPECT_EQ(r.text(kFurnace, "INLET STREAM"), "CRUDE");
      // Name and stage must go from the same position: (STEAM, 24), (CRUDE, 22), (F-VAP, 22)
      // becomes (STEAM, 24), (F-VAP, 22).
      EXPECT_EQ(r.list(kMain, "INLET STREAM"), (Names{"STEAM", "F-VAP"}));
      EXPECT_EQ(r.list(kMain, "INLET STREAM STAGE"), (Names{"24", "22"}));
      EXPECT_EQ(r.text("C-1 IN SECTIONS", "CRUDE"), "FURNACE");
    } else {
      // Without a match the slot is not even made, so an empty list would fail here.
      EXPECT_FALSE(r.has_slot(kFurnace, "INLET STREAM"));
      EXPECT_EQ(r.list(kMain, "INLET STREAM"), (Names{"STEAM", "CRUDE", "F-VAP"}));
      EXPECT_EQ(r.text("C-1 IN SECTIONS", "CRUDE"), "MAIN COLUMN");
    }
  }
}

TEST(AssignFurnaceFeed, ThroughputInTheFirstOutletsUnit) {
  Report r;
  // In KG/H the outlets are 272.155422 and 181.436948, together 453.59237. F-VAP comes first, so
  // its unit is the unit of the sum.
  add_furnace(r, {{"F-VAP", 600.0 * 0.45359237, "KG/H"}, {"F-LIQ", 400.0}}, {"CRUDE"}, {"22"});
  r.object("CRUDE").set("TOTAL MASS FLOW", 1000.0, "LB/H");
  r.enter();
  CvkGenericObject furnace = open_in_case_file(kFurnace);
  double throughput = 0.0;
  std::string units;
  ASSERT_EQ(sum_furnace_exit_flow(furnace, CStrList({"F-VAP", "F-LIQ"}), throughput, units), 1);
  EXPECT_EQ(units, "KG/H");
  EXPECT_NEAR(throughput, 1000.0 * 0.45359237, 1e-9);
  EXPECT_EQ(assign(), 1);
}

// The net flow is 0 in each case: no outlets, 100 - 100, and a single outlet of 0. Since any
// excess passes, a throughput of 0 has to be refused before inlets are compared: CRUDE would equal
// it and WASH would exceed it.
TEST(AssignFurnaceFeed, NoThroughputGivesNoFeed) {
  for (const std::vector<Outlet>& outlets :
       {std::vector<Outlet>{}, std::vector<Outlet>{{"F-VAP", 100.0}, {"F-BYP", 100.0, "LB/H", "22", true}},
        std::vector<Outlet>{{"F-VAP", 0.0}}}) {
    Report r;
    add_furnace(r, outlets, {"CRUDE", "WASH"}, {"22", "22"});
    r.object("CRUDE").set("TOTAL MASS FLOW", 0.0, "LB/H");
    r.object("WASH").set("TOTAL MASS FLOW", 500.0, "LB/H");
    r.enter();
    EXPECT_EQ(assign(), 0);
    EXPECT_EQ(r.list(kMain, "INLET STREAM"), (Names{"CRUDE", "WASH"}));
    EXPECT_FALSE(r.has_slot(kFurnace, "INLET STREAM"));
  }
}

TEST(AssignFurnaceFeed, TheFurnacesOwnOutletsAreNoCandidates) {
  Report r;
  // As the only outlet, F-VAP has both the throughput of 900 and the right stage, so flow and
  // stage alone would make it as good a match as CRUDE.
  add_furnace(r, {{"F-VAP", 900.0}}, {"CRUDE", "F-VAP"}, {"22", "22"});
  r.object("CRUDE").set("TOTAL MASS FLOW", 900.0, "LB/H");
  r.enter();
  EXPECT_EQ(assign(), 1);
  EXPECT_EQ(r.text(kFurnace, "INLET STREAM"), "CRUDE");
  EXPECT_EQ(r.list(kMain, "INLET STREAM"), Names{"F-VAP"});
}

TEST(AssignFurnaceFeed, AnInletWithoutAStageIsNoMatch) {
  Report r;
  add_furnace(r, {{"F-VAP", 900.0}, {"F-LIQ", 0.0}}, {"STEAM", "CRUDE"}, {"22"});
  // Now F-LIQ has no stage either. CRUDE, second in a list with one stage, has the right flow of
  // 900, but two missing stages must not count as equal.
  r.object(kFurnace).set_list("EXIT STREAM STAGE", {"22"});
  r.object("STEAM").set("TOTAL MASS FLOW", 10.0, "LB/H");
  r.object("CRUDE").set("TOTAL MASS FLOW", 900.0, "LB/H");
  r.enter();
  EXPECT_EQ(assign(), 0);
  EXPECT_EQ(r.list(kMain, "INLET STREAM"), (Names{"STEAM", "CRUDE"}));
}

TEST(AssignFurnaceFeed, TheMainColumnsFeedsAreNumberedAfresh) {
  Report r;
  add_furnace(r, kOutlets, {"STEAM", "CRUDE", "F-VAP", "F-LIQ"}, {"24", "22", "22", "22"});
  r.object("CRUDE").set("TOTAL MASS FLOW", 900.0, "LB/H");
  r.object("STEAM").set("TOTAL MASS FLOW", 8.0, "LB/H");
  // add_furnace makes no "Feed N" slots, so they are set here in the order of the inlet list.
  r.object(kMain)
      .set("Feed 1", "STEAM")
      .set("Feed 2", "CRUDE")
      .set("Feed 3", "F-VAP")
      .set("Feed 4", "F-LIQ");
  r.enter();
  ASSERT_EQ(assign(), 1);
  EXPECT_EQ(r.text(kMain, "Feed 1"), "STEAM");
  // The feeds after CRUDE move down by one, from 3 to 2 and from 4 to 3, and the freed last slot
  // is removed.
  EXPECT_EQ(r.text(kMain, "Feed 2"), "F-VAP");
  EXPECT_EQ(r.text(kMain, "Feed 3"), "F-LIQ");
  EXPECT_FALSE(r.has_slot(kMain, "Feed 4"));
  // A second time the feed is gone from the main column: nothing changes.
  EXPECT_EQ(assign(), 0);
  EXPECT_EQ(r.text(kFurnace, "INLET STREAM"), "CRUDE");
  EXPECT_EQ(r.list(kMain, "INLET STREAM"), (Names{"STEAM", "F-VAP", "F-LIQ"}));
}

// An empty inlet entry has no "Feed N" of its own, so the slot the feed had
// there must go rather than keep naming the moved feed; feeds numbered from
// "Feed 2" on are numbered afresh too.
TEST(AssignFurnaceFeed, NoFeedSlotNamesTheMovedFeedBesideAnEmptyInlet) {
  struct Case {
    const char* name;
    Names inlets;
    Names feeds_before;  // "Feed 1", "Feed 2", ...; "" for no slot
    // As long as feeds_before, so that the slot freed at the end is checked too.
    Names feeds_after;
  };
  const Case cases[] = {
      {"empty entry after the feed", {"STEAM", "CRUDE", "", "F-VAP"},
       {"STEAM", "CRUDE", "", "F-VAP"}, {"STEAM", "", "F-VAP", ""}},
      {"empty first entry", {"", "CRUDE", "F-VAP"}, {"", "CRUDE", "F-VAP"}, {"", "F-VAP", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r;
    Names stages;
    // An empty inlet gets an empty stage, which keeps both lists the same length and CRUDE paired
    // with 22.
    for (const std::string& inlet : c.inlets) stages.push_back(inlet.empty() ? "" : "22");
    add_furnace(r, kOutlets, c.inlets, stages);
    r.object("CRUDE").set("TOTAL MASS FLOW", 900.0, "LB/H");
    r.object("STEAM").set("TOTAL MASS FLOW", 8.0, "LB/H");
    for (std::size_t n = 0; n < c.feeds_before.size(); ++n) {
      // An empty entry stands for a slot that does not exist, not for one holding empty text.
      if (!c.feeds_before[n].empty()) {
        r.object(kMain).set("Feed " + std::to_string(n + 1), c.feeds_before[n]);
      }
    }
    r.enter();
    ASSERT_EQ(assign(), 1);
    for (std::size_t n = 0; n < c.feeds_after.size(); ++n) {
      const std::string slot = "Feed " + std::to_string(n + 1);
      SCOPED_TRACE(slot);
      // Numbers follow list positions. With STEAM, "", F-VAP left, "Feed 1" and "Feed 3" exist
      // while "Feed 2" and "Feed 4" must be gone.
      EXPECT_EQ(r.has_slot(kMain, slot), !c.feeds_after[n].empty());
      if (!c.feeds_after[n].empty()) {
        EXPECT_EQ(r.text(kMain, slot), c.feeds_after[n]);
      }
    }
  }
}

}  // namespace
}  // namespace tw::test
