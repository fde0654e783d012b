// The stand-in's C interface (tw_init/standin.h) and the run entries it
// records: a failure answers -1 with the last error set, never a count.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "standin/report_file.h"
#include "standin/session.h"
#include "tests/support/scratch_dir.h"
#include "tw_init/standin.h"

namespace {

const std::string kColumn = std::string(TW_SOURCE_DIR) + "/examples/column.json";

// An entry point that shows one message and then fails.
void message_then_throw(CvkBase*, CvkSimCase*, CvkSimCaseObject*, const char*, std::int32_t,
                        HostList*) {
  tw::standin::current_session()->record_message({"half way", "", 0, false});
  throw std::runtime_error("the block failed");
}

void one_message(CvkBase*, CvkSimCase*, CvkSimCaseObject*, const char* block, std::int32_t,
                 HostList*) {
  tw::standin::current_session()->record_message({std::string("done ") + block, "", 0, false});
}

TEST(CInterface, RunAnswersTheMessageCountOrMinusOneWithTheError) {
  tw_standin_report* report = tw_standin_load(kColumn.c_str());
  ASSERT_NE(report, nullptr) << tw_standin_last_error();

  struct Case {
    const char* what;
    tw_standin_report* report;
    const char* block;
    tw_standin_entry_point entry;
    int answer;
    const char* error;  // part of the last error; null when the run works
  };
  const Case cases[] = {
      {"no report", nullptr, "T-101", one_message, -1, "no report"},
      {"no block", report, nullptr, one_message, -1, "no report, block"},
      {"no entry point", report, "T-101", nullptr, -1, "entry point"},
      {"a block the report does not hold", report, "T-999", one_message, -1, "\"T-999\""},
      {"an entry point that fails", report, "T-101", message_then_throw, -1, "the block failed"},
      {"a run with one message", report, "T-101", one_message, 1, nullptr},
      {"the library on a block", report, "T-101", tw_init_main_init, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(tw_standin_run(c.report, c.block, 0, c.entry), c.answer);
    if (c.error != nullptr) {
      EXPECT_NE(std::string(tw_standin_last_error()).find(c.error), std::string::npos)
          << tw_standin_last_error();
    }
  }
  tw_standin_close(report);
}

// A block that fails still leaves a closed run entry with what it recorded,
// and the next run's records are its own.
TEST(SessionRun, AFailedBlockClosesItsRunEntry) {
  std::unique_ptr<tw::standin::Session> session = tw::standin::load_report_file(kColumn);
  EXPECT_THROW(session->run("T-101", 0, message_then_throw), std::runtime_error);
  session->run("V-1", 1, one_message);
  ASSERT_EQ(session->runs().size(), 2u);
  EXPECT_EQ(session->runs()[0].block, "T-101");
  ASSERT_EQ(session->runs()[0].messages.size(), 1u);
  EXPECT_EQ(session->runs()[0].messages[0].text, "half way");
  EXPECT_EQ(session->runs()[1].block, "V-1");
  ASSERT_EQ(session->runs()[1].messages.size(), 1u);
  EXPECT_EQ(session->runs()[1].messages[0].text, "done V-1");
}

}  // namespace
