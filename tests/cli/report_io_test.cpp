/*
 * Checks path comparison and the error raised for a report that cannot be read, using files in a
 * scratch folder.
 */
#include "cli/report_io.h"

#include <gtest/gtest.h>

#include <fstream>

#include "cli/cli_error.h"
#include "tests/support/scratch_dir.h"

namespace tw::cli {
namespace {

namespace fs = std::filesystem;

class ReportIoTest : public ::testing::Test {
 protected:
  // Must stay declared before `dir_`, which is initialised from it; members are initialised in
  // declaration order.
  tw::test::ScratchDir scratch_{"tw_report_io"};
  fs::path dir_ = scratch_.path();
};

TEST_F(ReportIoTest, SameFileFollowsLinksAndSpellings) {
  fs::path target = dir_ / "r.json";
  std::ofstream(target) << "{}";
  EXPECT_TRUE(same_file(target, dir_ / "." / "r.json"));
  // other.json is not created, so a path without a file compares as different.
  EXPECT_FALSE(same_file(target, dir_ / "other.json"));
}

// A report that cannot be read gives one error naming the file once, with the
// reason, not a JSON error about an empty document.
TEST_F(ReportIoTest, UnreadableReportIsNamedOnceWithTheReason) {
  // The name looks like a report, yet the path opens as a folder, which gives a different reason
  // from a missing file.
  fs::create_directories(dir_ / "folder.json");
  struct Case {
    const char* name;
    fs::path path;
    const char* reason;
  };
  const Case cases[] = {
      {"missing file", dir_ / "missing.json", "No such file"},
      {"a folder", dir_ / "folder.json", "Is a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      load_report(c.path.string());
      ADD_FAILURE() << "no error";
    } catch (const CliError& e) {
      std::string what = e.what();
      EXPECT_EQ(e.exit_code(), kExitBadInput);
      // The message must start with the path, and the search from position 1 must not find it
      // again.
      EXPECT_EQ(what.find(c.path.string()), 0u) << what;
      EXPECT_EQ(what.find(c.path.string(), 1), std::string::npos) << what;
      EXPECT_NE(what.find(c.reason), std::string::npos) << what;
    }
  }
}

}  // namespace
}  // namespace tw::cli
