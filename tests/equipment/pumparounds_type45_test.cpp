// Pumparounds of simulator types 4 and 5 from the tower's return-stage,
// draw-stage and inlet lists. Type 5 towers never reach this reader through
// the dispatch (its fix-up ends the run), so both types are run here.
#include "equipment/pumparounds_type45.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/report_builder.h"

namespace tw {
namespace {

using test::Report;
using test::SimulatorType;
using Names = std::vector<std::string>;

// A tower "T-4" with two return stages, stage profiles keyed "<n>." in
// KGMOL/H and a tray duty at stage 2 only.
void tower(Report& r) {
  r.object("T-4")
      .set("NUMBER OF PUMPAROUND", 2.0)
      .set_list("PUMPAROUND RETURN STAGE", {"2", "6"})
      .set_list("PUMPAROUND DRAW STAGE", {"4", "8"})
      .set_list("PUMPAROUND INLET STREAM", {"PA1-DRAW", "PA2-DRAW"})
      .set("stage flow rate units", "KGMOL/H")
      .set("STAGE DUTY UNITS", "MMBTU/H")
      .set("Stage pressure", "T-4 P")
      .set("Stage temperature", "T-4 T")
      .set("STAGE FEED FLOW RATES", "T-4 F")
      .set("TRAY DUTY", "T-4 DUTY")
      .set("PUMPAROUND DUTY", -99.0, "MMBTU/H");
  r.profile("T-4 P", {{"2.", "19"}, {"6.", "23"}, {"12.5", "30"}});
  r.profile("T-4 T", {{"2.", "230"}, {"6.", "450"}, {"12.5", "600"}});
  r.profile("T-4 F", {{"2.", "100"}, {"6.", "160"}});
  r.profile("T-4 DUTY", {{"2.", "-7.4"}});
}

TEST(PumparoundsType45, EachReturnStageGivesOnePumparound) {
  for (int type : {4, 5}) {
    SCOPED_TRACE(type);
    Report r(SimulatorType{type});
    tower(r);
    r.enter();

    read_pumparounds_type45("T-4", r.created_objects());

    EXPECT_EQ(r.created_list(), (Names{"PA 4 to 2 #T-4", "PA 8 to 6 #T-4"}));
    const char* first = "PA 4 to 2 #T-4";
    EXPECT_EQ(r.text(first, "ITEM MODEL"), "PUMPAROUND");
    EXPECT_EQ(r.text(first, "BASE BLOCK"), "T-4");
    EXPECT_EQ(r.text(first, "Inlet stream"), "PA1-DRAW");
    EXPECT_NEAR(r.number(first, "duty (sim)"), -7.4e6, 1e-3);
    EXPECT_EQ(r.units(first, "duty (sim)"), "BTU/H");
    // The exit at the return stage "2.", its flow from KGMOL/H.
    const std::string exit = r.text(first, "Exit stream");
    EXPECT_DOUBLE_EQ(r.number(exit, "PRESSURE"), 19.0);
    EXPECT_DOUBLE_EQ(r.number(exit, "TEMPERATURE"), 230.0);
    EXPECT_NEAR(r.number(exit, "TOTAL MOLAR FLOW"), 220.462, 0.001);
    EXPECT_DOUBLE_EQ(r.number(exit, "VAPOR FRACTION"), 0.0);

    // Stage 6 has no tray duty: 0, not what the tower's slot still holds.
    EXPECT_DOUBLE_EQ(r.number("PA 8 to 6 #T-4", "duty (sim)"), 0.0);
    EXPECT_EQ(r.list("T-4", "PUMPAROUND INLET STREAM"), (Names{"PA1-DRAW", "PA2-DRAW"}));
    EXPECT_EQ(r.list("T-4", "PUMPAROUND EXIT STREAM"),
              (Names{exit, r.text("PA 8 to 6 #T-4", "Exit stream")}));
  }
}

TEST(PumparoundsType45, ReturnStageShapes) {
  struct Case {
    const char* name;
    std::function<void(test::ObjectBuilder&)> returns;
    Names created;
    double first_pressure;
  };
  const Case cases[] = {
      {"a number", [](test::ObjectBuilder& b) { b.set("PUMPAROUND RETURN STAGE", 6.0); },
       {"PA 4 to 6 #T-4"}, 23.0},
      {"a stage that holds a point is its own key",
       [](test::ObjectBuilder& b) { b.set_list("PUMPAROUND RETURN STAGE", {"12.5"}); },
       {"PA 4 to 12.5 #T-4"}, 30.0},
      // The shorter draw list gives its last item to the later pumparounds.
      {"more returns than draws",
       [](test::ObjectBuilder& b) { b.set_list("PUMPAROUND RETURN STAGE", {"2", "6", "12.5"}); },
       {"PA 4 to 2 #T-4", "PA 8 to 6 #T-4", "PA 8 to 12.5 #T-4"}, 19.0},
      // An empty return stage makes nothing but still takes its position.
      {"an empty return stage",
       [](test::ObjectBuilder& b) { b.set_list("PUMPAROUND RETURN STAGE", {"", "6"}); },
       {"PA 8 to 6 #T-4"}, 23.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r(SimulatorType{4});
    tower(r);
    test::ObjectBuilder block = r.object("T-4");
    c.returns(block);
    r.enter();

    read_pumparounds_type45("T-4", r.created_objects());

    ASSERT_EQ(r.created_list(), c.created);
    const std::string exit = r.text(c.created.front(), "Exit stream");
    EXPECT_DOUBLE_EQ(r.number(exit, "PRESSURE"), c.first_pressure);
  }
}

TEST(PumparoundsType45, WithoutPumparoundCountOrReturnStagesNothingIsMade) {
  for (const char* missing : {"NUMBER OF PUMPAROUND", "PUMPAROUND RETURN STAGE"}) {
    SCOPED_TRACE(missing);
    Report r(SimulatorType{4});
    tower(r);
    r.object("T-4").set_empty(missing);
    r.enter();
    read_pumparounds_type45("T-4", r.created_objects());
    EXPECT_TRUE(r.created_list().empty());
  }
}

TEST(GetIndexedSlotItem, TakesTheItemAtThePosition) {
  struct Case {
    const char* name;
    std::function<void(test::ObjectBuilder&)> slot;
    int position;
    bool delivered;
    const char* item;
  };
  const Case cases[] = {
      {"list", [](test::ObjectBuilder& b) { b.set_list("S", {"4", "8"}); }, 1, true, "8"},
      {"list shorter than the position",
       [](test::ObjectBuilder& b) { b.set_list("S", {"4", "8"}); }, 5, true, "8"},
      {"number at 0", [](test::ObjectBuilder& b) { b.set("S", 12.7); }, 0, true, "12"},
      {"number at 1", [](test::ObjectBuilder& b) { b.set("S", 12.7); }, 1, false, ""},
      {"missing slot", [](test::ObjectBuilder&) {}, 0, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r(SimulatorType{4});
    test::ObjectBuilder block = r.object("T-4");
    c.slot(block);
    r.enter();
    std::string item;
    EXPECT_EQ(get_indexed_slot_item("T-4", "S", item, c.position), c.delivered);
    EXPECT_EQ(item, c.item);
  }
}

}  // namespace
}  // namespace tw
