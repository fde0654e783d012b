// What tw-init tells a user beyond running the library: blocks that are not
// in the report, --strict, several reports and standard input, the progress
// line on a terminal, stage values with units, show, diff, graph, the help of
// each subcommand and the bash completion.
#include <rapidjson/document.h>

#include <cctype>
#include <cstdlib>
#include <sstream>

#include "tests/e2e/output_report.h"
#include "tests/e2e/program_runner.h"

namespace tw::e2e {
namespace {

// A column of simulator type 1 and a two-outlet drum with one feed.
constexpr const char* kReport = R"({
  "format": "tw-init-report",
  "version": 1,
  "project": {"name": "PLANT-1"},
  "simulator": {"file": "case1.rep", "type": 1},
  "flowsheet_area": "AREA-1",
  "blocks": [{"name": "T-1", "kind": "tower"}],
  "objects": {
    "T-1": {"ITEM MODEL": "RADFRAC", "STAGE PRESSURE": "T-1 P",
            "stage pressure units": "PSIA", "Ratio": 0.30000000000000004},
    "T-1 P": {"1": "14.7", "2": {"value": 15.0, "units": "PSIG"}, "3": "x", "10": "18.5"}
  }
})";

// Adds a line count to the shared fixture, which supplies the temporary folder and the helpers
// that write files and run the program in it.
class CliCommandsTest : public ProgramTest {
 protected:
  // Counts newline characters, so an unfinished last line would not count. Many tests use it to
  // require that an error takes exactly one line.
  static std::size_t lines(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
  }
};

TEST_F(CliCommandsTest, ABlockNamedOnTheCommandLineMustBeInTheReport) {
  write("r.json", kReport);
  // In the last row T-1 exists and only X-9 is missing. The run must still stop before it touches
  // T-1, so the names are checked before the first block is preprocessed.
  const std::vector<std::vector<std::string>> cases = {
      {"--tower", "T-9"},
      {"--flash", "V-9"},
      {"--tower", "T-1", "--block", "X-9", "--kind", "3"},
  };
  for (const auto& blocks : cases) {
    SCOPED_TRACE(::testing::PrintToString(blocks));
    std::vector<std::string> args = {"run", "r.json", "-o", "out.json"};
    args.insert(args.end(), blocks.begin(), blocks.end());
    ProgramResult result = run(args);
    EXPECT_EQ(result.exit_code, 2);
    EXPECT_EQ(lines(result.err), 1u) << result.err;
    // Picks the missing name from the arguments: with two entries it is the last one, at index 1;
    // with six it is at index 6 - 3 = 3, which is "X-9", since "--kind" and "3" follow it.
    EXPECT_NE(result.err.find("no block named \"" + blocks[blocks.size() - (blocks.size() > 2 ? 3 : 1)] + "\""),
              std::string::npos)
        << result.err;
    EXPECT_EQ(result.out, "");  // nothing ran
    EXPECT_FALSE(fs::exists(dir_ / "out.json"));
  }
}

