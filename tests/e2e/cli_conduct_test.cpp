// How tw-init behaves around the work itself: a mistyped subcommand, an
// output that cannot be written, outputs that would replace inputs, empty
// reports, report texts with control characters, and what a run of many
// blocks prints (--quiet, repeated warnings).
#include <rapidjson/document.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/e2e/output_report.h"
#include "tests/e2e/program_runner.h"

namespace tw::e2e {
namespace {

// Counts newline characters, so a last line without its newline is not counted. A check for one
// line therefore also requires that the message ends in a newline.
std::size_t lines(const std::string& text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// The search resumes one character after each match, so overlapping matches count too: "aa" occurs
// twice in "aaa".
std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// A report of `blocks` columns T-1 ... T-N of simulator type 1 without stage
// flow and temperature units, so that each block warns the same.
std::string many_columns(int blocks) {
  std::string objects, list;
  // Each block adds two objects: the column and the profile that its STAGE PRESSURE names. For i =
  // 1 these are "T-1" and "T-1 P", and the profile gives values for stages 1 and 10 only.
  for (int i = 1; i <= blocks; ++i) {
    const std::string name = "T-" + std::to_string(i);
    // JSON allows no trailing comma, so the separator goes before every entry but the first.
    if (i > 1) {
      objects += ", ";
      list += ", ";
    }
    objects += "\"" + name + "\": {\"ITEM MODEL\": \"RADFRAC\", \"STAGE PRESSURE\": \"" + name +
               " P\", \"stage pressure units\": \"PSIA\"}, \"" + name +
               " P\": {\"1\": \"14.7\", \"10\": \"18.5\"}";
    list += "{\"name\": \"" + name + "\", \"kind\": \"tower\"}";
  }
  return R"({"format": "tw-init-report", "version": 1, "project": {"name": "P"},
      "simulator": {"file": "c.rep", "type": 1}, "flowsheet_area": "A", "blocks": [)" +
         list + "], \"objects\": {" + objects + "}}";
}

// Adds a second way to run the program, for tests that need standard output to go somewhere it
// cannot be written. Only exit_code and err are filled in the result, as the output itself goes to
// the target.
class CliConductTest : public ProgramTest {
 protected:
  // Runs tw-init with standard output sent to `target` (e.g. /dev/full).
  ProgramResult run_with_stdout(const std::vector<std::string>& args, const std::string& target) const {
    // The cd comes first so that relative names in the arguments, such as out.json, are looked up
    // in the test's own folder.
    std::string command = "cd " + shell_quoted(dir_.string()) + " && " + shell_quoted(TW_INIT_CLI);
    for (const std::string& arg : args) command += " " + shell_quoted(arg);
    // The target is deliberately left unquoted: "&-" then becomes ">&-", which closes the stream,
    // where a quoted one would name a file. Standard input is /dev/null, so a program that reads
    // it sees the end at once instead of waiting.
    command += " >" + target + " 2>" + shell_quoted((dir_ / ".stderr").string()) + " </dev/null";
    const int status = std::system(command.c_str());
    ProgramResult result;
    // std::system returns a wait status, which has to be unpacked to get the exit code. If the
    // shell did not exit normally the result is -1, which no expected code equals.
    result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.err = read_file(dir_ / ".stderr");
    fs::remove(dir_ / ".stderr");
    return result;
  }
};

TEST_F(CliConductTest, AnUnknownSubcommandIsNamedWithTheNearestOne) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  // The first three are near misses of real subcommands: swapped letters, or an underscore for a
  // hyphen. The last is close to none, and its newline right after the name shows that no
  // suggestion follows.
  const Case cases[] = {
      {{"rnu", "x.json"}, "tw-init: unknown command 'rnu'; did you mean 'run'?\n"},
      {{"shwo"}, "tw-init: unknown command 'shwo'; did you mean 'show'?\n"},
      {{"stage_value", "r.json"}, "tw-init: unknown command 'stage_value'; did you mean 'stage-value'?\n"},
      {{"xyzzy"}, "tw-init: unknown command 'xyzzy'\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0]);
    ProgramResult result = run(c.args);
    EXPECT_EQ(result.exit_code, 2);
    EXPECT_EQ(result.out, "");
    // rfind with position 0 can match only at the very start, so this is a prefix test: further
    // text may follow the expected line.
    EXPECT_EQ(result.err.rfind(c.error, 0), 0u) << result.err;
  }
}

TEST_F(CliConductTest, EverySubcommandFailsWithExitThreeWhenStandardOutputCannotBeWritten) {
  // /dev/full is a device that accepts being opened but fails every write as if the disk were
  // full. Systems without it skip the test.
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  // The show, diff and graph cases below read out.json, so this run has to succeed first.
  ASSERT_EQ(run({"run", example("column.json").string(), "-o", "out.json"}).exit_code, 0);
  const std::string column = example("column.json").string();
  const std::vector<std::vector<std::string>> cases = {
      {"run", column, "-o", "again.json"},  // the summary lines
      {"run", column, "-o", "-"},
      {"show", "out.json"},
      {"show", "out.json", "T-101"},
      {"show", "out.json", "T-101", "--json"},
      {"stage-value", column, "T-101", "STAGE PRESSURE", "12"},
      {"diff", column, "out.json"},
      {"graph", "out.json", "T-101"},
      {"--help"},
      {"run", "--help"},
      {"--version"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(::testing::PrintToString(args));
    ProgramResult result = run_with_stdout(args, "/dev/full");
    // The code is 3 even for the first case, whose results go to a file and where only the summary
    // lines are lost. It differs from the 2 that the other tests expect for bad arguments or
    // input.
    EXPECT_EQ(result.exit_code, 3);
    // One line says so, the last (a run's warnings come before it).
    const std::string error = "tw-init: cannot write to standard output";
    EXPECT_EQ(occurrences(result.err, error), 1u) << result.err;
    // The first newline after the message must be the last character of the text. The count above
    // has to hold too: on empty text, size() - 1 wraps round to npos and would equal the failed
    // find.
    EXPECT_EQ(result.err.find('\n', result.err.find(error)), result.err.size() - 1) << result.err;
  }
  // A closed standard output fails alike.
  EXPECT_EQ(run_with_stdout({"show", "out.json"}, "&-").exit_code, 3);
}

TEST_F(CliConductTest, AStageValueThatIsMissingPrintsNothing) {
  const std::string column = example("column.json").string();
  ProgramResult found = run({"stage-value", column, "T-101", "STAGE PRESSURE", "12"});
  EXPECT_EQ(found.exit_code, 0);
  EXPECT_EQ(found.out, "190 PSIA\n");
  ProgramResult missing = run({"stage-value", column, "T-101", "STAGE PRESSURE", "99"});
  // A missing stage gives 1, so a script can tell it from the 2 of a mistyped command or an
  // unreadable report.
  EXPECT_EQ(missing.exit_code, 1);
  EXPECT_EQ(missing.out, "");  // a script's $(...) gets nothing, not a 0 that looks like a pressure
  EXPECT_EQ(missing.err, "tw-init: note: the profile \"T-101 STAGE PRESSURE\" has no stage \"99\"\n");
}

TEST_F(CliConductTest, KindsAreNamedAsInTheReportFile) {
  struct Case {
    const char* kind;
    int exit_code;
    const char* summary;
  };
  // The kind given here decides how T-101 is handled: 0 is accepted as the integer for tower, and
  // flash succeeds but leaves the column unprocessed. Names are case-sensitive, so "Tower" is
  // refused just like the unknown "drum".
  const Case cases[] = {
      {"tower", 0, "T-101 (tower): 16 slots written"},
      {"0", 0, "T-101 (tower): 16 slots written"},
      {"flash", 0, "T-101 (flash): not preprocessed"},
      {"Tower", 2, ""},
      {"drum", 2, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    ProgramResult result =
        run({"run", example("column.json").string(), "-o", "out.json", "--block", "T-101", "--kind", c.kind});
    EXPECT_EQ(result.exit_code, c.exit_code) << result.err;
    // For the refused kinds the summary is empty and matches any output, so those cases rest on
    // the exit code and the error text below.
    EXPECT_EQ(result.out.rfind(c.summary, 0), 0u) << result.out;
    if (c.exit_code == 2) {
      EXPECT_NE(result.err.find("\"tower\", \"flash\" or an integer"), std::string::npos) << result.err;
    }
  }
}

TEST_F(CliConductTest, ARepeatedWarningIsPrintedForThreeBlocksThenCounted) {
  write("many.json", many_columns(40));
  ProgramResult result = run({"run", "many.json", "-o", "out.json"});
  ASSERT_EQ(result.exit_code, 0) << result.err;
  const std::string warning = "warning: \"stage flow rate units\" of ";
  // The closing count line is not included here, because it reads "warning given on" and has no
  // "warning: " directly before the quoted name.
  EXPECT_EQ(occurrences(result.err, warning), 3u) << result.err;
  for (const char* block : {"T-1: ", "T-2: ", "T-3: "}) {
    EXPECT_NE(result.err.find(block + warning), std::string::npos) << block;
  }
  EXPECT_EQ(result.err.find("T-4: warning"), std::string::npos);
  // 40 blocks less the 3 printed in full leaves 37. The word BLOCK stands where each single
  // warning names its own block, so one line can serve for them all.
  EXPECT_NE(result.err.find("tw-init: warning given on 37 more blocks (each in its run entry): "
                            "\"stage flow rate units\" of BLOCK is missing: \"LBMOL/H\" assumed\n"),
            std::string::npos)
      << result.err;
  // 40 summary lines and one "wrote" line make 41.
  EXPECT_EQ(lines(result.out), 41u);  // every block's summary and the "wrote" line

  // The run entries keep every warning; standard error has three blocks'
  // worth, then one line for each warning.
  OutputReport out(dir_ / "out.json");
  ASSERT_EQ(out.run().Size(), 40u);
  const std::size_t per_block = out.run()[0]["warnings"].Size();
  EXPECT_GE(per_block, 7u);
  // The line count below multiplies the first block's number of warnings, which works only if the
  // blocks warn alike. Comparing the first entry with the last checks that.
  EXPECT_EQ(out.run()[39]["warnings"].Size(), per_block);
  // With 7 warnings per block, for instance, this is 7 * 3 = 21 lines for the first three blocks
  // and 7 counting lines, 28 in all. Any other line on standard error would break the sum.
  EXPECT_EQ(lines(result.err), per_block * 3u + per_block) << result.err;

  // -v prints each; -q prints only warnings (limited as without it).
  ProgramResult verbose = run({"run", "many.json", "-o", "out.json", "-v"});
  EXPECT_EQ(occurrences(verbose.err, warning), 40u);
  ProgramResult quiet = run({"run", "many.json", "-o", "out.json", "-q"});
  ASSERT_EQ(quiet.exit_code, 0) << quiet.err;
  EXPECT_EQ(quiet.out, "");
  // The quiet run must give the same warnings byte for byte, including the counting lines, while
  // its summaries disappear.
  EXPECT_EQ(quiet.err, result.err);
  // Asking for quiet and verbose together is refused as a usage error.
  EXPECT_EQ(run({"run", "many.json", "-o", "out.json", "-q", "-v"}).exit_code, 2);
}

TEST_F(CliConductTest, QuietPrintsOnlyWarningsAndErrors) {
  // A clean run prints nothing at all, also on a terminal.
  const std::string drum = example("flash_drum.json").string();
  ProgramResult clean = run({"run", drum, "-o", "out.json", "--quiet"});
  EXPECT_EQ(clean.exit_code, 0);
  EXPECT_EQ(clean.out + clean.err, "");
  EXPECT_TRUE(fs::exists(dir_ / "out.json"));
  // The script utility runs a command on a pseudo-terminal, where a program may behave differently
  // than when writing to a file. Where it is not installed, this part is left out.
  if (std::system("command -v script >/dev/null 2>&1") == 0) {
    // The command passes through two shells, so the program and report paths are quoted once for
    // the inner one and the whole is quoted again for the outer one. With -e, script returns the
    // program's exit code, and with -q it leaves out its own start and end messages, which would
    // otherwise land in terminal.txt.
    const std::string command = "cd " + shell_quoted(dir_.string()) + " && script -qec " +
                                shell_quoted(shell_quoted(TW_INIT_CLI) + " run " + shell_quoted(drum) +
                                             " -o out.json -q") +
                                " /dev/null > terminal.txt 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(read_file(dir_ / "terminal.txt"), "");
  }
  // Errors are still said.
  ProgramResult bad = run({"run", "nowhere.json", "-q"});
  EXPECT_EQ(bad.exit_code, 2);
  EXPECT_EQ(lines(bad.err), 1u);
}

TEST_F(CliConductTest, NoOutputReplacesAnInput) {
  // The tests work on copies, so a run that did overwrite its input would not damage the shared
  // examples.
  write("a.json", read_file(example("column.json")));
  write("b.json", read_file(example("flash_drum.json")));
  fs::create_directories(dir_ / "D");
  // D/a.out.json is the name that --out-dir D gives to the output of a.json. Here it already
  // exists as a report, so it can be passed as the second input of the same run.
  write("D/a.out.json", read_file(example("flash_drum.json")));
  // A symbolic link's target is resolved from the folder that holds the link, so the bare name is
  // enough. The hard link needs the full path, as it is resolved from the test's working
  // directory.
  fs::create_symlink("a.json", dir_ / "link.json");
  fs::create_hard_link(dir_ / "b.json", dir_ / "hard.json");
  struct Case {
    const char* name;
    std::vector<std::string> args;
    const char* output;
    const char* input;
  };
  // The clash must be found by comparing files, not spellings: "./a.json", link.json and hard.json
  // all differ as text from the input they stand for.
  const Case cases[] = {
      {"one report's output is the next report", {"run", "--out-dir", "D", "a.json", "D/a.out.json"},
       "D/a.out.json", "D/a.out.json"},
      {"run -o a symbolic link to the report", {"run", "a.json", "-o", "link.json"}, "link.json", "a.json"},
      {"run -o a hard link to the report", {"run", "b.json", "-o", "hard.json"}, "hard.json", "b.json"},
      {"graph -o the report", {"graph", "a.json", "T-101", "-o", "a.json"}, "a.json", "a.json"},
      {"graph -o a link to the report", {"graph", "a.json", "T-101", "-o", "link.json"}, "link.json", "a.json"},
      {"graph -T -o the report", {"graph", "a.json", "T-101", "-T", "svg", "-o", "./a.json"}, "./a.json", "a.json"},
      {"report -o the report", {"report", "a.json", "-o", "link.json"}, "link.json", "a.json"},
      {"table -o the report", {"table", "b.json", "-o", "hard.json"}, "hard.json", "b.json"},
  };
  const std::string before_a = read_file(dir_ / "a.json");
  const std::string before_b = read_file(dir_ / "b.json");
  const std::string before_d = read_file(dir_ / "D" / "a.out.json");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramResult result = run(c.args);
    EXPECT_EQ(result.exit_code, 2) << result.err;
    EXPECT_EQ(lines(result.err), 1u) << result.err;
    // The message repeats both names as they were typed, so the user sees link.json and a.json
    // even though they are one file.
    EXPECT_NE(result.err.find("the output " + std::string(c.output)), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("would overwrite the report " + std::string(c.input) + "\n"), std::string::npos)
        << result.err;
    EXPECT_EQ(result.out, "");  // nothing ran
    EXPECT_EQ(read_file(dir_ / "a.json"), before_a);
    EXPECT_EQ(read_file(dir_ / "b.json"), before_b);
    EXPECT_EQ(read_file(dir_ / "D" / "a.out.json"), before_d);
  }
  EXPECT_FALSE(fs::exists(dir_ / "D" / "b.out.json"));  // the run stopped before the first report
  // Replacing an existing file is allowed as long as it is not an input of the same run. This
  // comes after the loop because it may rewrite D/a.out.json, whose contents the loop compares.
  EXPECT_EQ(run({"run", "a.json", "--out-dir", "D"}).exit_code, 0);  // the same folder, no clash
}

TEST_F(CliConductTest, AnEmptyReportSaysSo) {
  write("empty.json", "");
  const std::vector<std::vector<std::string>> cases = {
      {"run", "empty.json", "-o", "out.json"},
      {"show", "empty.json"},
      {"stage-value", "empty.json", "T-1", "STAGE PRESSURE", "1"},
      {"diff", "empty.json", "empty.json"},
      {"graph", "empty.json", "T-1"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(args[0]);
    ProgramResult result = run(args);
    EXPECT_EQ(result.exit_code, 2);
    // The whole text is compared, so diff, given the same empty file twice, must complain only
    // once.
    EXPECT_EQ(result.err, "tw-init: empty.json: the report is empty\n");
  }
  for (const char* sub : {"show", "graph"}) {
    SCOPED_TRACE(sub);
    // The report is fed through standard input here, and the message has to say so, since there is
    // no file name to give.
    ProgramResult piped = run({sub, "-", "T-1"}, "empty.json");
    EXPECT_EQ(piped.exit_code, 2);
    EXPECT_EQ(piped.err, "tw-init: standard input: the report is empty\n");
  }
}

// A report whose texts hold an escape sequence that would clear the screen
// and set the window title, and a newline.
constexpr const char* kHostileReport = R"({
  "format": "tw-init-report", "version": 1, "project": {"name": "P"},
  "simulator": {"file": "c.rep", "type": 1}, "flowsheet_area": "A",
  "blocks": [{"name": "T-1\u001b[2J", "kind": "tower"}],
  "objects": {
    "T-1\u001b[2J": {"@display_name": "col\u001b]0;owned\u0007", "ITEM MODEL": "RADFRAC",
                     "DESCRIPTION": "clear\u001b[2J\u001b[Hline\nbreak\u009b31m",
                     "STAGE PRESSURE": "T-1 P", "stage pressure units": "PSIA\u001b[5m"},
    "T-1 P": {"1": "14.7", "10": "18.5"}
  }
})";

TEST_F(CliConductTest, ControlCharactersInReportTextsAreShownEscaped) {
  write("r.json", kHostileReport);
  ASSERT_EQ(run({"run", "r.json", "-o", "out.json"}).exit_code, 0);
  std::string changed = kHostileReport;
  // Both words have five letters and occur only in DESCRIPTION, so the two reports differ in that
  // one slot and diff has a single change to show.
  changed.replace(changed.find("break"), 5, "BREAK");
  write("changed.json", changed);
  struct Case {
    const char* name;
    std::vector<std::string> args;
    const char* expected;  // a part of what is printed (standard output and error)
  };
  const Case cases[] = {
      {"show", {"show", "r.json", "T-1\x1b[2J"},
       "  DESCRIPTION           \"clear\\x1b[2J\\x1b[Hline\\nbreak\\u009b31m\"\n"},
      {"show's name line", {"show", "r.json", "T-1\x1b[2J"}, "T-1\\x1b[2J\n  @display_name: \"col\\x1b]0;owned\\x07\"\n"},
      {"the object list", {"show", "r.json"}, "T-1\\x1b[2J  col\\x1b]0;owned\\x07  4 slots\n"},
      {"the summary line and warnings", {"run", "r.json", "-o", "out2.json"},
       "T-1\\x1b[2J: warning: \"stage flow rate units\" of T-1\\x1b[2J is missing"},
      {"stage-value units", {"stage-value", "r.json", "T-1\x1b[2J", "STAGE PRESSURE", "10"}, "18.5 PSIA\\x1b[5m\n"},
      {"an error", {"show", "r.json", "T-1\x1b[2K"}, "no object named \"T-1\\x1b[2K\"\n"},
      {"diff", {"diff", "r.json", "changed.json"},
       "T-1\\x1b[2J\n  ~ DESCRIPTION: \"clear\\x1b[2J\\x1b[Hline\\nbreak\\u009b31m\" \u2192 "},
      {"an unknown command", {"r\x1b[2Jn"}, "unknown command 'r\\x1b[2Jn'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramResult result = run(c.args);
    const std::string printed = result.out + result.err;
    EXPECT_NE(printed.find(c.expected), std::string::npos) << printed;
    EXPECT_EQ(printed.find('\x1b'), std::string::npos) << printed;
    EXPECT_EQ(printed.find('\x07'), std::string::npos);
    // U+009B is a one-character form of ESC [ and is C2 9B in UTF-8, so looking for the byte 1B
    // alone would miss it.
    EXPECT_EQ(printed.find("\xc2\x9b"), std::string::npos);
  }
  // The JSON output keeps the texts as they are.
  ProgramResult json = run({"show", "r.json", "T-1\x1b[2J", "--json"});
  rapidjson::Document object;
  object.Parse(json.out.c_str());
  ASSERT_TRUE(object.IsObject()) << json.out;
  // The literal is split before "31m" because a hex escape takes in every hex digit that follows,
  // and would otherwise swallow the 3 and the 1.
  EXPECT_STREQ(object["T-1\x1b[2J"]["DESCRIPTION"].GetString(), "clear\x1b[2J\x1b[Hline\nbreak\xc2\x9b" "31m");
  OutputReport out(dir_ / "out.json");
  EXPECT_EQ(out.text("T-1\x1b[2J", "DESCRIPTION"), "clear\x1b[2J\x1b[Hline\nbreak\xc2\x9b" "31m");
}

TEST_F(CliConductTest, BashCompletionOffersTheNamesInTheReport) {
  const std::string script = (fs::path(TW_SOURCE_DIR) / "cli" / "share" / "tw-init.bash").string();
  ASSERT_EQ(run({"run", example("column.json").string(), "-o", "out.json"}).exit_code, 0);
  // The three objects differ in how they qualify: T-2 is a listed block, T-1 is only an object
  // with an ITEM MODEL, and S-1 is neither. Block completion therefore gives T-2 and then T-1,
  // while object completion gives all three in the order of the report.
  write("r.json", R"({"format": "tw-init-report", "version": 1,
      "blocks": [{"name": "T-2", "kind": "tower"}],
      "objects": {"T-1": {"ITEM MODEL": "RADFRAC"}, "T-2": {}, "S-1": {"TEMPERATURE": 100}}})");
  struct Case {
    const char* name;
    // These are pasted unquoted into a bash array, so bash itself splits and unquotes them. A
    // final '' becomes an empty word, as when Tab is pressed after a space.
    const char* words;  // after the program
    const char* expected;  // the replies, one a line
  };
  const Case cases[] = {
      {"--tower: the blocks", "run r.json --tower ''", "T-2\nT-1\n"},
      {"--flash after other options", "run -v r.json -o x.json --flash T-", "T-2\nT-1\n"},
      {"--block before the report", "run --block ''", ""},
      {"--kind", "run r.json --block T-1 --kind ''", "tower\nflash\n"},
      {"show OBJECT: every object", "show r.json ''", "T-1\nT-2\nS-1\n"},
      {"show OBJECT with spaces", "show out.json 'T-101 STAGE P'", "T-101 STAGE PRESSURE\n"},
      {"show OBJECT, typed with a backslash", "show out.json 'T-101\\ STAGE T'", "T-101 STAGE TEMPERATURE\n"},
      {"graph BLOCK", "graph -T svg out.json T-101-O", "T-101-Overhead Exit\n"},
      {"stage-value OBJECT", "stage-value r.json S", "S-1\n"},
      {"no report there", "show nowhere.json ''", ""},
      {"after OBJECT", "show r.json T-1 ''", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // This imitates what bash does on Tab: it fills COMP_WORDS, points COMP_CWORD at the last word
    // and calls the function, which answers in COMPREPLY. For "show r.json ''" there are four
    // words with the program, so the index is 3. The test for an empty reply is needed because
    // printf without arguments would still print a blank line.
    const std::string command =
        "cd " + shell_quoted(dir_.string()) + " && bash -c " +
        shell_quoted("source " + shell_quoted(script) + "; COMP_WORDS=(" + shell_quoted(TW_INIT_CLI) + " " +
                     c.words + "); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _tw_init; " +
                     "[ ${#COMPREPLY[@]} -eq 0 ] || printf '%s\\n' \"${COMPREPLY[@]}\"") +
        " > reply.txt";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(read_file(dir_ / "reply.txt"), c.expected);
  }
}

}  // namespace
}  // namespace tw::e2e
