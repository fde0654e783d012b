// Sorting of a flash drum's exit streams into vapour, light-liquid and
// heavy-liquid products.
#include "flash/flash_products.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/report_builder.h"

namespace tw::test {
namespace {

// An exit stream as the report would give it. An empty optional means that the slot is not written
// at all, which is a different case from a density of 0.
struct Stream {
  const char* name;
  std::optional<double> vapour_fraction;
  std::optional<double> density;
  const char* density_units;
};

// The expected content of the four product slots of V-1, in the order vapour, single liquid,
// heavy, light.
struct Products {
  const char* vapour;  // "" when the slot must be absent
  const char* liquid;
  const char* heavy;
  const char* light;
};

// Expected when a drum lists more than three exits. The warning does not stop the sorting.
const char* const kTooManyExits =
    "The flash initialization is designed to handle only 3 streams, one vap, two liq.\n"
    " Please check results for block V-1.\n"
    " (Click on the block in Process View and check the exit stream assignments)";

// Builds the expected text from densities already formatted with two decimals. Both share one
// unit, that of the later stream. When that stream has no density the unit is empty but its space
// stays, as in "density = 0.00 )".
std::string density_message(const std::string& heavy, const char* heavy_density,
                            const std::string& light, const char* light_density,
                            const std::string& units, const std::string& block) {
  return "Unable to obtain densities for comparison.\n\nPlease check the heavy liquid (" + heavy +
         "; density = " + heavy_density + " " + units + ")\nand light liquid (" + light +
         "; density = " + light_density + " " + units + ")\nstream selection for Block " + block +
         ".";
}

void add_streams(Report& r, const std::vector<Stream>& streams) {
  for (const Stream& s : streams) {
    ObjectBuilder stream = r.object(s.name);
    // The temperature gives each stream at least one slot, even when both optionals are empty.
    stream.set("TEMPERATURE", 105.0, "DEG F");
    if (s.vapour_fraction) stream.set("VAPOR FRACTION", *s.vapour_fraction);
    if (s.density) stream.set("TOTAL MASS DENSITY", *s.density, s.density_units);
  }
}

// Always looks at V-1, so it suits only tests that use that block. An empty string demands that
// the slot is absent, not that it holds an empty text.
void expect_products(const Report& r, const Products& p) {
  const struct {
    const char* slot;
    const char* value;
  } slots[] = {{"Flash Vapor Product", p.vapour},
               {"Flash Liquid Product", p.liquid},
               {"Flash Heavy Liquid Product", p.heavy},
               {"Flash Light Liquid Product", p.light}};
  for (const auto& s : slots) {
    if (*s.value == '\0') {
      EXPECT_FALSE(r.has_slot("V-1", s.slot)) << s.slot << " = " << r.text("V-1", s.slot);
    } else {
      EXPECT_EQ(r.text("V-1", s.slot), s.value) << s.slot;
    }
  }
}

std::vector<std::string> texts(const std::vector<Message>& messages) {
  std::vector<std::string> out;
  for (const Message& m : messages) out.push_back(m.text);
  return out;
}

// A vapour fraction above 0.1 makes an exit the vapour; anything else, a missing fraction
// included, is a liquid. One liquid alone stands in "Flash Liquid Product". With a second of
// another density, that slot is absent and the two stand in the heavy and light slots.
TEST(FlashProductsTest, SortsExitsByVapourFractionAndDensity) {
  struct Case {
    const char* name;
    std::vector<Stream> streams;  // listed in "Exit Stream" in this order
    Products products;
    std::vector<std::string> messages;
  };
  // Four exits show how the slots work together: NAPH at 45 and WATER at 62 PCF become light and
  // heavy, which leaves the single slot free, and OIL at 52 PCF then takes it without being
  // compared with the pair. Where a density is missing or zero, the other stream is heavy, and if
  // both are missing it is the later one; the message then asks the user to check.
  const Case cases[] = {
      {"vapour, light then heavy",
       {{"VAP", 1.0, 0.98, "PCF"}, {"NAPH", 0.0, 45.0, "PCF"}, {"WATER", 0.0, 60.0, "PCF"}},
       {"VAP", "", "WATER", "NAPH"},
       {}},
      {"heavy then light",
       {{"WATER", 0.0, 62.0, "PCF"}, {"NAPH", 0.0, 45.0, "PCF"}},
       {"", "", "WATER", "NAPH"},
       {}},
      {"single liquid", {{"VAP", 0.9, 1.1, "PCF"}, {"NAPH", 0.0, 45.0, "PCF"}},
       {"VAP", "NAPH", "", ""}, {}},
      {"vapour fraction of exactly 0.1 is liquid",
       {{"L1", 0.1, 45.0, "PCF"}, {"V1", 0.1000001, 2.0, "PCF"}},
       {"V1", "L1", "", ""}, {}},
      {"missing vapour fraction is liquid", {{"L1", std::nullopt, 45.0, "PCF"}},
       {"", "L1", "", ""}, {}},
      {"equal densities: the second is recorded nowhere",
       {{"L1", 0.0, 50.0, "PCF"}, {"L2", 0.0, 50.0, "PCF"}},
       {"", "L1", "", ""}, {}},
      {"both densities missing: the later is heavy",
       {{"L1", 0.0, std::nullopt, ""}, {"L2", 0.0, std::nullopt, ""}},
       {"", "", "L2", "L1"},
       {density_message("L2", "0.00", "L1", "0.00", "", "V-1")}},
      {"later density missing: the earlier is heavy",
       {{"L1", 0.0, 45.0, "PCF"}, {"L2", 0.0, std::nullopt, ""}},
       {"", "", "L1", "L2"},
       {density_message("L1", "45.00", "L2", "0.00", "", "V-1")}},
      {"earlier density zero: the later is heavy, shown in its units",
       {{"L1", 0.0, 0.0, "PCF"}, {"L2", 0.0, 993.5, "KG/M3"}},
       {"", "", "L2", "L1"},
       {density_message("L2", "993.50", "L1", "0.00", "KG/M3", "V-1")}},
      {"earlier density converted into the later stream's units for the message",
       // 720 KG/M3 is 44.95 PCF.
       {{"L1", 0.0, 720.0, "KG/M3"}, {"L2", 0.0, 0.0, "PCF"}},
       {"", "", "L1", "L2"},
       {density_message("L1", "44.95", "L2", "0.00", "PCF", "V-1")}},
      {"densities compared in the later stream's units",
       // 720 KG/M3 is 44.9 PCF: lighter than 50 PCF although the number is larger.
       {{"NAPH", 0.0, 720.0, "KG/M3"}, {"OIL", 0.0, 50.0, "PCF"}},
       {"", "", "OIL", "NAPH"},
       {}},
      {"four exits: warned, all sorted, the third liquid takes the single slot",
       {{"VAP", 1.0, 1.0, "PCF"},
        {"NAPH", 0.0, 45.0, "PCF"},
        {"WATER", 0.0, 62.0, "PCF"},
        {"OIL", 0.0, 52.0, "PCF"}},
       {"VAP", "OIL", "WATER", "NAPH"},
       {kTooManyExits}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r;
    std::vector<std::string> exits;
    // The exit list keeps the order of the streams in the case. The order matters, because
    // "earlier" and "later" decide the units and the outcome when densities are missing.
    for (const Stream& s : c.streams) exits.emplace_back(s.name);
    r.object("V-1").set("ITEM MODEL", "VLSEP3").set_list("Exit Stream", exits);
    add_streams(r, c.streams);
    r.enter();

    map_flash_products("V-1");

    expect_products(r, c.products);
    EXPECT_EQ(texts(r.messages()), c.messages);
  }
}

TEST(FlashProductsTest, SkipsMissingAndEmptyExits) {
  Report r;
  // Skipped exits leave no gap, unlike feeds: NAPH is third in the list but still counts as the
  // first liquid.
  r.object("V-1").set_list("Exit Stream", {"", "GONE", "NAPH"});
  add_streams(r, {{"NAPH", 0.0, 45.0, "PCF"}});
  r.enter();
  map_flash_products("V-1");
  expect_products(r, {"", "NAPH", "", ""});
}

TEST(FlashProductsTest, SingleTextExitAndInheritedList) {
  Report r;
  // V-1 has its one exit as plain text instead of a list, and V-2 gets its list by inheritance.
  // Both forms must be read alike.
  r.object("V-1").set("Exit Stream", "VAP");
  r.object("DRUM DEFAULTS").set_list("Exit Stream", {"VAP", "NAPH"});
  r.object("V-2").inherits("DRUM DEFAULTS");
  add_streams(r, {{"VAP", 1.0, 1.0, "PCF"}, {"NAPH", 0.0, 45.0, "PCF"}});
  r.enter();
  map_flash_products("V-1");
  map_flash_products("V-2");
  EXPECT_EQ(r.text("V-1", "Flash Vapor Product"), "VAP");
  EXPECT_EQ(r.text("V-2", "Flash Vapor Product"), "VAP");
  EXPECT_EQ(r.text("V-2", "Flash Liquid Product"), "NAPH");
}

// VAP takes its vapour fraction and WATER its density from the objects they inherit from, and both
// values must count. The drum's inherited "Flash Liquid Product" must not: if "GONE" were taken
// for an earlier liquid, the step would end as in the next test.
TEST(FlashProductsTest, StreamValuesInheritedLiquidSlotOnlyTheBlocksOwn) {
  Report r;
  // An inherited "Flash Liquid Product" naming no stream must not end the step.
  r.object("DRUM DEFAULTS").set("Flash Liquid Product", "GONE");
  r.object("V-1").inherits("DRUM DEFAULTS").set_list("Exit Stream", {"VAP", "NAPH", "WATER"});
  r.object("VAPOUR DEFAULTS").set("VAPOR FRACTION", 1.0);
  r.object("WATER DEFAULTS").set("TOTAL MASS DENSITY", 62.0, "PCF");
  r.object("VAP").inherits("VAPOUR DEFAULTS");
  r.object("NAPH").set("VAPOR FRACTION", 0.0).set("TOTAL MASS DENSITY", 45.0, "PCF");
  r.object("WATER").set("VAPOR FRACTION", 0.0).inherits("WATER DEFAULTS");
  r.enter();

  map_flash_products("V-1");

  EXPECT_EQ(r.text("V-1", "Flash Vapor Product"), "VAP");
  EXPECT_EQ(r.text("V-1", "Flash Heavy Liquid Product"), "WATER");
  EXPECT_EQ(r.text("V-1", "Flash Light Liquid Product"), "NAPH");
  // The inherited "GONE" is still there in DRUM DEFAULTS, so this check looks at V-1's own slots
  // only.
  EXPECT_FALSE(r.has_slot("V-1", "Flash Liquid Product"));
  EXPECT_TRUE(r.messages().empty());
}

TEST(FlashProductsTest, LiquidSlotNamingNoStreamEndsTheStep) {
  Report r;
  // NAPH comes first in the list on purpose. As a liquid it meets the slot that already names
  // "GONE", a stream that does not exist, and the step ends there.
  r.object("V-1").set_list("Exit Stream", {"NAPH", "VAP"}).set("Flash Liquid Product", "GONE");
  add_streams(r, {{"NAPH", 0.0, 45.0, "PCF"}, {"VAP", 1.0, 1.0, "PCF"}});
  r.enter();
  map_flash_products("V-1");
  // The vapour slot is absent although VAP is a proper vapour exit, because the step stopped
  // before reaching it. The old liquid entry stays and no message is given.
  expect_products(r, {"", "GONE", "", ""});
  EXPECT_TRUE(r.messages().empty());
}

TEST(FlashProductsTest, DensityMessageKeepsLongNamesWhole) {
  const std::string block = "V-" + std::string(400, 'X');
  const std::string first = "L-" + std::string(300, 'A');
  const std::string second = "L-" + std::string(300, 'B');
  Report r;
  // Neither stream gets a density, which is the surest way to the message with both names in it.
  r.object(block).set_list("Exit Stream", {first, second});
  r.object(first).set("VAPOR FRACTION", 0.0);
  r.object(second).set("VAPOR FRACTION", 0.0);
  r.enter();

  map_flash_products(block);

  const std::vector<Message> messages = r.messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "FLASH_INITIALIZATION");
  EXPECT_EQ(messages[0].style, 48);
  // With both densities missing the later stream counts as heavy, so `second` stands first in the
  // text. The block name has 402 characters and each stream name 302, so the whole text is over
  // 1000 characters long.
  EXPECT_EQ(messages[0].text, density_message(second, "0.00", first, "0.00", "", block));
  EXPECT_EQ(r.text(block, "Flash Heavy Liquid Product"), second);
}

}  // namespace
}  // namespace tw::test
