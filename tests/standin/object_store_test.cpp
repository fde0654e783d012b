// The stand-in object store: slot names without regard to letter case, reads
// across value kinds, list appends, inheritance, facets, deleting and
// re-creating objects, the host objects of a call, and the simulator
// database read by object name.
#include <gtest/gtest.h>

#include "host/object_store.h"
#include "host/services.h"
#include "standin/object_data.h"
#include "standin/session.h"
#include "tests/support/report_builder.h"

namespace {

using tw::test::Report;

// Nothing puts T-1 in the store beforehand, so the block is valid only because the last
// constructor argument, 1, asks for it to be created. Without that argument the later handles in
// these tests are opened on objects that the builder has already set up.
TEST(ObjectStore, SlotNamesIgnoreCaseAndKeepFirstSpellingAndOrder) {
  Report r;
  CvkGenericObject block(r.project(), "case1.rep", "T-1", 1);
  ASSERT_TRUE(block.IsValid());
  block.SetValue("INLET STREAM", "F1");
  block.SetValue("Exit Stream", "S1");
  // This names the first slot again in another case, so it replaces F1 by F2 and adds no slot. The
  // list below therefore has two names, with the first still spelled and placed as it was first
  // written.
  block.SetValue("Inlet stream", "F2");

  std::string text;
  EXPECT_TRUE(block.GetValue("inlet STREAM", text));
  EXPECT_EQ(text, "F2");
  CStrList names;
  block.GetSlots(names);
  EXPECT_EQ(names.Items(), (std::vector<std::string>{"INLET STREAM", "Exit Stream"}));
}

// A name is found by its text wherever the text is: a caller may look up
// one buffer again after changing what it holds.
TEST(ObjectStore, SlotNamesAreFoundByTextNotByPlace) {
  // Each text in the table is 14 characters long, so every replace below leaves the length of the
  // buffer unchanged and needs no new memory. A lookup that remembered the buffer by address and
  // length would then answer for the previous text: STAGE PRESSURF would still give P.
  Report r;
  CvkGenericObject block(r.project(), "case1.rep", "T-1", 1);
  ASSERT_TRUE(block.IsValid());
  block.SetValue("STAGE PRESSURE", "P");
  block.SetValue("STAGE PRESSURF", "Q");
  std::string name = "STAGE PRESSURE";
  const struct {
    const char* text;
    bool found;
    const char* value;
  } cases[] = {{"STAGE PRESSURE", true, "P"}, {"STAGE PRESSURF", true, "Q"},
               {"STAGE PRESSURX", false, ""},  {"stage pressure", true, "P"},
               {"STAGE PRESSURE", true, "P"},  {"Stage Pressurf", true, "Q"}};
  for (const auto& c : cases) {
    name.replace(0, name.size(), c.text);  // the same buffer, another text
    // A fresh string on each pass is what makes the expected value "" for STAGE PRESSURX: a failed
    // read leaves it as it was.
    std::string value;
    EXPECT_EQ(block.GetValue(name, value), c.found) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
}

TEST(ObjectStore, ReadsAcrossValueKinds) {
  Report r;
  // One slot of each kind: a number with units, a number without, text that holds a number, text
  // that only starts with one, a list, and an empty slot.
  r.object("T-1")
      .set("duty", 1.2e6, "BTU/H")
      .set("stages", 12.0)
      .set("text number", " 7.6 ")
      .set("label", "12A")
      .set_list("streams", {"S1", "S2"})
      .set_empty("nothing");
  CvkGenericObject block(r.project(), "", "T-1");

  std::string text = "untouched";
  double number = -1.0;
  std::string units = "untouched";
  // A whole number reads as text without a decimal part, so 12.0 gives "12".
  EXPECT_TRUE(block.GetValue("stages", text));
  EXPECT_EQ(text, "12");
  // A list read as text gives its entries joined by line breaks, in one string.
  EXPECT_TRUE(block.GetValue("streams", text));
  EXPECT_EQ(text, "S1\nS2");
  EXPECT_TRUE(block.GetValue("duty", number, units));
  EXPECT_EQ(number, 1.2e6);
  EXPECT_EQ(units, "BTU/H");
  // The blanks around 7.6 are ignored. Text has no units, so the read clears the BTU/H left by the
  // duty read instead of keeping it.
  EXPECT_TRUE(block.GetValue("text number", number, units));
  EXPECT_EQ(number, 7.6);
  EXPECT_EQ(units, "");

  // Failed reads leave the outputs alone.
  number = -1.0;
  units = "untouched";
  text = "untouched";
  // Text must be a number as a whole: "12A" fails instead of giving 12. A list has no number
  // reading either, and an empty slot fails just as a missing one does, whatever type is asked
  // for.
  EXPECT_FALSE(block.GetValue("label", number, units));
  EXPECT_FALSE(block.GetValue("streams", number));
  EXPECT_FALSE(block.GetValue("nothing", text));
  EXPECT_FALSE(block.GetValue("missing", text));
  CvkSlot slot = CvkSlot::Text("untouched");
  EXPECT_FALSE(block.GetValue("nothing", slot));
  EXPECT_EQ(number, -1.0);
  EXPECT_EQ(units, "untouched");
  EXPECT_EQ(text, "untouched");
  EXPECT_EQ(slot.GetText(), "untouched");
}

// A third argument of 1 makes SetValue append. Existing text becomes the first entry of the list,
// an empty slot contributes no blank entry, and a missing slot is created by its first append.
TEST(ObjectStore, AppendTurnsTextOrEmptyIntoList) {
  Report r;
  r.object("T-1").set("Draw", "S1").set_empty("Exit Stream");
  CvkGenericObject block(r.project(), "", "T-1");
  block.SetValue("Draw", "S2", 1);
  block.SetValue("Exit Stream", "S3", 1);
  block.SetValue("New", "S4", 1);
  block.SetValue("New", "S5", 1);
  EXPECT_EQ(r.list("T-1", "Draw"), (std::vector<std::string>{"S1", "S2"}));
  EXPECT_EQ(r.list("T-1", "Exit Stream"), (std::vector<std::string>{"S3"}));
  EXPECT_EQ(r.list("T-1", "New"), (std::vector<std::string>{"S4", "S5"}));
  // The entries were compared above; this checks that the stored kind is a list as well.
  ASSERT_TRUE(r.slot("T-1", "New")->IsList());
}

// A list keeps its index of entries through appends, copies and every
// length: short lists are scanned, long ones looked up.
TEST(ObjectStore, ListEntriesAreFoundInPlaceIgnoringCase) {
  for (int length : {3, 40}) {
    SCOPED_TRACE(length);
    Report r;
    std::vector<std::string> names;
    // The entries run from Stream-0 to Stream-2 or Stream-39, so the same checks are made for a
    // short and a long list.
    for (int i = 0; i < length; ++i) names.push_back("Stream-" + std::to_string(i));
    r.object("BASE").set_list("Inherited", {"FROM-BASE"});
    r.object("T-1").inherits("BASE").set_list("Exit Stream", names).set("Single", "Only One")
        .set("Stage", 12.0, "").set_empty("Empty");
    CvkGenericObject block(r.project(), "", "T-1");
    EXPECT_TRUE(block.HasEntryWithInheritance("EXIT STREAM", "STREAM-0"));
    EXPECT_TRUE(block.HasEntryWithInheritance("Exit Stream", names.back()));
    // "Stream-" begins each entry but equals none, so only a match of the whole text counts.
    EXPECT_FALSE(block.HasEntryWithInheritance("Exit Stream", "Stream-"));
    EXPECT_FALSE(block.HasEntryWithInheritance("Exit Stream", "Appended"));
    // The append comes after searches of the same list, one of them for this very name. Whatever
    // those searches built or remembered must take in the new entry, or the next check would still
    // miss it.
    block.SetValue("Exit Stream", "Appended", 1);
    EXPECT_TRUE(block.HasEntryWithInheritance("Exit Stream", "appended"));
    EXPECT_EQ(r.list("T-1", "Exit Stream").size(), names.size() + 1);
    CvkGenericObject copy(r.project(), "", "COPY", 1);
    // The whole slot travels through a CvkSlot into another object. The append to the copy must
    // then reach the copy's search and leave the list of T-1 without "Copied", which fails if the
    // two share their entries.
    CvkSlot whole;
    ASSERT_TRUE(block.GetValue("Exit Stream", whole));
    copy.SetValue("Exit Stream", whole);
    copy.SetValue("Exit Stream", "Copied", 1);
    EXPECT_TRUE(copy.HasEntryWithInheritance("Exit Stream", "COPIED"));
    EXPECT_FALSE(block.HasEntryWithInheritance("Exit Stream", "Copied"));

    // A text slot acts as a list of one entry, and a number is compared by its text, so 12.0
    // matches "12". As with lists, part of the text is no match.
    EXPECT_TRUE(block.HasEntryWithInheritance("Single", "ONLY ONE"));
    EXPECT_FALSE(block.HasEntryWithInheritance("Single", "Only"));
    EXPECT_TRUE(block.HasEntryWithInheritance("Stage", "12"));
    EXPECT_TRUE(block.HasEntryWithInheritance("Inherited", "from-base"));
    // An empty or missing slot has no entries, so even a search for the empty string finds nothing
    // in it.
    EXPECT_FALSE(block.HasEntryWithInheritance("Empty", ""));
    EXPECT_FALSE(block.HasEntryWithInheritance("Missing", ""));
  }
}

// The chain is T-1, BASE, DEFAULTS, and the nearest slot with a value wins. STAGE DUTY UNITS is
// empty in T-1 and absent from BASE, so the search goes on to DEFAULTS for BTU/H, while NUMBER OF
// STAGES stops at the 12 of T-1 and never gets to the 10 in BASE.
TEST(ObjectStore, InheritanceFillsMissingAndEmptySlots) {
  Report r;
  r.object("DEFAULTS").set("ITEM MODEL", "RADFRAC").set("STAGE DUTY UNITS", "BTU/H");
  r.object("BASE").inherits("DEFAULTS").set("NUMBER OF STAGES", 10.0);
  r.object("T-1").inherits("BASE").set_empty("STAGE DUTY UNITS").set("NUMBER OF STAGES", 12.0);
  CvkGenericObject block(r.project(), "", "T-1");
  std::string text;
  // The plain read looks at the object's own slots and ignores its parents.
  EXPECT_FALSE(block.GetValue("ITEM MODEL", text));
  EXPECT_TRUE(block.GetValueWithInheritance("item model", text));
  EXPECT_EQ(text, "RADFRAC");
  EXPECT_TRUE(block.GetValueWithInheritance("STAGE DUTY UNITS", text));
  EXPECT_EQ(text, "BTU/H");
  double stages = 0.0;
  EXPECT_TRUE(block.GetValueWithInheritance("NUMBER OF STAGES", stages));
  EXPECT_EQ(stages, 12.0);
}

// X is in neither object, so a search that just followed parents would go from A to B and back to
// A without end. The report reader refuses such a cycle, which is why it is built directly in the
// store here.
TEST(ObjectStore, InheritanceCycleMadeInStoreEndsTheSearch) {
  Report r;
  r.object("A").inherits("B");
  r.object("B").inherits("A");
  CvkGenericObject a(r.project(), "", "A");
  std::string text;
  EXPECT_FALSE(a.GetValueWithInheritance("X", text));
}

TEST(ObjectStore, FacetsDeleteSlotsAndAddSlots) {
  Report r;
  r.object("T-1").set("__UNITOP_GUID", "g-1").set("B", "b");
  CvkGenericObject block(r.project(), "", "T-1");
  CvkFacet hidden(0, 0);
  // SetValue replaces the value given to the constructor. Its first argument is the facet's value,
  // which is read back as 1 below.
  hidden.SetValue(1, 4);
  EXPECT_TRUE(block.SetFacet("__unitop_guid", "Hidden", hidden, 0));
  // A facet needs a slot to hang on: setting one on a missing slot fails.
  EXPECT_FALSE(block.SetFacet("missing", "Hidden", hidden, 0));
  EXPECT_EQ(r.facet("T-1", "__UNITOP_GUID", "Hidden"), 1);

  EXPECT_TRUE(block.DeleteSlots("__UNITOP_GUID"));
  // The slot went with DeleteSlots one line above, so there is nothing left to delete and the call
  // returns false.
  EXPECT_FALSE(block.DeleteAttribute("__UNITOP_GUID"));
  EXPECT_FALSE(r.has_slot("T-1", "__UNITOP_GUID"));
  CStrList add;
  // B already exists and must keep its "b", while C is new and starts empty.
  add.Add("B");
  add.Add("C");
  block.AddSlots(add);
  EXPECT_EQ(r.text("T-1", "B"), "b");
  EXPECT_TRUE(r.has_slot("T-1", "C"));
  EXPECT_TRUE(r.slot("T-1", "C")->IsEmpty());

  CStrList names, values;
  ASSERT_TRUE(block.LoadAllSlots(names, values));
  EXPECT_EQ(names.Items(), (std::vector<std::string>{"B", "C"}));
  // The two lists run in parallel. The empty slot C still contributes "", since leaving it out
  // would shift the values against the names.
  EXPECT_EQ(values.Items(), (std::vector<std::string>{"b", ""}));
}

// A slot's facets live apart from the slot itself: they must follow the slot
// when the table grows or closes a gap, and a copy must own its own.
TEST(ObjectStore, FacetsFollowTheirSlotThroughMovesAndCopies) {
  tw::standin::SlotTable table;
  // Z only holds place 0. Removing it later moves A from place 1 to 0, S0 to 1 and S1 to 2, which
  // are the places used below.
  table.find_or_add("Z");
  table.find_or_add("A").set_facet("Hidden", 1, 4);
  table.find("a")->set_facet("Locked", -3, 0);
  table.find("A")->set_facet("hidden", 2, 4);  // the facet already there, in another case
  table.find("A")->value = tw::standin::SlotValue::text("guid-1");
  for (int i = 0; i < 200; ++i) table.find_or_add("S" + std::to_string(i));  // the table grows
  ASSERT_TRUE(table.remove("Z"));                                            // and closes the gap

  auto facets_of = [](const tw::standin::Slot& slot) {
    std::vector<std::pair<std::string, int>> facets;
    for (const tw::standin::Facet& f : slot.facets()) facets.emplace_back(f.name, f.value);
    return facets;
  };
  // Setting "hidden" changed the value of the existing facet from 1 to 2, and kept its first
  // spelling and its place ahead of Locked.
  const std::vector<std::pair<std::string, int>> expected{{"Hidden", 2}, {"Locked", -3}};
  // This reference is used to the end of the test, so no slot may be added or removed after this
  // point; the lines below only assign to other places.
  tw::standin::Slot& a = table.at(0);
  EXPECT_EQ(a.name().text(), "A");
  EXPECT_EQ(a.value.text(), "guid-1");
  EXPECT_EQ(facets_of(a), expected);
  EXPECT_TRUE(table.find("S0")->facets().empty());

  tw::standin::Slot copy = a;
  copy.set_facet("Hidden", 7, 4);
  EXPECT_EQ(facets_of(a), expected);
  // The table now holds two slots named A, so the copy is checked by its place and not through a
  // lookup by name.
  table.at(1) = copy;  // S0 now a copy of the changed copy: its name and facets
  EXPECT_EQ(table.at(1).name().text(), "A");
  EXPECT_EQ(table.at(1).find_facet("HIDDEN")->value, 7);
  // The source is a temporary made from S1, which has no facets. The assignment must drop the
  // facets that place 1 held before, and the slot at place 0 must not notice.
  table.at(1) = tw::standin::Slot(table.at(2));  // and back to one without facets
  EXPECT_TRUE(table.at(1).facets().empty());
  EXPECT_EQ(facets_of(a), expected);
}

// A large table is looked up through an index: one of stage numbers in the
// order another table first named them is found by number alone, until a
// slot out of that order is added; tables in another order, sharing the
// names, and names only other tables have, are found (or not) alike.
TEST(ObjectStore, LargeTablesFindEverySlotWhateverTheirNamesOrder) {
  // All three tables share this set of names, so the order in which names first enter it depends
  // on which table is filled first.
  auto names = std::make_shared<tw::standin::SlotNames>();
  auto stages = [&](std::vector<int> order) {
    tw::standin::SlotTable table(names);
    for (int stage : order) table.find_or_add(std::to_string(stage)).value = tw::standin::SlotValue::number(stage);
    return table;
  };
  std::vector<int> in_order, reversed, tail;
  for (int i = 1; i <= 40; ++i) in_order.push_back(i), reversed.push_back(41 - i);
  for (int i = 21; i <= 40; ++i) tail.push_back(i);  // named first by the table before
  // The declarators are initialised from left to right, which matters: the first table names 1 to
  // 40 in rising order, the second then reuses those names from 40 down to 1, and the third uses
  // only 21 to 40.
  tw::standin::SlotTable first = stages(in_order), backwards = stages(reversed), later = stages(tail);
  auto expect_stages = [](const tw::standin::SlotTable& table, int from, int to) {
    // The range goes past both ends on purpose. For the third table, 1 to 20 are known names that
    // it doesn't have, while 0 and 42 to 45 are numbers that no table has named.
    for (int stage = 0; stage <= 45; ++stage) {
      const tw::standin::Slot* slot = table.find(std::to_string(stage));
      if (stage < from || stage > to) {
        EXPECT_EQ(slot, nullptr) << stage;
      } else {
        // A failed assert leaves the lambda at once, so the null slot isn't read on the next line.
        ASSERT_NE(slot, nullptr) << stage;
        EXPECT_EQ(slot->value.GetNumber(), stage);
      }
    }
  };
  expect_stages(first, 1, 40);
  expect_stages(backwards, 1, 40);
  expect_stages(later, 21, 40);
  first.find_or_add("condenser");  // out of the order: the table is hashed from now on
  first.find_or_add("41").value = tw::standin::SlotValue::number(41);
  expect_stages(first, 1, 41);
  EXPECT_NE(first.find("CONDENSER"), nullptr);
  // Removing 30 moves the slots after it one place forward. An index left with the old places
  // would answer 31 with the slot of 32.
  ASSERT_TRUE(later.remove("30"));
  EXPECT_EQ(later.find("30"), nullptr);
  EXPECT_EQ(later.find("31")->value.GetNumber(), 31);
}

TEST(ObjectStore, DeletedObjectHandlesAreInvalidAndRecreationKeepsPlace) {
  Report r;
  r.object("A").set("x", "1");
  r.object("B").set("x", "2");
  r.object("C").set("x", "3");
  CvkGenericObject b(r.project(), "", "B");
  // A second handle to the same object, to see what a delete through the first one does to it.
  CvkGenericObject b2(r.project(), "", "B");
  ASSERT_TRUE(b.Delete());
  EXPECT_FALSE(b.IsValid());
  EXPECT_FALSE(b2.IsValid());
  std::string text;
  EXPECT_FALSE(b2.GetValue("x", text));
  EXPECT_FALSE(b2.SetValue("x", "4"));
  EXPECT_EQ(r.objects(), (std::vector<std::string>{"A", "C"}));

  // B is created again after C, yet it is listed between A and C, where the old B stood. D is a
  // name the store hasn't had, so it goes to the end.
  CvkSimCaseObject again("B", 705, r.simulator_case(), 1);
  ASSERT_TRUE(again.IsValid());
  EXPECT_FALSE(again.GetValue("x", text));  // a new, empty object
  CvkSimCaseObject d("D", 405, r.flowsheet_area(), 1);
  EXPECT_EQ(r.objects(), (std::vector<std::string>{"A", "B", "C", "D"}));
  // Objects set up through the builder aren't counted as created, so A and C are absent, and B is
  // here because of its second creation.
  EXPECT_EQ(r.created(), (std::vector<std::string>{"B", "D"}));
  // A handle to the deleted B doesn't attach itself to the new object of the same name.
  EXPECT_FALSE(b2.IsValid());
}

TEST(ObjectStore, HostObjectsAndProjectStreams) {
  Report r(tw::test::SimulatorType{4});
  // The case type, 3, and the simulator type, 4, are given different values so that a mix-up
  // shows: SimType must give the first and get_simulator_type_api the second.
  r.case_type(3).simulator_file("run.rep");
  r.object("T-1").display_name("Tower one");
  // This stream has the same name as the object above. They are kept apart, and the reads below
  // check that neither handle reaches the other.
  r.project_stream("T-1").set("Display Name", "project stream");

  EXPECT_TRUE(r.project()->IsValid());
  EXPECT_TRUE(r.flowsheet_area()->IsValid());
  ASSERT_TRUE(r.simulator_case()->IsValid());
  EXPECT_EQ(r.simulator_case()->SimType(), 3);
  EXPECT_EQ(r.simulator_case()->Fn(), "run.rep");
  EXPECT_EQ(get_simulator_type_api(r.project(), "run.rep"), 4);

  CvkStream stream("T-1", 3005, r.project(), 0);
  std::string text;
  EXPECT_TRUE(stream.GetValue("Display Name", text));
  EXPECT_EQ(text, "project stream");
  CvkGenericObject block(r.project(), "", "T-1");
  // The variable still holds "project stream" from the read above, so the comparison alone proves
  // nothing. The check passes when the read fails, or when it gives some other text.
  EXPECT_FALSE(block.GetValue("Display Name", text) && text == "project stream");
  EXPECT_TRUE(block.HasBaseDisplayName());
  EXPECT_EQ(block.BaseDisplayName(), "Tower one");
  std::string display;
  EXPECT_TRUE(CvkZORLib::GetSimulatorDisplayName("T-1", display));
  EXPECT_EQ(display, "Tower one");
  // With 0 as the last argument nothing is created, so a handle to an unknown stream stays
  // invalid.
  CvkStream missing("S-9", 3005, r.project(), 0);
  EXPECT_FALSE(missing.IsValid());
}

TEST(ObjectStore, UnnamedHostObjectsAreInvalid) {
  Report invalid;
  invalid.project_name("").flowsheet_area_name("");
  EXPECT_FALSE(invalid.project()->IsValid());
  EXPECT_FALSE(invalid.flowsheet_area()->IsValid());
  // The last argument asks for creation, but an invalid parent is enough to leave the new object
  // invalid.
  CvkSimCaseObject under_invalid("X", 405, invalid.flowsheet_area(), 1);
  EXPECT_FALSE(under_invalid.IsValid());
}

TEST(ObjectStore, DatabaseReadsObjectsByName) {
  Report r;
  r.object("DEFAULTS").set("MW", 18.0, "");
  r.object("S-1").inherits("DEFAULTS").set("Phase", "Liquid").set("Temperature", 100.0, "DEG F");
  CvkODB database(r.simulator_case()->UserInstance(), r.simulator_case()->Fn(), 0);
  ASSERT_TRUE(database.IsValid());
  EXPECT_TRUE(database.Open(0));
  EXPECT_TRUE(database.IsOpen());
  EXPECT_TRUE(database.ObjectExists("S-1"));
  EXPECT_FALSE(database.ObjectExists("s-1"));  // object names match exactly

  std::string text;
  EXPECT_TRUE(database.GetValue("S-1", "PHASE", text, 0));
  EXPECT_EQ(text, "Liquid");
  // MW belongs to DEFAULTS, so the plain read misses it and only the read with inheritance below
  // finds it.
  EXPECT_FALSE(database.GetValue("S-1", "MW", text, 0));  // own slots only
  double number = 0.0;
  std::string units;
  EXPECT_TRUE(database.GetValueWithInheritance("S-1", "mw", number, units));
  EXPECT_EQ(number, 18.0);
  EXPECT_TRUE(database.GetValueWithInheritance("S-1", "Temperature", number, units));
  EXPECT_EQ(units, "DEG F");

  CStrList names, values;
  ASSERT_TRUE(database.LoadAllSlots("S-1", names, values));
  // Inherited slots aren't listed, so MW is missing here, and the number comes out as the text
  // "100" without its units.
  EXPECT_EQ(names.Items(), (std::vector<std::string>{"Phase", "Temperature"}));
  EXPECT_EQ(values.Items(), (std::vector<std::string>{"Liquid", "100"}));
  text = "kept";
  // An unknown object fails like an unknown slot does, and the output keeps its old text.
  EXPECT_FALSE(database.GetValue("S-9", "Phase", text, 0));
  EXPECT_EQ(text, "kept");
  EXPECT_FALSE(database.LoadAllSlots("S-9", names, values));
  EXPECT_TRUE(database.Close(0));
}

}  // namespace

// The store's objects live in the session's arena; a handle that outlives
// its session sees its object as deleted, and the object's memory (slots
// in the arena's large chunks too) stays until the last handle goes.
TEST(ObjectStore, ObjectsOutliveTheirSessionWithTheirMemory) {
  auto session = std::make_unique<tw::standin::Session>();
  // The test holds its own shared pointers to both objects, so their slots must stay readable
  // after the session is gone.
  std::shared_ptr<CvkObjectData> small = session->create("SMALL");
  small->slots.find_or_add("x").value = tw::standin::SlotValue::text("kept");
  std::shared_ptr<CvkObjectData> large = session->create("LARGE");
  for (int i = 0; i < 200000; ++i) {  // several MiB of slots
    large->slots.find_or_add(std::to_string(i)).value = tw::standin::SlotValue::number(i);
  }
  CvkGenericObject handle(session.get(), "", "SMALL");
  ASSERT_TRUE(handle.IsValid());
  // The handle was made from a plain pointer to this session, which is destroyed here. From now on
  // it must answer that it is invalid without needing the session.
  session.reset();
  EXPECT_FALSE(handle.IsValid());
  EXPECT_FALSE(small->valid());
  EXPECT_EQ(small->slots.find("X")->value.text(), "kept");
  // The last of the 200000 slots, which is read through memory the session had handed out.
  EXPECT_EQ(large->slots.find("199999")->value.GetNumber(), 199999.0);
}
