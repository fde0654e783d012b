/*
 * Checks how a stream is created for a labelled port of an owner block, how its name is chosen
 * when that name is taken, and how list slots of the owner are extended. The naming helper below
 * works out the expected name through the same host service, so the tests do not fix its wording.
 * The description "owner-label" marks a stream as belonging to a port. It decides whether an
 * existing object of that name is replaced on a rerun or avoided with a numbered name.
 */
#include "streams/port_streams.h"

#include <gtest/gtest.h>

#include <string>

#include "common/call_context.h"
#include "host/services.h"
#include "tests/support/report_builder.h"

namespace tw {
namespace {

using test::Report;

// The name the naming service gives the owner's port.
std::string service_name(std::string_view owner, std::string_view label) {
  std::string display;
  // An owner without a display name is named by its own object name, so the service still gets a
  // text to build on.
  if (CvkZORLib::GetSimulatorDisplayName(owner, display) == 0 || display.empty()) {
    display = std::string(owner);
  }
  std::string name;
  NameProcessStream(display, label, name, kMaxStreamNameLength);
  return cut_stream_name(name);
}

TEST(CreatePortStream, CreatesTheStreamAndRecordsItOnTheOwner) {
  Report r;
  r.object("T-101").set("ITEM MODEL", "RADFRAC");
  r.enter();

  create_port_stream("T-101", "Reflux");

  const std::string name = r.text("T-101", "Reflux");
  ASSERT_FALSE(name.empty());
  EXPECT_EQ(name, service_name("T-101", "Reflux"));
  EXPECT_LE(name.size(), static_cast<std::size_t>(kMaxStreamNameLength));
  // A later run compares this text to find out whether the object is its own stream, so it has to
  // be written at creation.
  EXPECT_EQ(r.text(name, "DESCRIPTION"), "T-101-Reflux");
  EXPECT_EQ(r.text(name, "Object Name"), name);
  EXPECT_EQ(r.text(name, "Display Name"), name);
}

// The leftover is taken for the port's own stream because its description matches apart from
// letter case. It is replaced, not updated: its temperature is gone afterwards, and no "-1" name
// appears after two calls.
TEST(CreatePortStream, RerunReplacesTheStreamOfThatPortUnderTheSameName) {
  Report r;
  r.object("T-101").set("ITEM MODEL", "RADFRAC");
  r.enter();
  const std::string name = service_name("T-101", "Reflux");
  // A leftover of an earlier run, its description in another letter case.
  r.object(name).set("DESCRIPTION", "t-101-REFLUX").set("TEMPERATURE", 99.0, "DEG F");

  create_port_stream("T-101", "Reflux");
  create_port_stream("T-101", "Reflux");

  EXPECT_EQ(r.text("T-101", "Reflux"), name);
  EXPECT_FALSE(r.has_slot(name, "TEMPERATURE"));
  EXPECT_FALSE(r.has_object(name + "-1"));
  EXPECT_EQ(r.text(name, "DESCRIPTION"), "T-101-Reflux");
}

// An object whose description names another port is foreign. It must be left as it is, and the new
// stream gets the first free number.
TEST(CreatePortStream, ForeignObjectsOfTheNameGiveNumberedNames) {
  struct Case {
    const char* name;
    bool owner_display_name;  // the first candidate is then "owner-label"
    int foreign;  // the first candidate and then base -1, -2 ... taken by other objects
    const char* suffix;
  };
  const Case cases[] = {
      {"base name taken", false, 1, "-1"},
      {"base name and -1 taken", false, 2, "-2"},
      {"owner-label taken: the counter goes on the base name", true, 1, "-1"},
  };
  // In the second row the base name and base-1 are taken, so the stream becomes base-2. In the
  // third, "T-101-Reflux" is taken, and the number goes on the name from the service, not on the
  // name that was refused.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r;
    auto owner = r.object("T-101");
    owner.set("ITEM MODEL", "RADFRAC");
    if (c.owner_display_name) owner.display_name("Main column");
    r.enter();
    const std::string base = service_name("T-101", "Reflux");
    const std::string first = c.owner_display_name ? "T-101-Reflux" : base;
    for (int i = 0; i < c.foreign; ++i) {
      // Index 0 takes the first candidate and index 1 takes base-1, the order in which the names
      // are tried.
      const std::string taken = i == 0 ? first : base + "-" + std::to_string(i);
      r.object(taken).set("DESCRIPTION", "E-100-Inlet stream");
    }

    create_port_stream("T-101", "Reflux");

    EXPECT_EQ(r.text("T-101", "Reflux"), base + c.suffix);
    EXPECT_EQ(r.text(base + c.suffix, "DESCRIPTION"), "T-101-Reflux");
    // The display name carries no number, so two streams may show the same one while their object
    // names differ.
    EXPECT_EQ(r.text(base + c.suffix, "Display Name"), base);
    EXPECT_EQ(r.text(first, "DESCRIPTION"), "E-100-Inlet stream");
  }
}

TEST(CreatePortStream, OwnerWithBaseDisplayNameTriesOwnerAndLabelFirst) {
  Report r;
  r.object("T-101").set("ITEM MODEL", "RADFRAC").display_name("Main column");
  r.enter();

  create_port_stream("T-101", "Reflux");

  EXPECT_EQ(r.text("T-101", "Reflux"), "T-101-Reflux");
  // The object name comes from owner and label, but the display name is still the one the service
  // gives.
  EXPECT_EQ(r.text("T-101-Reflux", "Display Name"), service_name("T-101", "Reflux"));
}

TEST(CreatePortStream, ProjectStreamOfTheNameGetsTheDisplayName) {
  Report r;
  r.object("T-101").set("ITEM MODEL", "RADFRAC");
  r.enter();
  const std::string name = service_name("T-101", "Reflux");
  // A stream of the same name already exists in the project with an outdated display name, which
  // the creation has to overwrite.
  r.project_stream(name).set("Display Name", "old");

  create_port_stream("T-101", "Reflux");

  CvkStream project_stream(name, 3005, r.project(), 0);
  ASSERT_TRUE(project_stream.IsValid());
  std::string display;
  project_stream.GetValue("Display Name", display);
  EXPECT_EQ(display, name);
}

// The owner is looked up before anything is made, so a failed call leaves no stream without an
// owner.
TEST(CreatePortStream, MissingOwnerCreatesNothing) {
  Report r;
  r.enter();
  create_port_stream("T-404", "Reflux");
  EXPECT_TRUE(r.created().empty());
}

// Only the stream made for the port counts: a slot still naming a stream of
// the report (a creation that failed) or nothing gives no name.
TEST(PortStreamOf, NamesOnlyTheStreamMadeForThePort) {
  Report r;
  // Two slots that name something without having a stream made for the port: "BTMS" exists but its
  // description is not that of the port, and "NO-SUCH-STREAM" does not exist. The slot "Overhead
  // Exit" is missing altogether.
  r.object("T-101").set("Bottoms Exit", "BTMS").set("Reflux", "NO-SUCH-STREAM");
  r.object("BTMS").set("DESCRIPTION", "Bottoms product");
  r.enter();
  CvkGenericObject owner = open_by_name("T-101");

  EXPECT_EQ(port_stream_of(owner, "Bottoms Exit"), "");
  EXPECT_EQ(port_stream_of(owner, "Reflux"), "");
  EXPECT_EQ(port_stream_of(owner, "Overhead Exit"), "");
  create_port_stream("T-101", "Bottoms Exit");
  // Creation replaced "BTMS" in the slot, and the label is matched without regard to letter case.
  EXPECT_EQ(port_stream_of(owner, "BOTTOMS EXIT"), service_name("T-101", "Bottoms Exit"));
}

TEST(CutStreamName, KeepsAtMostFortyCharacters) {
  EXPECT_EQ(cut_stream_name(std::string(50, 'S')), std::string(40, 'S'));
  EXPECT_EQ(cut_stream_name("S1"), "S1");
}

// A missing slot becomes a list of one item, and a slot holding plain text becomes a list that
// starts with that text. An empty value is ignored, so no blank entry can appear.
TEST(AddToListSlot, AddsOneEntry) {
  struct Case {
    const char* name;
    std::vector<std::string> before;  // empty: the slot is missing
    bool as_text;
    const char* value;
    std::vector<std::string> after;
  };
  const Case cases[] = {
      {"missing slot", {}, false, "S3", {"S3"}},
      {"list slot", {"S1", "S2"}, false, "S3", {"S1", "S2", "S3"}},
      {"text slot", {"S1"}, true, "S3", {"S1", "S3"}},
      {"empty value adds nothing", {"S1", "S2"}, false, "", {"S1", "S2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r;
    auto block = r.object("T-101");
    // The text row has a single earlier entry, stored as plain text and not as a list of one.
    if (c.as_text) {
      block.set("PUMPAROUND INLET STREAM", c.before.front());
    } else if (!c.before.empty()) {
      block.set_list("PUMPAROUND INLET STREAM", c.before);
    }
    r.enter();

    add_to_list_slot("T-101", "PUMPAROUND INLET STREAM", c.value);

    EXPECT_EQ(r.list("T-101", "PUMPAROUND INLET STREAM"), c.after);
  }
}

TEST(AddToListSlotOnce, ListsAStreamOnceAndKeepsItsStagePaired) {
  Report r;
  r.object("T-101")
      .set_list("EXIT STREAM", {"S1", "S2"})
      .set_list("EXIT STREAM STAGE", {"1", "12"});
  r.enter();
  CvkGenericObject block = open_by_name("T-101");

  // The stream and its stage are added in one step because the two lists are read in parallel: S3
  // is third in one list and its stage 7 third in the other.
  EXPECT_TRUE(add_paired_to_list_slots_once(block, "EXIT STREAM", "S3", "EXIT STREAM STAGE", "7"));
  // A rerun names the same stream again, in any letter case: neither list grows.
  EXPECT_FALSE(add_paired_to_list_slots_once(block, "Exit Stream", "s3", "EXIT STREAM STAGE", "7"));
  // The result tells whether something was added. A known stream, an empty name and an unknown
  // block give false, while a slot that does not exist yet is created.
  EXPECT_FALSE(add_to_list_slot_once("T-101", "EXIT STREAM", "S1"));
  EXPECT_FALSE(add_to_list_slot_once("T-101", "EXIT STREAM", ""));
  EXPECT_FALSE(add_to_list_slot_once("missing", "EXIT STREAM", "S4"));
  EXPECT_TRUE(add_to_list_slot_once("T-101", "DRAW", "S3"));

  EXPECT_EQ(r.list("T-101", "EXIT STREAM"), (std::vector<std::string>{"S1", "S2", "S3"}));
  // A second "7" here would mean that the refused stream had still added its stage, and later
  // stages would be paired with the wrong streams.
  EXPECT_EQ(r.list("T-101", "EXIT STREAM STAGE"), (std::vector<std::string>{"1", "12", "7"}));
  EXPECT_EQ(r.list("T-101", "DRAW"), (std::vector<std::string>{"S3"}));
}

}  // namespace
}  // namespace tw
