// Atomic output files: pieces written in turn appear only on commit; an
// abandoned write leaves the old file and no temporary.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "standin/atomic_file.h"
#include "tests/support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;
using tw::standin::AtomicFile;

class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override { std::ofstream(target_) << "old"; }

  static std::string read(const fs::path& path) { return tw::test::read_file(path); }
  std::size_t entries() const { return scratch_.entries(); }

  tw::test::ScratchDir scratch_{"tw_atomic"};
  fs::path dir_ = scratch_.path();
  fs::path target_ = dir_ / "out.json";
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

TEST_F(AtomicFileTest, ManyMegabytesArriveWhole) {
  // Past the sizes at which the disk is asked to start taking the text and
  // at which the text so far is flushed in the background, twice over.
  std::string error;
  AtomicFile out;
  std::string expected;
  ASSERT_TRUE(out.open(target_, error)) << error;
  for (char letter = 'a'; letter < 'u'; ++letter) {
    const std::string piece(std::size_t{1} << 20, letter);
    ASSERT_TRUE(out.write(piece, error)) << error;
    expected += piece;
  }
  EXPECT_EQ(read(target_), "old");
  ASSERT_TRUE(out.commit(error)) << error;
  EXPECT_TRUE(read(target_) == expected);
  EXPECT_EQ(entries(), 1u);
}

TEST_F(AtomicFileTest, AbandonedWriteKeepsTheOldFile) {
  {
    std::string error;
    AtomicFile out;
    ASSERT_TRUE(out.open(target_, error)) << error;
    ASSERT_TRUE(out.write("partial", error)) << error;
    // Enough for a background flush, which the abandoned write waits for.
    ASSERT_TRUE(out.write(std::string(std::size_t{9} << 20, 'x'), error)) << error;
    EXPECT_EQ(entries(), 2u);  // the temporary beside the target
  }
  EXPECT_EQ(read(target_), "old");
  EXPECT_EQ(entries(), 1u);
}

// The open temporary is locked: no other open file description (another
// writer's cleanup) can take its lock, so a second writer of the same target
// leaves it alone, and each commits its own text.
TEST_F(AtomicFileTest, OpenTemporaryIsLockedAgainstCleanup) {
  std::string error;
  AtomicFile first;
  ASSERT_TRUE(first.open(target_, error)) << error;
  ASSERT_TRUE(first.write("first", error)) << error;
  fs::path temporary;
  for (const auto& entry : fs::directory_iterator(dir_)) {
    if (entry.path() != target_) temporary = entry.path();
  }
  ASSERT_FALSE(temporary.empty());
  const int fd = ::open(temporary.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  EXPECT_NE(::flock(fd, LOCK_EX | LOCK_NB), 0);
  ::close(fd);

  AtomicFile second;
  ASSERT_TRUE(second.open(target_, error)) << error;
  EXPECT_TRUE(fs::exists(temporary));
  ASSERT_TRUE(first.commit(error)) << error;
  EXPECT_EQ(read(target_), "first");
  ASSERT_TRUE(second.write("second", error)) << error;
  ASSERT_TRUE(second.commit(error)) << error;
  EXPECT_EQ(read(target_), "second");
  EXPECT_EQ(entries(), 1u);
}

}  // namespace
