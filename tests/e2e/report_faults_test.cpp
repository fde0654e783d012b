// What tw-init does with reports that cannot be read and outputs that cannot
// be written: every malformed report exits 2 with one line naming the place
// and writes nothing; every failed or interrupted write exits non-zero and
// leaves the old output as it was and no temporary file beside it.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "tests/e2e/program_runner.h"

// POSIX leaves it to the program to declare this variable. The signal test hands it to
// posix_spawn, so the program it starts gets the environment of the test process.
extern char** environ;

namespace tw::e2e {
namespace {

// Left open on purpose: the object is not closed and the text ends in a comma, so whatever is
// appended has to supply at least one member and the closing brace.
constexpr const char* kHead = R"({"format": "tw-init-report", "version": 1, )";

// A report with one object "A" of the given slots.
std::string with_slots(const std::string& slots) {
  // The three closing braces end "A", "objects" and the report, in that order. The slots go in
  // unchecked, so a case can pass broken JSON or raw bytes.
  return std::string(kHead) + R"("objects": {"A": {)" + slots + "}}}";
}

// Takes whole object entries rather than slots, for cases that need several objects, the same name
// twice, or an object that is not a JSON object at all.
std::string with_objects(const std::string& objects) {
  return std::string(kHead) + R"("objects": {)" + objects + "}}";
}

// A depth of 2 gives {"a": {"a": 1}}. The braces balance at any depth, so a refusal of this text
// comes from its nesting and not from a syntax error.
std::string nested_objects(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += R"({"a": )";
  text += "1";
  return text + std::string(static_cast<std::size_t>(depth), '}');
}

// A column report with one block to run.
const std::string kSmallReport = std::string(kHead) +
                                 R"("blocks": [{"name": "T-1", "kind": "tower"}],
    "objects": {"T-1": {"ITEM MODEL": "RADFRAC", "STAGE PRESSURE": "T-1 P"},
                "T-1 P": {"1": "14.7", "10": "18.5"}}})";

class ReportFaultsTest : public ProgramTest {
 protected:
  // The stream is a temporary that is flushed and closed at the end of its statement, so the file
  // is complete before the program starts. Binary mode and a std::string keep NULs and line breaks
  // as given. A file of the same name is overwritten; a folder in the name must exist already.
  fs::path write(const std::string& name, const std::string& text) const {
    std::ofstream(dir_ / name, std::ios::binary) << text;
    return dir_ / name;
  }

  // Names in the scratch folder other than the given ones.
  std::vector<std::string> others(const std::vector<std::string>& expected) const {
    // An empty result means that nothing unexpected is there. It does not show that the expected
    // names exist, so tests that care about those check them separately.
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      std::string name = entry.path().filename().string();
      if (std::find(expected.begin(), expected.end(), name) == expected.end()) found.push_back(name);
    }
    return found;
  }

  // stat follows symbolic links, so for a link this is the mode of its target. The mask drops the
  // file type and keeps the permission, set-ID and sticky bits. If stat fails, the test is marked
  // failed and the zeroed struct gives 0.
  static mode_t mode_of(const fs::path& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
  }
};

