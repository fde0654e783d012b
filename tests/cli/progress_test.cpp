/*
 * Checks the progress line: how often it is redrawn, how it is cut to the terminal width, and that
 * a disabled one writes nothing. Output goes to temporary files that are read back.
 */
#include "cli/progress.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace tw::cli {
namespace {

using namespace std::chrono_literals;

// Reading up to EOF leaves the position at the end, so a later write is appended.
std::string written(std::FILE* file) {
  std::rewind(file);
  std::string text;
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) text += static_cast<char>(c);
  return text;
}

TEST(Progress, RedrawsAtMostTenTimesASecond) {
  std::FILE* out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  Progress::Clock::time_point now{};
  // The clock reads `now` by reference, so the test moves time without sleeping.
  Progress progress(out, true, 0, [&] { return now; });
  progress.block(1, 2000, "T-1");
  for (int i = 0; i < 500; ++i) {
    progress.status(15, "Checking stage.");
    now += 1ms;  // 500 status lines in half a second
  }
  // Calls fall at 0 to 499 ms; draws at 0, 100, 200, 300 and 400 ms make five.
  EXPECT_EQ(progress.draws(), 5u);
  now += 100ms;
  progress.block(549, 2000, "T-549");
  EXPECT_EQ(progress.draws(), 6u);
  EXPECT_NE(written(out).find("\r\033[Kblock 549/2000 T-549"), std::string::npos);
  std::fclose(out);
}

TEST(Progress, CutsTheLineToTheTerminalAndPrintsNothingWhenDisabled) {
  std::FILE* out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  Progress narrow(out, true, 12);
  narrow.phase("loading a-long-report-name.json");
  EXPECT_EQ(written(out), "\r\033[Kloading a-l");
  narrow.clear();
  EXPECT_EQ(written(out), "\r\033[Kloading a-l\r\033[K");

  std::FILE* quiet_out = std::tmpfile();
  ASSERT_NE(quiet_out, nullptr);
  Progress quiet(quiet_out, false);
  quiet.phase("loading r.json");
  quiet.status(20, "Obtaining condenser information.");
  quiet.clear();
  EXPECT_EQ(written(quiet_out), "");
  std::fclose(out);
  std::fclose(quiet_out);
}

}  // namespace
}  // namespace tw::cli
