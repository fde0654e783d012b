// The units service: conversions against published factors, the legacy
// spellings, gauge pressures, and what an unknown unit or a pair of
// different dimensions does.
#include <gtest/gtest.h>

#include <cmath>

#include "host/services.h"
#include "standin/units.h"
#include "tests/support/report_builder.h"

namespace {

// Temperatures need an offset besides a factor: 212 DEG F is (212 - 32) / 1.8 = 100 DEG C. Gauge
// pressures add one standard atmosphere, so 1 BARG is 100 + 101.325 = 201.325 KPA. MBTU stands for
// a thousand BTU and MMBTU for a million.
TEST(Units, ConvertsByPublishedFactors) {
  struct Case {
    double value;
    const char* from;
    const char* to;
    double expected;
    double tolerance;  // relative
  };
  const Case cases[] = {
      {212.0, "DEG F", "DEG C", 100.0, 1e-12},
      {0.0, "DEG C", "F", 32.0, 1e-12},
      {0.0, "DEG K", "DEG F", -459.67, 1e-12},
      {491.67, "DEG R", "DEG F", 32.0, 1e-12},
      {212.0, "F", "DEG K", 373.15, 1e-12},
      {100.0, "PSIA", "KPA", 689.4757293168361, 1e-12},
      {100.0, "PSI", "KPA", 689.4757293168361, 1e-12},
      {0.0, "PSIG", "PSIA", 14.6959487755, 1e-10},
      {101.325, "KPA", "PSIG", 0.0, 1e-9},
      {1.0, "ATM", "PSIA", 14.6959487755, 1e-10},
      {1.0, "BARG", "KPA", 201.325, 1e-12},
      {1.0, "MMBTU/H", "BTU/H", 1.0e6, 1e-12},
      {1.0, "MBTU/H", "BTU/H", 1.0e3, 1e-12},
      {1.0, "KW", "BTU/H", 3412.141633127942, 1e-12},
      {1.0, "gm/cc", "PCF", 62.42796057614462, 1e-12},
      {1.0, "PCF", "KG/M3", 16.018463373960138, 1e-12},
      {1.0, "LB/H", "KG/H", 0.45359237, 1e-12},
      {1.0, "LB/HR", "LB/H", 1.0, 1e-15},
      {1.0, "LBMOL/H", "KGMOL/H", 0.45359237, 1e-12},
      {1.0, "LBMOL/CF", "KGMOL/M3", 16.018463373960138, 1e-12},
      {1.0, "CFH", "M3/H", 0.028316846592, 1e-12},
      {1.0, "GPM", "M3/H", 0.22712470704, 1e-12},
      {1.0, "CPOISE", "LB/FT/H", 2.4190883105599, 1e-10},
      {1.0, "CAL/CM/S/DEG K", "BTU/H/FT/DEG F", 241.90883105599, 1e-10},
      {1.0, "CAL/G/DEG K", "BTU/LB/DEG F", 1.0, 1e-12},
      {1.0, "DYNES/CM", "N/M", 1.0e-3, 1e-12},
      {1.0, "BTU/H/DEG F", "W/K", 0.5275279262, 1e-9},
      // Letter case, blanks and legacy spellings.
      {212.0, "deg  f", "Deg C", 100.0, 1e-12},
      {1.0, "lb / hr", "KG/HR", 0.45359237, 1e-12},
      {1.0, "KMOL/HR", "LBMOL/H", 1.0 / 0.45359237, 1e-12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    std::optional<double> converted = tw::standin::convert_units(c.value, c.from, c.to);
    // The value is dereferenced below, so a pair that does not convert has to end the test here.
    ASSERT_TRUE(converted.has_value());
    // The scale is at least 1, because a purely relative tolerance would be zero where the
    // expected value is 0, as for 101.325 KPA in PSIG. For 689.48 KPA the allowed difference is
    // about 6.9e-10.
    double scale = std::max(std::fabs(c.expected), 1.0);
    EXPECT_NEAR(*converted, c.expected, c.tolerance * scale);
  }
}

// No round-off shows: units whose factors differ by a power of ten convert
// exactly both ways, and every converted value has at most 15 significant
// digits, so that what is exact in decimal comes out so.
TEST(Units, ConversionsShowNoRoundOff) {
  struct Case {
    double value;
    const char* from;
    const char* to;
    double expected;  // exactly
    bool exact_back = true;
  };
  const Case cases[] = {
      // Powers of ten, one family after another.
      {-14.5, "MMBTU/H", "BTU/H", -14500000.0},
      {-7.4, "MMBTU/H", "BTU/H", -7400000.0},
      {2.35, "MBTU/H", "BTU/H", 2350.0},
      {0.3, "MW", "KW", 300.0},
      {1.7, "KW", "W", 1700.0},
      {4.1, "MMBTU", "BTU", 4100000.0},
      {1.1, "GJ", "MJ", 1100.0},
      {12.3, "MLB/H", "LB/H", 12300.0},
      {0.7, "T/H", "KG/H", 700.0},
      {2.9, "G/S", "KG/S", 0.0029},
      {3.3, "MOL/S", "KGMOL/S", 0.0033},
      {1.9, "MPA", "KPA", 1900.0},
      {2.1, "BAR", "KPA", 210.0},
      {6.1, "MBAR", "BAR", 0.0061},
      {0.8, "G/CM3", "KG/M3", 800.0},
      {0.55, "CPOISE", "POISE", 0.0055},
      {1.3, "L/S", "M3/S", 0.0013},
      {7.7, "CM", "MM", 77.0},
      {21.6, "DYNES/CM", "N/M", 0.0216},
      {0.3, "KW/K", "W/K", 300.0},
      {4.2, "KJ/KG/K", "J/KG/K", 4200.0},
      // Other factors: 15 significant digits, exact where the decimal is; the
      // way back is as near as 15 digits allow.
      {212.0, "DEG F", "DEG C", 100.0},
      {100.0, "DEG C", "DEG F", 212.0},
      {0.0, "DEG C", "DEG K", 273.15},
      {1.0, "PSIA", "KPA", 6.89475729316836, false},
      {1.0, "LB/H", "KG/H", 0.45359237},
      {1.0, "PCF", "KG/M3", 16.0184633739601, false},
      {1.0, "KW", "BTU/H", 3412.14163312794, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + " " + c.from + " -> " + c.to);
    const std::optional<double> there = tw::standin::convert_units(c.value, c.from, c.to);
    ASSERT_TRUE(there.has_value());
    EXPECT_EQ(*there, c.expected);
    const std::optional<double> back = tw::standin::convert_units(*there, c.to, c.from);
    ASSERT_TRUE(back.has_value());
    if (c.exact_back) {
      EXPECT_EQ(*back, c.value);
    } else {
      EXPECT_NEAR(*back, c.value, 1e-14 * std::fabs(c.value));
    }
  }
}

// A failed conversion returns zero but still writes the output, with the input value unchanged. A
// caller that ignores the return value therefore goes on with a number in the old units.
TEST(Units, UnknownUnitsAndDimensionsLeaveTheValueAndWarn) {
  tw::test::Report r;
  double out = -1.0;
  EXPECT_EQ(units_adjust("FURLONG", "PSIA", 12.5, &out), 0);
  EXPECT_EQ(out, 12.5);
  EXPECT_EQ(units_adjust("PSIA", "DEG F", 3.0, &out), 0);
  EXPECT_EQ(out, 3.0);
  ASSERT_EQ(r.warnings().size(), 2u);
  for (const std::string& warning : r.warnings()) {
    SCOPED_TRACE(warning);
    // Both failing calls involve PSIA, once as the target and once as the source, so each warning
    // must name it. The lines after the loop look for the other unit of the pair.
    EXPECT_NE(warning.find("\"PSIA\""), std::string::npos);
  }
  EXPECT_NE(r.warnings()[0].find("\"FURLONG\""), std::string::npos);
  EXPECT_NE(r.warnings()[1].find("\"DEG F\""), std::string::npos);

  // A real conversion, and one between two spellings of one unit, warn of nothing.
  EXPECT_NE(units_adjust("KPA", "PSIA", 689.4757293168361, &out), 0);
  EXPECT_NEAR(out, 100.0, 1e-12);
  EXPECT_NE(units_adjust("LB/H", "lb/hr", 5.0, &out), 0);
  EXPECT_EQ(out, 5.0);
  // The count is still that of the two failures above.
  EXPECT_EQ(r.warnings().size(), 2u);
}

// The unit type is read from the current report: 0 at first, and 1 once the report is switched to
// metric.
TEST(Units, UnitSetFollowsTheReport) {
  tw::test::Report r;
  EXPECT_EQ(units_get_unit_type(), 0);
  r.metric();
  EXPECT_EQ(units_get_unit_type(), 1);
}

}  // namespace
