/*
 * Checks how the interstage heaters and coolers of a type 1 column become unit operations with UA,
 * duty, an inlet and an exit stream. heater_column prepares the report, and each test changes it
 * before entering it and calling the reader. preprocess_side_exchangers handles both lists,
 * coolers first, while read_side_exchangers_type1 handles the one list it is given. The inlet
 * stream takes the conditions of the column stage and the exit stream those of the exchanger's
 * record, so the two depend on different data and one can be made without the other.
 */
#include "equipment/side_exchangers_type1.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "equipment/side_exchangers.h"
#include "tests/equipment/type1_column_fixture.h"
#include "tests/support/report_builder.h"

namespace tw {
namespace {

using test::Report;

// "T-1" with two interstage heaters (no coolers), their units object, and a
// "TRAY DUTY" profile in "MMBTU/H".
void heater_column(Report& r) {
  test::type1_column(r);
  // Heaters and coolers get separate units objects with different UA units, so a mix-up of the two
  // shows in the results.
  r.object("T-1")
      .set_list("INTERSTAGE HEATERS", {"HX-1", "HX-2"})
      .set("SIDE HEATER UNITS", "T-1 HEATER UNITS")
      .set("SIDE COOLER UNITS", "T-1 COOLER UNITS")
      .set("STAGE DUTY UNITS", "MMBTU/H")
      .set("TRAY DUTY", "T-1 DUTY");
  // The keys are whole stages. "HX-1" is at 7.9, so its location has to be cut to 7 to find the
  // duty 1.25; rounding to 8 would find none.
  r.profile("T-1 DUTY", {{"7", "1.25"}, {"10", "0.8"}});
  r.object("T-1 HEATER UNITS")
      .set("UA UNITS", "KW/K")
      .set("TEMPERATURE UNITS", "DEG C")
      .set("PRESSURE UNITS", "KPA");
  r.object("T-1 COOLER UNITS").set("UA UNITS", "BTU/H/DEG F");
  // The flow rate carries its own unit. Temperature and pressure have none and depend on the units
  // object: 150 x 1.8 + 32 = 302 and 689.47573 / 6.8947573 = 100.
  r.object("HX-1")
      .set("STAGE LOCATION", 7.9)
      .set("COEF*AREA (UA)", 12.5)
      .set("FLOW RATE", 200.0, "LBMOL/H")
      .set("TEMPERATURE", 150.0)      // DEG C: 302 DEG F
      .set("PRESSURE", 689.47573);    // KPA: 100 PSIA
  // 90.718474 / 0.45359237 = 200 LBMOL/H, the same flow as "HX-1" from another unit. The record
  // has no UA, for which 0 is expected.
  r.object("HX-2").set("STAGE LOCATION", 10.0).set("FLOW RATE", 90.7184740, "KGMOL/H");
}

TEST(SideExchangersType1, HeatersBecomeHeaterUnitOperationsWithUaDutyAndStreams) {
  Report r;
  heater_column(r);
  r.enter();
  preprocess_side_exchangers("T-1", r.created_objects());

  // The stored name is the record's name and the truncated stage, as no "__UNITOP_GUID" is set.
  EXPECT_EQ(r.created_list(), (std::vector<std::string>{"HX-1 7", "HX-2 10"}));
  const std::string unit = "HX-1 7";
  EXPECT_EQ(r.text(unit, "ITEM MODEL"), "HEATER");
  EXPECT_EQ(r.text(unit, "SUB ITEM MODEL"), "SIDE HEATER");
  EXPECT_EQ(r.text(unit, "Display Name"), "HX-1 7");
  EXPECT_EQ(r.text(unit, "BASE BLOCK"), "T-1");
  EXPECT_EQ(r.text(unit, "SIMULATOR INFORMATION OBJECT"), "HX-1");
  EXPECT_EQ(r.text(unit, "__PARENT_UNITOP_GUID"), "guid-t1");
  EXPECT_EQ(r.facet(unit, "Display Name", "Hidden"), 1);
  EXPECT_DOUBLE_EQ(r.number(unit, "UA"), 12.5);
  EXPECT_EQ(r.units(unit, "UA"), "KW/K");
  // The duty of stage "7", in the block's stage duty units.
  EXPECT_DOUBLE_EQ(r.number(unit, "duty (sim)"), 1.25);
  EXPECT_EQ(r.units(unit, "duty (sim)"), "MMBTU/H");
  EXPECT_DOUBLE_EQ(r.number("HX-2 10", "duty (sim)"), 0.8);
  EXPECT_DOUBLE_EQ(r.number("HX-2 10", "UA"), 0.0);

  // Inlet: the conditions of stage 7; exit: the record's own, converted.
  const std::string inlet = r.text(unit, "Inlet stream");
  const std::string exit = r.text(unit, "Exit stream");
  // Both names are reused below as keys and in the column's lists, so a wrong one ends the test
  // here.
  ASSERT_EQ(inlet, "HX-1 7-INLET STREAM");
  ASSERT_EQ(exit, "HX-1 7-EXIT STREAM");
  EXPECT_DOUBLE_EQ(r.number(inlet, "PRESSURE"), 107.0);
  EXPECT_DOUBLE_EQ(r.number(inlet, "TEMPERATURE"), 170.0);
  EXPECT_NEAR(r.number(exit, "PRESSURE"), 100.0, 1e-6);
  EXPECT_NEAR(r.number(exit, "TEMPERATURE"), 302.0, 1e-9);
  for (const std::string& stream : {inlet, exit}) {
    SCOPED_TRACE(stream);
    EXPECT_DOUBLE_EQ(r.number(stream, "TOTAL MOLAR FLOW"), 200.0);
    // 200 LBMOL/H x 90 = 18000 LB/H. Inlet and exit carry the same flow; they differ in
    // temperature and pressure.
    EXPECT_DOUBLE_EQ(r.number(stream, "TOTAL MASS FLOW"), 18000.0);
    EXPECT_DOUBLE_EQ(r.number(stream, "VAPOR FRACTION"), 0.0);
    EXPECT_DOUBLE_EQ(r.number(stream, "TOTAL MASS DENSITY"), 40.0);
  }
  // The flow of HX-2 in its own units.
  EXPECT_NEAR(r.number("HX-2 10-INLET STREAM", "TOTAL MOLAR FLOW"), 200.0, 1e-6);

  EXPECT_EQ(r.list("T-1", "SIDE EXCHANGER INLET STREAM"),
            (std::vector<std::string>{inlet, "HX-2 10-INLET STREAM"}));
  EXPECT_EQ(r.list("T-1", "SIDE EXCHANGER EXIT STREAM"),
            (std::vector<std::string>{exit, "HX-2 10-EXIT STREAM"}));
}

TEST(SideExchangersType1, CoolersTakeTheCoolerUnitsAndComeFirst) {
  Report r;
  heater_column(r);
  // The slot is written in mixed case here and in capitals in a later test; the reader finds it
  // both ways.
  r.object("T-1").set_list("Interstage Coolers", {"CX-1"});
  // With a guid the unit is stored under it, and the name with the stage remains as the display
  // name.
  r.object("CX-1").set("STAGE LOCATION", 10.0).set("__UNITOP_GUID", "guid-cx-1");
  r.enter();
  preprocess_side_exchangers("T-1", r.created_objects());

  EXPECT_EQ(r.created_list(), (std::vector<std::string>{"guid-cx-1", "HX-1 7", "HX-2 10"}));
  EXPECT_EQ(r.text("guid-cx-1", "Display Name"), "CX-1 10");
  EXPECT_EQ(r.units("guid-cx-1", "UA"), "BTU/H/DEG F");
}

TEST(SideExchangersType1, MissingUnitsGiveTheirDefaults) {
  {
    SCOPED_TRACE("units object without UA units");
    Report r;
    heater_column(r);
    // The units object itself stays, so this covers one missing entry; the block below covers the
    // whole object missing.
    r.object("T-1 HEATER UNITS").set_empty("UA UNITS");
    r.object("T-1").set_empty("STAGE DUTY UNITS");
    r.enter();
    read_side_exchangers_type1("T-1", r.created_objects(), "INTERSTAGE HEATERS");
    EXPECT_EQ(r.units("HX-1 7", "UA"), "BTU/H/DEG F");
    EXPECT_EQ(r.units("HX-1 7", "duty (sim)"), "BTU/H");
  }
  {
    SCOPED_TRACE("no units object: no exit stream");
    Report r;
    heater_column(r);
    // The record's temperature and pressure then have no units, so no exit stream is made. The
    // inlet does not need them, since its conditions come from the column's stage, and both
    // heaters still get one.
    r.object("T-1").set_empty("SIDE HEATER UNITS");
    r.enter();
    read_side_exchangers_type1("T-1", r.created_objects(), "INTERSTAGE HEATERS");
    EXPECT_EQ(r.units("HX-1 7", "UA"), "BTU/H/DEG F");
    EXPECT_TRUE(r.has_slot("HX-1 7", "Inlet stream"));
    EXPECT_FALSE(r.has_slot("HX-1 7", "Exit stream"));
    EXPECT_EQ(r.list("T-1", "SIDE EXCHANGER INLET STREAM").size(), 2u);
    EXPECT_FALSE(r.has_slot("T-1", "SIDE EXCHANGER EXIT STREAM"));
  }
}

TEST(SideExchangersType1, VapourHeaterStreamsAreVapour) {
  Report r;
  heater_column(r);
  r.object("HX-1").set("PHASE", "Vapor");
  // Without a vapour stream of the block the density is the ideal gas's.
  r.object("T-1").set_list("Exit Stream", {"T-1 LIQ"}).set_list("Exit Stream Stage", {"1"});
  r.enter();
  read_side_exchangers_type1("T-1", r.created_objects(), "INTERSTAGE HEATERS");
  for (const char* stream : {"HX-1 7-INLET STREAM", "HX-1 7-EXIT STREAM"}) {
    SCOPED_TRACE(stream);
    EXPECT_DOUBLE_EQ(r.number(stream, "VAPOR FRACTION"), 1.0);
    EXPECT_DOUBLE_EQ(r.number(stream, "VAPOR MASS FLOW"), 18000.0);
    const double density = r.number(stream, "TOTAL MASS DENSITY");
    // The bounds are wide enough for both streams, whose conditions differ, and still far from the
    // liquid density of 40 that the other heater test expects.
    EXPECT_GT(density, 0.0);
    EXPECT_LT(density, 5.0);
  }
  // 100 PSIA, 302 DEG F, molecular weight 90: P x MW / (T x 1.1835) in ATM and K.
  EXPECT_NEAR(r.number("HX-1 7-EXIT STREAM", "TOTAL MASS DENSITY"),
              (100.0 / 14.695949) * 90.0 / (423.15 * 1.1835), 1e-3);
}

TEST(SideExchangersType1, EmptyOrMissingListsCreateNothing) {
  Report r;
  heater_column(r);
  // The two lists are empty in different ways, the heaters by an empty text and the coolers by a
  // missing slot. Neither counts as an error, so no message is expected.
  r.object("T-1").set("INTERSTAGE HEATERS", "");
  r.enter();
  preprocess_side_exchangers("T-1", r.created_objects());  // and no "INTERSTAGE COOLERS"
  EXPECT_TRUE(r.created().empty());
  EXPECT_TRUE(r.messages().empty());
}

TEST(SideExchangersType1, AUnitOperationThatCannotBeMadeEndsItsList) {
  Report r;
  heater_column(r);
  r.object("T-1").set_list("INTERSTAGE COOLERS", {"CX-1"});
  r.object("CX-1").set("STAGE LOCATION", 10.0);
  // The records are complete, so the failure comes from creating the unit and not from reading the
  // data.
  r.flowsheet_area_name("");  // no unit operation can be created
  r.enter();
  preprocess_side_exchangers("T-1", r.created_objects());

  // One failure per list: the cooler's, then the first heater's.
  std::vector<std::string> texts;
  for (const test::Message& m : r.messages()) texts.push_back(m.text);
  const std::string error =
      "Error in creating side exchanger objects. Please call Velkor technical support.";
  // The first failure ends its own list but not the other one: the heaters are still tried after
  // the coolers. "HX-2" does not appear because "HX-1" has already ended the heater list.
  EXPECT_EQ(texts, (std::vector<std::string>{"Could not create unit operation: < CX-1 10 >",
                                             error,
                                             "Could not create unit operation: < HX-1 7 >",
                                             error}));
  EXPECT_TRUE(r.created_list().empty());
}

}  // namespace
}  // namespace tw
