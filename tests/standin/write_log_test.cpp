// A run entry's "changed": the slots of objects of before the block whose
// value after the block differs from their value before, however often and
// with whatever they were written in between.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/object_store.h"
#include "standin/session.h"
#include "tests/support/report_builder.h"

namespace {

using Names = std::vector<std::string>;

// Session::run takes a plain function, and a lambda that captures can't become one, so write_block
// reaches the current case's writes through this variable. Set it before each run: calling an
// empty std::function throws.
std::function<void(CvkGenericObject&)> block_writes;

void write_block(CvkBase* project, CvkSimCase*, CvkSimCaseObject*, const char* block, std::int32_t,
                 HostList*) {
  CvkGenericObject object(project, "", block, 0);
  block_writes(object);
}

// Each case starts from the same four slots, runs one block over them and compares the names
// listed, order included. Minus zero counts as a change although -0.0 == 0.0 in C++, so a plain
// comparison of doubles would not do.
TEST(WriteLog, ASlotIsChangedWhenItsValueAfterTheBlockDiffersFromBefore) {
  struct Case {
    const char* name;
    std::function<void(CvkGenericObject&)> writes;
    Names changed;
  };
  const Case cases[] = {
      {"the same text again", [](CvkGenericObject& o) { o.SetValue("TEXT", "old"); }, {}},
      {"another text", [](CvkGenericObject& o) { o.SetValue("TEXT", "new"); }, {"TEXT"}},
      {"the text in another letter case of the slot name",
       [](CvkGenericObject& o) { o.SetValue("text", "new"); }, {"TEXT"}},
      {"the same number and units", [](CvkGenericObject& o) { o.SetValue("NUMBER", 14.7, "PSIA"); }, {}},
      {"other units", [](CvkGenericObject& o) { o.SetValue("NUMBER", 14.7, "BAR"); }, {"NUMBER"}},
      {"the number as a text", [](CvkGenericObject& o) { o.SetValue("NUMBER", "14.7"); }, {"NUMBER"}},
      {"minus zero for zero", [](CvkGenericObject& o) { o.SetValue("ZERO", -0.0, ""); }, {"ZERO"}},
      {"the same list", [](CvkGenericObject& o) { o.SetValue("LIST", CStrList({"a", "b"}), 0); }, {}},
      {"an item appended", [](CvkGenericObject& o) { o.SetValue("LIST", "c", 1); }, {"LIST"}},
      {"an item replaced", [](CvkGenericObject& o) { o.SetValue("LIST", CStrList({"a", "c"}), 0); },
       {"LIST"}},
      {"the same letters cut into other items",
       [](CvkGenericObject& o) { o.SetValue("LIST", CStrList({"ab", ""}), 0); }, {"LIST"}},
      {"the list cut short", [](CvkGenericObject& o) { o.SetValue("LIST", CStrList({"a"}), 0); },
       {"LIST"}},
      {"appended to, then set back",
       [](CvkGenericObject& o) {
         o.SetValue("LIST", "c", 1);
         // The list is a, b, c for a moment, but only its state at the end of the block counts.
         o.SetValue("LIST", CStrList({"a", "b"}), 0);
       },
       {}},
      {"changed and changed back",
       [](CvkGenericObject& o) {
         o.SetValue("TEXT", "new");
         o.SetValue("TEXT", "old");
       },
       {}},
      {"a new slot", [](CvkGenericObject& o) { o.SetValue("NEW", "x"); }, {"NEW"}},
      {"a new slot removed again",
       [](CvkGenericObject& o) {
         o.SetValue("NEW", "x");
         // The slot is missing both before and after the block, so there is nothing to list.
         o.DeleteSlots("NEW");
       },
       {}},
      {"a slot written, then removed",
       [](CvkGenericObject& o) {
         // Writing the old text is no change in itself; the slot is listed because it had a value
         // before the block and has none after it.
         o.SetValue("TEXT", "old");
         o.DeleteSlots("TEXT");
       },
       {"TEXT"}},
      {"the order first written",
       [](CvkGenericObject& o) {
         o.SetValue("NUMBER", 1.0, "");
         o.SetValue("TEXT", "new");
         // A second write does not move the slot: NUMBER stays ahead of TEXT, though TEXT comes
         // first in the object and NUMBER was written last.
         o.SetValue("NUMBER", 2.0, "");
       },
       {"NUMBER", "TEXT"}},
      {"the object removed after its writes",
       [](CvkGenericObject& o) {
         o.SetValue("TEXT", "old");
         o.SetValue("NEW", "x");
         // The removal takes NUMBER, ZERO and LIST away as well, yet they are not expected: the
         // block never wrote them. NEW did not exist before, which leaves TEXT.
         o.Delete();
       },
       {"TEXT"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tw::test::Report r;
    r.object("T-1")
        .set("TEXT", "old")
        .set("NUMBER", 14.7, "PSIA")
        .set("ZERO", 0.0)
        .set_list("LIST", {"a", "b"});
    block_writes = c.writes;
    r.session().run("T-1", 0, &write_block);
    const std::vector<tw::standin::ChangedObject>& changed = r.session().runs().back().changed;
    // An object with no changed slot gets no entry at all, not an entry with an empty list.
    if (c.changed.empty()) {
      EXPECT_TRUE(changed.empty());
    } else {
      ASSERT_EQ(changed.size(), 1u);
      EXPECT_EQ(changed[0].object, "T-1");
      EXPECT_EQ(changed[0].slots, c.changed);
    }
  }
}

// A block that writes every slot of an object back, as each section of a
// multi-section column does with its main column, lists only the slot it
// changed, so that the run entries do not grow with the sections before.
TEST(WriteLog, WritingAnObjectBackListsOnlyWhatEachBlockChanged) {
  tw::test::Report r;
  for (int i = 0; i < 50; ++i) r.object("MAIN").set("SLOT " + std::to_string(i), "value");
  // The argument is ignored: the block run is T-1, but the object written is MAIN. The lambda
  // refers to this test's report, so it may only be called while that report lives.
  block_writes = [&r](CvkGenericObject&) {
    CvkGenericObject main(r.project(), "", "MAIN", 0);
    CStrList names;
    main.GetSlots(names);
    for (const std::string& name : names) {
      std::string value;
      main.GetValue(name, value);
      // The slots were set as texts, so reading and writing them as texts leaves them equal. A
      // number slot treated this way would be listed, as the case of the number as a text shows.
      main.SetValue(name, value);
    }
    // A run's entry is added only after its block returns, so the count is the index of the run in
    // progress: the first run changes SLOT 0, the second SLOT 1.
    main.SetValue("SLOT " + std::to_string(r.session().runs().size()), "changed");
  };
  for (int run = 0; run < 3; ++run) r.session().run("T-1", 0, &write_block);
  // Checked after all three runs. The second run writes SLOT 0 back as "changed", which it already
  // was, so only SLOT 1 may appear in its entry.
  for (std::size_t run = 0; run < 3; ++run) {
    const std::vector<tw::standin::ChangedObject>& changed = r.session().runs()[run].changed;
    ASSERT_EQ(changed.size(), 1u) << run;
    EXPECT_EQ(changed[0].slots, Names{"SLOT " + std::to_string(run)}) << run;
  }
}

}  // namespace
