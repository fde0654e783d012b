#include "cli/column_picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cli/column_graph.h"
#include "standin/report_file.h"
#include "tw_init/tw_init.h"

namespace tw::cli {
namespace {

TEST(ShortNumberTest, KeepsFourSignificantDigitsWithoutAnExponent) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {2155.1724137931033, "2155"}, {-14499999.999999998, "-14500000"}, {15120000, "15120000"},
      {45.79831932773109, "45.8"},  {0.09591944782711025, "0.09592"},   {9999.7, "10000"},
      {0.99996, "1"},               {-0.12, "-0.12"},                   {0, "0"},
      {-0.00001, "-1e-05"},         {1e20, "1e+20"},                    {-1e-300, "-1e-300"},
      {HUGE_VAL, "inf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(short_number(c.value), c.text);
  }
}

// The report page draws every block of a run's output with one index of
// it; each picture must be what the block's picture drawn alone is.
TEST(ColumnPictureTest, OneIndexForEveryBlockDrawsEachAsItsOwnIndexDoes) {
  for (const char* name : {"crude_tower_type3.json", "column_type4.json", "multicol.json", "column_side_equipment.json"}) {
    SCOPED_TRACE(name);
    const auto session = standin::load_report_file(std::string(TW_SOURCE_DIR) + "/examples/" + name);
    ASSERT_FALSE(session->settings().blocks.empty());
    for (const standin::BlockEntry& block : session->settings().blocks) {
      session->run(block.name, block.kind, &tw_init_main_init);
    }
    const EquipmentIndex index(*session);
    for (const standin::RunEntry& run : session->runs()) {
      SCOPED_TRACE(run.block);
      EXPECT_EQ(column_graph(*session, index, run.block, run.created_streams, run.created_objects),
                column_graph(*session, run.block, run.created_streams, run.created_objects));
    }
  }
}

// A type 4 column's side strippers are blocks of their own that nothing
// names as based on the column: they are the strippers that share a
// stream with it.
TEST(ColumnPictureTest, StrippersSharingAStreamWithTheColumnAreItsStacks) {
  const auto session = standin::load_report_file(std::string(TW_SOURCE_DIR) + "/examples/column_type4.json");
  for (const standin::BlockEntry& block : session->settings().blocks) {
    session->run(block.name, block.kind, &tw_init_main_init);
  }
  const standin::RunEntry& run = session->runs().front();
  ASSERT_EQ(run.block, "T-401");
  const ColumnPicture picture = column_picture(*session, run.block, run.created_streams, run.created_objects);
  std::vector<std::string> stacks;
  for (const Stack& stack : picture.stacks) stacks.push_back(stack.object);
  EXPECT_EQ(stacks, (std::vector<std::string>{"T-401", "T-401-1.", "T-401-2."}));
}

}  // namespace
}  // namespace tw::cli
