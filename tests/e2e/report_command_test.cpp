// tw-init report and tw-init table on an output report: where the page
// goes, which blocks the table lists, and what they refuse. The page's
// content and the table's quoting are tested in tests/browser and tests/cli.
#include "tests/e2e/program_runner.h"

namespace tw::e2e {
namespace {

class ReportCommandTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ASSERT_EQ(run({"run", example("column_type4.json").string(), "-o", "t4.out.json"}).exit_code, 0);
  }
};

TEST_F(ReportCommandTest, ThePageGoesBesideTheReportOrWhereItIsSent) {
  ProgramResult beside = run({"report", "t4.out.json"});
  ASSERT_EQ(beside.exit_code, 0) << beside.err;
  EXPECT_EQ(beside.out, "wrote t4.out.html\n");
  const std::string page = read_file(dir_ / "t4.out.html");
  EXPECT_EQ(page.rfind("<!DOCTYPE html>", 0), 0u);
  for (const char* block : {"data-block=\"T-401\"", "data-block=\"T-401-1.\"", "data-block=\"T-401-2.\""}) {
    EXPECT_NE(page.find(block), std::string::npos) << block;
  }
  ProgramResult to_stdout = run({"report", "t4.out.json", "-o", "-"});
  EXPECT_EQ(to_stdout.out, page);
  EXPECT_EQ(run({"report", "t4.out.json", "-o", "t4.out.json"}).exit_code, 2);
  EXPECT_EQ(run({"report", "missing.json"}).exit_code, 2);
}

TEST_F(ReportCommandTest, TheTableListsTheBlocksOfTheRunOrThoseNamed) {
  ProgramResult all = run({"table", "t4.out.json"});
  ASSERT_EQ(all.exit_code, 0) << all.err;
  // A header and the 6 + 2 + 3 streams the three blocks created.
  EXPECT_EQ(std::count(all.out.begin(), all.out.end(), '\n'), 12);
  EXPECT_EQ(all.out.rfind("block,stream,named by,stage,temperature [DEG F],pressure [PSIA],", 0), 0u);
  ProgramResult one = run({"table", "t4.out.json", "T-401-2.", "--tsv", "-o", "t.tsv"});
  ASSERT_EQ(one.exit_code, 0) << one.err;
  const std::string tsv = read_file(dir_ / "t.tsv");
  EXPECT_EQ(std::count(tsv.begin(), tsv.end(), '\n'), 4);
  EXPECT_NE(tsv.find("T-401-2.\tT-401-2.-Overhead Exit\tOverhead Exit\t"), std::string::npos) << tsv;

  ProgramResult unknown = run({"table", "t4.out.json", "T-999", "-o", "u.csv"});
  EXPECT_EQ(unknown.exit_code, 2);
  EXPECT_NE(unknown.err.find("no block named \"T-999\""), std::string::npos) << unknown.err;
  EXPECT_FALSE(fs::exists(dir_ / "u.csv"));
  EXPECT_EQ(run({"table", "t4.out.json", "--csv", "--tsv"}).exit_code, 2);
}

}  // namespace
}  // namespace tw::e2e
