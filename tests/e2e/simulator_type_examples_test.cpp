// The example columns of simulator types 4, 5, 6 and 7 through tw-init: what
// each fix-up writes, that it survives the column driver which runs after it,
// the pumparounds of types 4 and 6, and a second run over the output.
#include <string>
#include <vector>

#include "tests/e2e/rerun_test.h"

namespace tw::e2e {
namespace {

constexpr double kLbmolPerKgmol = 2.20462262185;

using Names = std::vector<std::string>;

class SimulatorTypeExamplesTest : public RerunTest {
 protected:
  void expect_summary(const std::string& line) const {
    EXPECT_NE(first_summary_.find(line), std::string::npos) << first_summary_;
  }
};

struct StreamValues {
  double temperature;  // DEG F
  double pressure;     // PSIA
  double molar_flow;   // LBMOL/H
  double vapour_fraction;
  double molecular_weight;
};

void expect_stream(const OutputReport& out, const std::string& stream, const StreamValues& v) {
  SCOPED_TRACE(stream);
  const char* s = stream.c_str();
  EXPECT_DOUBLE_EQ(out.number(s, "TEMPERATURE"), v.temperature);
  EXPECT_DOUBLE_EQ(out.number(s, "PRESSURE"), v.pressure);
  EXPECT_NEAR(out.number(s, "TOTAL MOLAR FLOW"), v.molar_flow, 1e-9 * v.molar_flow);
  EXPECT_EQ(out.units(s, "TOTAL MOLAR FLOW"), "LBMOL/H");
  EXPECT_DOUBLE_EQ(out.number(s, "VAPOR FRACTION"), v.vapour_fraction);
  EXPECT_DOUBLE_EQ(out.number(s, "MOLECULAR WEIGHT"), v.molecular_weight);
  const double mass_flow = v.molar_flow * v.molecular_weight;
  EXPECT_NEAR(out.number(s, "TOTAL MASS FLOW"), mass_flow, 1e-9 * mass_flow);
}

Names created_objects(const OutputReport& out, std::size_t run) {
  Names names;
  for (const rapidjson::Value& name : out.run()[static_cast<rapidjson::SizeType>(run)]
                                          ["created_objects"].GetArray()) {
    names.push_back(name.GetString());
  }
  return names;
}

TEST_F(SimulatorTypeExamplesTest, Type4SideStrippersAreTiedToTheMainColumn) {
  ASSERT_NO_FATAL_FAILURE(run_twice("column_type4.json"));
  expect_summary("T-401-1. (tower): 10 slots written on 2 objects (T-401-1., T-401); 2 streams created (T-401-1.-Inlet stream, "
                 "T-401-1.-Overhead Exit); no unit operations");
  expect_summary("T-401-2. (tower): 11 slots written on 2 objects (T-401-2., T-401); 3 streams created (T-401-2.-Inlet stream, "
                 "T-401-2.-Overhead Exit, T-401-2.-Bottoms Return); no unit operations");
  OutputReport out(dir_ / "once.json");

  // Stripper 1 draws 75 KGMOL/H of liquid from main stage 4 and returns
  // 12 KGMOL/H of vapour to stage 3, both at the main column's conditions
  // and the mean of its lightest (40) and heaviest (430) product.
  const char* stripper = "T-401-1.";
  const std::string draw = out.text(stripper, "Inlet stream");
  ASSERT_EQ(draw, "T-401-1.-Inlet stream");
  EXPECT_EQ(out.text(stripper, "Feed 1"), draw);
  expect_stream(out, draw, {355.0, 21.0, 75.0 * kLbmolPerKgmol, 0.0, 235.0});
  // The stripper driver ran after the fix-up and kept both exits: the
  // return stream with the main column's conditions, and the "STRIPPERS
  // STREAM" bottoms though the stripper reports no bottoms product.
  const std::string vapour_return = out.text(stripper, "Overhead Exit");
  ASSERT_EQ(vapour_return, "T-401-1.-Overhead Exit");
  expect_stream(out, vapour_return, {300.0, 20.0, 12.0 * kLbmolPerKgmol, 1.0, 235.0});
  EXPECT_EQ(out.text(stripper, "Bottoms Exit"), "KERO-401");
  EXPECT_EQ(out.text("T-401-2.", "Bottoms Exit"), "DIESEL-401");
  EXPECT_EQ(out.text("T-401-2.", "Overhead Exit"), "T-401-2.-Overhead Exit");

  const char* main_column = "T-401";
  EXPECT_EQ(out.list(main_column, "Draw"), (Names{"T-401-1.-Inlet stream", "T-401-2.-Inlet stream"}));
  EXPECT_EQ(out.list(main_column, "Inlet Stream"),
            (Names{"CRUDE-401", "STEAM-401", "T-401-1.-Overhead Exit", "T-401-2.-Overhead Exit"}));
  EXPECT_EQ(out.list(main_column, "Inlet Stream Stage"), (Names{"10.", "11.", "3.", "7."}));
  EXPECT_EQ(out.text(main_column, "Feed 3"), "T-401-1.-Overhead Exit");
  EXPECT_EQ(out.text(main_column, "Feed 4"), "T-401-2.-Overhead Exit");

  // Two pumparounds, each returning at "<stage>." with its own tray duty;
  // the exit flow is converted from the profile's KGMOL/H.
  EXPECT_EQ(created_objects(out, 0), (Names{"PA 4 to 2 #T-401", "PA 8 to 6 #T-401"}));
  struct Pumparound {
    const char* name;
    const char* inlet;
    double duty;  // BTU/H
    StreamValues exit;
  };
  const Pumparound pumparounds[] = {
      {"PA 4 to 2 #T-401", "PA1-DRAW-401", -7.4e6, {230.0, 19.0, 130.0 * kLbmolPerKgmol, 0.0, 430.0}},
      {"PA 8 to 6 #T-401", "PA2-DRAW-401", -11.2e6, {450.0, 23.0, 160.0 * kLbmolPerKgmol, 0.0, 430.0}},
  };
  for (const Pumparound& p : pumparounds) {
    SCOPED_TRACE(p.name);
    EXPECT_EQ(out.text(p.name, "ITEM MODEL"), "PUMPAROUND");
    EXPECT_EQ(out.text(p.name, "BASE BLOCK"), "T-401");
    EXPECT_EQ(out.text(p.name, "Inlet stream"), p.inlet);
    EXPECT_NEAR(out.number(p.name, "duty (sim)"), p.duty, 1e-6 * -p.duty);
    EXPECT_EQ(out.units(p.name, "duty (sim)"), "BTU/H");
    expect_stream(out, out.text(p.name, "Exit stream"), p.exit);
  }
  EXPECT_EQ(out.list(main_column, "PUMPAROUND INLET STREAM"), (Names{"PA1-DRAW-401", "PA2-DRAW-401"}));

  // A rerun re-creates the stripper streams under their names and lists
  // nothing twice; the pumparounds are registered again under new names,
  // and only their new exit streams join the tower's exit list.
  expect_unchanged_by_rerun({"T-401-1.", "T-401-2.", "T-401-1.-Inlet stream",
                             "T-401-1.-Overhead Exit", "T-401-2.-Overhead Exit"});
  OutputReport twice(dir_ / "twice.json");
  for (const char* slot : {"Draw", "Inlet Stream", "Inlet Stream Stage", "Feed 4",
                           "PUMPAROUND INLET STREAM"}) {
    SCOPED_TRACE(slot);
    EXPECT_TRUE(out.objects()[main_column][slot] == twice.objects()[main_column][slot]);
  }
  EXPECT_FALSE(twice.has_slot(main_column, "Feed 5"));
  EXPECT_EQ(created_objects(twice, 0), (Names{"PA 4 to 2 #T-4011", "PA 8 to 6 #T-4011"}));
  EXPECT_EQ(twice.list(main_column, "PUMPAROUND EXIT STREAM"),
            (Names{"PA 4 to 2 #T-401-Exit stream", "PA 8 to 6 #T-401-Exit stream",
                   "PA 4 to 2 #T-4011-Exit stream", "PA 8 to 6 #T-4011-Exit stream"}));
}

TEST_F(SimulatorTypeExamplesTest, Type5CountsCondenserAndReboilerOnceAndSortsTheStreams) {
  ASSERT_NO_FATAL_FAILURE(run_twice("column_type5.json"));
  expect_summary("T-501 (tower): 5 slots written on T-501; no streams created; no unit operations; no messages");
  OutputReport out(dir_ / "once.json");
  const char* block = "T-501";
  EXPECT_DOUBLE_EQ(out.number(block, "NUMBER OF STAGES"), 12.0);
  EXPECT_DOUBLE_EQ(out.number(block, "SRI NUMBER OF STAGES"), 10.0);
  // The reflux and the boil-up are no feeds; the side draw is a draw.
  EXPECT_EQ(out.list(block, "Inlet stream"), Names{"DEPROP-FEED"});
  EXPECT_EQ(out.list(block, "Inlet Stream Stage"), Names{"6."});
  EXPECT_EQ(out.list(block, "Draw"), Names{"SIDE-C3C4"});
  // Simulator type 5 stops after its fix-up: no column or pumparound steps.
  EXPECT_TRUE(created_objects(out, 0).empty());
  EXPECT_FALSE(out.has_slot(block, "PUMPAROUND EXIT STREAM"));

  // The second run counts onto the simulator's 10 stages again.
  expect_unchanged_by_rerun({block});
}

TEST_F(SimulatorTypeExamplesTest, Type6SideStripperAndPumparounds) {
  ASSERT_NO_FATAL_FAILURE(run_twice("column_type6.json"));
  expect_summary("T-601 (tower): 16 slots written on T-601; 8 streams created (T-601-Overhead Exit, T-601-Reflux, "
                 "T-601-Bottoms Return, T-601-Bottoms Exit, PA 5 to 3 #T-601-inlet stream, "
                 "PA 5 to 3 #T-601-Exit stream, PA 8 to 6 #T-601-inlet stream, "
                 "PA 8 to 6 #T-601-Exit stream); 2 unit operations (PA 5 to 3 #T-601, "
                 "PA 8 to 6 #T-601)");
  OutputReport out(dir_ / "once.json");

  // The stripper's vapour feeds the main column, its other exit is its
  // bottoms; the stripper driver, which makes the reboiled stripper's
  // reboiler return, keeps both.
  expect_summary("T-601-S1 (tower): 10 slots written on 2 objects (T-601, T-601-S1); 1 stream created (T-601-S1-Bottoms Return); no unit "
                 "operations");
  EXPECT_EQ(out.text("T-601-S1", "Overhead Exit"), "KS-VAPOUR");
  EXPECT_EQ(out.text("T-601-S1", "Bottoms Exit"), "KEROSENE");
  EXPECT_EQ(out.list("T-601", "Draw"), Names{"KERO-DRAW"});

  // The circuit from stage 9 to the reboiler ("10R") is no pumparound.
  EXPECT_EQ(created_objects(out, 0), (Names{"PA 5 to 3 #T-601", "PA 8 to 6 #T-601"}));
  const char* pumparound = "PA 8 to 6 #T-601";
  EXPECT_NEAR(out.number(pumparound, "duty (sim)"), -9.8e6, 1e-3);
  // Drawn at stage 8's temperature and pressure, returned at the "TO"
  // temperature and the return stage's pressure; 450 KGMOL/H both ways.
  const double flow = 450.0 * kLbmolPerKgmol;
  // The inlet port keeps the spelling it was made with, "inlet stream".
  expect_stream(out, out.text(pumparound, "inlet stream"), {600.0, 26.0, flow, 0.0, 420.0});
  expect_stream(out, out.text(pumparound, "Exit stream"), {430.0, 24.0, flow, 0.0, 420.0});
  EXPECT_EQ(out.list("T-601", "PUMPAROUND INLET STREAM"),
            (Names{"PA 5 to 3 #T-601-inlet stream", "PA 8 to 6 #T-601-inlet stream"}));

  expect_unchanged_by_rerun({"T-601-S1"});
  OutputReport twice(dir_ / "twice.json");
  EXPECT_EQ(twice.list("T-601", "Draw"), Names{"KERO-DRAW"});
}

TEST_F(SimulatorTypeExamplesTest, Type7MixesTheBottomsOnce) {
  ASSERT_NO_FATAL_FAILURE(run_twice("column_type7.json"));
  expect_summary("T-701 (tower): 2 slots written on T-701; 1 stream created (T-701-Bottoms Exit); 1 unit operation "
                 "(XNEW-); no messages");
  OutputReport out(dir_ / "once.json");
  const char* block = "T-701";
  const std::string bottoms = out.text(block, "Bottoms Exit");
  ASSERT_EQ(bottoms, "T-701-Bottoms Exit");
  EXPECT_EQ(out.text(block, "SRI BOTTOMS EXIT"), "VAC-RESID");
  EXPECT_FALSE(out.has_slot(block, "BOTTOMS PRODUCT"));

  // 120,000 LB/H at 60 PCF and 40,000 LB/H at 56 PCF.
  const char* mixed = bottoms.c_str();
  EXPECT_DOUBLE_EQ(out.number(mixed, "TOTAL MASS FLOW"), 160000.0);
  EXPECT_DOUBLE_EQ(out.number(mixed, "LIQUID MASS DENSITY"), 59.0);
  EXPECT_DOUBLE_EQ(out.number(mixed, "TEMPERATURE"), 690.0);

  EXPECT_EQ(created_objects(out, 0), Names{"XNEW-"});
  EXPECT_EQ(out.text("XNEW-", "ITEM MODEL"), "SRI_MIX");
  EXPECT_EQ(out.text("XNEW-", "Inlet stream"), bottoms);
  EXPECT_EQ(out.list("XNEW-", "Exit stream"), (Names{"VAC-RESID", "SLOP-WAX"}));
  EXPECT_EQ(out.text("XNEW-", "BASE BLOCK"), block);

  // The rerun finds nothing left to mix.
  OutputReport twice(dir_ / "twice.json");
  EXPECT_TRUE(created_objects(twice, 0).empty());
  EXPECT_EQ(out.object_names(), twice.object_names());
  expect_unchanged_by_rerun(out.object_names());
}

}  // namespace
}  // namespace tw::e2e
