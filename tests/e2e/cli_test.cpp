// The tw-init program's own behaviour: usage, bad reports, where the output
// goes, and what a run leaves in the output report.
#include <rapidjson/document.h>

#include "tests/e2e/program_runner.h"

namespace tw::e2e {
namespace {

// A small column report of simulator type 1 with one block to run.
constexpr const char* kSmallReport = R"({
  "format": "tw-init-report",
  "version": 1,
  "project": {"name": "PLANT-1"},
  "simulator": {"file": "case1.rep", "type": 1},
  "flowsheet_area": "AREA-1",
  "blocks": [{"name": "T-1", "kind": "tower"}],
  "objects": {
    "T-1": {"ITEM MODEL": "RADFRAC", "STAGE PRESSURE": "T-1 P"},
    "T-1 P": {"1": "14.7", "2": "15.0", "10": "18.5"}
  }
})";

using CliTest = ProgramTest;

// Only fragments of the text are matched, so the wording of the help and version output can change
// as long as "run" and "tw-init" stay in it.
TEST_F(CliTest, HelpAndVersionExitZero) {
  ProgramResult help = run({"--help"});
  EXPECT_EQ(help.exit_code, 0);
  EXPECT_NE(help.out.find("run"), std::string::npos);
  ProgramResult version = run({"--version"});
  EXPECT_EQ(version.exit_code, 0);
  EXPECT_NE(version.out.find("tw-init"), std::string::npos);
}

TEST_F(CliTest, BadUsageExitsTwo) {
  // In order: no command at all, an unknown command, run without its report, --block without the
  // --kind that goes with it in the other tests, and stage-value without its profile and stage.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"frobnicate"},
      {"run"},
      {"run", "r.json", "--block", "T-1"},
      {"stage-value", "r.json", "T-1"},
  };
  for (const auto& args : cases) {
    // Names the argument list in a failure message, since all cases share one assertion.
    SCOPED_TRACE(::testing::PrintToString(args));
    EXPECT_EQ(run(args).exit_code, 2);
  }
}

TEST_F(CliTest, MalformedReportExitsTwoNamingThePlaceAndWritesNothing) {
  struct Case {
    const char* name;
    std::string text;
    const char* place;
  };
  const Case cases[] = {
      {"syntax", "{\n  \"format\": \"tw-init-report\",\n  \"version\": 1,,\n}", "line 3"},
      {"wrong format", R"({"format": "other", "version": 1, "objects": {}})", "format"},
      {"list item of the wrong shape",
       R"({"format": "tw-init-report", "version": 1,
           "objects": {"T-1": {"Exit Stream": ["S1", "S2", {"x": 1}]}}})",
       "objects.\"T-1\".\"Exit Stream\"[2]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write("bad.json", c.text);
    ProgramResult result = run({"run", "bad.json", "-o", "out.json"});
    EXPECT_EQ(result.exit_code, 2);
    EXPECT_NE(result.err.find(c.place), std::string::npos) << result.err;
    // Exactly one newline means the error is a single line, even for a nested place.
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    // All cases share one folder, so an output left by one case would also fail those after it.
    EXPECT_FALSE(fs::exists(dir_ / "out.json"));
  }
}

TEST_F(CliTest, MissingReportExitsTwo) {
  ProgramResult result = run({"run", "nowhere.json", "-o", "out.json"});
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_NE(result.err.find("nowhere.json"), std::string::npos);
}

TEST_F(CliTest, NeverWritesOverTheReport) {
  fs::path report = write("r.json", kSmallReport);
  // The "./" makes the two paths differ as text while they name the same file, so comparing the
  // arguments as strings would not be enough to pass.
  ProgramResult result = run({"run", "r.json", "-o", "./r.json"});
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_EQ(read_file(report), kSmallReport);
}

TEST_F(CliTest, OutputThatCannotBeWrittenExitsThreeAndLeavesNothing) {
  write("r.json", kSmallReport);
  ProgramResult result = run({"run", "r.json", "-o", "no-such-folder/out.json"});
  // Exit code 3 keeps a failed write apart from bad usage or a bad report, which give 2.
  EXPECT_EQ(result.exit_code, 3);
  EXPECT_FALSE(fs::exists(dir_ / "no-such-folder"));
}

TEST_F(CliTest, DefaultOutputGoesBesideTheReport) {
  write("case.json", kSmallReport);
  ProgramResult result = run({"run", "case.json"});
  EXPECT_EQ(result.exit_code, 0) << result.err;
  // The default name puts ".out" before the extension: case.json becomes case.out.json.
  EXPECT_TRUE(fs::exists(dir_ / "case.out.json"));
  EXPECT_NE(result.out.find("case.out.json"), std::string::npos);
}

