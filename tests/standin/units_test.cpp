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