// Three kinds of findings count for --strict: a default taken, a block skipped and a message
// shown. Each is run with and without the option, so the table shows that the option alone changes
// the exit code from 0 to 1. A clean run stays at 0 either way.
TEST_F(CliCommandsTest, StrictTurnsFindingsIntoExitOne) {
  write("r.json", kReport);
  // Four exits: one more than a drum takes, which the library shows as a message.
  write("drum.json", R"({
    "format": "tw-init-report", "version": 1,
    "project": {"name": "P"}, "simulator": {"file": "c.rep", "type": 1}, "flowsheet_area": "A",
    "objects": {
      "V-1": {"ITEM MODEL": "VLSEP2", "Exit Stream": ["S1", "S2", "S3", "S4"]},
      "S1": {"VAPOR FRACTION": 1.0}, "S2": {"VAPOR FRACTION": 0.0},
      "S3": {"VAPOR FRACTION": 1.0}, "S4": {"VAPOR FRACTION": 1.0}
    }
  })");
  struct Case {
    const char* name;
    std::vector<std::string> args;
    int exit_code;
  };
  const Case cases[] = {
      {"clean run", {"run", example("flash_drum.json").string(), "-o", "c.json"}, 0},
      {"clean run, strict", {"run", example("flash_drum.json").string(), "-o", "c.json", "--strict"}, 0},
      {"default taken", {"run", example("column.json").string(), "-o", "c.json"}, 0},
      {"default taken, strict", {"run", example("column.json").string(), "-o", "c.json", "--strict"}, 1},
      {"skipped", {"run", "drum.json", "--block", "V-1", "--kind", "7", "-o", "d.json"}, 0},
      {"skipped, strict", {"run", "drum.json", "--block", "V-1", "--kind", "7", "-o", "d.json", "--strict"}, 1},
      {"message", {"run", "drum.json", "--flash", "V-1", "-o", "d.json"}, 0},
      {"message, strict", {"run", "drum.json", "--flash", "V-1", "-o", "d.json", "--strict"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramResult result = run(c.args);
    EXPECT_EQ(result.exit_code, c.exit_code) << result.err;
    EXPECT_NE(result.out.find("wrote "), std::string::npos);  // the output is written all the same
  }
}

// A report of one block, of the simulator type and with the slots given.
std::string one_block_report(int simulator_type, const std::string& block_slots) {
  return R"({"format": "tw-init-report", "version": 1, "project": {"name": "P"},
      "simulator": {"file": "c.rep", "type": )" + std::to_string(simulator_type) +
         R"(}, "flowsheet_area": "A", "objects": {"B-1": {)" + block_slots + "}}}";
}

TEST_F(CliCommandsTest, ABlockTheLibraryLeavesAloneSaysWhy) {
  struct Case {
    const char* name;
    int simulator_type;
    const char* slots;
    std::vector<std::string> block;
    const char* reason;
  };
  // Being left alone is not an error: the exit code stays 0, and the reason is given both in the
  // summary on standard output and in the run entry. The texts are compared in full, so a change
  // of wording in the program must be repeated here.
  const Case cases[] = {
      {"flash model", 1, R"("ITEM MODEL": "FLASH2")", {"--flash", "B-1"},
       "model \"FLASH2\" is not handled"},
      {"flash of another simulator", 3, R"("ITEM MODEL": "VLSEP2")", {"--flash", "B-1"},
       "simulator type 3 has no flash procedure (only type 1 has)"},
      {"block kind", 1, R"("ITEM MODEL": "RADFRAC")", {"--block", "B-1", "--kind", "7"},
       "block kind 7 is neither a tower (0) nor a flash drum (1)"},
      {"furnace section", 1, R"("FURNACE NAME": "F-1")", {"--tower", "B-1"},
       "a furnace section is preprocessed with its multi-section column"},
      {"pumparound section", 1, R"("PUMPAROUND NAME": "PA-1")", {"--tower", "B-1"},
       "a pumparound section is preprocessed with its multi-section column"},
      {"side stripper of simulator type 1", 1, R"("ITEM MODEL": "SIDESTRIPPER")", {"--tower", "B-1"},
       "simulator type 1 has no procedure for a side stripper (types 4 and 6 have)"},
      {"multi-section item of no section", 1, R"("ITEM MODEL": "MULTICOL")", {"--tower", "B-1"},
       "sub item model \"UNKNOWN\" is not handled (the item has neither a \"SECTION NAME\" nor "
       "a \"PUMPAROUND NAME\")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write("r.json", one_block_report(c.simulator_type, c.slots));
    std::vector<std::string> args = {"run", "r.json", "-o", "out.json"};
    args.insert(args.end(), c.block.begin(), c.block.end());
    ProgramResult result = run(args);
    ASSERT_EQ(result.exit_code, 0) << result.err;
    EXPECT_NE(result.out.find(": not preprocessed: " + std::string(c.reason) + "\n"),
              std::string::npos)
        << result.out;
    OutputReport out(dir_ / "out.json");
    // Has to stop the test here, because RapidJSON does not allow reading a member that does not
    // exist.
    ASSERT_TRUE(out.run()[0].HasMember("skipped"));
    EXPECT_STREQ(out.run()[0]["skipped"].GetString(), c.reason);
  }
  // A block that is preprocessed has no "skipped".
  ASSERT_EQ(run({"run", example("flash_drum.json").string(), "-o", "out.json"}).exit_code, 0);
  EXPECT_FALSE(OutputReport(dir_ / "out.json").run()[0].HasMember("skipped"));
  // Nor has a pumparound section whose main column item is missing: the
  // section itself is preprocessed, only its main column is not.
  write("r.json", one_block_report(1, R"("ITEM MODEL": "MULTICOL", "PUMPAROUND NAME": "PA-1",
      "COLUMN STAGE INFO LOCATION OBJECT": "NO SUCH COLUMN")"));
  ASSERT_EQ(run({"run", "r.json", "-o", "out.json", "--tower", "B-1"}).exit_code, 0);
  EXPECT_FALSE(OutputReport(dir_ / "out.json").run()[0].HasMember("skipped"));
}

TEST_F(CliCommandsTest, DefaultsTakenAreWarningsOnStandardErrorAndInTheRunEntry) {
  // Neither stage units, a temperature profile nor stream data: every default
  // is taken, each said once.
  write("r.json", kReport);
  // No block is named here, so the run takes T-1 from the report's "blocks" list.
  ProgramResult result = run({"run", "r.json", "-o", "out.json"});
  ASSERT_EQ(result.exit_code, 0) << result.err;
  // The order counts, since the run entry is compared index by index. The profile has stages 1, 2,
  // 3 and 10, so the overhead is read at stage 2 and the bottoms at stage 10. Both have a pressure
  // but no temperature profile, which gives the two stage warnings.
  const char* warnings[] = {
      "\"stage flow rate units\" of T-1 is missing: \"LBMOL/H\" assumed",
      "\"stage temperature units\" of T-1 is missing: \"DEG F\" assumed",
      "no \"MOLECULAR WEIGHT\" of a product stream of T-1: 18 (lightest) and 28.5 (heaviest) assumed",
      "no \"TOTAL MASS DENSITY\" of a liquid exit or inlet stream of T-1: 62.4 PCF assumed",
      "no \"VAPOR MASS DENSITY\" of a vapour exit or inlet stream of T-1: the ideal-gas density used",
      "no \"PRIMARY FLUID COMPONENT\" found for T-1-Overhead Exit of T-1: \"Hydrocarbon Gas\" assumed",
      "stage 2 is not in T-1's profiles: TEMPERATURE of T-1-Overhead Exit is 0",
      "no \"PRIMARY FLUID COMPONENT\" found for T-1-Bottoms Exit of T-1: \"Light Hydrocarbon Liquid\" "
      "assumed",
      "stage 10 is not in T-1's profiles: TEMPERATURE of T-1-Bottoms Exit is 0",
  };
  OutputReport out(dir_ / "out.json");
  // A reference into the document held by `out`, which therefore has to outlive the loop below.
  const rapidjson::Value& recorded = out.run()[0]["warnings"];
  // An assertion, because the loop would otherwise index past the end of a shorter list.
  ASSERT_EQ(recorded.Size(), std::size(warnings));
  for (std::size_t i = 0; i < std::size(warnings); ++i) {
    EXPECT_STREQ(recorded[static_cast<rapidjson::SizeType>(i)].GetString(), warnings[i]);
    EXPECT_NE(result.err.find("T-1: warning: " + std::string(warnings[i]) + "\n"), std::string::npos)
        << result.err;
  }
  // Together with the loop this proves that standard error holds these warnings and nothing else,
  // each on one line.
  EXPECT_EQ(lines(result.err), std::size(warnings));
  EXPECT_NE(result.out.find("; no messages, 9 warnings;"), std::string::npos) << result.out;
}

// The run entry tells two things apart: streams that the run created are listed by name only,
// while objects that existed before are listed with the slots that changed. The drum creates no
// stream, and the column creates four.
TEST_F(CliCommandsTest, TheRunEntryListsTheStreamsCreatedAndTheSlotsWritten) {
  ASSERT_EQ(run({"run", example("flash_drum.json").string(), "-o", "out.json"}).exit_code, 0);
  OutputReport drum(dir_ / "out.json");
  const rapidjson::Value& entry = drum.run()[0];
  EXPECT_EQ(entry["created_streams"].Size(), 0u);
  ASSERT_TRUE(entry["changed"].HasMember("V-210"));
  std::vector<std::string> slots;
  for (const rapidjson::Value& slot : entry["changed"]["V-210"].GetArray()) slots.push_back(slot.GetString());
  // In the order first written; "Flash Liquid Product" is written and then
  // removed again for a drum with a light and a heavy liquid: as before the
  // block, the drum has none, so it is no change.
  EXPECT_EQ(slots, (std::vector<std::string>{"Feed 1", "Feed 2", "Flash Vapor Product",
                                             "Flash Heavy Liquid Product",
                                             "Flash Light Liquid Product", "Flash Duty"}))
      << ::testing::PrintToString(slots);

  ProgramResult column = run({"run", example("column.json").string(), "-o", "column.json"});
  ASSERT_EQ(column.exit_code, 0);
  OutputReport out(dir_ / "column.json");
  const rapidjson::Value& run_entry = out.run()[0];
  // Stops the test if the count differs, since the next check reads the second element.
  ASSERT_EQ(run_entry["created_streams"].Size(), 4u);
  EXPECT_STREQ(run_entry["created_streams"][1].GetString(), "T-101-Reflux");
  // Created streams are named, not their slots; objects of before the run are.
  EXPECT_FALSE(run_entry["changed"].HasMember("T-101-Reflux"));
  EXPECT_TRUE(run_entry["changed"].HasMember("T-101"));
  EXPECT_NE(column.out.find("T-101 (tower): 16 slots written on 2 objects (T-101, T-101 STAGE "
                            "LIQUID FLOW); 4 streams created"),
            std::string::npos)
      << column.out;
}

TEST_F(CliCommandsTest, RunReadsStandardInputAndSeveralReports) {
  // Both reports have the same content, so the outputs can differ only through their names.
  write("a.json", kReport);
  write("b.json", kReport);
  fs::create_directories(dir_ / "out");

  // "-" reads standard input and, without -o, writes to standard output.
  ProgramResult piped = run({"run", "-"}, "a.json");
  ASSERT_EQ(piped.exit_code, 0) << piped.err;
  rapidjson::Document doc;
  // Parsing the whole of standard output shows that it carries nothing but the report. The summary
  // has moved to standard error, where it is looked for below.
  doc.Parse(piped.out.c_str());
  ASSERT_FALSE(doc.HasParseError());
  EXPECT_STREQ(doc["run"][0]["block"].GetString(), "T-1");
  EXPECT_NE(piped.err.find("T-1 (tower): "), std::string::npos);

  // A folder that does not exist yet is created along with its parent.
  ProgramResult made = run({"run", "a.json", "--out-dir", "new/folder"});
  EXPECT_EQ(made.exit_code, 0) << made.err;
  EXPECT_TRUE(fs::exists(dir_ / "new" / "folder" / "a.out.json"));
  // A plain file stands where the folder should be. The arguments themselves are fine, so the exit
  // code is 3 for output that can't be written, and not 2 as for bad input.
  write("file", "");
  EXPECT_EQ(run({"run", "a.json", "--out-dir", "file"}).exit_code, 3);

  // Each output is named after its input: a.json gives a.out.json, and standard input gives
  // stdin.out.json.
  ProgramResult both = run({"run", "a.json", "b.json", "-", "--out-dir", "out"}, "a.json");
  ASSERT_EQ(both.exit_code, 0) << both.err;
  for (const char* name : {"a.out.json", "b.out.json", "stdin.out.json"}) {
    EXPECT_TRUE(fs::exists(dir_ / "out" / name)) << name;
  }
  // The same report must give the same bytes whether it came from a file or from standard input,
  // so the output can't depend on where its input was read.
  EXPECT_EQ(read_file(dir_ / "out" / "a.out.json"), read_file(dir_ / "out" / "stdin.out.json"));
  std::size_t summaries = 0;
  // Continues one character after each hit, so every occurrence is counted once and the loop ends
  // at the first search without a hit.
  for (std::size_t at = both.out.find("T-1 (tower)"); at != std::string::npos;
       at = both.out.find("T-1 (tower)", at + 1)) {
    ++summaries;
  }
  EXPECT_EQ(summaries, 3u);  // one summary per report

  struct Bad {
    const char* name;
    std::vector<std::string> args;
  };
  // All of these end with exit code 2 and one line of explanation. "a.json" and "./a.json" are
  // refused because both would be written to a.out.json in the same folder, and a second "-"
  // because standard input can be read only once.
  const Bad bad[] = {
      {"several reports without --out-dir", {"run", "a.json", "b.json"}},
      {"-o with --out-dir", {"run", "a.json", "-o", "x.json", "--out-dir", "out"}},
      {"two reports of one name", {"run", "a.json", "./a.json", "--out-dir", "out"}},
      {"standard input twice", {"run", "-", "-", "--out-dir", "out"}},
      {"bad report on standard input", {"run", "-"}},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.name);
    ProgramResult result = run(b.args);
    EXPECT_EQ(result.exit_code, 2) << result.err;
    EXPECT_EQ(lines(result.err), 1u) << result.err;
  }
}

TEST_F(CliCommandsTest, ProgressOnATerminalOnlyWithAClosingLine) {
  write("r.json", kReport);
  // Without a terminal the progress line can't be provoked, so the test is skipped where the tool
  // that provides one is not installed.
  if (std::system("command -v script >/dev/null 2>&1") != 0) GTEST_SKIP() << "no script program";
  // `script` gives the program a terminal; its output is what the terminal showed.
  const std::string command = "cd " + shell_quoted(dir_.string()) + " && script -qec " +
                              shell_quoted(shell_quoted(TW_INIT_CLI) + " run r.json -o out.json") +
                              " /dev/null > terminal.txt 2>&1";
  // The -e option makes script return the exit code of the command it ran, so 0 here also means
  // that the run itself succeeded.
  ASSERT_EQ(std::system(command.c_str()), 0);
  const std::string shown = read_file(dir_ / "terminal.txt");
  EXPECT_NE(shown.find("loading r.json"), std::string::npos) << shown;
  EXPECT_NE(shown.find("1 block, "), std::string::npos) << shown;
  EXPECT_NE(shown.find(" warnings in "), std::string::npos) << shown;

  // The same run without a terminal: no carriage return and no closing line may reach standard
  // error, which would otherwise spoil logs.
  ProgramResult plain = run({"run", "r.json", "-o", "out.json"});
  EXPECT_EQ(plain.err.find('\r'), std::string::npos);
  EXPECT_EQ(plain.err.find("1 block,"), std::string::npos);
}

// The library answers 0 for anything it can't find, but the program must name the step that
// failed: the object, the profile slot, the profile object, the stage or the number. In these
// cases nothing is printed on standard output and the exit code is 1, so a script can't mistake a
// failure for a value.
TEST_F(CliCommandsTest, StageValueSaysWhyItFoundNothing) {
  write("r.json", kReport);
  struct Case {
    const char* object;
    const char* profile;
    const char* stage;
    const char* printed;
    int exit_code;
    const char* note;
  };
  // Stage 10 is plain text and takes the block's "stage pressure units", PSIA. In the fifth row
  // the slot exists but holds a model name, so "RADFRAC" is looked up as a profile and not found.
  const Case cases[] = {
      {"T-1", "STAGE PRESSURE", "10", "18.5 PSIA\n", 0, ""},
      {"T-1", "STAGE PRESSURE", "2", "15 PSIG\n", 0, ""},  // the value's own units
      {"T-9", "STAGE PRESSURE", "10", "", 1, "no object named \"T-9\""},
      {"T-1", "STAGE TEMPERATURE", "10", "", 1, "no profile slot \"STAGE TEMPERATURE\""},
      {"T-1", "ITEM MODEL", "10", "", 1, "the profile \"RADFRAC\" of T-1 is not in the report"},
      {"T-1", "STAGE PRESSURE", "11", "", 1, "has no stage \"11\""},
      {"T-1", "STAGE PRESSURE", "3", "", 1, "is no number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.object) + " " + c.profile + " " + c.stage);
    ProgramResult result = run({"stage-value", "r.json", c.object, c.profile, c.stage});
    EXPECT_EQ(result.exit_code, c.exit_code);
    EXPECT_EQ(result.out, c.printed);
    // With a value found, standard error must be completely empty; otherwise it holds exactly one
    // line.
    if (*c.note == '\0') {
      EXPECT_EQ(result.err, "");
    } else {
      EXPECT_NE(result.err.find(c.note), std::string::npos) << result.err;
      EXPECT_EQ(lines(result.err), 1u);
    }
  }
}

TEST_F(CliCommandsTest, ShowListsTheObjectsAndPrintsOneAsTheReportWritesIt) {
  write("r.json", kReport);
  ProgramResult list = run({"show", "r.json"});
  ASSERT_EQ(list.exit_code, 0) << list.err;
  // One line per object and no heading: the report holds T-1 and T-1 P.
  EXPECT_EQ(lines(list.out), 2u) << list.out;
  EXPECT_NE(list.out.find("T-1 P"), std::string::npos);
  EXPECT_NE(list.out.find("4 slots"), std::string::npos);

  ProgramResult list_json = run({"show", "r.json", "--json"});
  rapidjson::Document objects;
  objects.Parse(list_json.out.c_str());
  ASSERT_TRUE(objects.IsArray()) << list_json.out;
  // The list follows the order of the report, so T-1 P is second. Its four slots are the stages 1,
  // 2, 3 and 10.
  EXPECT_STREQ(objects[1]["name"].GetString(), "T-1 P");
  EXPECT_EQ(objects[1]["slots"].GetInt(), 4);

  ProgramResult json = run({"show", "r.json", "T-1", "--json"});
  ASSERT_EQ(json.exit_code, 0) << json.err;
  rapidjson::Document object;
  object.Parse(json.out.c_str());
  ASSERT_TRUE(object.IsObject()) << json.out;
  EXPECT_STREQ(object["T-1"]["ITEM MODEL"].GetString(), "RADFRAC");
  // Numbers in their shortest text that reads back the same.
  EXPECT_NE(json.out.find("0.30000000000000004"), std::string::npos);
  // The plain listing must keep all 17 digits as well; rounded to 15 digits the number would read
  // 0.3, which is a different double.
  ProgramResult text = run({"show", "r.json", "T-1"});
  EXPECT_NE(text.out.find("0.30000000000000004"), std::string::npos);
}

// The exit codes follow the usual diff convention: 0 for equal reports, 1 for differences and 2
// when a report can't be read.
TEST_F(CliCommandsTest, DiffPrintsEachChangeAndExitsOneWhenReportsDiffer) {
  write("before.json", kReport);
  std::string changed = kReport;
  // The counts are the lengths of the replaced texts: 28 characters for the Ratio member and 10
  // for stage 3 with its comma and blank. If either text were changed in the report above, find
  // would give npos and replace would throw, so the lengths have to be kept in step with it.
  changed.replace(changed.find("\"Ratio\": 0.30000000000000004"), 28, "\"Ratio\": 0.5");
  changed.replace(changed.find("\"3\": \"x\", "), 10, "");
  // Inserts without removing anything: 12 is the length of the searched text, so the new object
  // lands just behind the opening brace and becomes the first one.
  changed.replace(changed.find("\"objects\": {") + 12, 0, "\"S-1\": {\"NOTE\": \"new\"},");
  write("after.json", changed);

  ProgramResult same = run({"diff", "before.json", "before.json"});
  EXPECT_EQ(same.exit_code, 0);
  EXPECT_EQ(same.out, "");

  ProgramResult diff = run({"diff", "before.json", "after.json"});
  EXPECT_EQ(diff.exit_code, 1) << diff.err;
  // A plus marks something new, a tilde a changed value and a minus something removed. Objects
  // without a sign are in both reports, and only their differing slots are listed below them.
  EXPECT_EQ(diff.out,
            "+ S-1 (new object)\n"
            "  + NOTE: \"new\"\n"
            "T-1\n"
            "  ~ Ratio: 0.30000000000000004 \u2192 0.5\n"
            "T-1 P\n"
            "  - 3: \"x\"\n");

  // A report and its output: the slots the run wrote, with their units.
  ASSERT_EQ(run({"run", example("column.json").string(), "-o", "out.json"}).exit_code, 0);
  ProgramResult run_diff = run({"diff", example("column.json").string(), "out.json"});
  EXPECT_EQ(run_diff.exit_code, 1);
  EXPECT_NE(run_diff.out.find("  + Condenser duty: 12760000 BTU/H\n"), std::string::npos) << run_diff.out;
  EXPECT_NE(run_diff.out.find("+ T-101-Reflux (new object)\n"), std::string::npos);
  // An unreadable report must not look like a difference, hence 2 and not 1.
  EXPECT_EQ(run({"diff", "before.json", "nowhere.json"}).exit_code, 2);
}

TEST_F(CliCommandsTest, GraphDrawsThePreprocessedColumn) {
  ASSERT_EQ(run({"run", example("column.json").string(), "-o", "out.json"}).exit_code, 0);
  ProgramResult dot = run({"graph", "out.json", "T-101"});
  ASSERT_EQ(dot.exit_code, 0) << dot.err;
  // rfind with position 0 can match only at the very start, so this tests that the output begins
  // with the graph's opening line.
  EXPECT_EQ(dot.out.rfind("digraph \"T-101\" {", 0), 0u) << dot.out;
  EXPECT_NE(dot.out.find("duty 12760000 BTU/H"), std::string::npos) << dot.out;
  EXPECT_EQ(run({"graph", "out.json", "T-9"}).exit_code, 2);
  // A format name with a shell character in it is refused as a usage error. This check and the
  // ones above it stand before the skip, because they must pass where dot is not installed.
  EXPECT_EQ(run({"graph", "out.json", "T-101", "-T", "svg;rm"}).exit_code, 2);

  if (std::system("command -v dot >/dev/null 2>&1") != 0) GTEST_SKIP() << "no dot program";
  ProgramResult svg = run({"graph", "out.json", "T-101", "-T", "svg", "-o", "t.svg"});
  ASSERT_EQ(svg.exit_code, 0) << svg.err;
  EXPECT_NE(read_file(dir_ / "t.svg").find("<svg"), std::string::npos);
  // The name is well formed, so this failure comes only when the drawing is made: the exit code is
  // 3, and no half-made output file may be left behind.
  ProgramResult unknown = run({"graph", "out.json", "T-101", "-T", "nosuch", "-o", "t.x"});
  EXPECT_EQ(unknown.exit_code, 3);
  EXPECT_FALSE(fs::exists(dir_ / "t.x"));
}

// Each help text must contain an example that starts with the subcommand's own name, and a list of
// exit codes that begins with 0.
TEST_F(CliCommandsTest, EverySubcommandsHelpShowsAnExampleAndTheExitCodes) {
  for (const char* sub : {"run", "stage-value", "show", "diff", "graph"}) {
    SCOPED_TRACE(sub);
    ProgramResult help = run({sub, "--help"});
    EXPECT_EQ(help.exit_code, 0);
    EXPECT_NE(help.out.find(std::string("Example:\n  tw-init ") + sub), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("Exit codes:\n  0  "), std::string::npos) << help.out;
  }
}

TEST_F(CliCommandsTest, BashCompletionCompletesSubcommandsAndOptions) {
  const std::string script = (fs::path(TW_SOURCE_DIR) / "cli" / "share" / "tw-init.bash").string();
  struct Case {
    const char* words;
    int word;
    const char* expected;
  };
  // The second value is the index of the word being completed, counted from "tw-init" as 0. In the
  // last row the words are tw-init, graph, out.json, T-101, -T and s, so "s" is word 5.
  const Case cases[] = {
      {"tw-init s", 1, "stage-value show"},
      {"tw-init run --str", 2, "--strict"},
      {"tw-init graph out.json T-101 -T s", 5, "svg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words);
    // Does what bash does on a Tab: sets the words and the index of the current one, calls the
    // completion function and reads its reply array. Each level of shell needs its own quoting:
    // the script path is quoted for the inner bash, and the whole command again for the shell that
    // starts it.
    const std::string command = "bash -c " +
                                shell_quoted("source " + shell_quoted(script) + "; COMP_WORDS=(" +
                                             c.words + "); COMP_CWORD=" + std::to_string(c.word) +
                                             "; _tw_init; echo \"${COMPREPLY[*]}\"") +
                                " > " + shell_quoted((dir_ / "reply.txt").string());
    ASSERT_EQ(std::system(command.c_str()), 0);
    // The reply array is joined with blanks and echo adds the newline, so both the candidates and
    // their order have to match.
    EXPECT_EQ(read_file(dir_ / "reply.txt"), std::string(c.expected) + "\n");
  }
}

// Compares the completion script with the program's own help, so an option added to a subcommand
// but forgotten in the script makes this fail. The reverse, a completion for an option that no
// longer exists, is not checked.
TEST_F(CliCommandsTest, BashCompletionKnowsEveryOptionOfEverySubcommand) {
  const std::string script = (fs::path(TW_SOURCE_DIR) / "cli" / "share" / "tw-init.bash").string();
  for (const char* sub : {"run", "stage-value", "show", "diff", "graph"}) {
    SCOPED_TRACE(sub);
    // A lone "-" as the current word asks for every option. The echo puts a blank at both ends of
    // the list, so that each option, also the first and the last, can be searched with blanks
    // around it and "--out" does not match inside "--out-dir".
    const std::string command = "bash -c " +
                                shell_quoted("source " + shell_quoted(script) + "; COMP_WORDS=(tw-init " +
                                             sub + " -); COMP_CWORD=2; _tw_init; echo \" ${COMPREPLY[*]} \"") +
                                " > " + shell_quoted((dir_ / "reply.txt").string());
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string offered = read_file(dir_ / "reply.txt");
    // Every option the subcommand's help names, short and long.
    std::istringstream help(run({sub, "--help"}).out);
    for (std::string word; help >> word;) {
      // Leaves only words that can hold an option; a lone "-" for standard input and the "--"
      // separator are not options.
      if (word.size() < 2 || word[0] != '-' || word == "--") continue;
      // The help may write a short and a long form as one word. "-o,--output" would give "-o" in
      // the first round and "--output" in the second.
      for (std::size_t start = 0; start < word.size();) {
        std::size_t comma = word.find(',', start);
        // Without a comma the length is npos, which takes the rest of the word.
        const std::string option = word.substr(start, comma == std::string::npos ? comma : comma - start);
        // An option has to end in a letter, which drops words with punctuation or a value
        // attached. The cast is needed because isalpha is undefined for negative char values.
        if (option.size() > 1 && option[0] == '-' && std::isalpha(static_cast<unsigned char>(option.back()))) {
          EXPECT_NE(offered.find(" " + option + " "), std::string::npos) << option << " in" << offered;
        }
        if (comma == std::string::npos) break;
        start = comma + 1;
      }
    }
  }
}

TEST_F(CliCommandsTest, TheManPageIsMadeFromTheHelp) {
  // The page is expected beside the built program. It exists only if the tool that makes it was
  // present at build time, so its absence skips the test.
  const fs::path page = fs::path(TW_INIT_CLI).parent_path() / "tw-init.1";
  if (!fs::exists(page)) GTEST_SKIP() << "no help2man at build time";
  const std::string text = read_file(page);
  EXPECT_NE(text.find(".SH SUBCOMMANDS"), std::string::npos);
  for (const char* sub : {".SS run", ".SS stage-value", ".SS show", ".SS diff", ".SS graph", ".SS report", ".SS table"}) {
    EXPECT_NE(text.find(sub), std::string::npos) << sub;
  }
  EXPECT_NE(text.find("Exit codes"), std::string::npos);
  // Headings of more than one word are in quotes because roff would otherwise read them as
  // separate arguments.
  for (const char* section : {".SH EXAMPLES", ".SH \"EXIT STATUS\"", ".SH FILES", ".SH \"SEE ALSO\""}) {
    EXPECT_NE(text.find(section), std::string::npos) << section;
  }
  // Through man itself when it is there: the page is well-formed roff.
  if (std::system("command -v man >/dev/null 2>&1") != 0) return;
  // The order of the redirections matters: standard error first goes where standard output points,
  // into the captured text, and only then is the page itself discarded. Only the warnings remain.
  // The fixed width keeps the result independent of the terminal.
  const std::string command = "MANWIDTH=100 man --warnings -l " + shell_quoted(page.string()) + " 2>&1 >/dev/null";
  // Succeeds only when the captured text is empty, so a single warning fails the test.
  EXPECT_EQ(std::system(("test -z \"$(" + command + ")\"").c_str()), 0) << "man warns about the page";
}

}  // namespace
}  // namespace tw::e2e
