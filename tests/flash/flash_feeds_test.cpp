// Mapping of a flash drum's "Inlet stream" into "Feed 1" to "Feed 4".
#include "flash/flash_feeds.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/report_builder.h"

namespace tw::test {
namespace {

// Names V-1 outright, so it fits only tests whose drum has that name. It comes once per run, ahead
// of the messages about single feeds.
const char* const kOverflow =
    "The flash initialization/configurations are designed to handle only 4 FEED streams.\n"
    " Please check results for block V-1.\n"
    " (Click on the block in Process View and check the Feed stream assignments)";

// Expected text for the sixth and each later feed. It names the block too, unlike the text for the
// fifth.
std::string late_feed(const std::string& stream, const std::string& block) {
  return "Feed Stream " + stream +
         " not accounted for in current mapping.\n(Max number of Feed Streams for FLASH = 4).\n"
         " Please check results for block " + block +
         ".\n (Click on the block in Process View and check the Feed stream assignments)";
}

// Expected text for the fifth feed, which appears only if that stream exists.
std::string fifth_feed(const std::string& stream) {
  return stream + " Inlet stream not processed. \n(Please verify mapping results)";
}

// Reduces messages to their texts, so that one comparison covers their number, order and wording.
std::vector<std::string> texts(const std::vector<Message>& messages) {
  std::vector<std::string> out;
  for (const Message& m : messages) out.push_back(m.text);
  return out;
}

TEST(FlashFeedsTest, MapsFeedsInOrder) {
  struct Case {
    const char* name;
    std::function<void(ObjectBuilder&)> inlet;
    std::vector<std::string> streams;      // streams that exist
    std::array<const char*, 4> feeds;      // "OLD": slot left as it was
    std::vector<std::string> messages;
  };
  // The inner lambda holds its own copy of `items`, because it is called long after the argument
  // of `list` has gone.
  auto list = [](std::vector<std::string> items) {
    return [items](ObjectBuilder& b) { b.set_list("Inlet stream", items); };
  };
  // A feed's place in the list fixes its slot, and skipped entries do not move the others up: with
  // S1, GONE, S3 the third entry still goes to "Feed 3" and "Feed 2" stays as it was. Beyond four
  // entries the overflow text comes first, then one text per extra feed in list order.
  const Case cases[] = {
      {"three feeds", list({"S1", "S2", "S3"}), {"S1", "S2", "S3"}, {"S1", "S2", "S3", "OLD"}, {}},
      {"single text feed", [](ObjectBuilder& b) { b.set("Inlet stream", "S1"); }, {"S1"},
       {"S1", "OLD", "OLD", "OLD"}, {}},
      {"missing stream keeps its slot number", list({"S1", "GONE", "S3"}), {"S1", "S3"},
       {"S1", "OLD", "S3", "OLD"}, {}},
      {"empty entry keeps its slot number", list({"", "S2"}), {"S2"}, {"OLD", "S2", "OLD", "OLD"},
       {}},
      {"number names a stream", [](ObjectBuilder& b) { b.set("Inlet stream", 101.0); }, {"101"},
       {"101", "OLD", "OLD", "OLD"}, {}},
      {"number with units gives the unit text as a second entry",
       [](ObjectBuilder& b) { b.set("Inlet stream", 101.0, "LB/H"); }, {"101", "LB/H"},
       {"101", "LB/H", "OLD", "OLD"}, {}},
      {"six feeds", list({"S1", "S2", "S3", "S4", "S5", "S6"}),
       {"S1", "S2", "S3", "S4", "S5", "S6"}, {"S1", "S2", "S3", "S4"},
       {kOverflow, fifth_feed("S5"), late_feed("S6", "V-1")}},
      {"missing fifth feed is not named; later ones always are",
       list({"S1", "S2", "S3", "S4", "S5", "S6", "S7"}), {"S1", "S2", "S3", "S4"},
       {"S1", "S2", "S3", "S4"}, {kOverflow, late_feed("S6", "V-1"), late_feed("S7", "V-1")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r;
    ObjectBuilder block = r.object("V-1");
    block.set("ITEM MODEL", "VLSEP2");
    // All four slots start as "OLD", so a slot that the step left alone can be told from one it
    // wrote or cleared.
    for (int i = 1; i <= 4; ++i) block.set("Feed " + std::to_string(i), "OLD");
    c.inlet(block);
    // Only the streams named in the case become objects. GONE, and S5 in the last case, are listed
    // as feeds but do not exist.
    for (const std::string& s : c.streams) r.object(s).set("VAPOR FRACTION", 0.0);
    r.enter();

    map_flash_feeds("V-1");

    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(r.text("V-1", "Feed " + std::to_string(i + 1)), c.feeds[static_cast<std::size_t>(i)])
          << "Feed " << i + 1;
    }
    EXPECT_EQ(texts(r.messages()), c.messages);
  }
}

TEST(FlashFeedsTest, ReadsAnInheritedInletList) {
  Report r;
  r.object("DRUM DEFAULTS").set_list("Inlet stream", {"S1", "S2"});
  r.object("V-1").inherits("DRUM DEFAULTS");
  // The streams have no slots at all: to be mapped, a feed only has to exist.
  r.object("S1");
  r.object("S2");
  r.enter();
  map_flash_feeds("V-1");
  EXPECT_EQ(r.text("V-1", "Feed 1"), "S1");
  EXPECT_EQ(r.text("V-1", "Feed 2"), "S2");
}

TEST(FlashFeedsTest, MessagesAreFlashBoxesAndKeepLongNamesWhole) {
  // With a block name of 600 characters and a fifth feed of 526, a text cut to a buffer of a few
  // hundred characters would fail the comparisons below.
  const std::string block(600, 'B');
  const std::string fifth = "FIFTH-" + std::string(520, 'S');
  Report r;
  std::vector<std::string> feeds = {"S1", "S2", "S3", "S4", fifth, "S6"};
  r.object(block).set_list("Inlet stream", feeds);
  for (const std::string& s : feeds) r.object(s);
  r.enter();

  map_flash_feeds(block);

  const std::vector<Message> messages = r.messages();
  ASSERT_EQ(messages.size(), 3u);
  for (const Message& m : messages) {
    EXPECT_EQ(m.title, "FLASH_INITIALIZATION");
    EXPECT_EQ(m.style, 48);
  }
  // Only the part with the block name is searched for, since kOverflow is written for V-1.
  EXPECT_NE(messages[0].text.find("for block " + block + ".\n"), std::string::npos);
  EXPECT_EQ(messages[1].text, fifth_feed(fifth));
  EXPECT_EQ(messages[2].text, late_feed("S6", block));
}

TEST(FlashFeedsTest, MissingBlockOrInletEndsSilently) {
  Report r;
  // V-1 exists but has no "Inlet stream", and the second call names no object at all. Both must
  // leave without a message, and the old "Feed 1" must survive.
  r.object("V-1").set("Feed 1", "OLD");
  r.enter();
  map_flash_feeds("V-1");
  map_flash_feeds("NO SUCH DRUM");
  EXPECT_EQ(r.text("V-1", "Feed 1"), "OLD");
  EXPECT_TRUE(r.messages().empty());
}

}  // namespace
}  // namespace tw::test
