// Runs the tw-init program as a user would and captures what it printed.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tw::e2e {

namespace fs = std::filesystem;

struct ProgramResult {
  int exit_code = -1;
  std::string out;
  std::string err;
};

inline std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline std::string shell_quoted(const std::string& arg) {
  std::string quoted = "'";
  for (char c : arg) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

// A scratch folder per test, removed afterwards. The process id keeps test
// runs of several checkouts on one machine out of each other's folders.
class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps test runs of several checkouts on one machine
    // (a plain build and a sanitizer build, or two developers') apart.
    dir_ = fs::temp_directory_path() /
           (std::string("tw_e2e_") + info->test_suite_name() + "_" + info->name() + "_" +
            std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  static fs::path example(const std::string& name) {
    return fs::path(TW_SOURCE_DIR) / "examples" / name;
  }

  // Writes `text` to the file `name` in the scratch folder.
  fs::path write(const std::string& name, const std::string& text) const {
    std::ofstream(dir_ / name, std::ios::binary) << text;
    return dir_ / name;
  }

  // Runs tw-init with `args` from the scratch folder; standard input is
  // empty, or the file `input` (relative to the scratch folder). The
  // `wrapper` command, when given, runs it (e.g. {"setpriv", "--reuid=65534"}).
  ProgramResult run(const std::vector<std::string>& args, const std::string& input = "",
                    const std::vector<std::string>& wrapper = {}) const {
    std::string command = "cd " + shell_quoted(dir_.string()) + " &&";
    for (const std::string& word : wrapper) command += " " + shell_quoted(word);
    command += " " + shell_quoted(TW_INIT_CLI);
    for (const std::string& arg : args) command += " " + shell_quoted(arg);
    command += " >" + shell_quoted((dir_ / ".stdout").string()) + " 2>" +
               shell_quoted((dir_ / ".stderr").string()) + " <" +
               (input.empty() ? std::string("/dev/null") : shell_quoted(input));
    int status = std::system(command.c_str());
    ProgramResult result;
    result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = read_file(dir_ / ".stdout");
    result.err = read_file(dir_ / ".stderr");
    fs::remove(dir_ / ".stdout");
    fs::remove(dir_ / ".stderr");
    return result;
  }

  fs::path dir_;
};

}  // namespace tw::e2e
