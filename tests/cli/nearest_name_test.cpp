#include "cli/nearest_name.h"

#include <gtest/gtest.h>

namespace tw::cli {
namespace {

TEST(NearestName, FindsTheCommandATypingSlipMeant) {
  const std::vector<std::string> commands = {"run", "stage-value", "show", "diff", "graph"};
  struct Case {
    const char* word;
    const char* nearest;
  };
  const Case cases[] = {
      {"rnu", "run"},            // neighbours swapped
      {"ru", "run"},             // a letter missing
      {"runn", "run"},           // a letter too many
      {"shwo", "show"},
      {"grahp", "graph"},
      {"stage_value", "stage-value"},
      {"stagevalue", "stage-value"},
      {"dif", "diff"},
      {"xyzzy", ""},             // nothing near
      {"r", ""},                 // too short to mean anything
      {"", ""},
      {"report", ""},            // three edits from "run"
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(nearest_name(c.word, commands), c.nearest);
  }
}

TEST(NearestName, CountsEdits) {
  EXPECT_EQ(edit_distance("", "abc"), 3u);
  EXPECT_EQ(edit_distance("abc", "abc"), 0u);
  EXPECT_EQ(edit_distance("abc", "acb"), 1u);
  EXPECT_EQ(edit_distance("kitten", "sitting"), 3u);
}

}  // namespace
}  // namespace tw::cli
