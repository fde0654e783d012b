/*
 * Builds a type 3 tower with a container of side strippers, runs preprocess_side_strippers and
 * checks the units, streams and profiles made from them. The tests share one tower builder, change
 * single slots of it and then call run_strippers, so all changes have to come before that call.
 * Stripper stages are numbered on from the tower's last stage, which is why the profiles reach
 * past stage 20. Streams made for a stripper are also entered in the tower's lists, and a bottoms
 * product can be taken out of them, so many tests check both sides.
 */
#include "equipment/side_strippers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/call_context.h"
#include "tests/support/report_builder.h"

namespace tw {
namespace {

using test::Report;
using test::SimulatorType;
using Names = std::vector<std::string>;

// A 20-stage type 3 tower "T-1" whose container "T-1 SS" lists the results
// objects `strippers`; profiles cover stages 1 to 40, extra-stage records
// give the stripper draw and return rates at stages 8 and 7. The stage count
// is the tower's own, or with `inherited_count` its template's.
void tower_with_container(Report& r, const Names& strippers, bool inherited_count = false) {
  // Both branches give 20 stages, but in the first the tower has no count of its own and it must
  // be found through the template.
  if (inherited_count) {
    r.object("TOWER TEMPLATE").set("NUMBER OF STAGES", 20.0);
    r.object("T-1").inherits("TOWER TEMPLATE");
  } else {
    r.object("T-1").set("NUMBER OF STAGES", 20.0);
  }
  r.object("T-1")
      .set("ITEM MODEL", "TPLS")
      .set("SIDESTRIPPERS", "T-1 SS")
      .set("STAGE DUTY UNITS", "MMBTU/H")
      .set("stage flow rate units", "LB/H")
      .set("STAGE PRESSURE", "T-1 P")
      .set("STAGE TEMPERATURE", "T-1 T")
      .set("STAGE PRODUCT FLOW", "T-1 PRODUCTS")
      .set("STAGE PRODUCT UNITS", "LB/H")
      .set_list("EXTRA STAGE INFO", {"T-1 X7", "T-1 X8"});
  // Each value gives away its stage: pressure is 20 plus the stage and temperature 100 plus ten
  // times the stage. A stream at 43 PSIA was therefore read at stage 23, and one at 340 DEG F at
  // stage 24.
  std::vector<std::pair<std::string, std::string>> pressures;
  std::vector<std::pair<std::string, std::string>> temperatures;
  for (int stage = 1; stage <= 40; ++stage) {
    pressures.emplace_back(std::to_string(stage), std::to_string(20 + stage));
    temperatures.emplace_back(std::to_string(stage), std::to_string(100 + 10 * stage));
  }
  r.profile("T-1 P", pressures);
  r.profile("T-1 T", temperatures);
  // The product table is present but empty, so no exit stream can match a product flow until a
  // test fills it.
  r.profile("T-1 PRODUCTS", {});
  r.object("T-1 X7").set("PA STAGE NUM", 7.0).set("SS RETURN RATE", 1000.0);
  r.object("T-1 X8").set("PA STAGE NUM", 8.0).set("SS DRAW RATE", 9000.0);
  int slot = 1;
  for (const std::string& name : strippers) {
    // The slots count from 1 ("STRIPPER 1", "STRIPPER 2"), whereas the unit names made from them
    // have no number for the first stripper and 1 for the second.
    r.object("T-1 SS").set("STRIPPER " + std::to_string(slot++), name);
    r.object(name).set("Draw from stage", 8.0).set("Return to stage", 7.0);
  }
}

// Enters the finished report before the strippers are read; a slot that a test wants the reader to
// see must be set before this.
void run_strippers(Report& r) {
  r.enter();
  preprocess_side_strippers("T-1", r.created_objects());
}

TEST(SideStrippers, StagesFollowTheMainColumnAndNamesCountUp) {
  Report r(SimulatorType{3});
  tower_with_container(r, {"R1", "R2", "R3"});
  r.object("R1").set("No. of stages", 4.0);
  r.object("R2").set("No. of stages", 6.0);
  run_strippers(r);

  struct Expected {
    const char* results;
    const char* unit;
    double first;
    double last;
    double stages;
  };
  // A range starts one past the end of the range before it and ends at start + stages - 1. After
  // the tower's 20 stages R1 takes 21 to 24, R2 25 to 30, and R3 with 0 stages starts at 31 and
  // ends at 30. An end below the start is thus how an empty range looks.
  const Expected expected[] = {
      {"R1", "T-1 SS - #", 21, 24, 4},
      {"R2", "T-1 SS - #1", 25, 30, 6},
      {"R3", "T-1 SS - #2", 31, 30, 0},  // no "No. of stages": an empty range
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.unit);
    EXPECT_EQ(r.text(e.results, "__UNIT_OP_NAME__"), e.unit);
    EXPECT_EQ(r.text(e.unit, "ITEM MODEL"), "SIDESTRIPPER");
    EXPECT_EQ(r.number(e.unit, "Starting Stage Number"), e.first);
    EXPECT_EQ(r.number(e.unit, "Ending Stage Number"), e.last);
    EXPECT_EQ(r.number(e.unit, "NUMBER OF STAGES"), e.stages);
    EXPECT_EQ(r.text(e.unit, "BASE BLOCK"), "T-1");
    EXPECT_EQ(r.text(e.unit, "SIMULATOR INFORMATION OBJECT"), "T-1 SS");
  }
  EXPECT_EQ(r.created_list(), (Names{"T-1 SS - #", "T-1 SS - #1", "T-1 SS - #2"}));
}

// The numbering itself adds the largest counts without overflowing: the
// dispatch refuses such a column before, but the numbering does not count on it.
TEST(SideStrippers, NumberingOfHugeStageCountsDoesNotOverflow) {
  Report r(SimulatorType{3});
  tower_with_container(r, {"R1", "R2"});
  // The first sum is already beyond a 32-bit int: 2000000000 + 2147483646 = 4147483646. Doubles
  // hold whole numbers of this size exactly, so the checks can compare for equality.
  r.object("T-1").set("NUMBER OF STAGES", 2e9);
  r.object("R1").set("No. of stages", 1e20);  // clamped to the largest int less one
  r.object("R2").set("No. of stages", 1e9);
  run_strippers(r);
  const double largest = 2147483646.0;
  EXPECT_EQ(r.number("T-1 SS - #", "Starting Stage Number"), 2e9 + 1);
  EXPECT_EQ(r.number("T-1 SS - #", "Ending Stage Number"), 2e9 + largest);
  // The second range goes on from the clamped count of R1, not from the 1e20 that was set.
  EXPECT_EQ(r.number("T-1 SS - #1", "Starting Stage Number"), 2e9 + largest + 1);
  EXPECT_EQ(r.number("T-1 SS - #1", "Ending Stage Number"), 2e9 + largest + 1e9);
}

TEST(SideStrippers, ADrawBeyondTheProfilesIsMadeAndWarnedAbout) {
  Report r(SimulatorType{3});
  tower_with_container(r, {"R1"});
  // The profiles end at stage 40, so a draw at 45 finds neither pressure nor temperature.
  r.object("R1").set("Draw from stage", 45.0);
  run_strippers(r);
  // The stream is still made, with zeros for the two values; the warning names them. Only the last
  // warning is compared, as others may come before it.
  EXPECT_TRUE(r.has_object("T-1 SS - #-SS Inlet Stream"));
  EXPECT_EQ(r.warnings().back(), "stage 45 is not in T-1's profiles: PRESSURE and TEMPERATURE of "
                                 "T-1 SS - #-SS Inlet Stream are 0");
}

TEST(SideStrippers, MissingPiecesMakeNoStripper) {
  struct Case {
    const char* name;
    void (*arrange)(Report&);
  };
  // Each case takes away one thing the reader needs from a tower that is otherwise complete. The
  // lambdas capture nothing, which lets them convert to the plain function pointer in Case.
  const Case cases[] = {
      {"no SIDESTRIPPERS", [](Report& r) { r.object("T-1").set_empty("SIDESTRIPPERS"); }},
      {"container missing", [](Report& r) { r.object("T-1").set("SIDESTRIPPERS", "NONE"); }},
      {"container names itself only",
       [](Report& r) { r.object("T-1 SS").set_empty("STRIPPER 1"); }},
      {"no return stage", [](Report& r) { r.object("R1").set_empty("Return to stage"); }},
      {"no draw stage", [](Report& r) { r.object("R1").set_empty("Draw from stage"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r(SimulatorType{3});
    tower_with_container(r, {"R1"});
    // R1 is a complete results object with stages, draw and return. If the reader took every slot
    // of the container for a stripper, this one would still give a unit after "STRIPPER 1" is
    // emptied.
    r.object("T-1 SS").set("object name", "R1");  // the container's own name is no stripper
    r.object("R1").set("No. of stages", 4.0);
    c.arrange(r);
    run_strippers(r);
    EXPECT_TRUE(r.created_list().empty());
    // The list of created objects could be empty while a unit had been made and not listed, so the
    // object itself is checked as well.
    EXPECT_FALSE(r.has_object("T-1 SS - #"));
  }
}

// Feed drawn from stage 8, vapour returned to stage 7, both on the tower.
TEST(SideStrippers, FeedAndVapourStreamsJoinTheTowerLists) {
  Report r(SimulatorType{3});
  tower_with_container(r, {"R1"});
  r.object("R1").set("No. of stages", 4.0);
  // The tower starts with one exit stream, so the checks can tell adding to its lists from
  // overwriting them.
  r.object("T-1").set_list("EXIT STREAM", {"OVHD"}).set_list("Exit Stream Stage", {"1"});
  run_strippers(r);

  const std::string unit = "T-1 SS - #";
  const std::string feed = "T-1 SS - #-SS Inlet Stream";
  const std::string vapour = "T-1 SS - #-SS Exit Stream";
  EXPECT_EQ(r.list(unit, "INLET STREAM"), Names{feed});
  EXPECT_EQ(r.list(unit, "EXIT STREAM"), Names{vapour});
  EXPECT_EQ(r.text(unit, "Overhead Exit"), vapour);
  EXPECT_EQ(r.text(unit, "Feed 1"), feed);
  // The streams are found under "Feed 1" and "Overhead Exit"; the slots with their working names
  // must not remain on the unit.
  EXPECT_FALSE(r.has_slot(unit, "SS Inlet Stream"));
  EXPECT_FALSE(r.has_slot(unit, "SS Exit Stream"));
  // Directions are reversed between the two sides: the stripper's feed leaves the tower and joins
  // its exits with draw stage 8, while the stripper's vapour enters the tower and joins its
  // inlets. Name and stage are added together, which keeps the two exit lists paired.
  EXPECT_EQ(r.list("T-1", "EXIT STREAM"), (Names{"OVHD", feed}));
  EXPECT_EQ(r.list("T-1", "Exit Stream Stage"), (Names{"1", "8"}));
  EXPECT_EQ(r.list("T-1", "Draw"), Names{feed});
  EXPECT_EQ(r.list("T-1", "INLET STREAM"), Names{vapour});

  // 9000 LB/H of liquid at stage 8 (28 PSIA, 180 DEG F); without tray
  // properties the molecular weight is the heaviest product's default 28.5.
  EXPECT_DOUBLE_EQ(r.number(feed, "TOTAL MASS FLOW"), 9000.0);
  EXPECT_DOUBLE_EQ(r.number(feed, "TOTAL MOLAR FLOW"), 9000.0 / 28.5);
  EXPECT_DOUBLE_EQ(r.number(feed, "PRESSURE"), 28.0);
  EXPECT_DOUBLE_EQ(r.number(feed, "TEMPERATURE"), 180.0);
  EXPECT_DOUBLE_EQ(r.number(feed, "VAPOR FRACTION"), 0.0);
  // The vapour takes the "SS RETURN RATE" of the record for stage 7, and its temperature is that
  // stage's 100 + 10 * 7 = 170.
  EXPECT_DOUBLE_EQ(r.number(vapour, "TOTAL MASS FLOW"), 1000.0);
  EXPECT_DOUBLE_EQ(r.number(vapour, "TEMPERATURE"), 170.0);
  EXPECT_DOUBLE_EQ(r.number(vapour, "VAPOR FRACTION"), 1.0);
  EXPECT_GT(r.number(vapour, "TOTAL MASS DENSITY"), 0.0);
}

// The stripper key after the "#" of each stripper's name picks its own
// steam slots of the container: "" for the first, then "1" and "2".
TEST(SideStrippers, EachSteamStripperGetsTheSteamOfItsKey) {
  Report r(SimulatorType{3});
  tower_with_container(r, {"R1", "R2", "R3"});
  // Three strippers of two stages each take 21 to 22, 23 to 24 and 25 to 26. Steam is read at the
  // last stage of each, so the records sit at 22, 24 and 26.
  r.object("T-1").set_list("EXTRA STAGE INFO", {"T-1 X22", "T-1 X24", "T-1 X26"});
  // The first stripper has no number after the "#", so its slot names end in the blank that comes
  // before the number in the others. Trimming that blank would lose its steam.
  r.object("T-1 SS")
      .set("STEAM TEMPERATURE ", 400.0)
      .set("STEAM TEMPERATURE 1", 450.0)
      .set("STEAM TEMPERATURE 2", 500.0)
      .set("STEAM PRESSURE ", 50.0)
      .set("STEAM PRESSURE 1", 55.0)
      .set("STEAM PRESSURE 2", 60.0);
  const char* records[] = {"T-1 X22", "T-1 X24", "T-1 X26"};
  for (int i = 0; i < 3; ++i) {
    // 1802 LB/H of steam at a molecular weight of 18.02 is 100 LBMOL/H, the flow checked below.
    r.object(records[i]).set("PA STAGE NUM", 22.0 + 2 * i).set("STEAM RATE", 1802.0);
    r.object("R" + std::to_string(i + 1)).set("No. of stages", 2.0);
  }
  run_strippers(r);

  struct Expected {
    const char* unit;
    double temperature;
    double pressure;
  };
  const Expected expected[] = {
      {"T-1 SS - #", 400.0, 50.0}, {"T-1 SS - #1", 450.0, 55.0}, {"T-1 SS - #2", 500.0, 60.0}};
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.unit);
    const std::string steam = r.text(e.unit, "Steam Stream");
    ASSERT_EQ(steam, std::string(e.unit) + "-Steam Stream");
    // Steam stands first in the unit's inlet list, ahead of the feed from the tower.
    EXPECT_EQ(r.list(e.unit, "INLET STREAM").front(), steam);
    EXPECT_DOUBLE_EQ(r.number(steam, "TEMPERATURE"), e.temperature);
    EXPECT_DOUBLE_EQ(r.number(steam, "PRESSURE"), e.pressure);
    EXPECT_NEAR(r.number(steam, "TOTAL MOLAR FLOW"), 100.0, 1e-9);
  }
}

// A stripper without stages of its own would read its steam, bottoms
// product and bottoms exit at the main column's bottom stage.
TEST(SideStrippers, StripperWithoutStagesTakesNothingOfTheMainColumnsBottom) {
  Report r(SimulatorType{3});
  tower_with_container(r, {"R1"});
  // R1 has no "No. of stages", so its range is 21 to 20 and its last stage is the tower's own
  // bottom stage. Steam, product flow and exit stream are all set there to tempt the reader.
  r.object("T-1")
      .set_list("EXTRA STAGE INFO", {"T-1 X7", "T-1 X8", "T-1 X20"})
      .set_list("EXIT STREAM", {"RESID"})
      .set_list("Exit Stream Stage", {"20"});
  r.object("T-1 SS").set("STEAM TEMPERATURE ", 400.0).set("STEAM PRESSURE ", 50.0);
  r.object("T-1 X20").set("PA STAGE NUM", 20.0).set("STEAM RATE", 5000.0);
  r.profile("T-1 PRODUCTS", {{"20", "30000"}});
  // The flow equals the product flow at stage 20, so RESID would be claimed as bottoms product if
  // the empty range were not recognised.
  r.object("RESID").set("TOTAL MASS FLOW", 30000.0, "LB/H");
  run_strippers(r);

  const char* unit = "T-1 SS - #";
  EXPECT_EQ(r.number(unit, "Starting Stage Number"), 21.0);
  EXPECT_EQ(r.number(unit, "Ending Stage Number"), 20.0);
  // Only the feed and the vapour remain, as both depend on the draw and return stages and not on
  // the stripper's range.
  EXPECT_EQ(r.list(unit, "INLET STREAM"), Names{"T-1 SS - #-SS Inlet Stream"});
  EXPECT_EQ(r.list(unit, "EXIT STREAM"), Names{"T-1 SS - #-SS Exit Stream"});
  EXPECT_FALSE(r.has_slot(unit, "Steam Stream"));
  EXPECT_FALSE(r.has_slot(unit, "Bottoms product"));
  EXPECT_FALSE(r.has_slot(unit, "Bottoms Exit"));
  EXPECT_EQ(r.list("T-1", "EXIT STREAM").front(), "RESID");
}

TEST(SideStrippers, BottomsProductMatchesTheLastStagesProductFlow) {
  struct Case {
    const char* name;
    double kero_flow;
    bool claimed;
  };
  // The window is relative, 1e-4 of the product flow or 1 LB/H at 10000. The first case is off by
  // 0.5 LB/H and is claimed, the second by 2 LB/H and is not.
  const Case cases[] = {
      {"within half the window", 10000.0 * (1.0 + 0.00005), true},
      {"twice the window away", 10000.0 * (1.0 + 0.0002), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r(SimulatorType{3});
    tower_with_container(r, {"R1"});
    r.object("R1").set("No. of stages", 4.0);
    r.object("T-1")
        .set_list("EXIT STREAM", {"OVHD", "KERO", "RESID"})
        .set_list("Exit Stream Stage", {"1", "24", "20"});
    // The stripper has stages 21 to 24, and the product flow to match is the one at its last
    // stage.
    r.profile("T-1 PRODUCTS", {{"24", "10000"}});
    r.object("KERO").set("TOTAL MASS FLOW", c.kero_flow, "LB/H");
    // Matching as well when KERO does: a later stream is not tried then.
    r.object("RESID").set("TOTAL MASS FLOW", c.claimed ? 10000.0 : 20000.0, "LB/H");
    run_strippers(r);

    const std::string feed = "T-1 SS - #-SS Inlet Stream";
    const char* unit = "T-1 SS - #";
    if (c.claimed) {
      // The claimed stream leaves the tower's list with its stage: every
      // stream after it keeps its own stage.
      EXPECT_EQ(r.list("T-1", "EXIT STREAM"), (Names{"OVHD", "RESID", feed}));
      // KERO's "24" has gone with it. Were it left behind, RESID would pair with 24 and the feed
      // with 20.
      EXPECT_EQ(r.list("T-1", "Exit Stream Stage"), (Names{"1", "20", "8"}));
      EXPECT_EQ(r.list(unit, "EXIT STREAM"), (Names{"T-1 SS - #-SS Exit Stream", "KERO"}));
      // Steam-stripped: the product is the bottoms exit.
      EXPECT_EQ(r.text(unit, "Bottoms Exit"), "KERO");
      EXPECT_FALSE(r.has_slot(unit, "Bottoms product"));
    } else {
      EXPECT_EQ(r.list("T-1", "EXIT STREAM"), (Names{"OVHD", "KERO", "RESID", feed}));
      EXPECT_EQ(r.list("T-1", "Exit Stream Stage"), (Names{"1", "24", "20", "8"}));
      EXPECT_FALSE(r.has_slot(unit, "Bottoms product"));
      // With no stream to claim, a bottoms exit is made for the stripper from the tower's
      // profiles.
      EXPECT_EQ(r.text(unit, "Bottoms Exit"), "T-1 SS - #-Bottoms Exit");
      // The stage before the last one: 23, at 43 PSIA.
      EXPECT_DOUBLE_EQ(r.number("T-1 SS - #-Bottoms Exit", "PRESSURE"), 43.0);
    }
  }
}

// The stage count is read alike, with inheritance, for the stripper's
// stages and for the stages its streams are placed and read at.
TEST(SideStrippers, ReboiledStripperGetsItsDutyAndReboilerStreams) {
  // The numbers 21 and 24 below come out only if the count of 20 is found, so both runs have to
  // give the same results.
  for (bool inherited_count : {false, true}) {
    SCOPED_TRACE(inherited_count ? "inherited stage count" : "own stage count");
    Report r(SimulatorType{3});
    tower_with_container(r, {"R1"}, inherited_count);
    // The duty is a bare number; it is kept as it is and gets its units from the tower's "STAGE
    // DUTY UNITS".
    r.object("R1").set("No. of stages", 4.0).set("Reboiler Duty", 2.5);
    r.object("T-1").set_list("EXIT STREAM", {"DIESEL"}).set_list("Exit Stream Stage", {"24"});
    r.profile("T-1 PRODUCTS", {{"24", "10000"}});
    // The flow equals the product flow at stage 24, so DIESEL is claimed.
    r.object("DIESEL").set("TOTAL MASS FLOW", 10000.0, "LB/H");
    run_strippers(r);

    const char* unit = "T-1 SS - #";
    EXPECT_EQ(r.number(unit, "Starting Stage Number"), 21.0);
    EXPECT_EQ(r.number(unit, "Ending Stage Number"), 24.0);
    EXPECT_EQ(r.number(unit, "Reboiler Duty"), 2.5);
    EXPECT_EQ(r.units(unit, "Reboiler Duty"), "MMBTU/H");
    EXPECT_FALSE(r.has_slot(unit, "Steam Stream"));
    // With a reboiler the claimed product and the bottoms exit are two streams, and the exit is
    // made along with a return. In a steam-stripped unit the claimed product itself is the bottoms
    // exit.
    EXPECT_EQ(r.text(unit, "Bottoms product"), "DIESEL");
    EXPECT_EQ(r.text(unit, "Bottoms Return"), "T-1 SS - #-Bottoms Return");
    EXPECT_EQ(r.text(unit, "Bottoms Exit"), "T-1 SS - #-Bottoms Exit");
    // The return is read at the last stage, 100 + 10 * 24 = 340, and the exit one stage above it.
    EXPECT_DOUBLE_EQ(r.number("T-1 SS - #-Bottoms Return", "TEMPERATURE"), 340.0);  // stage 24
    EXPECT_DOUBLE_EQ(r.number("T-1 SS - #-Bottoms Exit", "TEMPERATURE"), 330.0);    // stage 23
    // The feed is drawn from main-column stage 8, not placed on the stripper.
    EXPECT_EQ(r.list("T-1", "Draw"), Names{"T-1 SS - #-SS Inlet Stream"});
  }
}

TEST(SideStrippers, ProfilesAreCopiedForTheStrippersRangeOnly) {
  Report r(SimulatorType{3});
  tower_with_container(r, {"R1"});
  r.object("R1").set("No. of stages", 4.0);
  r.object("T-1")
      .set("TRAY DUTY", "T-1 DUTY")
      .set("STAGE TEMPERATURE UNITS", "DEG F")
      .set("STAGE PRESSURE UNITS", "PSIA");
  // The range is 21 to 24. Two entries lie on its ends and must be copied; 19 belongs to the tower
  // and 25 is one past the end, so both must stay out.
  r.profile("T-1 DUTY", {{"19", "1.5"}, {"21", "-0.5"}, {"24", "0.25"}, {"25", "9"}});
  run_strippers(r);

  const char* unit = "T-1 SS - #";
  // The slot names a table of the stripper's own, so the tower's profile is neither shared nor cut
  // down.
  EXPECT_EQ(r.text(unit, "TRAY DUTY"), "T-1 SS - #-TRAY DUTY");
  // Entries are copied as text without conversion, so the units have to come along for them to
  // keep their meaning.
  EXPECT_EQ(r.text(unit, "STAGE DUTY UNITS"), "MMBTU/H");
  const std::string copy = "T-1 SS - #-TRAY DUTY";
  EXPECT_EQ(r.text(copy, "21"), "-0.5");
  EXPECT_EQ(r.text(copy, "24"), "0.25");
  EXPECT_FALSE(r.has_slot(copy, "19"));
  EXPECT_FALSE(r.has_slot(copy, "25"));
  // 100 + 10 * 22 = 320: the copy keeps the tower's stage numbers and does not count from 1 again.
  EXPECT_EQ(r.text("T-1 SS - #-STAGE TEMPERATURE", "22"), "320");

  // Profiles the tower lacks are named, one line each.
  Names warnings;
  // All messages are collected, not only those about profiles, so the comparison also fails if the
  // run reports anything else.
  for (const auto& message : r.messages()) warnings.push_back(message.text);
  EXPECT_EQ(warnings,
            (Names{"WARNING! Could not obtain STAGE LIQUID FLOW RATES info from tower T-1.",
                   "WARNING! Could not obtain STAGE VAPOR FLOW RATES info from tower T-1.",
                   "WARNING! Could not obtain STAGE FEEDS FLOW info from tower T-1."}));
}

}  // namespace
}  // namespace tw
