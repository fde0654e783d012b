// The example fractionator with side equipment through tw-init: its two
// pumparounds, interstage cooler and heater and water decanter become unit
// operations with their streams, property sets, duties and utilities; a
// second run over the output registers the equipment again and lists no
// stream twice.
#include <set>
#include <utility>

#include "tests/e2e/output_report.h"
#include "tests/e2e/rerun_test.h"

namespace tw::e2e {
namespace {

class SideEquipmentExampleTest : public RerunTest {
 protected:
  void SetUp() override {
    RerunTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(run_twice("column_side_equipment.json"));
  }
};

constexpr const char* kBlock = "T-330";

// The run entry's created-objects list: the unit operations of the block.
std::vector<std::string> created_objects(const OutputReport& out) {
  std::vector<std::string> names;
  for (const rapidjson::Value& name : out.run()[0]["created_objects"].GetArray()) {
    names.push_back(name.GetString());
  }
  return names;
}

struct EquipmentStream {
  const char* unit;
  const char* port;
  double temperature;  // DEG F
  double pressure;     // PSIA
  double molar_flow;   // LBMOL/H
  double mass_flow;    // LB/H
};

// Every equipment stream is a liquid of the column's heaviest product
// molecular weight (the diesel's 213) with the density of its top liquid
// product (43.5 PCF).
void expect_liquid_stream(const OutputReport& out, const EquipmentStream& s) {
  SCOPED_TRACE(std::string(s.unit) + " " + s.port);
  const std::string name = out.text(s.unit, s.port);
  ASSERT_EQ(name, std::string(s.unit) + "-" + s.port);
  const char* stream = name.c_str();
  EXPECT_DOUBLE_EQ(out.number(stream, "TEMPERATURE"), s.temperature);
  EXPECT_EQ(out.units(stream, "TEMPERATURE"), "DEG F");
  EXPECT_DOUBLE_EQ(out.number(stream, "PRESSURE"), s.pressure);
  EXPECT_EQ(out.units(stream, "PRESSURE"), "PSIA");
  EXPECT_NEAR(out.number(stream, "TOTAL MOLAR FLOW"), s.molar_flow, 1e-9 * s.molar_flow);
  EXPECT_NEAR(out.number(stream, "TOTAL MASS FLOW"), s.mass_flow, 1e-9 * s.mass_flow);
  EXPECT_NEAR(out.number(stream, "LIQUID MASS FLOW"), s.mass_flow, 1e-9 * s.mass_flow);
  EXPECT_DOUBLE_EQ(out.number(stream, "VAPOR MASS FLOW"), 0.0);
  EXPECT_DOUBLE_EQ(out.number(stream, "VAPOR FRACTION"), 0.0);
  EXPECT_DOUBLE_EQ(out.number(stream, "MOLECULAR WEIGHT"), 213.0);
  EXPECT_DOUBLE_EQ(out.number(stream, "TOTAL MASS DENSITY"), 43.5);
  EXPECT_EQ(out.text(stream, "PRIMARY FLUID COMPONENT"), "Light Hydrocarbon Liquid");
  EXPECT_EQ(out.text(stream, "DESCRIPTION"), name);
}

void expect_registered(const OutputReport& out, const char* unit, const char* item_model,
                       const char* sub_item_model, const char* results_object) {
  SCOPED_TRACE(unit);
  EXPECT_EQ(out.text(unit, "ITEM MODEL"), item_model);
  EXPECT_EQ(out.text(unit, "SUB ITEM MODEL"), sub_item_model);
  EXPECT_EQ(out.text(unit, "BASE BLOCK"), kBlock);
  EXPECT_EQ(out.text(unit, "SIMULATOR INFORMATION OBJECT"), results_object);
  EXPECT_EQ(out.text(unit, "__PARENT_UNITOP_GUID"), "3f6a90c2-frac-4330-t330");
  // The display name is hidden: a text with the facet.
  ASSERT_TRUE(out.has_slot(unit, "Display Name"));
  const rapidjson::Value& display = out.objects()[unit]["Display Name"];
  ASSERT_TRUE(display.IsObject());
  EXPECT_STREQ(display["text"].GetString(), unit);
  EXPECT_EQ(display["facets"]["Hidden"].GetInt(), 1);
}

TEST_F(SideEquipmentExampleTest, SummaryListsTheUnitOperationsAndTheirStreams) {
  EXPECT_NE(first_summary_.find("5 unit operations (PA 6 to 4 #T-330 PA-1, "
                                "PA 14 to 12 #T-330 PA-2, T-330 IC-1 9, T-330 IH-1 20, "
                                "T-330.DECANTER-3); no messages; mass in 172680 LB/H, out 172680 LB/H (0.00 %)\n"),
            std::string::npos)
      << first_summary_;
  // In the order they are made: a pumparound's draw before its return, an
  // exchanger's exit before its inlet, a decanter's return before its inlet.
  EXPECT_NE(first_summary_.find("14 streams created (T-330-Overhead Exit, T-330-Reflux, "
                                "T-330-Bottoms Return, T-330-Bottoms Exit, "
                                "PA 6 to 4 #T-330 PA-1-Inlet stream, "
                                "PA 6 to 4 #T-330 PA-1-Exit stream, "
                                "PA 14 to 12 #T-330 PA-2-Inlet stream, "
                                "PA 14 to 12 #T-330 PA-2-Exit stream, "
                                "T-330 IC-1 9-EXIT STREAM, T-330 IC-1 9-INLET STREAM, "
                                "T-330 IH-1 20-EXIT STREAM, T-330 IH-1 20-INLET STREAM, "
                                "T-330.DECANTER-3-MIXED PHASE OUTLET, "
                                "T-330.DECANTER-3-INLET STREAM);"),
            std::string::npos)
      << first_summary_;

  const OutputReport out(dir_ / "once.json");
  EXPECT_EQ(created_objects(out),
            (std::vector<std::string>{"PA 6 to 4 #T-330 PA-1", "PA 14 to 12 #T-330 PA-2",
                                      "T-330 IC-1 9", "T-330 IH-1 20", "T-330.DECANTER-3"}));
  // Every value is read in the units it is reported in: no conversion
  // between units of different kinds, no unknown unit.
  EXPECT_TRUE(out.run()[0]["warnings"].Empty());
}

TEST_F(SideEquipmentExampleTest, UnitOperationSlotsAreWrittenInTheirOrder) {
  const OutputReport out(dir_ / "once.json");
  const std::vector<std::string> pumparound = {
      "__PARENT_UNITOP_GUID", "ITEM MODEL", "SUB ITEM MODEL", "Display Name", "Inlet stream",
      "Exit stream", "duty (sim)", "UTILITY ID", "UTILITY USAGE", "BASE BLOCK",
      "SIMULATOR INFORMATION OBJECT"};
  const std::vector<std::string> exchanger = {
      "__PARENT_UNITOP_GUID", "UA", "duty (sim)", "BASE BLOCK", "SIMULATOR INFORMATION OBJECT",
      "ITEM MODEL", "SUB ITEM MODEL", "Display Name", "EXIT STREAM", "INLET STREAM"};
  const std::vector<std::string> decanter = {
      "__PARENT_UNITOP_GUID", "duty (sim)", "BASE BLOCK", "SIMULATOR INFORMATION OBJECT",
      "ITEM MODEL", "SUB ITEM MODEL", "Display Name", "Exit stream", "MIXED PHASE OUTLET",
      "INLET STREAM"};
  const std::pair<const char*, const std::vector<std::string>*> cases[] = {
      {"PA 6 to 4 #T-330 PA-1", &pumparound}, {"PA 14 to 12 #T-330 PA-2", &pumparound},
      {"T-330 IC-1 9", &exchanger},           {"T-330 IH-1 20", &exchanger},
      {"T-330.DECANTER-3", &decanter}};
  for (const auto& [unit, expected] : cases) {
    SCOPED_TRACE(unit);
    std::vector<std::string> slots;
    for (const auto& slot : out.objects()[unit].GetObject()) {
      if (slot.name.GetString()[0] != '@') slots.push_back(slot.name.GetString());  // slots only
    }
    EXPECT_EQ(slots, *expected);
  }
}

TEST_F(SideEquipmentExampleTest, PumparoundsGetTheirStreamsDutiesAndUtilities) {
  OutputReport out(dir_ / "once.json");
  const char* top = "PA 6 to 4 #T-330 PA-1";
  const char* kerosene = "PA 14 to 12 #T-330 PA-2";
  expect_registered(out, top, "PUMPAROUND", "SIDE PUMPAROUND", "T-330 PA-1");
  expect_registered(out, kerosene, "PUMPAROUND", "SIDE PUMPAROUND", "T-330 PA-2");

  // The draws at the conditions of stages 6 and 14, the returns at the
  // pumparounds' own temperatures (and the top one's own pressure, above its
  // return stage's 34.5 PSIA); the kerosene pumparound reports no mass flow,
  // which comes from its molar flow and the molecular weight.
  const EquipmentStream streams[] = {
      {top, "Inlet stream", 252.0, 35.0, 1440.0, 178560.0},
      {top, "Exit stream", 150.0, 35.0, 1440.0, 178560.0},
      {kerosene, "Inlet stream", 342.0, 37.0, 1000.0, 1000.0 * 213.0},
      {kerosene, "Exit stream", 180.0, 36.5, 1000.0, 1000.0 * 213.0},
  };
  for (const EquipmentStream& s : streams) expect_liquid_stream(out, s);

  EXPECT_DOUBLE_EQ(out.number(top, "duty (sim)"), -9.8e6);
  EXPECT_NEAR(out.number(kerosene, "duty (sim)"), -14.5e6, 1e-3);
  EXPECT_EQ(out.units(kerosene, "duty (sim)"), "BTU/H");
  EXPECT_EQ(out.text(top, "UTILITY ID"), "CW");
  EXPECT_DOUBLE_EQ(out.number(top, "UTILITY USAGE"), 980000.0);
  EXPECT_EQ(out.units(top, "UTILITY USAGE"), "LB/H");
  EXPECT_DOUBLE_EQ(out.number(kerosene, "UTILITY USAGE"), 1450000.0);

  EXPECT_EQ(out.list(kBlock, "PUMPAROUND INLET STREAM"),
            (std::vector<std::string>{std::string(top) + "-Inlet stream",
                                      std::string(kerosene) + "-Inlet stream"}));
  EXPECT_EQ(out.list(kBlock, "PUMPAROUND EXIT STREAM"),
            (std::vector<std::string>{std::string(top) + "-Exit stream",
                                      std::string(kerosene) + "-Exit stream"}));
}

TEST_F(SideEquipmentExampleTest, InterstageCoolerAndHeaterGetUaStageDutyAndStreams) {
  OutputReport out(dir_ / "once.json");
  const char* cooler = "T-330 IC-1 9";
  const char* heater = "T-330 IH-1 20";
  expect_registered(out, cooler, "HEATER", "SIDE HEATER", "T-330 IC-1");
  expect_registered(out, heater, "HEATER", "SIDE HEATER", "T-330 IH-1");

  EXPECT_DOUBLE_EQ(out.number(cooler, "UA"), 54600.0);
  EXPECT_EQ(out.units(cooler, "UA"), "BTU/H/DEG F");
  EXPECT_DOUBLE_EQ(out.number(heater, "UA"), 41000.0);
  // The "TRAY DUTY" of stages 9 and 20, in the column's stage duty units.
  EXPECT_DOUBLE_EQ(out.number(cooler, "duty (sim)"), -6.2);
  EXPECT_EQ(out.units(cooler, "duty (sim)"), "MMBTU/H");
  EXPECT_DOUBLE_EQ(out.number(heater, "duty (sim)"), 4.8);

  // Inlets drawn at their stage's conditions, exits at the records' own.
  const EquipmentStream streams[] = {
      {cooler, "INLET STREAM", 282.0, 35.75, 680.0, 680.0 * 213.0},
      {cooler, "EXIT STREAM", 160.0, 35.5, 680.0, 680.0 * 213.0},
      {heater, "INLET STREAM", 438.0, 38.5, 450.0, 450.0 * 213.0},
      {heater, "EXIT STREAM", 470.0, 38.5, 450.0, 450.0 * 213.0},
  };
  for (const EquipmentStream& s : streams) expect_liquid_stream(out, s);

  EXPECT_EQ(out.list(kBlock, "SIDE EXCHANGER INLET STREAM"),
            (std::vector<std::string>{"T-330 IC-1 9-INLET STREAM", "T-330 IH-1 20-INLET STREAM"}));
  EXPECT_EQ(out.list(kBlock, "SIDE EXCHANGER EXIT STREAM"),
            (std::vector<std::string>{"T-330 IC-1 9-EXIT STREAM", "T-330 IH-1 20-EXIT STREAM"}));
}

TEST_F(SideEquipmentExampleTest, DecanterTakesTheWaterDrawAndReturnsTheHydrocarbon) {
  OutputReport out(dir_ / "once.json");
  const char* decanter = "T-330.DECANTER-3";
  expect_registered(out, decanter, "DECANTER", "SIDE DECANTER", "T-330 DECANTER-1");
  EXPECT_DOUBLE_EQ(out.number(decanter, "duty (sim)"), -0.12);
  EXPECT_EQ(out.units(decanter, "duty (sim)"), "MMBTU/H");
  EXPECT_EQ(out.text(decanter, "Exit stream"), "SOUR WATER");

  // 52000 LB/H reach the decanter; 2600 LB/H of water leave it, the rest
  // goes back to the column.
  const EquipmentStream streams[] = {
      {decanter, "INLET STREAM", 205.0, 34.25, 52000.0 / 213.0, 52000.0},
      {decanter, "MIXED PHASE OUTLET", 205.0, 34.25, 49400.0 / 213.0, 49400.0},
  };
  for (const EquipmentStream& s : streams) expect_liquid_stream(out, s);
  EXPECT_EQ(out.list(kBlock, "DECANTER INLET STREAM"),
            std::vector<std::string>{"T-330.DECANTER-3-INLET STREAM"});
  EXPECT_EQ(out.list(kBlock, "DECANTER RETURN STREAM"),
            std::vector<std::string>{"T-330.DECANTER-3-MIXED PHASE OUTLET"});
  // The water draw stays the column's exit stream at stage 3.
  EXPECT_EQ(out.list(kBlock, "Exit Stream"),
            (std::vector<std::string>{"OFFGAS", "NAPHTHA", "SOUR WATER", "KEROSENE", "DIESEL"}));
  EXPECT_EQ(out.list(kBlock, "Exit Stream Stage"),
            (std::vector<std::string>{"1", "1", "3", "10", "24"}));
}

TEST_F(SideEquipmentExampleTest, RerunRegistersTheEquipmentAgainAndListsNoStreamTwice) {
  OutputReport once(dir_ / "once.json");
  OutputReport twice(dir_ / "twice.json");
  EXPECT_EQ(created_objects(twice),
            (std::vector<std::string>{"PA 6 to 4 #T-330 PA-11", "PA 14 to 12 #T-330 PA-21",
                                      "T-330 IC-1 91", "T-330 IH-1 201", "T-330.DECANTER-31"}));
  // The first run's unit operations and their streams are left as they were.
  expect_unchanged_by_rerun({"PA 6 to 4 #T-330 PA-1", "PA 6 to 4 #T-330 PA-1-Inlet stream",
                             "T-330 IC-1 9", "T-330.DECANTER-3",
                             "T-330.DECANTER-3-MIXED PHASE OUTLET"});
  // The block's own port streams are replaced under their names.
  EXPECT_EQ(twice.text(kBlock, "Reflux"), "T-330-Reflux");
  EXPECT_EQ(twice.list(kBlock, "DECANTER INLET STREAM"),
            (std::vector<std::string>{"T-330.DECANTER-3-INLET STREAM",
                                      "T-330.DECANTER-31-INLET STREAM"}));

  // No list slot of the block names a stream twice, and the paired stage list
  // still follows its stream list.
  for (const auto& slot : twice.objects()[kBlock].GetObject()) {
    if (!slot.value.IsArray()) continue;
    SCOPED_TRACE(slot.name.GetString());
    const std::vector<std::string> entries = twice.list(kBlock, slot.name.GetString());
    if (std::string(slot.name.GetString()).find("Stage") != std::string::npos) continue;
    EXPECT_EQ(std::set<std::string>(entries.begin(), entries.end()).size(), entries.size());
  }
  EXPECT_EQ(twice.list(kBlock, "Exit Stream"), once.list(kBlock, "Exit Stream"));
  EXPECT_EQ(twice.list(kBlock, "Exit Stream Stage"), once.list(kBlock, "Exit Stream Stage"));
  EXPECT_EQ(twice.list(kBlock, "PUMPAROUND EXIT STREAM").size(), 4u);
}

}  // namespace
}  // namespace tw::e2e
