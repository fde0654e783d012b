/*
 * Runs read_pumparounds_type3 on a report built in memory and checks the pumparound units, their
 * two streams and the lists they are entered in. Each test fills the report with pumparound_tower,
 * adds the container "T-1 PA" and the record it names, and then calls run_pumparounds, so the
 * setup is finished before the reader starts. Results are read back by name, and the names follow
 * from the stages and the tower: "PA 5 to 2 #T-1", then the same text with "-PA In Stream" or "-PA
 * Exit Stream" added.
 */
#include "equipment/pumparounds_type3.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/report_builder.h"

namespace tw {
namespace {

using test::Report;
using test::SimulatorType;
using Names = std::vector<std::string>;

// A 20-stage type 3 tower "T-1" with the pumparound container "T-1 PA" and a
// side stripper "SS-A" on stages 21 to 26. Stage s is at 20 + s PSIA and
// 100 + 10 s DEG F; the tray duty of stage s is -s MMBTU/H.
void pumparound_tower(Report& r) {
  r.object("T-1")
      .set("ITEM MODEL", "TPLS")
      .set("NUMBER OF STAGES", 20.0)
      .set("PUMPAROUNDS", "T-1 PA")
      .set("SIDESTRIPPERS", "T-1 SS")
      .set("STAGE PRESSURE", "T-1 P")
      .set("STAGE TEMPERATURE", "T-1 T")
      .set("TRAY DUTY", "T-1 DUTY")
      .set_list("EXTRA STAGE INFO", {"T-1 X5", "T-1 X25"});
  std::vector<std::pair<std::string, std::string>> pressures;
  std::vector<std::pair<std::string, std::string>> temperatures;
  std::vector<std::pair<std::string, std::string>> duties;
  // The profiles run on past the tower's 20 stages so that the stripper stages 21 to 26 have
  // conditions too: stage 25 is at 45 PSIA and 350 DEG F.
  for (int stage = 1; stage <= 30; ++stage) {
    pressures.emplace_back(std::to_string(stage), std::to_string(20 + stage));
    temperatures.emplace_back(std::to_string(stage), std::to_string(100 + 10 * stage));
    duties.emplace_back(std::to_string(stage), std::to_string(-stage));
  }
  r.profile("T-1 P", pressures);
  r.profile("T-1 T", temperatures);
  r.profile("T-1 DUTY", duties);
  // The draw rate is found through the stage number in these records, not through the pumparound:
  // a draw from stage 5 gets 57000, one from stage 25 gets 28500.
  r.object("T-1 X5").set("PA STAGE NUM", 5.0).set("PA DRAW RATE", 57000.0);
  r.object("T-1 X25").set("PA STAGE NUM", 25.0).set("PA DRAW RATE", 28500.0);
  // The stripper is reached in two steps: "T-1 SS" names the record "RES-A", whose
  // "__UNIT_OP_NAME__" leads to "SS-A". That last object holds the stage range and receives the
  // stream lists.
  r.object("T-1 SS").set("STRIPPER 1", "RES-A");
  r.object("RES-A").set("__UNIT_OP_NAME__", "SS-A");
  r.object("SS-A").set("Starting Stage Number", 21.0).set("Ending Stage Number", 26.0);
}

void run_pumparounds(Report& r) {
  r.enter();
  read_pumparounds_type3("T-1", r.created_objects());
}

// From stage 5 (a number) to stage "2" (a text), on the main column.
TEST(PumparoundsType3, PumparoundGetsItsStreamsDutyAndTowerLists) {
  Report r(SimulatorType{3});
  pumparound_tower(r);
  // The container's "object name" is no pumparound entry; "PA 1" alone leads to one, so one run
  // creates one unit.
  r.object("T-1 PA").set("object name", "T-1 PA").set("PA 1", "TOP PA");
  r.object("TOP PA")
      .set("From stage no.", 5.0)
      .set("To stage no.", "2")
      .set("RETURN TEMPERATURE", 50.0, "DEG C");
  run_pumparounds(r);
  read_pumparounds_type3("T-1", r.created_objects());  // a rerun makes a second pumparound

  const std::string unit = "PA 5 to 2 #T-1";
  const std::string draw = unit + "-PA In Stream";
  const std::string back = unit + "-PA Exit Stream";
  // The second run finds the name taken and adds "1" to it. The first unit stays, and the stream
  // names of the second are built from the longer name.
  EXPECT_EQ(r.created_list(), (Names{unit, unit + "1"}));
  EXPECT_EQ(r.text(unit, "ITEM MODEL"), "PUMPAROUND");
  EXPECT_EQ(r.list(unit, "INLET STREAM"), Names{draw});
  EXPECT_EQ(r.list(unit, "EXIT STREAM"), Names{back});
  EXPECT_FALSE(r.has_slot(unit, "PA In Stream"));
  EXPECT_FALSE(r.has_slot(unit, "SUB ITEM MODEL"));
  // Stage 2 has the tray duty -2; a value of -5 would mean that the draw stage had been used.
  EXPECT_EQ(r.number(unit, "duty (sim)"), -2.0);  // the return stage's tray duty
  EXPECT_EQ(r.units(unit, "duty (sim)"), "MMBTU/H");
  EXPECT_EQ(r.text(unit, "BASE BLOCK"), "T-1");
  EXPECT_EQ(r.text(unit, "SIMULATOR INFORMATION OBJECT"), "TOP PA");

  const std::string draw2 = unit + "1-PA In Stream";
  const std::string back2 = unit + "1-PA Exit Stream";
  // The same stream has opposite roles on the two sides. The draw leaves the tower, so it is an
  // exit there but the inlet of the pumparound; the return is the reverse. The "PUMPAROUND ..."
  // lists on the tower take the pumparound's point of view, which is why they look swapped against
  // the tower's own lists.
  EXPECT_EQ(r.list("T-1", "EXIT STREAM"), (Names{draw, draw2}));
  EXPECT_EQ(r.list("T-1", "Draw"), (Names{draw, draw2}));
  EXPECT_EQ(r.list("T-1", "INLET STREAM"), (Names{back, back2}));
  EXPECT_EQ(r.list("T-1", "PUMPAROUND INLET STREAM"), (Names{draw, draw2}));
  EXPECT_EQ(r.list("T-1", "PUMPAROUND EXIT STREAM"), (Names{back, back2}));

  // 57000 LB/H at the draw stage (25 PSIA, 150 DEG F), returned at stage 2
  // (22 PSIA) and 122 DEG F; without tray properties the molecular weight
  // is the heaviest product's default.
  EXPECT_DOUBLE_EQ(r.number(draw, "TOTAL MASS FLOW"), 57000.0);
  // 57000 / 28.5 = 2000.
  EXPECT_DOUBLE_EQ(r.number(draw, "TOTAL MOLAR FLOW"), 2000.0);
  EXPECT_DOUBLE_EQ(r.number(draw, "MOLECULAR WEIGHT"), 28.5);
  EXPECT_DOUBLE_EQ(r.number(draw, "PRESSURE"), 25.0);
  EXPECT_DOUBLE_EQ(r.number(draw, "TEMPERATURE"), 150.0);
  EXPECT_DOUBLE_EQ(r.number(back, "PRESSURE"), 22.0);
  // 50 DEG C x 1.8 + 32 = 122 DEG F; the conversion is the reason for the tolerance.
  EXPECT_NEAR(r.number(back, "TEMPERATURE"), 122.0, 1e-9);
  EXPECT_DOUBLE_EQ(r.number(back, "TOTAL MASS FLOW"), 57000.0);
  EXPECT_DOUBLE_EQ(r.number(back, "VAPOR FRACTION"), 0.0);
}

TEST(PumparoundsType3, StreamsOnStripperStagesGoToTheStripper) {
  Report r(SimulatorType{3});
  pumparound_tower(r);
  r.object("T-1 PA").set("PA 1", "STRIPPER PA");
  r.object("STRIPPER PA").set("From stage no.", 25.0).set("To stage no.", 3.0);
  run_pumparounds(r);

  const std::string draw = "PA 25 to 3 #T-1-PA In Stream";
  const std::string back = "PA 25 to 3 #T-1-PA Exit Stream";
  // Stage 25 lies above the tower's 20 stages and inside the stripper's 21 to 26, so the draw is
  // listed on "SS-A". The return at stage 3 stays with "T-1", and the unit's name keeps the
  // tower's name in either case.
  EXPECT_EQ(r.list("SS-A", "EXIT STREAM"), Names{draw});
  EXPECT_EQ(r.list("SS-A", "Draw"), Names{draw});
  EXPECT_FALSE(r.has_slot("T-1", "EXIT STREAM"));
  EXPECT_EQ(r.list("T-1", "INLET STREAM"), Names{back});
  // Without a return temperature the draw stage's 350 DEG F.
  EXPECT_DOUBLE_EQ(r.number(back, "TEMPERATURE"), 350.0);
  // 28500 / 28.5 = 1000, from the draw rate record of stage 25.
  EXPECT_DOUBLE_EQ(r.number(draw, "TOTAL MOLAR FLOW"), 1000.0);
}

TEST(PumparoundsType3, ContainersThatNameNoPumparoundMakeNone) {
  struct Case {
    const char* name;
    void (*arrange)(Report&);
  };
  const Case cases[] = {
      {"PUMPAROUNDS a number", [](Report& r) { r.object("T-1").set("PUMPAROUNDS", 4.0); }},
      {"container with its object name only",
       [](Report& r) { r.object("T-1 PA").set_empty("PA 1").set("object name", "TOP PA"); }},
      {"no draw stage", [](Report& r) { r.object("TOP PA").set_empty("From stage no."); }},
      {"no return stage", [](Report& r) { r.object("TOP PA").set_empty("To stage no."); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r(SimulatorType{3});
    pumparound_tower(r);
    r.object("T-1 PA").set("PA 1", "TOP PA");
    r.object("TOP PA").set("From stage no.", 5.0).set("To stage no.", 2.0);
    // The lines above make a complete pumparound from stage 5 to 2. The case then spoils one part
    // of it, so it has to run after them and before the reader; the empty result is then due to
    // that one change.
    c.arrange(r);
    run_pumparounds(r);
    EXPECT_TRUE(r.created_list().empty());
    EXPECT_TRUE(r.created().empty());
  }
}

// Every stage then counts as a stripper stage: the streams are made but
// written nowhere on the tower.
TEST(PumparoundsType3, TowerWithoutStageCountIsWarnedAbout) {
  Report r(SimulatorType{3});
  pumparound_tower(r);
  r.object("T-1").set_empty("NUMBER OF STAGES");
  r.object("T-1 PA").set("PA 1", "TOP PA");
  r.object("TOP PA").set("From stage no.", 5.0).set("To stage no.", 2.0);
  run_pumparounds(r);

  // An assertion that ends the test, since the next line reads the first message.
  ASSERT_EQ(r.messages().size(), 1u);
  EXPECT_EQ(r.messages()[0].text, "WARNING! Could not determine number of stages for tower T-1.");
  EXPECT_EQ(r.list("PA 5 to 2 #T-1", "INLET STREAM").size(), 1u);
  // The stages 5 and 2 are outside the range 21 to 26 of "SS-A" as well, so the stripper does not
  // take the streams that the tower is not given.
  EXPECT_FALSE(r.has_slot("T-1", "EXIT STREAM"));
  EXPECT_FALSE(r.has_slot("T-1", "INLET STREAM"));
  EXPECT_FALSE(r.has_slot("SS-A", "EXIT STREAM"));
}

}  // namespace
}  // namespace tw
