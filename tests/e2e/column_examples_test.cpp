// The example column and steam stripper through tw-init: the streams each
// block gets on its ports, their property sets, the duties, utilities and
// feeds, and a second run over the output, which must change nothing.
#include "tests/e2e/rerun_test.h"

namespace tw::e2e {
namespace {

class ColumnExamplesTest : public RerunTest {
 protected:
  // Every object of the second output equals that of the first, in the same
  // order: a rerun re-creates each port's stream under its name and adds
  // nothing.
  void expect_rerun_changes_nothing() const {
    OutputReport once(dir_ / "once.json");
    OutputReport twice(dir_ / "twice.json");
    EXPECT_EQ(once.object_names(), twice.object_names());
    expect_unchanged_by_rerun(once.object_names());
  }
};

struct PortStream {
  const char* port;
  double temperature;  // DEG F
  double pressure;     // PSIA
  double molar_flow;   // LBMOL/H
  double vapour_fraction;
  double molecular_weight;
  double density;  // PCF
  const char* fluid;
};

TEST_F(ColumnExamplesTest, DebutanizerGetsItsFourStreamsDutiesAndFeeds) {
  ASSERT_NO_FATAL_FAILURE(run_twice("column.json"));
  EXPECT_NE(first_summary_.find("T-101 (tower): 16 slots written on 2 objects (T-101, T-101 STAGE "
                                "LIQUID FLOW); 4 streams created (T-101-Overhead Exit, "
                                "T-101-Reflux, T-101-Bottoms Return, T-101-Bottoms Exit)"),
            std::string::npos)
      << first_summary_;

  OutputReport out(dir_ / "once.json");
  const char* block = "T-101";
  // The vapour leaving the top tray for the condenser, the subcooled reflux
  // at the "Reflux Rate", the kettle's vapour return and the liquid that
  // leaves the bottom tray for the reboiler.
  const PortStream streams[] = {
      {"Overhead Exit", 138.0, 185.0, 1400.0, 1.0, 44.0, 1.78, "Hydrocarbon Gas"},
      {"Reflux", 105.0, 180.0, 1000.0, 0.0, 56.0, 33.9, "Light Hydrocarbon Liquid"},
      {"Bottoms Return", 345.0, 194.0, 1450.0, 1.0, 81.38, 2.35, "Hydrocarbon Gas"},
      {"Bottoms Exit", 328.0, 193.5, 2000.0, 0.0, 81.38, 35.0, "Light Hydrocarbon Liquid"},
  };
  for (const PortStream& s : streams) {
    SCOPED_TRACE(s.port);
    const std::string name = out.text(block, s.port);
    ASSERT_EQ(name, std::string(block) + "-" + s.port);
    const char* stream = name.c_str();
    EXPECT_DOUBLE_EQ(out.number(stream, "TEMPERATURE"), s.temperature);
    EXPECT_EQ(out.units(stream, "TEMPERATURE"), "DEG F");
    EXPECT_DOUBLE_EQ(out.number(stream, "PRESSURE"), s.pressure);
    EXPECT_EQ(out.units(stream, "PRESSURE"), "PSIA");
    EXPECT_DOUBLE_EQ(out.number(stream, "TOTAL MOLAR FLOW"), s.molar_flow);
    EXPECT_EQ(out.units(stream, "TOTAL MOLAR FLOW"), "LBMOL/H");
    EXPECT_DOUBLE_EQ(out.number(stream, "VAPOR FRACTION"), s.vapour_fraction);
    EXPECT_DOUBLE_EQ(out.number(stream, "MOLECULAR WEIGHT"), s.molecular_weight);
    EXPECT_DOUBLE_EQ(out.number(stream, "TOTAL MASS DENSITY"), s.density);
    EXPECT_EQ(out.text(stream, "PRIMARY FLUID COMPONENT"), s.fluid);
    const double mass_flow = s.molar_flow * s.molecular_weight;
    EXPECT_NEAR(out.number(stream, "TOTAL MASS FLOW"), mass_flow, 1e-6 * mass_flow);
    EXPECT_NEAR(out.number(stream, "VAPOR MASS FLOW"), s.vapour_fraction * mass_flow,
                1e-6 * mass_flow);
    EXPECT_NEAR(out.number(stream, "LIQUID MASS FLOW"), (1.0 - s.vapour_fraction) * mass_flow,
                1e-6 * mass_flow);
    EXPECT_EQ(out.text(stream, "DESCRIPTION"), name);
  }

  // The condenser duty with the subcooling duty, as a positive heat removed.
  EXPECT_DOUBLE_EQ(out.number(block, "Condenser duty"), 12.76e6);
  EXPECT_EQ(out.units(block, "Condenser duty"), "BTU/H");
  EXPECT_DOUBLE_EQ(out.number(block, "Reboiler Duty"), 14.12e6);  // the report's spelling
  EXPECT_EQ(out.text(block, "CONDENSER UTILITY ID"), "CW");
  EXPECT_DOUBLE_EQ(out.number(block, "CONDENSER UTILITY USAGE"), 638000.0);
  EXPECT_EQ(out.text(block, "REBOILER UTILITY ID"), "LP STEAM");
  EXPECT_DOUBLE_EQ(out.number(block, "REBOILER UTILITY USAGE"), 16600.0);

  EXPECT_EQ(out.text(block, "Overhead Vapor product"), "D-V");
  EXPECT_EQ(out.text(block, "Overhead liquid product"), "D-L");
  EXPECT_EQ(out.text(block, "BOTTOMS PRODUCT"), "BTMS");
  EXPECT_EQ(out.list(block, "DRAW"), std::vector<std::string>{"SIDE"});
  EXPECT_EQ(out.text(block, "Feed 1"), "FEED-1");
  EXPECT_EQ(out.text(block, "Feed 2"), "FEED-2");
  EXPECT_FALSE(out.has_slot(block, "Feed 3"));

  const rapidjson::Value& status = out.run()[0]["status"];
  ASSERT_GE(status.Size(), 2u);
  EXPECT_STREQ(status[0]["text"].GetString(), "Opening simulator report.");
  EXPECT_STREQ(status[status.Size() - 1]["text"].GetString(), "Completed preprocessing.");

  expect_rerun_changes_nothing();
}

TEST_F(ColumnExamplesTest, SteamStripperTakesOverItsProductsAndGetsSteam) {
  ASSERT_NO_FATAL_FAILURE(run_twice("stripper.json"));
  EXPECT_NE(first_summary_.find("T-201 (tower): 8 slots written on T-201; 1 stream created "
                                "(T-201-Steam Stream)"),
            std::string::npos)
      << first_summary_;

  OutputReport out(dir_ / "once.json");
  const char* block = "T-201";
  // Neither condenser nor reboiler: the products become the exits, and no
  // reflux or reboiler return is made.
  EXPECT_EQ(out.text(block, "Overhead Exit"), "KS-OVHD");
  EXPECT_FALSE(out.has_slot(block, "Overhead Vapor product"));
  EXPECT_EQ(out.text(block, "Bottoms Exit"), "KERO");
  EXPECT_FALSE(out.has_slot(block, "Bottoms Product"));
  EXPECT_FALSE(out.has_slot(block, "Reflux"));
  EXPECT_FALSE(out.has_slot(block, "Bottoms Return"));
  EXPECT_DOUBLE_EQ(out.number(block, "Condenser duty"), 0.0);
  EXPECT_DOUBLE_EQ(out.number(block, "Reboiler duty"), 0.0);

  // 500 LB/H of steam at 450 DEG F and 65 PSIA enter at the bottom stage.
  const std::string steam = out.text(block, "Steam Stream");
  ASSERT_EQ(steam, "T-201-Steam Stream");
  const char* s = steam.c_str();
  EXPECT_EQ(out.text(s, "PRIMARY FLUID COMPONENT"), "Steam");
  EXPECT_DOUBLE_EQ(out.number(s, "TOTAL MASS FLOW"), 500.0);
  EXPECT_DOUBLE_EQ(out.number(s, "TOTAL MOLAR FLOW"), 500.0 / 18.02);
  EXPECT_DOUBLE_EQ(out.number(s, "MOLECULAR WEIGHT"), 18.02);
  EXPECT_DOUBLE_EQ(out.number(s, "VAPOR FRACTION"), 1.0);
  EXPECT_DOUBLE_EQ(out.number(s, "TEMPERATURE"), 450.0);
  EXPECT_DOUBLE_EQ(out.number(s, "PRESSURE"), 65.0);
  // Steam tables: about 1.957 kg/m3 (0.1222 PCF) at 505.37 K and 0.4482 MPa.
  EXPECT_NEAR(out.number(s, "TOTAL MASS DENSITY"), 0.1222, 0.0005);
  EXPECT_EQ(out.units(s, "TOTAL MASS DENSITY"), "PCF");

  EXPECT_EQ(out.list(block, "Inlet Stream"), (std::vector<std::string>{"KS-FEED", steam}));
  EXPECT_EQ(out.text(block, "Feed 1"), "KS-FEED");
  EXPECT_EQ(out.text(block, "Feed 2"), steam);
  EXPECT_FALSE(out.has_slot(block, "Feed 3"));

  expect_rerun_changes_nothing();
}

TEST_F(ColumnExamplesTest, StageValueReadsTheExampleProfiles) {
  const std::string report = example("column.json").string();
  struct Case {
    const char* profile;
    const char* stage;
    const char* printed;  // with the profile's units from the block's units slots
    int exit_code;
  };
  const Case cases[] = {
      {"STAGE TEMPERATURE", "10", "198 DEG F\n", 0},
      {"STAGE PRESSURE", "SUBC", "180 PSIA\n", 0},
      {"STAGE LIQUID FLOW RATES", "20", "550 LBMOL/H\n", 0},
      {"STAGE LIQUID DENSITY", "1", "33.4 PCF\n", 0},
      {"STAGE PRESSURE", "21", "", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.profile) + " " + c.stage);
    ProgramResult result = run({"stage-value", report, "T-101", c.profile, c.stage});
    EXPECT_EQ(result.exit_code, c.exit_code) << result.err;
    EXPECT_EQ(result.out, c.printed);
  }
}

}  // namespace
}  // namespace tw::e2e
