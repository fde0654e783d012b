// The example type 3 crude tower through tw-init: its side strippers (one
// steam-stripped, one reboiled), pumparounds (one drawing from a stripper
// stage), side exchanger and water draws with their streams, duties and
// steam feeds; the tower's lists after the strippers took their bottoms
// products; and a second run over the output.
#include <set>
#include <string>
#include <vector>

#include "standin/steam_density.h"
#include "tests/e2e/rerun_test.h"

namespace tw::e2e {
namespace {

using Names = std::vector<std::string>;

constexpr double kKgM3PerPcf = 16.018463;
constexpr double kMpaPerPsi = 0.00689475729;

double kelvin(double fahrenheit) { return (fahrenheit - 32.0) / 1.8 + 273.15; }

class CrudeTowerExampleTest : public RerunTest {};

struct StreamValues {
  const char* name;
  double temperature;  // DEG F
  double pressure;     // PSIA
  double mass_flow;    // LB/H
  double molecular_weight;
  double density;  // PCF
  double vapour_fraction;
};

void expect_stream(const OutputReport& out, const StreamValues& v) {
  SCOPED_TRACE(v.name);
  ASSERT_TRUE(out.has_object(v.name));
  EXPECT_DOUBLE_EQ(out.number(v.name, "TEMPERATURE"), v.temperature);
  EXPECT_EQ(out.units(v.name, "TEMPERATURE"), "DEG F");
  EXPECT_DOUBLE_EQ(out.number(v.name, "PRESSURE"), v.pressure);
  EXPECT_NEAR(out.number(v.name, "TOTAL MASS FLOW"), v.mass_flow, 1e-9 * v.mass_flow);
  EXPECT_NEAR(out.number(v.name, "TOTAL MOLAR FLOW"), v.mass_flow / v.molecular_weight,
              1e-9 * v.mass_flow);
  EXPECT_DOUBLE_EQ(out.number(v.name, "MOLECULAR WEIGHT"), v.molecular_weight);
  // Within the rounding of the unit factors between here and the library.
  EXPECT_NEAR(out.number(v.name, "TOTAL MASS DENSITY"), v.density, 1e-6 * v.density);
  EXPECT_EQ(out.units(v.name, "TOTAL MASS DENSITY"), "PCF");
  EXPECT_DOUBLE_EQ(out.number(v.name, "VAPOR FRACTION"), v.vapour_fraction);
}

constexpr const char* kKero = "T-301 SS - #";
constexpr const char* kDiesel = "T-301 SS - #1";
constexpr const char* kTopPa = "PA 4 to 2 #T-301";
constexpr const char* kDieselPa = "PA 26 to 13 #T-301";
constexpr const char* kExchanger = "T-301 Side-HX - #";

TEST_F(CrudeTowerExampleTest, StrippersPumparoundsExchangerAndWaterDrawsGetTheirStreams) {
  ASSERT_NO_FATAL_FAILURE(run_twice("crude_tower_type3.json"));
  EXPECT_NE(first_summary_.find("5 unit operations (T-301 SS - #, T-301 SS - #1, "
                                "PA 4 to 2 #T-301, PA 26 to 13 #T-301, T-301 Side-HX - #); "
                                "14 other objects created; no messages"),
            std::string::npos)
      << first_summary_;
  OutputReport out(dir_ / "once.json");

  struct Unit {
    const char* name;
    const char* item_model;
    const char* simulator_object;
  };
  const Unit units[] = {
      {kKero, "SIDESTRIPPER", "T-301 SIDESTRIPPERS"},
      {kDiesel, "SIDESTRIPPER", "T-301 SIDESTRIPPERS"},
      {kTopPa, "PUMPAROUND", "T-301 TOP PA"},
      {kDieselPa, "PUMPAROUND", "T-301 DIESEL PA"},
      {kExchanger, "HTXR", "T-301 SIDE EXCHANGERS"},
  };
  for (const Unit& u : units) {
    SCOPED_TRACE(u.name);
    EXPECT_EQ(out.text(u.name, "ITEM MODEL"), u.item_model);
    EXPECT_EQ(out.text(u.name, "BASE BLOCK"), "T-301");
    EXPECT_EQ(out.text(u.name, "SIMULATOR INFORMATION OBJECT"), u.simulator_object);
  }

  // The strippers' stages follow the 20 of the main column.
  EXPECT_EQ(out.number(kKero, "Starting Stage Number"), 21.0);
  EXPECT_EQ(out.number(kKero, "Ending Stage Number"), 24.0);
  EXPECT_EQ(out.number(kDiesel, "Starting Stage Number"), 25.0);
  EXPECT_EQ(out.number(kDiesel, "Ending Stage Number"), 28.0);
  EXPECT_EQ(out.text("T-301 KERO STRIPPER", "__UNIT_OP_NAME__"), kKero);
  EXPECT_EQ(out.text("T-301 DIESEL STRIPPER", "__UNIT_OP_NAME__"), kDiesel);

  // Duties: the tray duty of each return stage, the diesel reboiler.
  EXPECT_EQ(out.number(kTopPa, "duty (sim)"), -15.0);
  EXPECT_EQ(out.number(kDieselPa, "duty (sim)"), -0.9);
  EXPECT_EQ(out.number(kExchanger, "duty (sim)"), -1.2);
  EXPECT_EQ(out.units(kExchanger, "duty (sim)"), "MMBTU/H");
  EXPECT_EQ(out.number(kDiesel, "Reboiler Duty"), 4.2);
  EXPECT_EQ(out.units(kDiesel, "Reboiler Duty"), "MMBTU/H");
  EXPECT_FALSE(out.has_slot(kKero, "Reboiler Duty"));
  EXPECT_EQ(out.number("T-301", "Condenser duty"), -27.0);

  // Feeds and vapours of the strippers, pumparound and exchanger streams:
  // the stage's conditions, the extra-stage rates and the tray properties.
  const StreamValues streams[] = {
      {"T-301 SS - #-SS Inlet Stream", 398, 24, 52000, 148, 48.3, 0},
      {"T-301 SS - #-SS Exit Stream", 372, 23.5, 15200, 120, 0.42, 1},
      {"T-301 SS - #1-SS Inlet Stream", 515, 27, 61000, 226, 51.3, 0},
      {"T-301 SS - #1-SS Exit Stream", 498, 26.5, 5100, 180, 0.60, 1},
      {"PA 4 to 2 #T-301-PA In Stream", 290, 22, 250000, 116, 46.2, 0},
      {"PA 4 to 2 #T-301-PA Exit Stream", 180, 21, 250000, 116, 46.2, 0},
      {"PA 26 to 13 #T-301-PA In Stream", 512, 27.4, 10900, 238, 50.3, 0},
      {"PA 26 to 13 #T-301-PA Exit Stream", 380, 26.5, 10900, 238, 50.3, 0},
      {"T-301 Side-HX - #-Side EX Inlet Stream", 572, 28.5, 17000, 280, 53.2, 0},
      {"T-301 Side-HX - #-Side EX Exit Stream", 572, 28.5, 17000, 280, 53.2, 1},
  };
  for (const StreamValues& s : streams) expect_stream(out, s);

  EXPECT_EQ(out.list(kKero, "INLET STREAM"),
            (Names{"T-301 SS - #-Steam Stream", "T-301 SS - #-SS Inlet Stream"}));
  EXPECT_EQ(out.list(kKero, "EXIT STREAM"), (Names{"T-301 SS - #-SS Exit Stream", "KERO"}));
  EXPECT_EQ(out.text(kKero, "Overhead Exit"), "T-301 SS - #-SS Exit Stream");
  // Steam-stripped: the claimed product is its bottoms exit.
  EXPECT_EQ(out.text(kKero, "Bottoms Exit"), "KERO");
  EXPECT_FALSE(out.has_slot(kKero, "Bottoms product"));
  EXPECT_EQ(out.text(kKero, "Feed 2"), "T-301 SS - #-SS Inlet Stream");

  // Reboiled: it keeps its product and gets reboiler return and bottoms
  // exit streams at its last stage and the one before; the pumparound
  // drawing from its stage 26 is one of its exits.
  EXPECT_EQ(out.text(kDiesel, "Bottoms product"), "DIESEL");
  EXPECT_EQ(out.list(kDiesel, "EXIT STREAM"),
            (Names{"T-301 SS - #1-SS Exit Stream", "DIESEL", "PA 26 to 13 #T-301-PA In Stream"}));
  EXPECT_EQ(out.list(kDiesel, "Draw"), Names{"PA 26 to 13 #T-301-PA In Stream"});
  EXPECT_FALSE(out.has_slot(kDiesel, "Steam Stream"));
  const std::string reboiler_return = out.text(kDiesel, "Bottoms Return");
  EXPECT_EQ(reboiler_return, "T-301 SS - #1-Bottoms Return");
  EXPECT_DOUBLE_EQ(out.number(reboiler_return.c_str(), "TEMPERATURE"), 530.0);
  EXPECT_DOUBLE_EQ(out.number(reboiler_return.c_str(), "VAPOR FRACTION"), 1.0);
  const std::string bottoms_exit = out.text(kDiesel, "Bottoms Exit");
  EXPECT_EQ(bottoms_exit, "T-301 SS - #1-Bottoms Exit");
  EXPECT_DOUBLE_EQ(out.number(bottoms_exit.c_str(), "TEMPERATURE"), 520.0);

  // Each stripper has its own rows of the tower's profiles.
  EXPECT_EQ(out.text(kDiesel, "STAGE TEMPERATURE"), "T-301 SS - #1-STAGE TEMPERATURE");
  EXPECT_EQ(out.text("T-301 SS - #1-STAGE TEMPERATURE", "28"), "530");
  EXPECT_FALSE(out.has_slot("T-301 SS - #1-STAGE TEMPERATURE", "24"));
  EXPECT_EQ(out.text("T-301 SS - #-TRAY DUTY", "21"), "0");
  EXPECT_EQ(out.text(kKero, "STAGE DUTY UNITS"), "MMBTU/H");

  EXPECT_EQ(out.list("T-301", "PUMPAROUND INLET STREAM"),
            (Names{"PA 4 to 2 #T-301-PA In Stream", "PA 26 to 13 #T-301-PA In Stream"}));
  EXPECT_EQ(out.list("T-301", "PUMPAROUND EXIT STREAM"),
            (Names{"PA 4 to 2 #T-301-PA Exit Stream", "PA 26 to 13 #T-301-PA Exit Stream"}));
}

TEST_F(CrudeTowerExampleTest, SteamFeedsAndWaterDrawsCarryTheSteamTableDensities) {
  ASSERT_NO_FATAL_FAILURE(run_twice("crude_tower_type3.json"));
  OutputReport out(dir_ / "once.json");

  struct Water {
    const char* name;
    const char* purpose;
    double temperature;  // DEG F
    double pressure;     // PSIA
    double mass_flow;    // LB/H
    bool liquid;
  };
  const Water waters[] = {
      {"T-301-Steam Stream", "main column steam at stage 20", 600, 60, 9000, false},
      {"T-301 SS - #-Steam Stream", "kerosene stripper steam at stage 24", 550, 55, 1200, false},
      {"T-301-Water Decant", "condenser water", 110, 18, 10019.8, true},
      {"T-301-Water Decant 2", "free water of stage 2", 225, 21, 180.2, true},
  };
  for (const Water& w : waters) {
    SCOPED_TRACE(w.purpose);
    const double kg_m3 =
        w.liquid ? standin::if97_liquid_density(kelvin(w.temperature), w.pressure * kMpaPerPsi)
                 : standin::if97_steam_density(kelvin(w.temperature), w.pressure * kMpaPerPsi);
    ASSERT_GT(kg_m3, 0.0);
    expect_stream(out, {w.name, w.temperature, w.pressure, w.mass_flow, 18.02,
                        kg_m3 / kKgM3PerPcf, w.liquid ? 0.0 : 1.0});
    EXPECT_EQ(out.text(w.name, "PRIMARY FLUID COMPONENT"), w.liquid ? "Water" : "Steam");
  }
  EXPECT_EQ(out.text("T-301", "Steam Stream"), "T-301-Steam Stream");
  EXPECT_EQ(out.text(kKero, "Steam Stream"), "T-301 SS - #-Steam Stream");
  EXPECT_EQ(out.text("T-301", "Overhead water product"), "T-301-Water Decant");
  EXPECT_FALSE(out.has_slot("T-301", "Water Decant"));
  EXPECT_FALSE(out.has_slot("T-301", "Water Decant 2"));
}

// The strippers took KERO and DIESEL out of the tower's exit streams with
// their stages; every stream the side equipment added on a main-column stage
// is listed with its stage.
TEST_F(CrudeTowerExampleTest, TowerListsStayPairedAfterTheBottomsClaim) {
  ASSERT_NO_FATAL_FAILURE(run_twice("crude_tower_type3.json"));
  OutputReport out(dir_ / "once.json");

  EXPECT_EQ(out.list("T-301", "EXIT STREAM"),
            (Names{"OFFGAS", "NAPHTHA", "RESID", "T-301 SS - #-SS Inlet Stream",
                   "T-301 SS - #1-SS Inlet Stream", "PA 4 to 2 #T-301-PA In Stream",
                   "T-301 Side-HX - #-Side EX Inlet Stream", "T-301-Water Decant",
                   "T-301-Water Decant 2"}));
  EXPECT_EQ(out.list("T-301", "Exit Stream Stage"),
            (Names{"1", "1", "20", "8", "14", "4", "17", "1", "2"}));
  EXPECT_EQ(out.list("T-301", "Draw"),
            (Names{"T-301 SS - #-SS Inlet Stream", "T-301 SS - #1-SS Inlet Stream",
                   "PA 4 to 2 #T-301-PA In Stream", "T-301 Side-HX - #-Side EX Inlet Stream",
                   "T-301-Water Decant 2"}));
  EXPECT_EQ(out.list("T-301", "Inlet Stream"),
            (Names{"CRUDE", "T-301-Steam Stream", "T-301 SS - #-SS Exit Stream",
                   "T-301 SS - #1-SS Exit Stream", "PA 4 to 2 #T-301-PA Exit Stream",
                   "PA 26 to 13 #T-301-PA Exit Stream", "T-301 Side-HX - #-Side EX Exit Stream"}));
  EXPECT_EQ(out.text("T-301", "Feed 7"), "T-301 Side-HX - #-Side EX Exit Stream");
  EXPECT_EQ(out.text("T-301", "Bottoms Exit"), "RESID");
  EXPECT_EQ(out.text("T-301", "Overhead Exit"), "T-301-Overhead Exit");
}

// A rerun makes a new set of unit operations with their streams (unit
// operations never replace one another), leaves the first set as it was,
// replaces the water draws and the main column's steam under their names,
// and lists no stream twice; the tower's stage list still follows its
// exit streams.
TEST_F(CrudeTowerExampleTest, RerunListsNothingTwiceAndKeepsTheListsPaired) {
  ASSERT_NO_FATAL_FAILURE(run_twice("crude_tower_type3.json"));
  expect_unchanged_by_rerun({kKero, kDiesel, kTopPa, kDieselPa, kExchanger, "T-301-Water Decant",
                             "T-301-Water Decant 2", "T-301-Steam Stream"});
  OutputReport twice(dir_ / "twice.json");

  for (const char* slot : {"EXIT STREAM", "Draw", "Inlet Stream", "PUMPAROUND INLET STREAM",
                           "PUMPAROUND EXIT STREAM"}) {
    SCOPED_TRACE(slot);
    const Names entries = twice.list("T-301", slot);
    EXPECT_EQ(std::set<std::string>(entries.begin(), entries.end()).size(), entries.size());
  }
  const Names exits = twice.list("T-301", "EXIT STREAM");
  const Names stages = twice.list("T-301", "Exit Stream Stage");
  ASSERT_EQ(exits.size(), stages.size());
  for (std::size_t i = 0; i < exits.size(); ++i) {
    if (exits[i].rfind("T-301-Water Decant", 0) == 0) {
      EXPECT_EQ(stages[i], exits[i] == "T-301-Water Decant" ? "1" : "2");
    }
  }
  EXPECT_EQ(twice.text("T-301 KERO STRIPPER", "__UNIT_OP_NAME__"), "T-301 SS - #2");
  EXPECT_EQ(twice.list("T-301 SS - #3", "Draw"), Names{"PA 26 to 13 #T-3011-PA In Stream"});
}

}  // namespace
}  // namespace tw::e2e
