// Slots found by their text: the answer follows every change to the
// object's slots after the first look-up (writes, appends, slots added and
// removed), reads numbers and lists as LoadAllSlots gives them, and ignores
// letter case.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/object_store.h"
#include "tests/support/report_builder.h"

namespace {

using tw::test::Report;

std::vector<std::string> with_text(const CvkValueObject& table, std::string_view text) {
  CStrList names;
  EXPECT_EQ(table.FindSlotsWithText(text, names), 1);
  return names.Items();
}

TEST(SlotTextIndex, FollowsEveryChangeAfterTheFirstLookUp) {
  Report r;
  CvkGenericObject table(r.project(), "case1.rep", "C-1 INLET COLUMN NAMES", 1);
  ASSERT_TRUE(table.IsValid());
  table.SetValue("STEAM-1", "STRIP1");
  table.SetValue("FEED", "MAIN COLUMN");
  table.SetValue("STEAM-2", "strip1");
  using Names = std::vector<std::string>;
  EXPECT_EQ(with_text(table, "Strip1"), (Names{"STEAM-1", "STEAM-2"}));
  EXPECT_EQ(table.GetSlotCount(), 3);

  table.SetValue("FEED", "STRIP1");  // a row moves to another section
  EXPECT_EQ(with_text(table, "STRIP1"), (Names{"STEAM-1", "FEED", "STEAM-2"}));
  EXPECT_EQ(with_text(table, "MAIN COLUMN"), Names{});

  table.DeleteSlots("STEAM-1");
  EXPECT_EQ(with_text(table, "STRIP1"), (Names{"FEED", "STEAM-2"}));
  CStrList added({"STEAM-3"});
  table.AddSlots(added);
  EXPECT_EQ(table.GetSlotCount(), 3);
  table.SetValue("STEAM-3", "STRIP1", 1);  // an append makes a one-entry list
  EXPECT_EQ(with_text(table, "STRIP1"), (Names{"FEED", "STEAM-2", "STEAM-3"}));
  table.SetValue("STEAM-3", "STRIP2", 1);  // a list reads as its entries joined
  EXPECT_EQ(with_text(table, "STRIP1\nSTRIP2"), Names{"STEAM-3"});

  table.SetValue("STAGE", 12.0, "");
  std::string number_text;
  ASSERT_TRUE(table.GetValue("STAGE", number_text));
  EXPECT_EQ(with_text(table, number_text), Names{"STAGE"});
  EXPECT_EQ(with_text(table, ""), Names{});

  CvkGenericObject missing(r.project(), "case1.rep", "NO TABLE");
  CStrList names;
  EXPECT_EQ(missing.FindSlotsWithText("STRIP1", names), 0);
  EXPECT_EQ(missing.GetSlotCount(), 0);
}

}  // namespace
