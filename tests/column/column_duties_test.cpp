/*
 * Checks where a column's condenser and reboiler duties and utilities come from, by simulator
 * type, and what is written when data is missing. Each test fills a `Report`, calls `enter()`,
 * runs one of the functions on the block's name and reads the block's slots back. An empty
 * optional in a case means that the slot must be absent afterwards, not zero.
 */
#include "column/column_duties.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/report_builder.h"

namespace tw {
namespace {

using test::Report;
using test::SimulatorType;

// A column that carries both kinds of duty data: simulator type 1's split
// condenser duty and a tray-duty profile.
void add_column(Report& r) {
  // The sources give different figures, so a result shows which one was used: 1.0e6 + 2.0e5 =
  // 1.2e6 from the split condenser duty against -350000 at stage 1 of the profile, and for the
  // reboiler 9.0e5 as reported against 8.5e5 at stage 12.
  r.object("T-1")
      .set("CONDENSER DUTY W/O SUBCOOL", -1.0e6, "BTU/H")
      .set("SUBCOOLED REFLUX DUTY", -2.0e5, "BTU/H")
      .set("Reboiler duty", 9.0e5, "BTU/H")
      .set("TRAY DUTY", "T-1 DUTY")
      .set("units object reference", "T-1");
  r.profile("T-1 DUTY", {{"1", "-350000"}, {"12", "8.5E5"}});
}

TEST(WriteColumnDuty, BySimulatorType) {
  struct Case {
    int type;
    std::optional<double> condenser;
    double reboiler;
  };
  const Case cases[] = {
      {1, 1.2e6, 9.0e5},      // the split duty; the reboiler duty is left as reported
      {2, {}, 9.0e5},         // nothing
      {3, -350000.0, 8.5e5},  // the tray-duty profile
      {4, -350000.0, 8.5e5},
      {5, -350000.0, 8.5e5},
      {6, -350000.0, 8.5e5},
      {7, {}, 9.0e5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Report r(SimulatorType{c.type});
    add_column(r);
    r.enter();
    int cursor_before = r.cursor_show_count();
    write_column_duty("T-1", "Condenser duty", "1");
    write_column_duty("T-1", "Reboiler duty", "12");
    // The cursor is shown once for each call, even for types 2 and 7, where no duty is written.
    EXPECT_EQ(r.cursor_show_count(), cursor_before + 2);
    EXPECT_EQ(r.has_slot("T-1", "Condenser duty"), c.condenser.has_value());
    if (c.condenser) {
      EXPECT_DOUBLE_EQ(r.number("T-1", "Condenser duty"), *c.condenser);
      EXPECT_EQ(r.units("T-1", "Condenser duty"), "BTU/H");
    }
    EXPECT_DOUBLE_EQ(r.number("T-1", "Reboiler duty"), c.reboiler);
    EXPECT_EQ(r.units("T-1", "Reboiler duty"), "BTU/H");
  }
}

// The result is a sum of magnitudes, so the signs of the two parts do not matter, and it is given
// in the units of the condenser part.
TEST(CondenserDutyType1, SumsTheMagnitudesInTheCondenserUnits) {
  struct Case {
    const char* name;
    std::optional<double> without_subcool;
    const char* without_subcool_units;
    std::optional<double> subcooled;
    const char* subcooled_units;
    std::optional<double> expected;
    const char* expected_units;
  };
  // In the second row 2.0e5 BTU/H is 0.2 MMBTU/H, which added to 1.0 gives 1.2 MMBTU/H. A
  // condenser part without units counts as BTU/H. With one part missing the other stands alone,
  // and with both missing the slot is not created.
  const Case cases[] = {
      {"both in BTU/H", -1.0e6, "BTU/H", -2.0e5, "BTU/H", 1.2e6, "BTU/H"},
      {"condenser units kept", -1.0, "MMBTU/H", 2.0e5, "BTU/H", 1.2, "MMBTU/H"},
      {"subcooling brought to BTU/H", -1.0e6, "BTU/H", -0.2, "MMBTU/H", 1.2e6, "BTU/H"},
      {"condenser without units: BTU/H", -1.0e6, "", -0.2, "MMBTU/H", 1.2e6, "BTU/H"},
      {"no subcooling", 5.0e5, "BTU/H", {}, "", 5.0e5, "BTU/H"},
      {"only the subcooling: in BTU/H", {}, "", -2.0e5, "BTU/H", 2.0e5, "BTU/H"},
      {"neither: nothing written", {}, "", {}, "", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r(SimulatorType{1});
    auto block = r.object("T-1");
    block.set("ITEM MODEL", "COLUMN");
    if (c.without_subcool) {
      block.set("CONDENSER DUTY W/O SUBCOOL", *c.without_subcool, c.without_subcool_units);
    }
    if (c.subcooled) block.set("SUBCOOLED REFLUX DUTY", *c.subcooled, c.subcooled_units);
    r.enter();
    // The return value is 1 even when neither part exists, so it does not tell whether a duty was
    // written.
    EXPECT_EQ(condenser_duty_type1("T-1", "Condenser duty", "SUBC"), 1);
    EXPECT_EQ(r.has_slot("T-1", "Condenser duty"), c.expected.has_value());
    if (c.expected) {
      // The tolerance is relative, one part in 1e9, because converting units can round.
      EXPECT_NEAR(r.number("T-1", "Condenser duty"), *c.expected, 1e-9 * *c.expected);
      EXPECT_EQ(r.units("T-1", "Condenser duty"), c.expected_units);
    }
  }
}

// Separates a lookup that cannot be made, which returns 0, from a stage that has no duty, which
// returns 1 and writes nothing.
TEST(DutyFromTrayDuty, MissingData) {
  struct Case {
    const char* name;
    int type;
    const char* tray_duty;     // the block's "TRAY DUTY", or null
    const char* duty_units;    // the block's "STAGE DUTY UNITS", or null
    const char* units_reference;  // the block's "units object reference", or null
    const char* stage;
    int expected;
    std::optional<double> written;
    const char* written_units;
  };
  // Duty text that is no number is still written, as 0. The units default to BTU/H. Type 6 takes
  // them from the referenced object, so KW wins over the block's MMBTU/H, and it returns 0 when
  // there is no reference; type 4 ignores the reference. The number stays -3.5e5 under each unit,
  // as nothing is converted.
  const Case cases[] = {
      {"negative duty text, default units", 4, "T-4 DUTY", nullptr, nullptr, "1.", 1, -3.5e5,
       "BTU/H"},
      {"stage duty units", 5, "T-4 DUTY", "KW", nullptr, "1.", 1, -3.5e5, "KW"},
      {"stage without a value", 4, "T-4 DUTY", nullptr, nullptr, "16.", 1, {}, ""},
      {"empty stage value", 4, "T-4 DUTY", nullptr, nullptr, "2.", 1, {}, ""},
      {"duty text that is no number", 4, "T-4 DUTY", nullptr, nullptr, "3.", 1, 0.0, "BTU/H"},
      {"no tray duty slot", 4, nullptr, nullptr, nullptr, "1.", 0, {}, ""},
      {"no tray duty profile", 4, "NO SUCH PROFILE", nullptr, nullptr, "1.", 0, {}, ""},
      {"type 6 without a units object", 6, "T-4 DUTY", nullptr, nullptr, "1.", 0, {}, ""},
      {"type 6: units of the referenced object", 6, "T-4 DUTY", "MMBTU/H", "T-4 UNITS", "1.", 1,
       -3.5e5, "KW"},
      {"type 4: the block's own units", 4, "T-4 DUTY", "MMBTU/H", "T-4 UNITS", "1.", 1, -3.5e5,
       "MMBTU/H"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r(SimulatorType{c.type});
    auto block = r.object("T-4");
    block.set("ITEM MODEL", "COLUMN");
    if (c.tray_duty != nullptr) block.set("TRAY DUTY", c.tray_duty);
    if (c.duty_units != nullptr) block.set("STAGE DUTY UNITS", c.duty_units);
    if (c.units_reference != nullptr) block.set("units object reference", c.units_reference);
    r.object("T-4 UNITS").set("STAGE DUTY UNITS", "KW");
    r.profile("T-4 DUTY", {{"1.", "-350000"}, {"3.", "n/a"}});
    // Stage "2." has a slot without a value, whereas stage "16." has no slot at all; both must end
    // with no duty written.
    r.object("T-4 DUTY").set_empty("2.");
    r.enter();
    EXPECT_EQ(duty_from_tray_duty("T-4", "Condenser duty", c.stage), c.expected);
    EXPECT_EQ(r.has_slot("T-4", "Condenser duty"), c.written.has_value());
    if (c.written) {
      EXPECT_EQ(r.number("T-4", "Condenser duty"), *c.written);
      EXPECT_EQ(r.units("T-4", "Condenser duty"), c.written_units);
    }
  }
}

TEST(CopyColumnUtility, TakesTheUtilityOfTheStage) {
  struct Case {
    const char* name;
    const char* stage;
    const char* existing_id;   // a "CONDENSER UTILITY ID" (usage 42) already there, or null
    const char* usage_units;   // "STAGE UTILITY USAGE UNITS", or null
    const char* id_profile;    // "STAGE UTILITY ID", or null
    int expected;
    const char* id;            // "CONDENSER UTILITY ID" afterwards ("" when missing)
    std::optional<double> usage;
  };
  // The identifier decides: without one for the stage, the usage is not written either, as with
  // stage 3, whose usage is 70. An identifier already on the block keeps both of its slots, so the
  // usage stays 42 and not 500. A missing identifier slot still returns 1, but a slot that names a
  // missing profile returns 0.
  const Case cases[] = {
      {"identifier and usage", "1", nullptr, "LB/H", "T-1 UID", 1, "CW", 500.0},
      {"existing utility left alone", "1", "OLD", "LB/H", "T-1 UID", 1, "OLD", 42.0},
      {"usage 0: identifier only", "2", nullptr, "LB/H", "T-1 UID", 1, "CW2", {}},
      {"no usage units: identifier only", "1", nullptr, nullptr, "T-1 UID", 1, "CW", {}},
      {"no identifier for the stage: no usage", "3", nullptr, "LB/H", "T-1 UID", 1, "", {}},
      {"no identifier profile slot", "1", nullptr, "LB/H", nullptr, 1, "", {}},
      {"identifier profile missing", "1", nullptr, "LB/H", "NO SUCH PROFILE", 0, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r(SimulatorType{1});
    auto block = r.object("T-1");
    block.set("STAGE UTILITY USAGE", "T-1 USAGE");
    if (c.existing_id != nullptr) {
      block.set("CONDENSER UTILITY ID", c.existing_id).set("CONDENSER UTILITY USAGE", 42.0, "LB/H");
    }
    if (c.usage_units != nullptr) block.set("STAGE UTILITY USAGE UNITS", c.usage_units);
    if (c.id_profile != nullptr) block.set("STAGE UTILITY ID", c.id_profile);
    r.profile("T-1 USAGE", {{"1", "500"}, {"2", "0"}, {"3", "70"}});
    r.profile("T-1 UID", {{"1", "CW"}, {"2", "CW2"}});
    r.enter();
    EXPECT_EQ(copy_column_utility("T-1", "CONDENSER", c.stage), c.expected);
    EXPECT_EQ(r.text("T-1", "CONDENSER UTILITY ID"), c.id);
    EXPECT_EQ(r.has_slot("T-1", "CONDENSER UTILITY USAGE"), c.usage.has_value());
    if (c.usage) {
      EXPECT_EQ(r.number("T-1", "CONDENSER UTILITY USAGE"), *c.usage);
      EXPECT_EQ(r.units("T-1", "CONDENSER UTILITY USAGE"), "LB/H");
    }
    // Only slots with the given prefix may be touched.
    EXPECT_FALSE(r.has_slot("T-1", "REBOILER UTILITY ID"));
  }
}

// The report holds the same data for each type, so the type alone decides. For types 3, 4 and 6,
// the expected "" and 0.0 stand for slots that were never written.
TEST(WriteColumnUtility, OnlySimulatorType1) {
  for (int type : {1, 3, 4, 6}) {
    SCOPED_TRACE(type);
    Report r(SimulatorType{type});
    r.object("T-1")
        .set("STAGE UTILITY USAGE", "T-1 USAGE")
        .set("STAGE UTILITY USAGE UNITS", "LB/H")
        .set("STAGE UTILITY ID", "T-1 UID");
    r.profile("T-1 USAGE", {{"12", "800"}});
    r.profile("T-1 UID", {{"12", "STEAM"}});
    r.enter();
    write_column_utility("T-1", "REBOILER", "12");
    EXPECT_EQ(r.text("T-1", "REBOILER UTILITY ID"), type == 1 ? "STEAM" : "");
    EXPECT_EQ(r.number("T-1", "REBOILER UTILITY USAGE"), type == 1 ? 800.0 : 0.0);
  }
}

}  // namespace
}  // namespace tw