TEST_F(ReportFaultsTest, MalformedReportsExitTwoWithOneLineNamingThePlace) {
  // The text is a std::string because some cases hold NUL bytes, which would end a C string early.
  // Those cases pass an explicit length, such as 6 for the UTF-16 ones.
  struct Case {
    const char* name;
    std::string text;
    const char* place;  // part of the error line
  };
  const std::string bom = "\xEF\xBB\xBF";
  const Case cases[] = {
      // JSON syntax
      {"empty file", "", "the report is empty"},
      {"blanks only", " \n\t\n", "line 3"},
      {"not JSON", "report", "line 1, column 1"},
      {"trailing comma", "{\n\"format\": \"tw-init-report\",\n\"version\": 1,\n}", "line 4"},
      {"missing colon", "{\"format\" \"tw-init-report\"}", "line 1, column 11"},
      {"unterminated string", "{\"format\": \"tw-init-rep", "line 1"},
      {"cut off inside an object", with_slots("\"x\": 1").substr(0, 60), "line 1"},
      {"two documents", std::string(kHead) + "\"objects\": {}} {}", "line 1"},
      {"comment", std::string("// report\n") + kHead + "\"objects\": {}}", "line 1, column 1"},
      {"single quotes", "{'format': 'tw-init-report'}", "line 1, column 2"},
      {"NaN literal", with_slots("\"x\": NaN"), "line 1"},
      {"Infinity literal", with_slots("\"x\": -Infinity"), "line 1"},
      {"leading zero", with_slots("\"x\": 012"), "line 1"},
      {"hexadecimal number", with_slots("\"x\": 0x10"), "line 1"},
      {"bad escape", with_slots("\"x\": \"a\\qb\""), "line 1"},
      {"lone surrogate escape", with_slots("\"x\": \"\\ud800\""), "line 1"},
      {"unpaired low surrogate escape in a text", with_slots("\"x\": \"a\\udc00\""),
       "objects.\"A\".\"x\""},
      {"unpaired low surrogate escape in a slot name", with_slots("\"x\\udfff\": 1"),
       "objects.\"A\""},
      {"raw line break in a text", with_slots("\"x\": \"a\nb\""), "line 1"},
      // encodings and bytes
      {"two byte-order marks", bom + bom + kHead + "\"objects\": {}}", "line 1, column 1"},
      {"UTF-16 with its byte-order mark", std::string("\xFF\xFE{\0\"\0", 6), "line 1, column 1"},
      {"UTF-16 without a byte-order mark", std::string("{\0\"\0f\0", 6), "line 1"},
      {"NUL inside a text", with_slots(std::string("\"x\": \"a\0b\"", 10)), "line 1"},
      {"NUL after the report", std::string(kHead) + "\"objects\": {}}" + std::string(1, '\0'),
       "line 1"},
      {"bad UTF-8 in a text", with_slots("\"x\": \"\xC3\x28\""), "line 1"},
      {"overlong UTF-8 in a name", with_slots("\"\xC0\xAF\": 1"), "line 1"},
      {"UTF-8 surrogate in a text", with_slots("\"x\": \"\xED\xA0\x80\""), "line 1"},
      // format and version
      {"a list, not a report", "[1, 2]", "a report is a JSON object"},
      {"a text, not a report", "\"report\"", "a report is a JSON object"},
      {"no format", R"({"version": 1, "objects": {}})", "format"},
      {"other format", R"({"format": "other", "version": 1})", "format"},
      {"format not a text", R"({"format": 1, "version": 1})", "format"},
      {"no version", R"({"format": "tw-init-report", "objects": {}})", "version"},
      {"version 2", R"({"format": "tw-init-report", "version": 2})", "version"},
      {"version as a text", R"({"format": "tw-init-report", "version": "1"})", "version"},
      {"version 1.5", R"({"format": "tw-init-report", "version": 1.5})", "version"},
      // shapes at the top level and of the settings
      {"unknown top-level member", std::string(kHead) + R"("object": {}})", "\"object\""},
      {"top-level member twice", std::string(kHead) + R"("objects": {}, "objects": {}})", "objects"},
      {"project a list", std::string(kHead) + R"("project": []})", "project"},
      {"unknown unit set", std::string(kHead) + R"("project": {"unit_set": "imperial"}})",
       "project.unit_set"},
      {"project name a number", std::string(kHead) + R"("project": {"name": 5}})", "project.name"},
      {"project streams a list", std::string(kHead) + R"("project": {"streams": []}})",
       "project.streams"},
      {"simulator type a text", std::string(kHead) + R"("simulator": {"type": "1"}})",
       "simulator.type"},
      {"simulator type 1.5", std::string(kHead) + R"("simulator": {"type": 1.5}})", "simulator.type"},
      {"unknown simulator member", std::string(kHead) + R"("simulator": {"kind": 1}})",
       "simulator.\"kind\""},
      {"flowsheet area a number", std::string(kHead) + R"("flowsheet_area": 1})", "flowsheet_area"},
      {"blocks an object", std::string(kHead) + R"("blocks": {}})", "blocks"},
      {"block a text", std::string(kHead) + R"("blocks": ["T-1"]})", "blocks[0]"},
      {"block without a name", std::string(kHead) + R"("blocks": [{"kind": 0}]})", "blocks[0]"},
      {"unknown block kind", std::string(kHead) + R"("blocks": [{"name": "T", "kind": "column"}]})",
       "blocks[0].kind"},
      {"block kind 1.5", std::string(kHead) + R"("blocks": [{"name": "T", "kind": 1.5}]})",
       "blocks[0].kind"},
      // objects, slots and facets
      {"objects a list", std::string(kHead) + R"("objects": []})", "objects"},
      {"object a number", with_objects(R"("A": 3)"), "objects.\"A\""},
      {"object name twice", with_objects(R"("A": {}, "A": {})"), "objects.\"A\""},
      {"slot a boolean", with_slots(R"("x": true)"), "objects.\"A\".\"x\""},
      {"slot with a value and a text", with_slots(R"("x": {"value": 1, "text": "t"})"),
       "objects.\"A\".\"x\""},
      {"units without a value", with_slots(R"("x": {"units": "PSIA"})"), "objects.\"A\".\"x\""},
      {"value a text", with_slots(R"("x": {"value": "1", "units": "PSIA"})"),
       "objects.\"A\".\"x\".value"},
      {"unknown slot member", with_slots(R"("x": {"val": 1})"), "objects.\"A\".\"x\""},
      {"list item an object", with_slots(R"("x": ["S1", {"y": 1}])"), "objects.\"A\".\"x\"[1]"},
      {"list item null", with_slots(R"("x": ["S1", null])"), "objects.\"A\".\"x\"[1]"},
      {"facets a list", with_slots(R"("x": {"text": "t", "facets": []})"), "objects.\"A\".\"x\""},
      {"facet value a text", with_slots(R"("x": {"text": "t", "facets": {"Hidden": "1"}})"),
       "\"Hidden\""},
      {"facet value 1.5", with_slots(R"("x": {"text": "t", "facets": {"Hidden": 1.5}})"),
       "\"Hidden\""},
      {"facets in two letter cases",
       with_slots(R"("x": {"text": "t", "facets": {"Hidden": 1, "HIDDEN": 0}})"), "\"HIDDEN\""},
      {"slots in two letter cases", with_slots(R"("Exit Stream": "S1", "EXIT STREAM": "S2")"),
       "objects.\"A\".\"EXIT STREAM\""},
      {"slot twice", with_slots(R"("x": 1, "x": 2)"), "objects.\"A\".\"x\""},
      {"escaped name in the error stays on one line", with_slots(R"("x\ny": true)"),
       "objects.\"A\".\"x\\ny\""},
      {"unknown attribute", with_slots(R"("@color": "red")"), "objects.\"A\".\"@color\""},
      {"display name a number", with_slots(R"("@display_name": 1)"), "@display_name"},
      {"inherits a missing object", with_slots(R"("@inherits": "B")"), "objects.\"A\""},
      {"inherits itself", with_slots(R"("@inherits": "A")"), "objects.\"A\""},
      {"inheritance cycle",
       with_objects(R"("A": {"@inherits": "B"}, "B": {"@inherits": "C"}, "C": {"@inherits": "A"})"),
       "@inherits"},
      {"project stream inherits a missing stream",
       std::string(kHead) + R"("project": {"streams": {"S": {"@inherits": "T"}}}})",
       "project.streams.\"S\""},
      {"nesting deeper than 64 levels", std::string(kHead) + R"("run": )" +
                                             std::string(70, '[') + std::string(70, ']') + "}",
       "nesting"},
      {"nested objects deeper than 64 levels", std::string(kHead) + R"("run": )" + nested_objects(70) + "}",
       "nesting"},
      // numbers the program cannot hold
      {"number beyond the largest double", with_slots(R"("x": 1e309)"), "line 1"},
      {"number just beyond the largest double", with_slots(R"("x": 1.797693134862316e308)"),
       "line 1"},
      {"1.8e308", with_slots(R"("x": 1.8e308)"), "line 1"},
      {"-9e308", with_slots(R"("x": -9e308)"), "line 1"},
      {"-1e400", with_slots(R"("x": -1e400)"), "line 1"},
      {"number with units beyond the largest double", with_slots(R"("x": {"value": 2e308})"),
       "line 1"},
      {"list item beyond the largest double", with_slots(R"("x": ["S1", 2e308])"), "line 1"},
      {"facet beyond the largest double", with_slots(R"("x": {"text": "t", "facets": {"Hidden": 1e309}})"),
       "line 1"},
      {"end of file after a UTF-8 lead byte in a text", std::string(kHead) + "\"objects\": {\"A\": {\"x\": \"\xE2",
       "line 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same file name serves all the cases, each overwriting the one before, so the folder
    // check at the end of the loop expects just this name.
    write("bad.json", c.text);
    ProgramResult result = run({"run", "bad.json", "-o", "out.json"});
    EXPECT_EQ(result.exit_code, 2) << result.err;
    // The place is looked for anywhere in the message, so the rest of the wording may change
    // without breaking the case.
    EXPECT_NE(result.err.find(c.place), std::string::npos) << result.err;
    // The one line break allowed is the one that ends the message. A name with a line break in it,
    // as in the "x\ny" case, would make two if it were printed unescaped.
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    // With a start position of 0, rfind can match only at the beginning, which makes this a prefix
    // test.
    EXPECT_EQ(result.err.rfind("tw-init: bad.json", 0), 0u) << result.err;
    EXPECT_TRUE(result.out.empty()) << result.out;
    // Neither out.json nor a temporary may be there: a refused report must not get as far as
    // creating the output.
    EXPECT_EQ(others({"bad.json"}), std::vector<std::string>());
  }
}

// Numbers are read exactly: zero with any exponent is zero, a number too
// small for a double is 0 or a subnormal, the largest double stays itself.
TEST_F(ReportFaultsTest, NumbersAreReadExactly) {
  struct Case {
    const char* json;
    const char* shown;
  };
  // The shown form is the shortest text that reads back as the same double, so 4.9e-324, the
  // smallest subnormal, appears as 5e-324. 1e-400 is less than half of that and rounds to 0. Minus
  // zero keeps its sign.
  const Case cases[] = {
      {"0e-100", "0"},
      {"0e300", "0"},
      {"-0.0e-5", "-0"},
      {"1e-400", "0"},
      {"4.9e-324", "5e-324"},
      {"1.7976931348623157e308", "1.7976931348623157e+308"},
      {"-1.7976931348623157e308", "-1.7976931348623157e+308"},
      {"0.1", "0.1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    write("n.json", with_slots(std::string(R"("x": )") + c.json));
    ProgramResult result = run({"show", "n.json", "A"});
    ASSERT_EQ(result.exit_code, 0) << result.err;
    // The two blanks before and the line break after pin the whole value: an expected 0 matches
    // neither -0 nor 0.1.
    EXPECT_NE(result.out.find(std::string("x  ") + c.shown + "\n"), std::string::npos) << result.out;
  }
}

// The output cannot be written: exit 3, one line, the old output as it was
// and nothing else left in the folder.
TEST_F(ReportFaultsTest, FailedWritesKeepTheOldOutputAndLeaveNoTemporary) {
  // The report itself is good, so the runs below get past reading and fail at the output: exit 3,
  // where a bad report gives 2.
  write("r.json", kSmallReport);
  write("old.json", "old output");

  // The blocks' warnings come first; the error is the one line after them.
  ProgramResult full = run({"run", "r.json", "-o", "/dev/full"});
  // On Linux /dev/full can be opened, but writes to it fail as if the disk were full.
  EXPECT_EQ(full.exit_code, 3);
  const std::size_t error_line = full.err.find("tw-init: ");
  ASSERT_NE(error_line, std::string::npos) << full.err;
  EXPECT_NE(full.err.find("/dev/full", error_line), std::string::npos) << full.err;
  // The first line break after the start of the error must be the last character of the output, so
  // the error takes one line and nothing follows it.
  EXPECT_EQ(full.err.find('\n', error_line), full.err.size() - 1) << full.err;

  ProgramResult missing = run({"run", "r.json", "-o", "no-folder/out.json"});
  EXPECT_EQ(missing.exit_code, 3);
  EXPECT_NE(missing.err.find("no-folder"), std::string::npos) << missing.err;

  fs::create_directory(dir_ / "folder");
  // The output names an existing folder, which must be neither replaced by a file nor used as a
  // place to put one.
  ProgramResult folder = run({"run", "r.json", "-o", "folder"});
  EXPECT_EQ(folder.exit_code, 3);
  EXPECT_TRUE(fs::is_directory(dir_ / "folder"));
  EXPECT_TRUE(fs::is_empty(dir_ / "folder"));

  // A folder the program may not write in; root may write anywhere, so as
  // root the program runs as "nobody".
  fs::create_directory(dir_ / "locked");
  // The old file has to be made before the permissions change, since afterwards an ordinary user
  // could create nothing in here.
  std::ofstream(dir_ / "locked" / "old.json") << "old output";
  // Read and execute for everyone, write for no one: old.json can still be reached and read, but
  // no entry can be added, renamed or removed.
  fs::permissions(dir_ / "locked", fs::perms::owner_read | fs::perms::owner_exec |
                                       fs::perms::group_read | fs::perms::group_exec |
                                       fs::perms::others_read | fs::perms::others_exec);
  // Stays empty for an ordinary user, in which case the program runs under the test's own user.
  std::vector<std::string> as_nobody;
  if (::geteuid() == 0) as_nobody = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
  // Where "nobody" cannot run the program (a build folder closed to others),
  // this case cannot be tried.
  if (run({"--version"}, "", as_nobody).exit_code == 0) {
    ProgramResult locked = run({"run", "r.json", "-o", "locked/old.json"}, "", as_nobody);
    EXPECT_EQ(locked.exit_code, 3) << locked.err;
    EXPECT_NE(locked.err.find("locked"), std::string::npos) << locked.err;
  }
  // Holds whether or not the locked case could be tried, because nothing else writes to this file.
  EXPECT_EQ(read_file(dir_ / "locked" / "old.json"), "old output");
  // Gives the owner write permission back; without it an ordinary user could not delete what the
  // folder holds.
  fs::permissions(dir_ / "locked", fs::perms::owner_all);
  // The one entry is old.json, so no temporary was left in the folder. The others() check below
  // sees only the top of the scratch folder and would miss it.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "locked"), fs::directory_iterator()), 1);

  EXPECT_EQ(read_file(dir_ / "old.json"), "old output");
  EXPECT_EQ(others({"r.json", "old.json", "folder", "locked"}), std::vector<std::string>());
}

TEST_F(ReportFaultsTest, ReportAsOutputThroughALinkIsRefused) {
  fs::path report = write("r.json", kSmallReport);
  // A relative target is resolved from the folder that holds the link, so this points at the
  // report beside it.
  fs::create_symlink("r.json", dir_ / "soft.json");
  fs::create_hard_link(report, dir_ / "hard.json");
  // A soft link leads to the report through another path, while a hard link is a second name for
  // the same file with nothing to follow. Comparing path texts would miss both, so the program has
  // to recognize the file itself.
  for (const char* output : {"soft.json", "hard.json"}) {
    SCOPED_TRACE(output);
    ProgramResult result = run({"run", "r.json", "-o", output});
    // Exit 2, as for a bad report, and not the 3 of a failed write: the request is refused before
    // anything is written.
    EXPECT_EQ(result.exit_code, 2);
    EXPECT_NE(result.err.find("would overwrite the report"), std::string::npos) << result.err;
    EXPECT_EQ(read_file(report), kSmallReport);
  }
  // The link must still be a link, not a regular file put in its place.
  EXPECT_TRUE(fs::is_symlink(dir_ / "soft.json"));
  EXPECT_EQ(others({"r.json", "soft.json", "hard.json"}), std::vector<std::string>());
}

TEST_F(ReportFaultsTest, OutputKeepsItsModeAndNewOnesFollowTheUmask) {
  write("r.json", kSmallReport);
  fs::path old = write("private.json", "old output");
  // Set explicitly, because the mode that write() gives a new file depends on the umask of the
  // test process.
  ASSERT_EQ(::chmod(old.c_str(), 0600), 0);
  ASSERT_EQ(run({"run", "r.json", "-o", "private.json"}).exit_code, 0);
  EXPECT_EQ(mode_of(old), 0600u);
  // Shows that the output was really rewritten; without this the mode check would also pass for a
  // file nobody touched.
  EXPECT_NE(read_file(old), "old output");

  // The umask belongs to the process and is inherited by the program it starts. It is put back
  // right after the run, before an assertion can leave the test. A new file asks for 0666, and 027
  // takes away group write and all access for others, which leaves 0640.
  mode_t before = ::umask(027);
  ProgramResult fresh = run({"run", "r.json", "-o", "new.json"});
  ::umask(before);
  ASSERT_EQ(fresh.exit_code, 0) << fresh.err;
  EXPECT_EQ(mode_of(dir_ / "new.json"), 0640u);
}

TEST_F(ReportFaultsTest, OutputThroughASymlinkWritesItsTarget) {
  write("r.json", kSmallReport);
  // Comes before the write into it, since opening a file for writing does not create its folder.
  fs::create_directory(dir_ / "results");
  fs::path target = write("results/out.json", "old output");
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  fs::create_symlink("results/out.json", dir_ / "latest.json");
  // The target does not exist yet. The run has to create results/later.json and leave the link in
  // place.
  fs::create_symlink("results/later.json", dir_ / "dangling.json");

  ASSERT_EQ(run({"run", "r.json", "-o", "latest.json"}).exit_code, 0);
  EXPECT_TRUE(fs::is_symlink(dir_ / "latest.json"));
  EXPECT_NE(read_file(target).find("\"tw-init-report\""), std::string::npos);
  EXPECT_EQ(mode_of(target), 0640u);

  ASSERT_EQ(run({"run", "r.json", "-o", "dangling.json"}).exit_code, 0);
  EXPECT_TRUE(fs::is_symlink(dir_ / "dangling.json"));
  EXPECT_TRUE(fs::is_regular_file(dir_ / "results" / "later.json"));
  // Two entries, out.json and later.json, so neither run left a temporary in the folder of the
  // targets.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "results"), fs::directory_iterator()), 2);
}

TEST_F(ReportFaultsTest, ReadOnlyOutputIsReplacedOnlyWithForce) {
  write("r.json", kSmallReport);
  fs::path old = write("kept.json", "old output");
  // Root may write to a file whatever its mode, so when the tests run as root the refusal has to
  // come from the program looking at the mode, not from a failed open.
  ASSERT_EQ(::chmod(old.c_str(), 0444), 0);

  ProgramResult refused = run({"run", "r.json", "-o", "kept.json"});
  EXPECT_EQ(refused.exit_code, 3);
  EXPECT_NE(refused.err.find("kept.json is read-only"), std::string::npos) << refused.err;
  EXPECT_NE(refused.err.find("--force"), std::string::npos) << refused.err;
  EXPECT_EQ(read_file(old), "old output");

  ProgramResult forced = run({"run", "r.json", "-o", "kept.json", "--force"});
  ASSERT_EQ(forced.exit_code, 0) << forced.err;
  EXPECT_NE(read_file(old), "old output");
  // Forcing replaces the content and not the protection: the file is read-only again afterwards,
  // and a later run would need --force too.
  EXPECT_EQ(mode_of(old), 0444u);
  EXPECT_EQ(others({"r.json", "kept.json"}), std::vector<std::string>());
}

// A run killed outright leaves its temporary; the next run that writes the
// same output removes it. A live writer holds the lock of its temporary, and
// only that tells: the process named in the name may run in another PID
// namespace (a container sharing the folder) or be another process by now.
TEST_F(ReportFaultsTest, NextRunRemovesOnlyUnlockedTemporariesOfTheSameOutput) {
  write("r.json", kSmallReport);
  // Gets a PID whose process has ended. The child leaves through _exit, so it runs no exit
  // handlers and flushes no output copied from the test. The waitpid matters as well: until the
  // child is reaped, its PID still counts as existing.
  pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ASSERT_GT(gone, 0);
  ::waitpid(gone, nullptr, 0);
  const std::string live = std::to_string(::getpid());
  struct Case {
    std::string name;
    bool locked;  // held locked by this process while the program runs
    bool kept;
  };
  // The same two PIDs appear both locked and unlocked, so a program that judged by the PID would
  // get some rows wrong. The endings differ to keep the names distinct, or one row would overwrite
  // another's file.
  const Case cases[] = {
      {".out.json.tmp-" + std::to_string(gone) + "-a1B2c3", false, false},
      {".out.json.tmp-" + live + "-a1B2c3", false, false},  // a reused PID
      {".out.json.tmp-" + live + "-d4E5f6", true, true},
      {".out.json.tmp-" + std::to_string(gone) + "-d4E5f6", true, true},  // a PID of elsewhere
      {".out.json.tmp-Zx9Yw8", false, false},  // named without the process
      {".other.json.tmp-Zx9Yw8", false, true},  // another output's
  };
  // The descriptors stay open until the run is over, because closing them gives up the locks.
  std::vector<int> locks;
  std::vector<std::string> expected = {"r.json", "out.json"};
  for (const Case& c : cases) {
    fs::path path = write(c.name, "partial");
    if (c.locked) {
      // Reading is enough for flock. Close-on-exec keeps the descriptor out of the program started
      // below, so the test process remains the one holder of the lock.
      const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
      ASSERT_GE(fd, 0);
      ASSERT_EQ(::flock(fd, LOCK_EX), 0);
      locks.push_back(fd);
    }
    if (c.kept) expected.push_back(c.name);
  }

  ASSERT_EQ(run({"run", "r.json", "-o", "out.json"}).exit_code, 0);
  for (int fd : locks) ::close(fd);
  EXPECT_EQ(others(expected), std::vector<std::string>());
  // Completes the check above, which catches temporaries wrongly kept but would not notice one
  // wrongly removed.
  for (const Case& c : cases) EXPECT_EQ(fs::exists(dir_ / c.name), c.kept) << c.name;
}

// Interrupting the program while the output is being written: it is caught
// with its temporary in place (stopped the moment the temporary appears), then
// sent the signal.
TEST_F(ReportFaultsTest, SignalDuringTheWriteRemovesTheTemporary) {
  // A report large enough that writing it takes a while.
  std::string big = std::string(kHead) + R"("objects": {)";
  // 4000 objects of 20 slots make 80,000 slots, and with 40 characters in each the values alone
  // come to 3.2 million bytes.
  for (int i = 0; i < 4000; ++i) {
    if (i > 0) big += ",";
    big += "\"OBJECT " + std::to_string(i) + "\": {";
    for (int slot = 0; slot < 20; ++slot) {
      if (slot > 0) big += ",";
      big += "\"SLOT " + std::to_string(slot) + "\": \"" + std::string(40, 'v') + "\"";
    }
    big += "}";
  }
  big += "}}";
  fs::path report = write("big.json", big);
  fs::path output = write("out.json", "old output");

  // The exit code is 128 plus the signal number, the shell's convention: SIGINT is 2 and gives
  // 130, SIGTERM is 15 and gives 143, SIGHUP is 1 and gives 129.
  struct Case {
    int signal;
    int exit_code;
  };
  for (const Case c : {Case{SIGINT, 130}, Case{SIGTERM, 143}, Case{SIGHUP, 129}}) {
    SCOPED_TRACE(c.signal);
    bool caught = false;
    // Stopping the program in mid-write is a race that the test can lose, so it gets up to ten
    // tries for each signal.
    for (int attempt = 0; attempt < 10 && !caught; ++attempt) {
      // The watch is set up before the program starts, so the creation of the temporary cannot be
      // missed. A new one for each try carries over no events from the last.
      int watch = ::inotify_init1(IN_CLOEXEC);
      ASSERT_GE(watch, 0);
      ASSERT_GE(::inotify_add_watch(watch, dir_.c_str(), IN_CREATE), 0);

      const std::string cli = TW_INIT_CLI;
      // The program is spawned directly because run() returns only once it has ended, and here it
      // must be caught while running. It keeps the working folder of the test process, hence the
      // paths through the scratch folder.
      std::vector<std::string> words = {cli, "run", report.string(), "-o", output.string()};
      // The pointers lead into the strings of words, which must stay unchanged until the spawn.
      // The list ends with a null pointer, as exec requires.
      std::vector<char*> argv;
      for (std::string& word : words) argv.push_back(word.data());
      argv.push_back(nullptr);
      posix_spawn_file_actions_t actions;
      posix_spawn_file_actions_init(&actions);
      // With both outputs sent to /dev/null there is no pipe that could fill up and block the
      // program.
      posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
      posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
      pid_t pid = 0;
      // posix_spawn returns the error number itself, so 0 is the one good result.
      ASSERT_EQ(::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
      posix_spawn_file_actions_destroy(&actions);

      // Wait for the temporary to appear, then stop the program at once.
      alignas(inotify_event) char events[4096];
      bool created = false;
      while (!created) {
        // Blocks until something is created in the folder. One read may return several events.
        ssize_t n = ::read(watch, events, sizeof events);
        if (n <= 0) break;
        // Events vary in length: each is a fixed header followed by len bytes of name, padding
        // included, so the step to the next one is the sum of the two.
        for (char* at = events; at < events + n;) {
          auto* event = reinterpret_cast<inotify_event*>(at);
          if (event->len > 0 && std::string(event->name).rfind(".out.json.tmp-", 0) == 0) created = true;
          at += sizeof(inotify_event) + event->len;
        }
      }
      ::kill(pid, SIGSTOP);
      // With WUNTRACED the wait returns for a stopped program as well as for one that has ended,
      // and the status tells which it was.
      int status = 0;
      ::waitpid(pid, &status, WUNTRACED);
      ::close(watch);
      // Being stopped is not enough, since the program may have finished its write between the
      // event and the stop. One extra name in the folder means the temporary is still there. The
      // signal is then sent before SIGCONT, so it is already pending when the program resumes.
      if (WIFSTOPPED(status) && others({"big.json", "out.json"}).size() == 1) {
        caught = true;  // stopped with the temporary in place
        ::kill(pid, c.signal);
        ::kill(pid, SIGCONT);
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        // The program has to handle the signal and exit by itself. Death by the signal would fail
        // here, and would leave no chance to remove the temporary.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), c.exit_code);
      } else {
        // Stopped too late: let it finish and reap it. If it had already ended, the wait above has
        // reaped it.
        if (WIFSTOPPED(status)) {
          ::kill(pid, SIGCONT);
          ::waitpid(pid, &status, 0);
        }
        ASSERT_TRUE(created);
        write("out.json", "old output");  // the write was done before the stop: try again
      }
    }
    // Ten lost races count as a failure, so the test cannot pass without having interrupted a
    // write.
    EXPECT_TRUE(caught) << "the program was never stopped while writing";
    EXPECT_EQ(read_file(output), "old output");
    EXPECT_EQ(others({"big.json", "out.json"}), std::vector<std::string>());
  }
}

}  // namespace
}  // namespace tw::e2e
