/*
 * Checks a mass balance that finds the molecular weight of the stream returning from a reboiler:
 * the bottoms exit mass less the bottoms product, divided by the molar return flow. Without a
 * bottoms exit, the liquid of the reboiler's inlet stage takes its place. The result is preset
 * before the call, so a balance that can't be solved is seen as an unchanged value.
 */
#include "streams/reboiler_balance.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/report_builder.h"

namespace tw {
namespace {

using test::Report;
using test::SimulatorType;

TEST(ReboilerReturnMolecularWeight, BalanceOverTheBottomsExit) {
  struct Case {
    const char* name;
    int case_type;
    double exit_mass_flow;
    double return_molar_flow;
    std::optional<double> expected;  // nullopt: the result is left alone
  };
  // (5000 - 3000) / 40 = 50. The flow of 1.0e-310 is not zero, but 2000 divided by it overflows to
  // infinity, so testing the divisor for zero isn't enough.
  const Case cases[] = {
      {"exit less product over the return flow", 1, 5000.0, 40.0, 50.0},
      {"zero return flow gives none", 1, 5000.0, 0.0, std::nullopt},
      {"a quotient too large for a double gives none", 1, 5000.0, 1.0e-310, std::nullopt},
      {"exit lighter than the product gives none", 1, 2000.0, 40.0, std::nullopt},
      {"other case type gives none", 3, 5000.0, 40.0, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r(SimulatorType{c.case_type});
    r.object("T-1").set("Bottoms Exit", "BX").set("BOTTOMS PRODUCT", "BP");
    r.object("BX").set("TOTAL MASS FLOW", c.exit_mass_flow, "LB/H");
    r.object("BP").set("TOTAL MASS FLOW", 3000.0, "LB/H").set("MOLECULAR WEIGHT", 60.0);
    r.enter();

    double result = -7.0;
    // The return value is 0 even where no result is given, so it doesn't tell the two apart.
    EXPECT_EQ(reboiler_return_molecular_weight("T-1", "RET", c.return_molar_flow, result), 0);
    EXPECT_DOUBLE_EQ(result, c.expected.value_or(-7.0));
  }
}

TEST(ReboilerReturnMolecularWeight, WithoutBottomsExitTheInletStageLiquidEnters) {
  Report r(SimulatorType{1});
  r.object("T-1").set("BOTTOMS PRODUCT", "BP").set("Reboiler Duty", 1.0e6, "BTU/H");
  // Stages 1 to 12, so the reboiler takes its liquid from stage 11.
  std::vector<std::pair<std::string, std::string>> pressures;
  for (int i = 1; i <= 12; ++i) pressures.emplace_back(std::to_string(i), "20");
  r.object("T-1")
      .set("STAGE PRESSURE", "T-1 P")
      .set("STAGE LIQUID FLOW RATES", "T-1 L");
  r.profile("T-1 P", std::move(pressures));
  // The molar flow is turned into mass with the product's molecular weight: 100 x 40 - 3000 leaves
  // 1000 LB/H, and 1000 / 25 = 40.
  r.profile("T-1 L", {{"11", "100"}});
  r.object("BP").set("TOTAL MASS FLOW", 3000.0, "LB/H").set("MOLECULAR WEIGHT", 40.0);
  r.enter();

  double result = 0.0;
  reboiler_return_molecular_weight("T-1", "RET", 25.0, result);
  EXPECT_DOUBLE_EQ(result, (100.0 * 40.0 - 3000.0) / 25.0);
}

}  // namespace
}  // namespace tw
