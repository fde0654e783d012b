#include "cli/column_picture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tw::cli {
namespace {

TEST(ShortNumberTest, KeepsFourSignificantDigitsWithoutAnExponent) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {2155.1724137931033, "2155"}, {-14499999.999999998, "-14500000"}, {15120000, "15120000"},
      {45.79831932773109, "45.8"},  {0.09591944782711025, "0.09592"},   {9999.7, "10000"},
      {0.99996, "1"},               {-0.12, "-0.12"},                   {0, "0"},
      {-0.00001, "-1e-05"},         {1e20, "1e+20"},                    {-1e-300, "-1e-300"},
      {HUGE_VAL, "inf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(short_number(c.value), c.text);
  }
}

}  // namespace
}  // namespace tw::cli
