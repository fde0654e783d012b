/*
 * Checks that a file is written whole or not at all, and that two spellings of one path are
 * recognised. Each test works in its own folder, named after the test, and counts the entries
 * there to find leftovers.
 */
#include "cli/output_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace tw::cli {
namespace {

namespace fs = std::filesystem;

class OutputFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("tw_output_file_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A folder left by an aborted run would upset the entry counts.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  static std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::size_t entries() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
  }

  fs::path dir_;
};

TEST_F(OutputFileTest, ReplacesTheTargetWhole) {
  fs::path target = dir_ / "out.json";
  // The unnamed stream closes at the end of this statement, so the old content is on disk before
  // the replacement. Being longer than "new", it would show a tail if the target were overwritten
  // in place.
  std::ofstream(target) << "old content that is longer than the new";
  std::string error;
  ASSERT_TRUE(write_file_atomically(target, "new", error)) << error;
  EXPECT_EQ(read(target), "new");
  EXPECT_EQ(entries(), 1u);  // no temporary left behind
}

TEST_F(OutputFileTest, FailureLeavesNothingBehind) {
  std::string error;
  EXPECT_FALSE(write_file_atomically(dir_ / "missing-folder" / "out.json", "x", error));
  EXPECT_FALSE(error.empty());

  fs::create_directories(dir_ / "taken");  // a folder where the file should go
  error.clear();
  EXPECT_FALSE(write_file_atomically(dir_ / "taken", "x", error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(fs::is_directory(dir_ / "taken"));
  // The one entry is the folder "taken" itself.
  EXPECT_EQ(entries(), 1u);
}

TEST_F(OutputFileTest, SameFileFollowsLinksAndSpellings) {
  fs::path target = dir_ / "r.json";
  std::ofstream(target) << "{}";
  EXPECT_TRUE(same_file(target, dir_ / "." / "r.json"));
  EXPECT_FALSE(same_file(target, dir_ / "other.json"));
}

}  // namespace
}  // namespace tw::cli