TEST_F(CliTest, RunEntryRecordsTheStatusLinesOfTheCall) {
  write("r.json", kSmallReport);
  // With "-" as output the report goes to stdout, which must then parse as one JSON document; any
  // other text there would break the parse below.
  ProgramResult result = run({"run", "r.json", "-o", "-"});
  ASSERT_EQ(result.exit_code, 0) << result.err;
  EXPECT_NE(result.err.find("T-1 (tower)"), std::string::npos);  // summary leaves stdout free

  rapidjson::Document out;
  out.Parse(result.out.c_str());
  ASSERT_FALSE(out.HasParseError());
  const rapidjson::Value& runs = out["run"];
  ASSERT_EQ(runs.Size(), 1u);
  EXPECT_STREQ(runs[0]["block"].GetString(), "T-1");
  EXPECT_EQ(runs[0]["kind"].GetInt(), 0);
  const rapidjson::Value& status = runs[0]["status"];
  // Two lines at least, so that the first and the last checked below are different entries.
  ASSERT_GE(status.Size(), 2u);
  EXPECT_STREQ(status[0]["text"].GetString(), "Opening simulator report.");
  EXPECT_STREQ(status[status.Size() - 1]["text"].GetString(), "Completed preprocessing.");
  EXPECT_EQ(status[status.Size() - 1]["percent"].GetInt(), 95);

  // Each distinct line once with its count; --status-trail keeps every line.
  rapidjson::SizeType written = 0;
  // Guards the comparison below: if no line repeated, the sum would equal the number of entries
  // and merging would go untested.
  bool counted = false;
  for (const rapidjson::Value& line : status.GetArray()) {
    // An entry without a count stands for one line. Entries with no count, a count of 3 and no
    // count add up to 1 + 3 + 1 = 5, the number of entries the trail must then have.
    written += line.HasMember("count") ? line["count"].GetUint() : 1;
    counted = counted || line.HasMember("count");
  }
  EXPECT_TRUE(counted);
  ProgramResult trail = run({"run", "r.json", "-o", "-", "--status-trail"});
  ASSERT_EQ(trail.exit_code, 0) << trail.err;
  rapidjson::Document every;
  every.Parse(trail.out.c_str());
  ASSERT_FALSE(every.HasParseError());
  const rapidjson::Value& lines = every["run"][0]["status"];
  EXPECT_EQ(lines.Size(), written);
  for (const rapidjson::Value& line : lines.GetArray()) EXPECT_FALSE(line.HasMember("count"));
}

TEST_F(CliTest, VerbosePrintsEveryStatusLine) {
  write("r.json", kSmallReport);
  ProgramResult result = run({"run", "r.json", "-o", "out.json", "-v"});
  ASSERT_EQ(result.exit_code, 0) << result.err;
  // The status lines are looked for on stderr, where the summary goes too.
  EXPECT_NE(result.err.find("Opening simulator report."), std::string::npos);
  EXPECT_NE(result.err.find("Completed preprocessing."), std::string::npos);
}

TEST_F(CliTest, SavingTwiceGivesIdenticalFiles) {
  // A run of an unknown block kind preprocesses nothing: the output is the
  // report as loaded, plus its run entry.
  write("r.json", kSmallReport);
  ASSERT_EQ(run({"run", "r.json", "-o", "once.json", "--block", "T-1", "--kind", "2"}).exit_code, 0);
  // The input already holds the run entry of the first call. Equal files therefore require the
  // second call to replace that entry; appending would leave two.
  ASSERT_EQ(run({"run", "once.json", "-o", "twice.json", "--block", "T-1", "--kind", "2"}).exit_code, 0);
  EXPECT_EQ(read_file(dir_ / "once.json"), read_file(dir_ / "twice.json"));
}

TEST_F(CliTest, StageValuePrintsTheProfileValue) {
  write("r.json", kSmallReport);
  // The lookup takes two steps: the slot "STAGE PRESSURE" of T-1 holds the name "T-1 P", and slot
  // "10" of that object holds "18.5". The report has no units slot, so the number is printed
  // alone.
  ProgramResult found = run({"stage-value", "r.json", "T-1", "STAGE PRESSURE", "10"});
  EXPECT_EQ(found.exit_code, 0) << found.err;
  EXPECT_EQ(found.out, "18.5\n");

  // The query needs no call context: a report without a project answers too.
  write("bare.json", R"({"format": "tw-init-report", "version": 1,
      "objects": {"T-1": {"STAGE PRESSURE": "T-1 P"}, "T-1 P": {"10": "18.5"}}})");
  ProgramResult bare = run({"stage-value", "bare.json", "T-1", "STAGE PRESSURE", "10"});
  EXPECT_EQ(bare.exit_code, 0) << bare.err;
  EXPECT_EQ(bare.out, "18.5\n");
  // An empty stderr shows that the absent project does not even cause a warning.
  EXPECT_EQ(bare.err, "");
}

TEST_F(CliTest, ShowPrintsSlotsOrFailsForAMissingObject) {
  write("r.json", kSmallReport);
  ProgramResult shown = run({"show", "r.json", "T-1"});
  EXPECT_EQ(shown.exit_code, 0);
  EXPECT_NE(shown.out.find("ITEM MODEL"), std::string::npos);
  // The quotes are part of the match: show prints a text value in quotes.
  EXPECT_NE(shown.out.find("\"RADFRAC\""), std::string::npos);
  // An object that is not in the report gives the same exit code as bad usage.
  EXPECT_EQ(run({"show", "r.json", "NOPE"}).exit_code, 2);
}

}  // namespace
}  // namespace tw::e2e
