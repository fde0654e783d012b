/*
 * Tests how unit operations are created, named, placed under a parent block and given their
 * identity, classification and hidden slots. Each case that needs stored objects builds a small
 * report, enters it, calls one or two functions and then reads the slots, messages or lists back
 * from the same report. Setup comes before the enter call, and objects are opened by name only
 * after it. Expected values cover the fallbacks as well as the plain path, such as a taken name,
 * an absent GUID or a block without a record.
 */
#include "streams/unit_operations.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/call_context.h"
#include "host/services.h"
#include "tests/support/report_builder.h"

namespace tw {
namespace {

using test::Report;

TEST(CreateUnitOperation, FindsAFreeNameByAppendingACounter) {
  struct Case {
    const char* base;
    std::vector<std::string> taken;
    const char* created;
  };
  // The counter is appended to the whole base name and starts at 1. "XNEW-" with "XNEW-" and
  // "XNEW-1" taken gives "XNEW-2". Digits at the end of the base are not incremented, so a taken
  // "E-101" gives "E-1011", not "E-102".
  const Case cases[] = {
      {"XNEW-", {}, "XNEW-"},
      {"XNEW-", {"XNEW-"}, "XNEW-1"},
      {"XNEW-", {"XNEW-", "XNEW-1"}, "XNEW-2"},
      {"E-101", {"E-101"}, "E-1011"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.created);
    Report r;
    for (const std::string& name : c.taken) r.object(name).set("ITEM MODEL", "HEATER");
    r.enter();

    std::string name = c.base;
    // The name is passed in and out: it holds the base before the call and the name really used
    // after it.
    create_unit_operation(name);

    EXPECT_EQ(name, c.created);
    EXPECT_TRUE(r.has_object(c.created));
    EXPECT_TRUE(r.messages().empty());
  }
}

TEST(CreateUnitOperation, ReportsAUnitOperationThatCannotBeCreated) {
  Report r;
  r.enter();

  std::string name;  // the store takes no object without a name
  create_unit_operation(name);

  ASSERT_EQ(r.messages().size(), 1u);
  // The name is put between two spaces inside the angle brackets, so an empty one leaves both
  // spaces next to each other.
  EXPECT_EQ(r.messages()[0].text, "Could not create unit operation: <  >");
}

// Provides two blocks and one child. T-101 has no parent block name, while SEC-2 names MAIN as its
// parent, so the tests can tell a direct match from the fallback.
class SubstitutedParent : public ::testing::Test {
 protected:
  void SetUp() override {
    r.object("T-101").set("ITEM MODEL", "RADFRAC");
    r.object("SEC-2").set("PARENT BLOCK NAME", "MAIN");
    r.object("E-1").set("ITEM MODEL", "HEATER");
  }
  // A record takes two levels: an index object has a slot named after the block's record object,
  // and that object has a slot for each unit operation. The slots are empty because their names
  // carry the information. E-0 stands for an entry made earlier.
  void record(std::string_view block) {
    r.object("_substitute_parent_object_").set_empty(std::string("__&&_substitute___") + std::string(block));
    r.object(std::string("__&&_substitute___") + std::string(block)).set_empty("E-0");
  }
  // Call record() before this, because the report is entered here.
  void run(std::string_view block) {
    r.enter();
    CvkGenericObject child = open_by_name("E-1");
    CvkGenericObject parent = open_by_name(block);
    register_with_substituted_parent(child, parent);
  }
  Report r;
};

TEST_F(SubstitutedParent, RecordsTheUnitOperationUnderItsBlock) {
  record("T-101");
  run("T-101");
  EXPECT_TRUE(r.has_slot("__&&_substitute___T-101", "E-1"));
  // The earlier entry must survive when E-1 is added.
  EXPECT_TRUE(r.has_slot("__&&_substitute___T-101", "E-0"));
}

TEST_F(SubstitutedParent, FallsBackToTheParentBlockName) {
  record("MAIN");
  // SEC-2 has no record under its own name, so E-1 can reach MAIN's record only through the parent
  // block name.
  run("SEC-2");
  EXPECT_TRUE(r.has_slot("__&&_substitute___MAIN", "E-1"));
}

TEST_F(SubstitutedParent, BlockWithoutRecordIsLeftAlone) {
  record("OTHER");
  run("T-101");
  EXPECT_FALSE(r.has_slot("__&&_substitute___OTHER", "E-1"));
  // A missing record is not created on the way, and the unrelated one gains no entry.
  EXPECT_FALSE(r.has_object("__&&_substitute___T-101"));
}

TEST(StandardRegistration, CopiesIdentityFromSubObjectAndBlock) {
  struct Case {
    const char* name;
    const char* sub_guid;
    const char* block_guid;
    const char* block_parent_guid;
    const char* unit_guid;    // empty: not written
    const char* parent_guid;  // empty: not written
  };
  // The unit's own GUID comes from the sub-object and its parent GUID from the block. In the
  // second row the block has no GUID of its own, so its parent's "g-top" is used instead.
  const Case cases[] = {
      {"both from their sources", "g-sub", "g-block", "g-top", "g-sub", "g-block"},
      {"block without own guid", "g-sub", "", "g-top", "g-sub", "g-top"},
      {"nothing to copy", "", "", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r;
    auto block = r.object("T-101");
    // An empty string in the table leaves the slot out altogether, rather than storing an empty
    // text.
    if (*c.block_guid != '\0') block.set("__UNITOP_GUID", c.block_guid);
    if (*c.block_parent_guid != '\0') block.set("__PARENT_UNITOP_GUID", c.block_parent_guid);
    auto sub = r.object("T-101 PA 1");
    if (*c.sub_guid != '\0') sub.set("__UNITOP_GUID", c.sub_guid);
    r.object("PA-1").set("ITEM MODEL", "PUMPAROUND");
    r.enter();

    CvkGenericObject unit = open_by_name("PA-1");
    copy_identity_slots(unit, open_by_name("T-101 PA 1"), open_by_name("T-101"));

    EXPECT_EQ(r.text("PA-1", "__UNITOP_GUID"), c.unit_guid);
    EXPECT_EQ(r.text("PA-1", "__PARENT_UNITOP_GUID"), c.parent_guid);
  }
}

TEST(StandardRegistration, NameIsTheSubObjectGuidElseTheDisplayName) {
  Report r;
  r.object("EX-1").set("__UNITOP_GUID", "g-42");
  r.object("EX-2").set("ITEM MODEL", "HEATER");
  r.enter();
  EXPECT_EQ(standard_unit_operation_name(open_by_name("EX-1"), "EX-1 12"), "g-42");
  EXPECT_EQ(standard_unit_operation_name(open_by_name("EX-2"), "EX-2 12"), "EX-2 12");
}

TEST(StandardRegistration, DisplayNameIsCutTo255BytesOnACharacterBoundary) {
  EXPECT_EQ(cut_display_name("T-101.DECANTER-12"), "T-101.DECANTER-12");
  EXPECT_EQ(cut_display_name(std::string(300, 'A')), std::string(255, 'A'));
  // A two-byte character across the limit is dropped whole.
  const std::string accented = std::string(254, 'A') + "\xC3\xA9" + "B";
  // 254 letters and the two-byte character make 256 bytes, so a plain cut at 255 would keep half
  // of the character. The result is therefore 254 bytes long.
  EXPECT_EQ(cut_display_name(accented), std::string(254, 'A'));
}

TEST(StandardRegistration, WritesClassificationAndHidesHousekeepingSlots) {
  Report r;
  r.object("HX-1")
      .set("__UNITOP_GUID", "g-1")
      .set("__FLOWSHEET_GUID", "f-1")
      .set("object name", "HX-1");
  r.enter();

  CvkGenericObject unit = open_by_name("HX-1");
  write_standard_slots(unit, "T-101", "T-101 EX 1", "HEATER", "SIDE HEATER", "T-101 EX 1 12");
  // Hiding follows writing because the report has no "Display Name" slot until
  // write_standard_slots adds it.
  hide_standard_slots(unit);

  EXPECT_EQ(r.text("HX-1", "BASE BLOCK"), "T-101");
  EXPECT_EQ(r.text("HX-1", "SIMULATOR INFORMATION OBJECT"), "T-101 EX 1");
  EXPECT_EQ(r.text("HX-1", "ITEM MODEL"), "HEATER");
  EXPECT_EQ(r.text("HX-1", "SUB ITEM MODEL"), "SIDE HEATER");
  EXPECT_EQ(r.text("HX-1", "Display Name"), "T-101 EX 1 12");
  EXPECT_EQ(unit.BaseDisplayName(), "T-101 EX 1 12");
  for (const char* slot : {"__UNITOP_GUID", "__FLOWSHEET_GUID", "Display Name", "object name"}) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(r.facet("HX-1", slot, "Hidden"), 1);
  }
}

TEST(ReducedRegistration, CreatesWritesTheModelAndListsTheName) {
  Report r;
  // The wanted name is already taken, so creation has to append the counter and the caller's
  // string must change with it.
  r.object("T-201 Side-HX - #").set("ITEM MODEL", "HTXR");
  r.enter();

  std::string name = "T-201 Side-HX - #";
  std::optional<CvkGenericObject> unit =
      create_registered_unit_operation(name, "HTXR", r.created_objects());

  ASSERT_TRUE(unit.has_value());
  EXPECT_EQ(name, "T-201 Side-HX - #1");
  EXPECT_EQ(unit->ObjectName(), name);
  EXPECT_EQ(r.text(name, "ITEM MODEL"), "HTXR");
  ASSERT_EQ(list2_length(r.created_objects()), 1);
  // The list has to hold the final name with its counter, not the one asked for.
  EXPECT_EQ(*list2_get_item(r.created_objects(), 0), name);

  // Without a created-objects list the name cannot be listed: no unit
  // operation is handed back, though the object exists.
  std::string unlisted = "XNEW-";
  EXPECT_FALSE(create_registered_unit_operation(unlisted, "SRI_MIX", nullptr).has_value());
  EXPECT_TRUE(r.has_object("XNEW-"));
}

}  // namespace
}  // namespace tw
