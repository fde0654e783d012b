/*
 * Checks how read_side_exchangers_type3 turns the exchangers named in a tower's container into
 * heat exchanger units with an inlet and an exit stream. The tests build a report with
 * exchanger_tower, adjust it if needed, and then call run_exchangers, which enters the report
 * before reading. Results are read back through the same Report: the new unit, its two streams,
 * and the stream lists of the tower or side stripper whose stage holds the exchanger.
 */
#include "equipment/side_exchangers_type3.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/report_builder.h"

namespace tw {
namespace {

using test::Report;
using test::SimulatorType;
using Names = std::vector<std::string>;

// A 20-stage type 3 tower "T1" whose container "T1 HX" names one exchanger
// per entry of `locations`, and a side stripper "SS-A" on stages 21 to 26.
void exchanger_tower(Report& r, const std::vector<double>& locations) {
  r.object("T1")
      .set("ITEM MODEL", "TPLS")
      .set("NUMBER OF STAGES", 20.0)
      .set("SIDE EXCHANGERS", "T1 HX")
      .set("SIDESTRIPPERS", "T1 SS")
      .set("STAGE PRESSURE", "T1 P")
      .set("STAGE TEMPERATURE", "T1 T")
      .set("STAGE LIQUID FLOW RATES", "T1 L")
      .set("TRAY DUTY", "T1 DUTY");
  // The profiles have rows for stages 12 and 25 only, one on the main column and one inside the
  // stripper's range 21 to 26. A test that places an exchanger elsewhere has no stage values
  // unless rows are added here.
  r.profile("T1 P", {{"12", "30"}, {"25", "35"}});
  r.profile("T1 T", {{"12", "400"}, {"25", "450"}});
  r.profile("T1 L", {{"12", "28500"}, {"25", "5700"}});
  r.profile("T1 DUTY", {{"12", "-3.5"}, {"25", "1.25"}});
  r.object("T1 SS").set("STRIPPER 1", "RES-A");
  r.object("RES-A").set("__UNIT_OP_NAME__", "SS-A");
  r.object("SS-A").set("Starting Stage Number", 21.0).set("Ending Stage Number", 26.0);
  for (std::size_t i = 0; i < locations.size(); ++i) {
    const std::string name = "HX DATA " + std::to_string(i);
    r.object("T1 HX").set("EXCHANGER " + std::to_string(i), name);
    r.object(name).set("Exchanger location", locations[i]);
  }
}

void run_exchangers(Report& r) {
  r.enter();
  read_side_exchangers_type3("T1", r.created_objects());
}

TEST(SideExchangersType3, ExchangerOnAMainColumnStage) {
  Report r(SimulatorType{3});
  exchanger_tower(r, {12});
  run_exchangers(r);

  const std::string unit = "T1 Side-HX - #";
  const std::string inlet = unit + "-Side EX Inlet Stream";
  const std::string exit = unit + "-Side EX Exit Stream";
  EXPECT_EQ(r.created_list(), Names{unit});
  EXPECT_EQ(r.text(unit, "ITEM MODEL"), "HTXR");
  EXPECT_EQ(r.number(unit, "duty (sim)"), -3.5);
  EXPECT_EQ(r.units(unit, "duty (sim)"), "MMBTU/H");
  EXPECT_EQ(r.text(unit, "BASE BLOCK"), "T1");
  EXPECT_EQ(r.text(unit, "SIMULATOR INFORMATION OBJECT"), "T1 HX");
  EXPECT_EQ(r.list(unit, "INLET STREAM"), Names{inlet});
  EXPECT_EQ(r.list(unit, "EXIT STREAM"), Names{exit});
  EXPECT_FALSE(r.has_slot(unit, "Side EX Inlet Stream"));

  // The streams change sides here: what enters the exchanger leaves the tower as a draw, and what
  // leaves the exchanger feeds the tower.
  EXPECT_EQ(r.list("T1", "EXIT STREAM"), Names{inlet});
  EXPECT_EQ(r.list("T1", "Draw"), Names{inlet});
  EXPECT_EQ(r.list("T1", "INLET STREAM"), Names{exit});

  // The stage's liquid, 28500 LB/H at 30 PSIA and 400 DEG F.
  for (const std::string& stream : {inlet, exit}) {
    SCOPED_TRACE(stream);
    EXPECT_DOUBLE_EQ(r.number(stream, "TOTAL MASS FLOW"), 28500.0);
    // 28500 LB/H over 1000 LBMOL/H means a molecular weight of 28.5.
    EXPECT_DOUBLE_EQ(r.number(stream, "TOTAL MOLAR FLOW"), 1000.0);
    EXPECT_DOUBLE_EQ(r.number(stream, "PRESSURE"), 30.0);
    EXPECT_DOUBLE_EQ(r.number(stream, "TEMPERATURE"), 400.0);
  }
  EXPECT_DOUBLE_EQ(r.number(inlet, "VAPOR FRACTION"), 0.0);
  EXPECT_DOUBLE_EQ(r.number(exit, "VAPOR FRACTION"), 1.0);
}

TEST(SideExchangersType3, ExchangerOnAStripperStageHandsBothStreamsToIt) {
  Report r(SimulatorType{3});
  exchanger_tower(r, {25});
  run_exchangers(r);

  const std::string inlet = "T1 Side-HX - #-Side EX Inlet Stream";
  const std::string exit = "T1 Side-HX - #-Side EX Exit Stream";
  EXPECT_EQ(r.list("SS-A", "EXIT STREAM"), Names{inlet});
  EXPECT_EQ(r.list("SS-A", "Draw"), Names{inlet});
  EXPECT_EQ(r.list("SS-A", "INLET STREAM"), Names{exit});
  // Stage 25 lies past the tower's 20 stages, so neither stream may show up on the tower.
  EXPECT_FALSE(r.has_slot("T1", "EXIT STREAM"));
  EXPECT_FALSE(r.has_slot("T1", "INLET STREAM"));
}

TEST(SideExchangersType3, NamesCountUpAndAnExchangerWithoutLocationIsSkipped) {
  Report r(SimulatorType{3});
  exchanger_tower(r, {12, 12, 12, 12});
  // The third of four exchangers loses its location. The names still run without a gap, so the
  // number counts the units made and not the container's slots: HX DATA 3 becomes #2.
  r.object("HX DATA 2").set_empty("Exchanger location");
  run_exchangers(r);

  EXPECT_EQ(r.created_list(), (Names{"T1 Side-HX - #", "T1 Side-HX - #1", "T1 Side-HX - #2"}));
}

}  // namespace
}  // namespace tw
