// Pumparounds of simulator type 6 from the tower's pumparound tables.
#include "equipment/pumparounds_type6.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/report_builder.h"

namespace tw {
namespace {

using test::Report;
using test::SimulatorType;
using Names = std::vector<std::string>;

// A tower "T-6" whose pumparounds run from stage 8 to 6 and from 19 to the
// reboiler stage 20, in the units of its units object (flows in KGMOL/H).
void tower(Report& r, const char* reboiler_label = "20R") {
  r.object("T-6")
      .set("units object reference", "T-6 UNITS")
      .set("STAGE PRESSURE", "T-6 P")
      .set("TRAY DUTY", "T-6 DUTY")
      .set("PUMPAROUNDS FROM TO STAGE NUMBER", "T-6 PA")
      .set("PUMPAROUNDS FROM TEMPERATURE", "T-6 FROM T")
      .set("PUMPAROUNDS FROM LIQUID FRACTION", "T-6 FROM LF")
      .set("PUMPAROUNDS TO TEMPERATURE", "T-6 TO T")
      .set("PUMPAROUNDS TO LIQUID FRACTION", "T-6 TO LF")
      .set("PUMPAROUNDS MOLAR LIQUID FLOW RATE", "T-6 FLOW");
  r.object("T-6 UNITS").set("stage flow rate units", "KGMOL/H").set("STAGE DUTY UNITS", "MMBTU/H");
  // The last key carries a letter suffix while "T-6 PA" names the same stage as a plain "20", so
  // the label is a parameter and both cases of the letter can be tried.
  r.profile("T-6 P", {{"1C", "18"}, {"6", "24"}, {"8", "26"}, {"19", "29"}, {reboiler_label, "30"}});
  r.profile("T-6 DUTY", {{"6", "-9.8"}});
  // The key is the draw stage and the value the return stage. The tables below are keyed by the
  // draw stage too, even those with the "TO" values.
  r.profile("T-6 PA", {{"8", "6"}, {"19", "20"}});
  r.profile("T-6 FROM T", {{"8", "600"}, {"19", "650"}});
  r.profile("T-6 FROM LF", {{"8", "1"}, {"19", "1"}});
  r.profile("T-6 TO T", {{"8", "430"}, {"19", "700"}});
  r.profile("T-6 TO LF", {{"8", "0.9"}, {"19", "0.6"}});
  r.profile("T-6 FLOW", {{"8", "100"}, {"19", "900"}});
}

TEST(PumparoundsType6, ReboilerCircuitIsNoPumparound) {
  // The circuit from 19 to 20 has an entry in every pumparound table, so only its return to the
  // reboiler stage can keep it out of the created list.
  for (const char* label : {"20R", "20r"}) {
    SCOPED_TRACE(label);
    Report r(SimulatorType{6});
    tower(r, label);
    r.enter();

    read_pumparounds_type6("T-6", r.created_objects());

    EXPECT_EQ(r.created_list(), Names{"PA 8 to 6 #T-6"});
  }
}

TEST(PumparoundsType6, StreamsTakeTheirValuesFromTheTables) {
  Report r(SimulatorType{6});
  tower(r);
  r.enter();

  read_pumparounds_type6("T-6", r.created_objects());

  const char* unit = "PA 8 to 6 #T-6";
  EXPECT_EQ(r.text(unit, "ITEM MODEL"), "PUMPAROUND");
  EXPECT_EQ(r.text(unit, "BASE BLOCK"), "T-6");
  // The tray duty is looked up at the return stage 6, and -9.8 MMBTU/H becomes -9.8e6 BTU/H.
  EXPECT_NEAR(r.number(unit, "duty (sim)"), -9.8e6, 1e-3);
  struct Port {
    const char* slot;
    double temperature;
    double pressure;
    // The tables hold liquid fractions, so the expected value is one minus the entry: 1 - 1 = 0
    // for the draw and 1 - 0.9 = 0.1 for the return. The subtraction is not exact in binary, hence
    // the tolerance in the check.
    double vapour_fraction;
  };
  // The draw at stage 8; the return with the "TO" values of the draw stage
  // and the return stage's pressure.
  for (const Port& p : {Port{"Inlet stream", 600.0, 26.0, 0.0}, Port{"Exit stream", 430.0, 24.0, 0.1}}) {
    SCOPED_TRACE(p.slot);
    const std::string stream = r.text(unit, p.slot);
    ASSERT_FALSE(stream.empty());
    EXPECT_DOUBLE_EQ(r.number(stream, "TEMPERATURE"), p.temperature);
    EXPECT_DOUBLE_EQ(r.number(stream, "PRESSURE"), p.pressure);
    EXPECT_NEAR(r.number(stream, "VAPOR FRACTION"), p.vapour_fraction, 1e-12);
    // Both ports carry the one flow listed for draw stage 8: 100 KGMOL/H is 220.462 LBMOL/H.
    EXPECT_NEAR(r.number(stream, "TOTAL MOLAR FLOW"), 220.462, 0.001);
  }
  EXPECT_EQ(r.list("T-6", "PUMPAROUND INLET STREAM"), Names{r.text(unit, "Inlet stream")});
  EXPECT_EQ(r.list("T-6", "PUMPAROUND EXIT STREAM"), Names{r.text(unit, "Exit stream")});
}

TEST(PumparoundsType6, ReturnStageWithoutTrayDutyGivesNoDuty) {
  Report r(SimulatorType{6});
  tower(r);
  r.profile("T-6 PA", {{"8", "6"}, {"12", "10"}});
  // A duty already in the tower's own slot must not reach the second pumparound. Stage 10 has no
  // tray duty, so 0 is expected there, neither this value nor the -9.8 of the pumparound before
  // it.
  r.object("T-6").set("PUMPAROUND DUTY", -5.0, "MMBTU/H");
  r.enter();

  read_pumparounds_type6("T-6", r.created_objects());

  EXPECT_NEAR(r.number("PA 8 to 6 #T-6", "duty (sim)"), -9.8e6, 1e-3);
  EXPECT_DOUBLE_EQ(r.number("PA 12 to 10 #T-6", "duty (sim)"), 0.0);
}

TEST(PumparoundsType6, StagesOutsideThePressureProfileAreWarnedAbout) {
  Report r(SimulatorType{6});
  tower(r);
  r.profile("T-6 PA", {{"8", "6"}, {"12", "10"}});
  // Stage 12 has temperatures in both tables, but the pressure profile has neither 12 nor 10, so
  // only the pressures are missing.
  r.profile("T-6 FROM T", {{"8", "600"}, {"12", "620"}});
  r.profile("T-6 TO T", {{"8", "430"}, {"12", "450"}});
  r.enter();

  read_pumparounds_type6("T-6", r.created_objects());

  Names stage_warnings;
  for (const std::string& warning : r.warnings()) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // Warnings on other subjects are left out of the comparison.
    if (warning.rfind("stage ", 0) == 0) stage_warnings.push_back(warning);
  }
  EXPECT_EQ(stage_warnings,
            (Names{"stage 12 is not in T-6's profiles: PRESSURE of PA 12 to 10 #T-6-inlet stream is 0",
                   "stage 10 is not in T-6's profiles: PRESSURE of PA 12 to 10 #T-6-Exit stream is 0"}));
  // A missing pressure does not cost the stream its other values.
  EXPECT_DOUBLE_EQ(r.number("PA 12 to 10 #T-6-Exit stream", "TEMPERATURE"), 450.0);
}

TEST(ReadStageTableValue, LeavesTheValueWhenTheKeyIsMissing) {
  Report r(SimulatorType{6});
  tower(r);
  r.enter();
  // No table holds -1, so an unchanged value shows that nothing was written. The first call has a
  // table without the key, the second a valid key without a table.
  double value = -1.0;
  read_stage_table_value("T-6", "PUMPAROUNDS TO TEMPERATURE", "7", value);
  EXPECT_DOUBLE_EQ(value, -1.0);
  read_stage_table_value("T-6", "NO SUCH TABLE", "8", value);
  EXPECT_DOUBLE_EQ(value, -1.0);
  read_stage_table_value("T-6", "PUMPAROUNDS TO TEMPERATURE", "8", value);
  EXPECT_DOUBLE_EQ(value, 430.0);
}

}  // namespace
}  // namespace tw
