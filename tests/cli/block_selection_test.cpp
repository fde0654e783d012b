/*
 * Checks how a list of option and value pairs becomes block requests, each with a name and a
 * numeric kind, and which lists are refused. One test reads a valid list back by position, so
 * order and pairing both count; the other expects every malformed list to end in a CliError.
 */
#include "cli/block_selection.h"

#include <gtest/gtest.h>

#include "cli/cli_error.h"

namespace tw::cli {
namespace {

TEST(SelectBlocks, KeepsCommandLineOrderAcrossOptions) {
  // Nine options give six requests: flash and tower imply their kind, while each block takes its
  // kind from the option right after it.
  std::vector<BlockRequest> blocks = select_blocks({{"flash", "V-1"},
                                                    {"tower", "T-1"},
                                                    {"block", "X-1"},
                                                    {"kind", "7"},
                                                    {"tower", "T-2"},
                                                    {"block", "X-2"},
                                                    {"kind", "flash"},
                                                    {"block", "X-3"},
                                                    {"kind", "tower"}});
  // Stops the test on a wrong count, since the indexing below would otherwise read past the end.
  ASSERT_EQ(blocks.size(), 6u);
  EXPECT_EQ(blocks[0].name, "V-1");
  EXPECT_EQ(blocks[0].kind, 1);
  EXPECT_EQ(blocks[1].name, "T-1");
  EXPECT_EQ(blocks[1].kind, 0);
  EXPECT_EQ(blocks[2].name, "X-1");
  EXPECT_EQ(blocks[2].kind, 7);
  EXPECT_EQ(blocks[3].name, "T-2");
  // Kinds by name, as a report's "blocks" list gives them.
  EXPECT_EQ(blocks[4].kind, 1);
  EXPECT_EQ(blocks[5].kind, 0);
}

TEST(SelectBlocks, RejectsUnpairedOrBadKinds) {
  struct Case {
    const char* name;
    std::vector<OptionValue> options;
  };
  const Case cases[] = {
      {"block without kind", {{"block", "X"}}},
      {"block followed by tower", {{"block", "X"}, {"tower", "T"}}},
      {"kind without block", {{"kind", "1"}}},
      {"kind is no integer", {{"block", "X"}, {"kind", "one"}}},
      {"kind with trailing text", {{"block", "X"}, {"kind", "1x"}}},
      {"kind name in capitals", {{"block", "X"}, {"kind", "TOWER"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      select_blocks(c.options);
      // Reached only when nothing was thrown; unlike FAIL, it lets the remaining cases run.
      ADD_FAILURE() << "no error";
    } catch (const CliError& e) {
      EXPECT_EQ(e.exit_code(), kExitBadInput);
    }
  }
}

}  // namespace
}  // namespace tw::cli
