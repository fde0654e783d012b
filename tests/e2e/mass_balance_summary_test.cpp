// The mass balance at the end of each block's summary line: a balanced
// column, one whose exits weigh more than its feeds (a warning naming both
// sums, counted in the summary and by --strict), and a block without flows.
#include <rapidjson/document.h>

#include "tests/e2e/program_runner.h"

namespace tw::e2e {
namespace {

class MassBalanceSummaryTest : public ProgramTest {};

TEST_F(MassBalanceSummaryTest, EachColumnsSummaryEndsWithItsMassBalance) {
  ProgramResult balanced = run({"run", example("column.json").string(), "-o", "c.json"});
  EXPECT_NE(balanced.out.find("no messages, 1 warning; mass in 70600 LB/H, out 70600 LB/H (0.00 %)\n"),
            std::string::npos)
      << balanced.out;
  EXPECT_EQ(balanced.err.find("mass balance"), std::string::npos) << balanced.err;

  // The stripper's steam is no stream of its inlet list in the simulator's report.
  ProgramResult off = run({"run", example("stripper.json").string(), "-o", "s.json", "--strict"});
  EXPECT_NE(off.out.find("no messages, 1 warning; mass in 20000 LB/H, out 20500 LB/H (2.50 %)\n"),
            std::string::npos)
      << off.out;
  EXPECT_NE(off.err.find("T-201: warning: mass balance off by 2.50 %: inlet streams 20000 LB/H, "
                         "exit streams 20500 LB/H\n"),
            std::string::npos)
      << off.err;
  EXPECT_EQ(off.exit_code, 1);

  ProgramResult without = run({"run", example("column_type5.json").string(), "-o", "f.json", "--strict"});
  EXPECT_NE(without.out.find("; no messages; no mass balance: no \"TOTAL MASS FLOW\" of DEPROP-FEED\n"),
            std::string::npos)
      << without.out;
  EXPECT_EQ(without.exit_code, 0);
}

// The crude tower's run moves its side-stripper products out of its exit
// list: the balance is the one taken before, kept in the run entry for the
// report page.
TEST_F(MassBalanceSummaryTest, TheRunEntryKeepsTheBalanceTakenBeforeTheRun) {
  ProgramResult result = run({"run", example("crude_tower_type3.json").string(), "-o", "c.json"});
  ASSERT_EQ(result.exit_code, 0) << result.err;
  const char* balanced = "mass in 200000 LB/H, out 200000 LB/H (0.00 %)";
  EXPECT_NE(result.out.find(balanced), std::string::npos) << result.out;
  rapidjson::Document output;
  output.Parse(read_file(dir_ / "c.json").c_str());
  const rapidjson::Value& balance = output["run"][0]["mass_balance"];
  EXPECT_STREQ(balance["units"].GetString(), "LB/H");
  EXPECT_EQ(balance["inlet"].GetDouble(), 200000.0);
  EXPECT_EQ(balance["exit"].GetDouble(), 200000.0);
  EXPECT_EQ(balance["inlet_streams"].GetInt(), 1);
  EXPECT_EQ(balance["exit_streams"].GetInt(), 5);
  ASSERT_EQ(run({"report", "c.json", "-o", "c.html"}).exit_code, 0);
  EXPECT_NE(read_file(dir_ / "c.html").find(balanced), std::string::npos);
}

}  // namespace
}  // namespace tw::e2e
