// A slot value built from a text: lists from "\n", whole-text numbers, else
// text; a list read back as text and built again is the same list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/values.h"
#include "tests/support/report_builder.h"

namespace {

// The newline is decisive: "12\n" is a list of "12" and an empty item, although "12" alone would
// be a number. An empty text gives an empty slot, but two blanks stay a text, kept with their
// blanks.
TEST(SlotFromText, ListsNumbersAndTexts) {
  struct Case {
    const char* text;
    CvkSlot::Kind kind;
    double number;
    std::vector<std::string> list;
  };
  const Case cases[] = {
      {"", CvkSlot::Kind::kEmpty, 0.0, {}},
      {" 12 ", CvkSlot::Kind::kNumber, 12.0, {}},
      {"-1.5E6", CvkSlot::Kind::kNumber, -1.5e6, {}},
      {"12A", CvkSlot::Kind::kText, 0.0, {}},
      {"  ", CvkSlot::Kind::kText, 0.0, {}},
      {"S1\nS2", CvkSlot::Kind::kList, 0.0, {"S1", "S2"}},
      {"12\n", CvkSlot::Kind::kList, 0.0, {"12", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const CvkSlot slot = slot_from_text(c.text);
    EXPECT_EQ(slot.GetKind(), c.kind);
    if (c.kind == CvkSlot::Kind::kNumber) {
      EXPECT_EQ(slot.GetNumber(), c.number);
      // A number built from text carries no units, so a caller has to supply them from elsewhere.
      EXPECT_FALSE(slot.HasUnits());
    }
    if (c.kind == CvkSlot::Kind::kText) {
      EXPECT_EQ(slot.GetText(), c.text);
    }
    if (c.kind == CvkSlot::Kind::kList) {
      EXPECT_EQ(slot.GetList(), c.list);
    }
  }
}

TEST(SlotFromText, ListReadAsTextComesBackWhole) {
  tw::test::Report r;
  std::vector<std::string> names;
  // The joined text is 5889 characters long: 5690 in the names and 199 newlines between them. A
  // cut anywhere in reading it back would lose or shorten a name.
  for (int i = 0; i < 200; ++i) names.push_back("A LONG STREAM NAME NUMBER " + std::to_string(i));
  r.object("C-1").set_list("EXIT STREAM", names);
  CvkGenericObject block(r.project(), "", "C-1");
  std::string packed;
  ASSERT_TRUE(block.GetValue("EXIT STREAM", packed));
  EXPECT_EQ(slot_from_text(packed).GetList(), names);
}

}  // namespace
