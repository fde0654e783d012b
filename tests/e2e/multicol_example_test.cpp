// The example crude unit through tw-init: one multi-section block whose main
// column, two side strippers, pumparound and furnace are preprocessed in the
// order a host calls them. Checks the section links, the connection streams
// and their properties in both unit sets, the pumparound's draw and return,
// the feed that moves from the main column to the furnace, and a second run
// over the output, which must change nothing.
#include <cstddef>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/output_report.h"
#include "tests/e2e/program_runner.h"

namespace tw::e2e {
namespace {

using Names = std::vector<std::string>;

// The object's slots in the order they were written.
Names slot_names(const OutputReport& out, const char* object) {
  Names names;
  for (const auto& member : out.objects()[object].GetObject()) {
    names.emplace_back(member.name.GetString());
  }
  return names;
}

constexpr const char* kMain = "C-1 - MAIN COLUMN";
constexpr const char* kKerosene = "C-1 - KEROSENE";
constexpr const char* kDiesel = "C-1 - DIESEL";
constexpr const char* kPumparound = "C-1 - PUMPAROUND 1";
constexpr const char* kFurnace = "C-1 - FURNACE";
constexpr double kCubicFeetPerBarrel = 5.614583333333333;
constexpr double kGallonsPerCubicFoot = 7.480519480519481;
constexpr double kKgPerLb = 0.45359237;
constexpr double kCubicMetresPerCubicFoot = 0.028316846592;

class MulticolExampleTest : public ProgramTest {
 protected:
  // Runs the report (the example, or its copy in the metric unit set).
  ProgramResult run_example(bool metric) {
    std::string report = example("multicol.json").string();
    if (metric) {
      std::string text = read_file(report);
      const std::string english = "\"unit_set\": \"english\"";
      text.replace(text.find(english), english.size(), "\"unit_set\": \"metric\"");
      report = (dir_ / "metric.json").string();
      std::ofstream(report) << text;
    }
    return run({"run", report, "-o", "once.json"});
  }
};

// A connection stream as the example's tables give it: mass flow ("LB/H"),
// mole flow ("LBMOL/H"), volumetric flow ("BBL/D") and vapour fraction.
struct ConnectionStream {
  const char* name;
  const char* display_name;
  double mass_flow;
  double mole_flow;
  double barrels_per_day;
  double vapour_fraction;
};

const ConnectionStream kConnectionStreams[] = {
    {"C-1 - KEROSENE-STRIPPER FEED", "C-1 - KEROSENE - STRIPPER FEED", 82000, 482.35, 7227, 0},
    {"C-1 - KEROSENE-VAPOR OVERHEAD", "C-1 - KEROSENE - VAPOR OVERHEAD", 9500, 118.75, 175257, 1},
    {"C-1 - DIESEL-LIQUID BOTTOMS", "C-1 - DIESEL - LIQUID BOTTOMS", 6000, 25, 498, 0},
    {"C-1 - FURNACE-FURNACE VAPOR", "C-1 - FURNACE - FURNACE VAPOR", 190000, 1055.56, 1706241, 1},
    {"C-1 - FURNACE-BYPASS", "C-1 - FURNACE - BYPASS", 25000, 96.15, 1997, 0},
};

TEST_F(MulticolExampleTest, EverySectionIsLinkedWithItsStreams) {
  ProgramResult first = run_example(false);
  ASSERT_EQ(first.exit_code, 0) << first.err;
  EXPECT_EQ(first.out.find("not preprocessed"), std::string::npos) << first.out;
  // What each item's line says it created.
  for (const char* created :
       {"4 streams created (C-1 - KEROSENE-VAPOR OVERHEAD, C-1 - KEROSENE-STRIPPER FEED, "
        "C-1 - MAIN COLUMN-Overhead Exit, C-1 - MAIN COLUMN-Reflux)",
        "4 streams created (C-1 PA-1 - INLET STREAM, C-1 PA-1 - EXIT STREAM,",
        "5 streams created (C-1 - FURNACE-FURNACE LIQUID, C-1 - FURNACE-FURNACE VAPOR, "
        "C-1 - FURNACE-BYPASS,"}) {
    EXPECT_NE(first.out.find(created), std::string::npos) << first.out;
  }
  OutputReport out(dir_ / "once.json");

  // Every section item names its block's GUID and ends as the equipment it is.
  const std::pair<const char*, const char*> models[] = {{kMain, "RIGORCOL"},
                                                        {kKerosene, "SIDESTRIPPER"},
                                                        {kDiesel, "SIDESTRIPPER"},
                                                        {kPumparound, "PUMPAROUND"},
                                                        {kFurnace, "FURNACE"}};
  for (const auto& [item, model] : models) {
    SCOPED_TRACE(item);
    EXPECT_EQ(out.text(item, "ITEM MODEL"), model);
    EXPECT_EQ(out.text(item, "SUB ITEM MODEL"), model);
    EXPECT_EQ(out.text(item, "FORMER ITEM MODEL"), "MULTICOL");
  }
  for (const char* item : {kMain, kKerosene, kDiesel, kFurnace}) {
    EXPECT_EQ(out.objects()[item]["__PARENT_UNITOP_GUID"]["text"].GetString(),
              std::string("3f9d0c1e-crude-4c01-c001"));
  }

  // The main column: the block's feeds and products of the section, the
  // strippers' vapours and bottoms, the pumparound's return and the furnace
  // outlets; the crude has gone to the furnace.
  EXPECT_EQ(out.list(kMain, "INLET STREAM"),
            (Names{"STEAM-MAIN", "C-1 - KEROSENE-VAPOR OVERHEAD", "C-1 - DIESEL-VAPOR OVERHEAD",
                   "C-1 - DIESEL-LIQUID BOTTOMS", "C-1 PA-1 - EXIT STREAM",
                   "C-1 - FURNACE-FURNACE VAPOR", "C-1 - FURNACE-FURNACE LIQUID"}));
  EXPECT_EQ(out.list(kMain, "INLET STREAM STAGE"), (Names{"24", "9", "15", "18", "6", "22", "22"}));
  EXPECT_EQ(out.list(kMain, "EXIT STREAM"),
            (Names{"OFFGAS", "NAPHTHA", "SOUR WATER", "RESID", "C-1 - KEROSENE-STRIPPER FEED",
                   "C-1 - DIESEL-STRIPPER FEED", "C-1 PA-1 - INLET STREAM"}));
  EXPECT_EQ(out.list(kMain, "EXIT STREAM STAGE"), (Names{"1", "1", "1", "24", "10", "16", "8"}));
  EXPECT_EQ(out.list(kMain, "Draw"), (Names{"C-1 - KEROSENE-STRIPPER FEED",
                                            "C-1 - DIESEL-STRIPPER FEED", "C-1 PA-1 - INLET STREAM"}));
  EXPECT_EQ(out.text(kMain, "Feed 1"), "STEAM-MAIN");
  EXPECT_EQ(out.text(kMain, "Feed 7"), "C-1 - FURNACE-FURNACE LIQUID");
  EXPECT_FALSE(out.has_slot(kMain, "Feed 8"));
  // The column steps with the duty of the main column's tray-duty table.
  EXPECT_DOUBLE_EQ(out.number(kMain, "Condenser duty"), -96.5e6);
  EXPECT_EQ(out.text(kMain, "Overhead Vapor product"), "OFFGAS");
  EXPECT_EQ(out.text(kMain, "Overhead water product"), "SOUR WATER");
  EXPECT_EQ(out.text(kMain, "Overhead Exit"), "C-1 - MAIN COLUMN-Overhead Exit");
  EXPECT_EQ(out.text(kMain, "Reflux"), "C-1 - MAIN COLUMN-Reflux");
  EXPECT_EQ(out.text(kMain, "Bottoms Exit"), "RESID");

  // The strippers: their feed at the top, their vapour and liquid bottoms.
  EXPECT_EQ(out.list(kDiesel, "INLET STREAM"), (Names{"C-1 - DIESEL-STRIPPER FEED", "STEAM-DSL"}));
  EXPECT_EQ(out.list(kDiesel, "INLET STREAM STAGE"), (Names{"1", "4"}));
  EXPECT_EQ(out.list(kDiesel, "EXIT STREAM"),
            (Names{"C-1 - DIESEL-VAPOR OVERHEAD", "C-1 - DIESEL-LIQUID BOTTOMS", "DIESEL"}));
  EXPECT_EQ(out.list(kDiesel, "EXIT STREAM STAGE"), (Names{"1", "4", "4"}));
  EXPECT_EQ(out.text(kDiesel, "Overhead Exit"), "C-1 - DIESEL-VAPOR OVERHEAD");
  EXPECT_EQ(out.text(kDiesel, "Bottoms Exit"), "DIESEL");
  EXPECT_EQ(out.text(kKerosene, "Feed 2"), "STEAM-KERO");

  // The furnace: its outlets at the flash zone and the crude as its feed.
  EXPECT_EQ(out.list(kFurnace, "EXIT STREAM"),
            (Names{"C-1 - FURNACE-FURNACE VAPOR", "C-1 - FURNACE-FURNACE LIQUID",
                   "C-1 - FURNACE-BYPASS"}));
  EXPECT_EQ(out.list(kFurnace, "EXIT STREAM STAGE"), (Names{"22", "22", "22"}));
  EXPECT_EQ(out.text(kFurnace, "INLET STREAM"), "CRUDE");
  EXPECT_EQ(out.text("C-1 INLET COLUMN NAMES", "CRUDE"), "FURNACE");
  EXPECT_EQ(out.text("C-1 - FURNACE-BYPASS", "Stream Type"), "BYPASS");

  // The connection streams, with their derived properties.
  for (const ConnectionStream& c : kConnectionStreams) {
    SCOPED_TRACE(c.name);
    const double cubic_feet = c.barrels_per_day * kCubicFeetPerBarrel / 24.0;
    EXPECT_EQ(out.text(c.name, "Display Name"), c.display_name);
    EXPECT_DOUBLE_EQ(out.number(c.name, "TOTAL MASS FLOW"), c.mass_flow);
    EXPECT_DOUBLE_EQ(out.number(c.name, "MOLECULAR WEIGHT"), c.mass_flow / c.mole_flow);
    EXPECT_NEAR(out.number(c.name, "TOTAL MASS DENSITY"), c.mass_flow / cubic_feet,
                1e-9 * c.mass_flow);
    EXPECT_EQ(out.units(c.name, "TOTAL MASS DENSITY"), "PCF");
    EXPECT_DOUBLE_EQ(out.number(c.name, "VAPOR MASS FLOW"), c.vapour_fraction * c.mass_flow);
    EXPECT_DOUBLE_EQ(out.number(c.name, "LIQUID MASS FLOW"),
                     (1.0 - c.vapour_fraction) * c.mass_flow);
    const double gallons_per_minute = cubic_feet * kGallonsPerCubicFoot / 60.0;
    EXPECT_NEAR(out.number(c.name, "TOTAL VOLUMETRIC FLOW"), gallons_per_minute,
                1e-6 * cubic_feet);
    EXPECT_NEAR(out.number(c.name, "VAPOR VOLUMETRIC FLOW"),
                c.vapour_fraction * gallons_per_minute, 1e-6 * cubic_feet);
    EXPECT_NEAR(out.number(c.name, "LIQUID VOLUMETRIC FLOW"),
                (1.0 - c.vapour_fraction) * gallons_per_minute, 1e-6 * cubic_feet);
    EXPECT_EQ(out.units(c.name, "TOTAL VOLUMETRIC FLOW"), "GPM");
  }
  EXPECT_EQ(slot_names(out, "C-1 - FURNACE-BYPASS"),
            (Names{"@display_name", "Display Name", "TOTAL MASS FLOW", "PRESSURE", "TEMPERATURE",
                   "VAPOR FRACTION", "Stream Type", "MOLECULAR WEIGHT", "TOTAL MASS DENSITY",
                   "LIQUID MASS FLOW", "VAPOR MASS FLOW", "TOTAL VOLUMETRIC FLOW",
                   "LIQUID VOLUMETRIC FLOW", "VAPOR VOLUMETRIC FLOW"}));

  // The pumparound: drawn at stage 8 with that stage's conditions, returned
  // at stage 6 with its own.
  EXPECT_EQ(out.text(kPumparound, "INLET STREAM"), "C-1 PA-1 - INLET STREAM");
  EXPECT_EQ(out.text(kPumparound, "EXIT STREAM"), "C-1 PA-1 - EXIT STREAM");
  EXPECT_DOUBLE_EQ(out.number(kPumparound, "DUTY"), -23.0);
  EXPECT_EQ(out.units(kPumparound, "DUTY"), "MMBTU/H");
  const char* draw = "C-1 PA-1 - INLET STREAM";
  const char* back = "C-1 PA-1 - EXIT STREAM";
  EXPECT_DOUBLE_EQ(out.number(draw, "TEMPERATURE"), 395.0);
  EXPECT_DOUBLE_EQ(out.number(draw, "PRESSURE"), 25.909);
  EXPECT_DOUBLE_EQ(out.number(back, "TEMPERATURE"), 250.0);
  EXPECT_DOUBLE_EQ(out.number(back, "PRESSURE"), 45.0);
  for (const char* stream : {draw, back}) {
    SCOPED_TRACE(stream);
    EXPECT_DOUBLE_EQ(out.number(stream, "TOTAL MASS FLOW"), 246500.0);
    EXPECT_DOUBLE_EQ(out.number(stream, "MOLECULAR WEIGHT"), 246500.0 / 1173.81);
    EXPECT_NEAR(out.number(stream, "TOTAL MASS DENSITY"),
                246500.0 / (21900.0 * kCubicFeetPerBarrel / 24.0), 1e-9);
    const double gallons_per_minute = 21900.0 * 42.0 / (24.0 * 60.0);
    EXPECT_NEAR(out.number(stream, "TOTAL VOLUMETRIC FLOW"), gallons_per_minute, 1e-9);
    EXPECT_NEAR(out.number(stream, "LIQUID VOLUMETRIC FLOW"), gallons_per_minute, 1e-9);
    EXPECT_DOUBLE_EQ(out.number(stream, "LIQUID MASS FLOW"), 246500.0);
    EXPECT_DOUBLE_EQ(out.number(stream, "VAPOR MASS FLOW"), 0.0);
    // Conditions, total flow, quotients, volumetric flows, then the mass parts.
    EXPECT_EQ(slot_names(out, stream),
              (Names{"TEMPERATURE", "PRESSURE", "TOTAL MASS FLOW", "MOLECULAR WEIGHT",
                     "TOTAL MASS DENSITY", "TOTAL VOLUMETRIC FLOW", "LIQUID VOLUMETRIC FLOW",
                     "VAPOR VOLUMETRIC FLOW", "LIQUID MASS FLOW", "VAPOR MASS FLOW",
                     "VAPOR FRACTION"}));
  }

  // Run over its own output: nothing is listed twice and nothing changes.
  ProgramResult second = run({"run", "once.json", "-o", "twice.json"});
  ASSERT_EQ(second.exit_code, 0) << second.err;
  OutputReport twice(dir_ / "twice.json");
  EXPECT_EQ(out.object_names(), twice.object_names());
  for (const std::string& name : out.object_names()) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(out.objects()[name.c_str()] == twice.objects()[name.c_str()]);
  }
}

// The host hands the same section items to the multi-section model again
// (their item models back at "MULTICOL"): every stream is made afresh under
// its own name, nothing is listed twice, and the report comes out the same.
TEST_F(MulticolExampleTest, SectionsPreprocessedAgainChangeNothing) {
  ProgramResult first = run_example(false);
  ASSERT_EQ(first.exit_code, 0) << first.err;
  std::string text = read_file(dir_ / "once.json");
  for (const char* model : {"RIGORCOL", "SIDESTRIPPER", "PUMPAROUND", "FURNACE"}) {
    const std::string rewritten = std::string("\"ITEM MODEL\": \"") + model + "\"";
    for (std::size_t at = text.find(rewritten); at != std::string::npos; at = text.find(rewritten)) {
      text.replace(at, rewritten.size(), "\"ITEM MODEL\": \"MULTICOL\"");
    }
  }
  std::ofstream(dir_ / "again.json") << text;
  ProgramResult second = run({"run", "again.json", "-o", "twice.json"});
  ASSERT_EQ(second.exit_code, 0) << second.err;

  OutputReport once(dir_ / "once.json");
  OutputReport twice(dir_ / "twice.json");
  EXPECT_EQ(once.object_names(), twice.object_names());
  for (const std::string& name : once.object_names()) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(once.objects()[name.c_str()] == twice.objects()[name.c_str()]);
  }
}

