// Atomic output files: pieces written in turn appear only on commit; an
// abandoned write leaves the old file and no temporary.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "standin/atomic_file.h"

namespace {

namespace fs = std::filesystem;
using tw::standin::AtomicFile;

class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("tw_atomic_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    target_ = dir_ / "out.json";
    std::ofstream(target_) << "old";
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
  fs::path target_;
};

TEST_F(AtomicFileTest, PiecesAppearTogetherOnCommit) {
  std::string error;
  AtomicFile out;
  ASSERT_TRUE(out.open(target_, error)) << error;
  ASSERT_TRUE(out.write("first, ", error)) << error;
  ASSERT_TRUE(out.write("second", error)) << error;
  EXPECT_EQ(read(target_), "old");
  ASSERT_TRUE(out.commit(error)) << error;
  EXPECT_EQ(read(target_), "first, second");
  EXPECT_EQ(entries(), 1u);
}

TEST_F(AtomicFileTest, AbandonedWriteKeepsTheOldFile) {
  {
    std::string error;
    AtomicFile out;
    ASSERT_TRUE(out.open(target_, error)) << error;
    ASSERT_TRUE(out.write("partial", error)) << error;
    EXPECT_EQ(entries(), 2u);  // the temporary beside the target
  }
  EXPECT_EQ(read(target_), "old");
  EXPECT_EQ(entries(), 1u);
}

}  // namespace
