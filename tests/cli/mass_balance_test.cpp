#include "cli/mass_balance.h"

#include <gtest/gtest.h>

#include "tests/support/report_builder.h"

namespace tw::cli {
namespace {

using tw::test::Report;

// A column fed by F-1 and F-2 with products P-1 and P-2.
void column(Report& r, double p2_flow, const char* p2_units = "LB/H") {
  r.object("T-1").set_list("Inlet Stream", {"F-1", "F-2"}).set_list("EXIT STREAM", {"P-1", "P-2"});
  r.object("F-1").set("TOTAL MASS FLOW", 60000.0, "LB/H");
  r.object("F-2").set("TOTAL MASS FLOW", 10000.0, "LB/H");
  r.object("P-1").set("TOTAL MASS FLOW", 20000.0, "LB/H");
  r.object("P-2").set("TOTAL MASS FLOW", p2_flow, p2_units);
}

TEST(MassBalanceTest, BalancedColumnSumsBothListsInOneUnit) {
  Report r;
  column(r, 50000.0 / 2.20462262185, "KG/H");  // 50000 LB/H
  const MassBalance b = mass_balance(r.session(), "T-1", {});
  ASSERT_TRUE(b.known()) << b.missing;
  EXPECT_DOUBLE_EQ(b.inlet, 70000.0);
  EXPECT_NEAR(b.exit, 70000.0, 1e-6);
  EXPECT_EQ(b.units, "LB/H");
  EXPECT_EQ(b.inlet_streams, 2u);
  EXPECT_EQ(b.exit_streams, 2u);
  EXPECT_FALSE(b.off());
  EXPECT_EQ(mass_balance_text(b), "mass in 70000 LB/H, out 70000 LB/H (0.00 %)");
}

TEST(MassBalanceTest, UnbalancedColumnWarnsWithBothSums) {
  Report r;
  column(r, 45000.0);
  const MassBalance b = mass_balance(r.session(), "T-1", {});
  EXPECT_NEAR(b.percent(), -7.142857, 1e-5);
  EXPECT_TRUE(b.off());
  EXPECT_EQ(mass_balance_warning(b),
            "mass balance off by -7.14 %: inlet streams 70000 LB/H, exit streams 65000 LB/H");
}

TEST(MassBalanceTest, OnePerCentIsTheTolerance) {
  struct Case {
    double p2_flow;
    bool off;
  };
  const Case cases[] = {{50700.0, false}, {49300.0, false}, {50701.0, true}, {49299.0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.p2_flow);
    Report r;
    column(r, c.p2_flow);
    EXPECT_EQ(mass_balance(r.session(), "T-1", {}).off(), c.off);
  }
}

TEST(MassBalanceTest, MetricProjectSumsInKgPerHour) {
  Report r;
  r.metric();
  column(r, 50000.0);
  const MassBalance b = mass_balance(r.session(), "T-1", {});
  EXPECT_EQ(b.units, "KG/H");
  EXPECT_NEAR(b.inlet, 70000.0 / 2.20462262185, 1e-6);
}

// Streams a run created are left out; a stream named twice counts once.
TEST(MassBalanceTest, LeftOutAndRepeatedStreamsCountNot) {
  Report r;
  column(r, 50000.0);
  r.object("T-1").set_list("Inlet Stream", {"F-1", "F-2", "F-1", "T-1-Steam"});
  r.object("T-1-Steam").set("TOTAL MASS FLOW", 500.0, "LB/H");
  const MassBalance b = mass_balance(r.session(), "T-1", {"T-1-Steam"});
  EXPECT_DOUBLE_EQ(b.inlet, 70000.0);
  EXPECT_FALSE(b.off());
}

TEST(MassBalanceTest, WithoutTheFlowsThereIsNoBalanceAndNoWarning) {
  struct Case {
    const char* name;
    void (*change)(Report&);
    const char* missing;
  };
  const Case cases[] = {
      {"no inlet list", [](Report& r) { r.session().find("T-1")->slots.remove("Inlet Stream"); },
       "no streams in \"Inlet Stream\""},
      {"a stream not in the report", [](Report& r) { r.object("T-1").set_list("Exit Stream", {"P-1", "P-9"}); },
       "the stream \"P-9\" of \"Exit Stream\" is not in the report"},
      {"no mass flow", [](Report& r) { r.session().find("F-2")->slots.remove("TOTAL MASS FLOW"); },
       "no \"TOTAL MASS FLOW\" of F-2"},
      {"no units", [](Report& r) { r.object("P-1").set("TOTAL MASS FLOW", 20000.0); },
       "\"TOTAL MASS FLOW\" of P-1 has no units"},
      {"a unit of another dimension", [](Report& r) { r.object("P-1").set("TOTAL MASS FLOW", 20000.0, "LBMOL/H"); },
       "\"TOTAL MASS FLOW\" of P-1: Units \"LBMOL/H\" to \"LB/H\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r;
    column(r, 50000.0);
    c.change(r);
    const MassBalance b = mass_balance(r.session(), "T-1", {});
    EXPECT_FALSE(b.known());
    EXPECT_FALSE(b.off());
    EXPECT_EQ(b.missing.rfind(c.missing, 0), 0u) << b.missing;
    EXPECT_EQ(mass_balance_text(b), "no mass balance: " + b.missing);
  }
}

}  // namespace
}  // namespace tw::cli
