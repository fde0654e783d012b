// End-to-end tests that run an example through tw-init and then run the
// output again, as a user reruns a report: the fixture keeps the first run's
// summary and compares objects of the two outputs.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/output_report.h"
#include "tests/e2e/program_runner.h"

namespace tw::e2e {

class RerunTest : public ProgramTest {
 protected:
  // Runs the example into once.json, then once.json into twice.json; both
  // must succeed.
  void run_twice(const std::string& example_name) {
    ProgramResult first = run({"run", example(example_name).string(), "-o", "once.json"});
    ASSERT_EQ(first.exit_code, 0) << first.err;
    first_summary_ = first.out;
    ProgramResult second = run({"run", "once.json", "-o", "twice.json"});
    ASSERT_EQ(second.exit_code, 0) << second.err;
  }

  // The named objects are the same in both outputs.
  void expect_unchanged_by_rerun(const std::vector<std::string>& objects) const {
    OutputReport once(dir_ / "once.json");
    OutputReport twice(dir_ / "twice.json");
    for (const std::string& name : objects) {
      SCOPED_TRACE(name);
      ASSERT_TRUE(once.has_object(name.c_str()));
      ASSERT_TRUE(twice.has_object(name.c_str()));
      EXPECT_TRUE(once.objects()[name.c_str()] == twice.objects()[name.c_str()]);
    }
  }

  std::string first_summary_;
};

}  // namespace tw::e2e
