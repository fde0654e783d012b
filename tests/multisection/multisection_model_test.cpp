// The multi-section model: classification of section items, the recursion
// into the main column item (and its guard against items that lead back to
// themselves), the duties from the tray-duty table and the item-model update.
#include "multisection/multisection_model.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "multisection/tray_duty.h"
#include "tests/multisection/multisection_fixture.h"

namespace tw::test {
namespace {

constexpr const char* kMain = MultisectionBlock::kMain;

// "SECTION NAME" is looked at first, and a name other than exactly "MAIN COLUMN" or "FURNACE"
// gives a side stripper. "PUMPAROUND NAME" counts only when there is no section name; an empty
// list is the same as none.
TEST(ClassifySectionItem, BySectionNameThenPumparoundName) {
  struct Case {
    const char* name;
    // Adds the slots under test to the item before r.enter().
    std::function<void(ObjectBuilder&)> slots;
    const char* model;
  };
  const Case cases[] = {
      {"main column", [](ObjectBuilder& o) { o.set("SECTION NAME", "MAIN COLUMN"); }, "RIGORCOL"},
      {"furnace", [](ObjectBuilder& o) { o.set("SECTION NAME", "FURNACE"); }, "FURNACE"},
      {"side stripper", [](ObjectBuilder& o) { o.set("SECTION NAME", "KEROSENE"); },
       "SIDESTRIPPER"},
      {"letter case counts", [](ObjectBuilder& o) { o.set("SECTION NAME", "Main Column"); },
       "SIDESTRIPPER"},
      {"pumparound", [](ObjectBuilder& o) { o.set("PUMPAROUND NAME", "PA-1"); }, "PUMPAROUND"},
      {"section name wins",
       [](ObjectBuilder& o) { o.set("PUMPAROUND NAME", "PA-1").set("SECTION NAME", "FURNACE"); },
       "FURNACE"},
      {"first list entry", [](ObjectBuilder& o) { o.set_list("SECTION NAME", {"FURNACE", "X"}); },
       "FURNACE"},
      {"empty list", [](ObjectBuilder& o) { o.set_list("SECTION NAME", {}); }, "UNKNOWN"},
      {"inherited", [](ObjectBuilder& o) { o.inherits("SECTION DEFAULTS"); }, "RIGORCOL"},
      {"neither", [](ObjectBuilder&) {}, "UNKNOWN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r;
    // Made for each case, but only the "inherited" case refers to it; there the section name is
    // found through the parent object.
    r.object("SECTION DEFAULTS").set("SECTION NAME", "MAIN COLUMN");
    ObjectBuilder item = r.object("ITEM");
    item.set("ITEM MODEL", "MULTICOL");
    c.slots(item);
    r.enter();
    // An item that fits no class still gives 1, with "UNKNOWN" written as its model; 0 is kept for
    // an item that does not exist.
    EXPECT_EQ(classify_section_item("ITEM"), 1);
    EXPECT_EQ(r.text("ITEM", "SUB ITEM MODEL"), c.model);
  }
  Report r;
  r.enter();
  EXPECT_EQ(classify_section_item("NO SUCH ITEM"), 0);
}

TEST(PreprocessMultisectionItem, UnknownItemKeepsItsItemModel) {
  Report r;
  r.object("ITEM").set("ITEM MODEL", "MULTICOL");
  r.enter();
  preprocess_multisection_item("ITEM");
  EXPECT_EQ(r.text("ITEM", "SUB ITEM MODEL"), "UNKNOWN");
  EXPECT_EQ(r.text("ITEM", "ITEM MODEL"), "MULTICOL");
  // "FORMER ITEM MODEL" is written only when the item model is replaced, and an unknown item keeps
  // the one it has.
  EXPECT_FALSE(r.has_slot("ITEM", "FORMER ITEM MODEL"));
}

// A main column with three stages and a condenser duty at the top.
void add_main_column(Report& r) {
  // Adds to the fixture's main column item where there is one, and makes a bare item in the duty
  // test, which has no block.
  r.object(kMain)
      .set("STAGE PRESSURE", "MAIN P")
      .set("TRAY DUTY", "MAIN TRAY DUTY")
      .set("STAGE DUTY UNITS", "MMBTU/H");
  r.profile("MAIN P", {{"1", "20"}, {"2", "24"}, {"3", "25"}});
  // The gaps are deliberate: stage 2 has no entry and stage 3 has text that is no number, and the
  // duty test uses both.
  r.profile("MAIN TRAY DUTY", {{"1", "-1.5E6"}, {"3", "not a number"}});
}

TEST(PreprocessMultisectionItem, ASideStripperPreprocessesItsMainColumnFirst) {
  Report r;
  MultisectionBlock c1(r);
  add_main_column(r);
  c1.section("C-1 - KERO", "KEROSENE", {{"STRIPPER FEED", 1000.0, 10.0, 20.0, "2"}});
  r.enter();
  preprocess_multisection_item("C-1 - KERO");

  // Only the stripper was passed in, so these values on the main column come from the recursion.
  // The old model is kept in "FORMER ITEM MODEL".
  EXPECT_EQ(r.text(kMain, "ITEM MODEL"), "RIGORCOL");
  EXPECT_EQ(r.text(kMain, "FORMER ITEM MODEL"), "MULTICOL");
  EXPECT_EQ(r.number(kMain, "Condenser duty"), -1.5e6);
  EXPECT_EQ(r.units(kMain, "Condenser duty"), "MMBTU/H");
  // The stream is named by item, "-" and kind. One stream joins both items: it leaves the main
  // column and is the stripper's first feed.
  EXPECT_EQ(r.list(kMain, "Exit stream"), std::vector<std::string>{"C-1 - KERO-STRIPPER FEED"});
  EXPECT_EQ(r.text("C-1 - KERO", "ITEM MODEL"), "SIDESTRIPPER");
  EXPECT_EQ(r.text("C-1 - KERO", "Feed 1"), "C-1 - KERO-STRIPPER FEED");
  // A plain step from stripper to main column must not set off the guard against loops.
  EXPECT_TRUE(r.messages().empty());
}

TEST(SetDutyFromTrayDuty, TakesTheStagesEntry) {
  Report r;
  add_main_column(r);
  // A value no table entry has, so that a duty left alone can be told from one overwritten with 0.
  r.object(kMain).set("Reboiler duty", 7.0, "BTU/H");
  r.object("NO TABLE").set("TRAY DUTY", "MISSING TABLE");
  // Shares the table but has no "STAGE DUTY UNITS", which makes the duty fall back to "BTU/H".
  r.object("NO UNITS").set("TRAY DUTY", "MAIN TRAY DUTY");
  r.enter();

  EXPECT_EQ(set_duty_from_tray_duty(kMain, "Condenser duty", "1"), 1);
  EXPECT_EQ(r.number(kMain, "Condenser duty"), -1.5e6);
  // No entry for the stage: the duty stays; an entry that is no number gives 0.
  EXPECT_EQ(set_duty_from_tray_duty(kMain, "Reboiler duty", "2"), 1);
  EXPECT_EQ(r.number(kMain, "Reboiler duty"), 7.0);
  EXPECT_EQ(set_duty_from_tray_duty(kMain, "Reboiler duty", "3"), 1);
  EXPECT_EQ(r.number(kMain, "Reboiler duty"), 0.0);
  EXPECT_EQ(set_duty_from_tray_duty("NO UNITS", "Condenser duty", "1"), 1);
  EXPECT_EQ(r.units("NO UNITS", "Condenser duty"), "BTU/H");
  EXPECT_EQ(set_duty_from_tray_duty("NO TABLE", "Condenser duty", "1"), 0);
  // A table that cannot be found gives 0 and leaves no duty slot behind.
  EXPECT_FALSE(r.has_slot("NO TABLE", "Condenser duty"));
}

// Items that lead back to one in progress: each is preprocessed once, a
// warning names the item it would have entered again, and the outer item
// still finishes.
TEST(PreprocessMultisectionItem, AnItemLeadingBackToItselfStopsWithAWarning) {
  struct Case {
    const char* name;
    std::function<void(Report&, MultisectionBlock&)> build;
    const char* start;
    const char* entered_again;
    const char* model;
  };
  const Case cases[] = {
      {"pumparound naming itself",
       [](Report& r, MultisectionBlock&) {
         // "COLUMN STAGE INFO LOCATION OBJECT" names the item a pumparound has preprocessed before
         // it finishes; here that is the item itself.
         r.object("PA-1")
             .set("PUMPAROUND NAME", "PA-1")
             .set("COLUMN STAGE INFO LOCATION OBJECT", "PA-1");
       },
       "PA-1", "PA-1", "PUMPAROUND"},
      {"two pumparounds naming each other",
       [](Report& r, MultisectionBlock&) {
         // The path is PA-1, PA-2, PA-1, so the warning names PA-1 although PA-2 is the item that
         // leads there.
         r.object("PA-1").set("PUMPAROUND NAME", "PA-1").set("COLUMN STAGE INFO LOCATION OBJECT",
                                                            "PA-2");
         r.object("PA-2").set("PUMPAROUND NAME", "PA-2").set("COLUMN STAGE INFO LOCATION OBJECT",
                                                            "PA-1");
       },
       "PA-1", "PA-1", "PUMPAROUND"},
      {"section named like its main column item",
       [](Report&, MultisectionBlock& c1) {
         // Overwrites the fixture's section name. The different letter case makes the item a side
         // stripper, and the main column item it then looks for is itself.
         c1.section(kMain, "Main Column", {{"STRIPPER FEED", 10.0, 1.0, 1.0, "2"}});
       },
       kMain, kMain, "SIDESTRIPPER"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r;
    MultisectionBlock c1(r);
    add_main_column(r);
    // Has to follow the fixture's constructor, which would otherwise set the section name back to
    // "MAIN COLUMN".
    c.build(r, c1);
    r.enter();
    preprocess_multisection_item(c.start);
    // Exactly one warning shows that the loop was cut at the first return. The check must stop the
    // test on failure, as the next line reads the first message.
    ASSERT_EQ(r.messages().size(), 1u);
    EXPECT_EQ(r.messages()[0].text, std::string("WARNING! Section item < ") + c.entered_again +
                                        " > leads back to itself; it is not preprocessed again.");
    EXPECT_EQ(r.text(c.start, "ITEM MODEL"), c.model);
  }
}

}  // namespace
}  // namespace tw::test