TEST_F(MulticolExampleTest, MetricUnitSetConvertsTheDerivedProperties) {
  ProgramResult result = run_example(true);
  ASSERT_EQ(result.exit_code, 0) << result.err;
  OutputReport out(dir_ / "once.json");

  const ConnectionStream& feed = kConnectionStreams[0];
  const double cubic_feet = feed.barrels_per_day * kCubicFeetPerBarrel / 24.0;
  // As read from the tables, in their own units.
  EXPECT_DOUBLE_EQ(out.number(feed.name, "TOTAL MASS FLOW"), feed.mass_flow);
  EXPECT_EQ(out.units(feed.name, "TOTAL MASS FLOW"), "LB/H");
  EXPECT_DOUBLE_EQ(out.number(feed.name, "MOLECULAR WEIGHT"), feed.mass_flow / feed.mole_flow);
  EXPECT_NEAR(out.number(feed.name, "TOTAL MASS DENSITY"),
              feed.mass_flow / cubic_feet * kKgPerLb / kCubicMetresPerCubicFoot, 1e-6);
  EXPECT_EQ(out.units(feed.name, "TOTAL MASS DENSITY"), "KG/M3");
  EXPECT_NEAR(out.number(feed.name, "LIQUID MASS FLOW"), feed.mass_flow * kKgPerLb, 1e-6);
  EXPECT_EQ(out.units(feed.name, "LIQUID MASS FLOW"), "KG/H");
  EXPECT_NEAR(out.number(feed.name, "TOTAL VOLUMETRIC FLOW"), cubic_feet * kCubicMetresPerCubicFoot,
              1e-9);
  EXPECT_EQ(out.units(feed.name, "TOTAL VOLUMETRIC FLOW"), "M3/H");
  EXPECT_NEAR(out.number(feed.name, "LIQUID VOLUMETRIC FLOW"),
              cubic_feet * kCubicMetresPerCubicFoot, 1e-9);

  const char* draw = "C-1 PA-1 - INLET STREAM";
  EXPECT_NEAR(out.number(draw, "TEMPERATURE"), (395.0 - 32.0) / 1.8, 1e-9);
  EXPECT_EQ(out.units(draw, "TEMPERATURE"), "DEG C");
  EXPECT_NEAR(out.number(draw, "PRESSURE"), 25.909 * 6.894757293168361, 1e-9);
  EXPECT_EQ(out.units(draw, "PRESSURE"), "KPA");
  EXPECT_NEAR(out.number(draw, "TOTAL MASS FLOW"), 246500.0 * kKgPerLb, 1e-6);
  EXPECT_EQ(out.units(draw, "TOTAL MASS FLOW"), "KG/H");
  const double draw_cubic_feet = 21900.0 * kCubicFeetPerBarrel / 24.0;
  EXPECT_NEAR(out.number(draw, "TOTAL MASS DENSITY"),
              246500.0 / draw_cubic_feet * kKgPerLb / kCubicMetresPerCubicFoot, 1e-6);
  EXPECT_NEAR(out.number(draw, "TOTAL VOLUMETRIC FLOW"), draw_cubic_feet * kCubicMetresPerCubicFoot,
              1e-9);
  EXPECT_NEAR(out.number(draw, "LIQUID MASS FLOW"), 246500.0 * kKgPerLb, 1e-6);
  EXPECT_EQ(out.text(kFurnace, "INLET STREAM"), "CRUDE");
}

}  // namespace
}  // namespace tw::e2e
