/*
 * Checks the lookup of a tray property, which goes from the tower's name and the phase to an
 * object such as "T-3 - LIQUID TRAY PROPERTIES", from there to the table its property slot names,
 * and last to the stage. Each row opens the tower by name and checks both the value and the units
 * that come back.
 */
#include <gtest/gtest.h>

#include <string>

#include "column/tray_properties.h"
#include "common/call_context.h"
#include "tests/support/report_builder.h"

namespace tw {
namespace {

using test::Report;
using test::SimulatorType;

TEST(GetTrayProperty, ReadsThePhaseTableAtTheStage) {
  struct Case {
    const char* name;
    const char* tower;
    const char* property;
    const char* phase;
    const char* stage;
    double expected;
    const char* expected_units;
  };
  // Two failures are kept apart: -1 means that the table could not be reached, and 0 that the
  // table exists but has no number for the stage. The units come from the slot named after the
  // property plus " UNITS" and are read before the table, so "CP" is returned even though the
  // viscosity table is missing.
  const Case cases[] = {
      {"liquid molecular weight", "T-3", "STAGE AVG MOL WT", "liquid", "5", 85.25, "LB/LBMOL"},
      {"vapour table of the same property", "T-3", "STAGE AVG MOL WT", "vapor", "5", 30.5, ""},
      {"stage without a value", "T-3", "STAGE AVG MOL WT", "liquid", "9", 0.0, "LB/LBMOL"},
      {"stage value that is no number", "T-3", "STAGE AVG MOL WT", "liquid", "6", 0.0,
       "LB/LBMOL"},
      {"missing property", "T-3", "STAGE ACT. DENSITY", "liquid", "5", -1.0, ""},
      {"missing stage table", "T-3", "STAGE VISCOSITY", "liquid", "5", -1.0, "CP"},
      // Without the tray-property object the units are left as they were.
      {"tower without tray properties", "T-4", "STAGE AVG MOL WT", "liquid", "5", -1.0,
       "previous"},
      {"invalid tower", "NO SUCH TOWER", "STAGE AVG MOL WT", "liquid", "5", -1.0, "previous"},
      {"empty stage key", "T-3", "STAGE AVG MOL WT", "liquid", "", -1.0, "previous"},
      {"empty phase", "T-3", "STAGE AVG MOL WT", "", "5", -1.0, "previous"},
  };
  Report r(SimulatorType{3});
  r.object("T-3").set("ITEM MODEL", "COLUMN");
  r.object("T-4").set("ITEM MODEL", "COLUMN");
  r.object("T-3 - LIQUID TRAY PROPERTIES")
      .set("STAGE AVG MOL WT", "T-3 LIQ MW")
      .set("STAGE AVG MOL WT UNITS", "LB/LBMOL")
      .set("STAGE VISCOSITY", "NO SUCH TABLE")
      .set("STAGE VISCOSITY UNITS", "CP");
  r.object("T-3 - VAPOR TRAY PROPERTIES").set("STAGE AVG MOL WT", "T-3 VAP MW");
  r.profile("T-3 LIQ MW", {{"5", "85.25"}, {"6", "n/a"}});
  r.profile("T-3 VAP MW", {{"5", "30.5"}});
  r.enter();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CvkGenericObject tower = open_by_name(c.tower);
    // A preset text tells units left alone from units set to empty: once the tray-property object
    // is found, a missing units slot clears them.
    std::string units = "previous";
    EXPECT_EQ(get_tray_property(tower, c.property, c.phase, c.stage, units), c.expected);
    EXPECT_EQ(units, c.expected_units);
  }
}

}  // namespace
}  // namespace tw
