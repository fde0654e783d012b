/*
 * Checks the mass balance of one block: the inlet and exit flows are added up in the project's
 * unit, LB/H by default and KG/H after metric(). The shared column balances when its second
 * product is 50000 LB/H, since 60000 + 10000 in equals 20000 + 50000 out. A balance that cannot be
 * formed gives its reason in the missing text, which is empty on success. The last test reads the
 * balance from the session's run entry instead of asking for it directly.
 */
#include "standin/mass_balance.h"

#include <gtest/gtest.h>

#include "standin/session.h"
#include "tests/support/report_builder.h"

namespace tw::standin {
namespace {

using tw::test::Report;

// A column fed by F-1 and F-2 with products P-1 and P-2.
void column(Report& r, double p2_flow, const char* p2_units = "LB/H") {
  // The exit list is set in capitals here and as "Exit Stream" in a case below; both reach the
  // same slot because slot names match whatever their case.
  r.object("T-1").set_list("Inlet Stream", {"F-1", "F-2"}).set_list("EXIT STREAM", {"P-1", "P-2"});
  r.object("F-1").set("TOTAL MASS FLOW", 60000.0, "LB/H");
  r.object("F-2").set("TOTAL MASS FLOW", 10000.0, "LB/H");
  r.object("P-1").set("TOTAL MASS FLOW", 20000.0, "LB/H");
  r.object("P-2").set("TOTAL MASS FLOW", p2_flow, p2_units);
}

TEST(MassBalanceTest, SumsBothListsInTheProjectsUnit) {
  Report r;
  // About 22679.6 KG/H, so the exit sum is right only if this flow is converted before it is added
  // to the 20000 LB/H of P-1.
  column(r, 50000.0 / 2.20462262185, "KG/H");  // 50000 LB/H
  const MassBalanceRecord b = block_mass_balance(r.session(), "T-1");
  ASSERT_EQ(b.missing, "");
  EXPECT_DOUBLE_EQ(b.inlet, 70000.0);
  EXPECT_NEAR(b.exit, 70000.0, 1e-6);
  EXPECT_EQ(b.units, "LB/H");
  EXPECT_EQ(b.inlet_streams, 2u);
  EXPECT_EQ(b.exit_streams, 2u);
}

TEST(MassBalanceTest, MetricProjectSumsInKgPerHour) {
  Report r;
  r.metric();
  column(r, 50000.0);
  const MassBalanceRecord b = block_mass_balance(r.session(), "T-1");
  EXPECT_EQ(b.units, "KG/H");
  EXPECT_NEAR(b.inlet, 70000.0 / 2.20462262185, 1e-6);
}

TEST(MassBalanceTest, AStreamNamedTwiceCountsOnce) {
  Report r;
  column(r, 50000.0);
  // Replaces the inlet list; counting F-1 again would give 130000 and three streams.
  r.object("T-1").set_list("Inlet Stream", {"F-1", "F-2", "F-1"});
  const MassBalanceRecord b = block_mass_balance(r.session(), "T-1");
  EXPECT_DOUBLE_EQ(b.inlet, 70000.0);
  EXPECT_EQ(b.inlet_streams, 2u);
}

TEST(MassBalanceTest, WithoutTheFlowsItSaysWhy) {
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
    // Each case spoils one thing in a fresh, complete column, so the reason found can only come
    // from that change.
    c.change(r);
    const MassBalanceRecord b = block_mass_balance(r.session(), "T-1");
    // Compares the start of the text only, so a reason may go on after the expected words.
    EXPECT_EQ(b.missing.rfind(c.missing, 0), 0u) << b.missing;
  }
}

// The run entry keeps the balance of before the run, also when the run
// rewrites the lists; a skipped block keeps none.
TEST(MassBalanceTest, TheRunEntryKeepsTheBalanceOfBeforeTheRun) {
  Report r;
  column(r, 50000.0);
  r.session().run("T-1", 0, [](CvkBase*, CvkSimCase*, CvkSimCaseObject*, const char*, std::int32_t, HostList*) {
    // A balance taken after this removal would have no inlet streams to add up to 70000.
    current_session()->find("T-1")->slots.remove("Inlet Stream");
  });
  ASSERT_TRUE(r.session().runs().back().mass_balance.has_value());
  EXPECT_DOUBLE_EQ(r.session().runs().back().mass_balance->inlet, 70000.0);
  r.session().run("T-1", 0, [](CvkBase*, CvkSimCase*, CvkSimCaseObject*, const char*, std::int32_t, HostList*) {
    current_session()->record_skipped("not handled");
  });
  EXPECT_FALSE(r.session().runs().back().mass_balance.has_value());
}

}  // namespace
}  // namespace tw::standin
