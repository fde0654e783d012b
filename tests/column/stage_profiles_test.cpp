/*
 * Checks how a single stage's value is read through a block: a slot of the block names a profile
 * object, and the stage label is a slot of that profile. Most tests fill a report, enter it and
 * then ask by block, profile slot and stage. They separate the plain query, which leaves the
 * report as it is, from the query by block name, which first renames a decorated subcooled entry
 * in flow profiles. Stage units, their defaults, the warnings for absent stages and the profiles
 * kept over a run build on the same lookup.
 */
#include "column/stage_profiles.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/call_context.h"
#include "tests/support/report_builder.h"

namespace tw {
namespace {

using test::Report;
using test::SimulatorType;

// The stage-value query as the host reaches it: on an open block, in the
// block's own file.
double query(std::string_view block, std::string_view profile_slot, std::string_view stage) {
  // For a name that is not in the report this gives an invalid object, and the stage query answers
  // 0 for it.
  CvkGenericObject object = open_by_name(block);
  return profile_stage_value(object, object.Fn(), profile_slot, stage);
}

// Every failure gives 0, so the caller can't tell a missing stage from a stored zero. The block
// inherits "STAGE TEMPERATURE" and has "TRAY DUTY" pointing to no object, which covers a slot
// found through inheritance and a name that leads nowhere.
TEST(ProfileStageValue, ReadsTheStageOrGivesZero) {
  struct Case {
    const char* name;
    const char* block;
    const char* profile_slot;
    const char* stage;
    double expected;
  };
  const Case cases[] = {
      {"value of the stage", "T-1", "STAGE PRESSURE", "12", 18.25},
      {"profile slot named in other letter case", "T-1", "stage pressure", "1", 14.7},
      {"profile slot inherited", "T-1", "STAGE TEMPERATURE", "1", 100.0},
      {"invalid object", "NO SUCH BLOCK", "STAGE PRESSURE", "1", 0.0},
      {"missing profile slot", "T-1", "STAGE LIQUID DENSITY", "1", 0.0},
      {"missing profile object", "T-1", "TRAY DUTY", "1", 0.0},
      {"missing stage", "T-1", "STAGE PRESSURE", "13", 0.0},
      {"empty stage label", "T-1", "STAGE PRESSURE", "", 0.0},
      {"value that is no number", "T-1", "STAGE PRESSURE", "2", 0.0},
  };
  Report r(SimulatorType{1});
  r.object("COLUMN DEFAULTS").set("STAGE TEMPERATURE", "T-1 T");
  r.object("T-1")
      .inherits("COLUMN DEFAULTS")
      .set("STAGE PRESSURE", "T-1 P")
      .set("TRAY DUTY", "NO SUCH PROFILE");
  r.profile("T-1 P", {{"1", "14.7"}, {"2", "abc"}, {"12", "18.25"}});
  r.profile("T-1 T", {{"1", "100"}});
  r.enter();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(query(c.block, c.profile_slot, c.stage), c.expected);
  }
}

// Flow profiles may hold the subcooled stage under a longer name such as "SUBC 12.5". Asking for
// "SUBC" through get_stage_value renames that entry to "SUBC" and then reads it, so the query
// changes the report.
TEST(GetStageValue, RepairsTheSubcooledEntryOfFlowProfiles) {
  struct Case {
    const char* name;
    const char* profile_slot;
    std::vector<std::pair<std::string, std::string>> profile;
    const char* stage;
    double expected;
    const char* left_decorated;  // the decorated slot when it must stay, else null
  };
  // Only the stage liquid flows take the value from the tail of the name: "SUBC 12.5" holding 99
  // reads as 12.5. Stage vapour flows and product liquid rates keep the slot's own value, 99 and 7
  // here. An existing "SUBC" entry wins, and then "SUBC 2" is left alone.
  const Case cases[] = {
      {"liquid flow: the value is the name's tail", "STAGE LIQUID FLOW RATES",
       {{"SUBC 12.5", "99"}, {"1", "40"}}, "SUBC", 12.5, nullptr},
      {"vapour flow: the slot's value moves", "STAGE VAPOR FLOW RATES",
       {{"SUBC 12.5", "99"}, {"1", "40"}}, "SUBC", 99.0, nullptr},
      {"stage asked in lower case", "PRODUCT LIQUID RATES", {{"SUBC-1", "7"}}, "subc", 7.0,
       nullptr},
      {"profile slot in lower case", "stage liquid flow rates", {{"SUBC 3", "99"}}, "SUBC", 3.0,
       nullptr},
      {"already repaired", "FEED VAPOR FLOW RATES", {{"SUBC", "3"}, {"SUBC 2", "7"}}, "SUBC",
       3.0, "SUBC 2"},
      {"not a flow profile", "STAGE PRESSURE", {{"SUBC 1", "5"}}, "SUBC", 0.0, "SUBC 1"},
      {"other stages are not repaired", "STAGE VAPOR FLOW RATES", {{"SUBC 1", "5"}}, "1", 0.0,
       "SUBC 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r(SimulatorType{1});
    r.object("T-1").set(c.profile_slot, "T-1 FLOWS");
    r.profile("T-1 FLOWS", c.profile);
    r.enter();
    EXPECT_EQ(get_stage_value("T-1", c.profile_slot, c.stage), c.expected);
    // Where no repair may happen the decorated entry must still be there. Otherwise "SUBC" must
    // exist and the old name must be gone; front() is that old name, because the decorated entry
    // comes first in the repaired rows.
    if (c.left_decorated != nullptr) {
      EXPECT_TRUE(r.has_slot("T-1 FLOWS", c.left_decorated));
    } else {
      EXPECT_TRUE(r.has_slot("T-1 FLOWS", "SUBC"));
      EXPECT_FALSE(r.has_slot("T-1 FLOWS", c.profile.front().first));
    }
  }
}

// The counterpart of the test above: the same kind of decorated entry gives 0 and keeps its name
// when it is read through the plain query.
TEST(GetStageValue, TheHostQueryDoesNotRepair) {
  Report r(SimulatorType{1});
  r.object("T-1").set("STAGE VAPOR FLOW RATES", "T-1 V");
  r.profile("T-1 V", {{"SUBC 1", "5"}});
  r.enter();
  EXPECT_EQ(query("T-1", "STAGE VAPOR FLOW RATES", "SUBC"), 0.0);
  EXPECT_TRUE(r.has_slot("T-1 V", "SUBC 1"));
}

// Each value is converted from its own units of the units object.
TEST(ReadStageState, MetricStageUnitsEachInTheirOwnUnits) {
  Report r(SimulatorType{1});
  r.object("T-1")
      .set("stage pressure units", "KPA")
      .set("stage temperature units", "DEG C")
      .set("stage flow rate units", "KGMOL/H")
      .set("STAGE PRESSURE", "T-1 P")
      .set("STAGE TEMPERATURE", "T-1 T")
      .set("STAGE VAPOR FLOW RATES", "T-1 V");
  r.profile("T-1 P", {{"5", "200"}});
  r.profile("T-1 T", {{"5", "100"}});
  r.profile("T-1 V", {{"5", "45.359237"}});
  r.enter();

  const StageState state = read_stage_state("T-1", "5", "STAGE VAPOR FLOW RATES");
  // 200 kPa are about 29.0075 psi; the divisor has only seven digits, hence the wider tolerance.
  // 100 degrees C are 100 * 1.8 + 32 = 212 F, and 45.359237 kmol are 100 lbmol because a pound is
  // 0.45359237 kg.
  EXPECT_NEAR(state.pressure, 200.0 / 6.894757, 1e-4);  // PSIA
  EXPECT_NEAR(state.temperature, 212.0, 1e-9);          // DEG F
  EXPECT_NEAR(state.molar_flow, 100.0, 1e-9);           // LBMOL/H
  EXPECT_TRUE(r.warnings().empty()) << ::testing::PrintToString(r.warnings());
}

// The values asked for are bits that can be combined, and each one is looked up in its own
// profile. Stage 3 has a pressure but no temperature, so only TEMPERATURE is named, and the verb
// follows the number of values missing. An empty stream name gives no warning, since there is no
// stream to carry the zeros.
TEST(NoteStageNotInProfiles, NamesTheValuesTheProfilesDoNotHold) {
  struct Case {
    const char* name;
    const char* stage;
    unsigned values;
    const char* stream;
    const char* warning;  // empty: none
  };
  const Case cases[] = {
      {"held by both", "2", kStagePressure | kStageTemperature, "S-1", ""},
      {"held by neither", "9", kStagePressure | kStageTemperature, "S-1",
       "stage 9 is not in T-1's profiles: PRESSURE and TEMPERATURE of S-1 are 0"},
      {"not in the temperature profile", "3", kStagePressure | kStageTemperature, "S-1",
       "stage 3 is not in T-1's profiles: TEMPERATURE of S-1 is 0"},
      {"only the pressure asked", "3", kStagePressure, "S-1", ""},
      {"only the pressure asked, not held", "9", kStagePressure, "S-1",
       "stage 9 is not in T-1's profiles: PRESSURE of S-1 is 0"},
      {"no stream made", "9", kStagePressure | kStageTemperature, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r(SimulatorType{1});
    r.object("T-1").set("STAGE PRESSURE", "T-1 P").set("STAGE TEMPERATURE", "T-1 T");
    r.profile("T-1 P", {{"1", "20"}, {"2", "21"}, {"3", "22"}});
    r.profile("T-1 T", {{"1", "100"}, {"2", "110"}});
    r.enter();
    note_stage_not_in_profiles("T-1", c.stage, c.stream, c.values);
    // An empty expected text means no warning at all, not one warning with an empty text.
    const std::vector<std::string> expected =
        *c.warning == '\0' ? std::vector<std::string>{} : std::vector<std::string>{c.warning};
    EXPECT_EQ(r.warnings(), expected);
  }
}

// The units are found in two steps: first the object that holds them, then its three slots. Types
// other than 6 are represented by type 1, which uses the block itself. Its pressure unit is its
// own, its flow unit is inherited, and the missing temperature unit falls back to DEG F.
TEST(StageUnits, DefaultsAndTheUnitsObjectOfType6) {
  struct Case {
    const char* name;
    int type;
    bool has_reference;
    const char* expected_object;
    StageUnits expected;
  };
  const Case cases[] = {
      {"the block itself, flow units inherited", 1, true, "T-1", {"KPA", "DEG F", "LB/H"}},
      {"type 6: the referenced object", 6, true, "T-1 UNITS", {"BAR", "DEG C", "KGMOL/H"}},
      {"type 6 without reference: nothing found", 6, false, "previous",
       {"PSIA", "DEG F", "LBMOL/H"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r(SimulatorType{c.type});
    r.object("UNIT DEFAULTS").set("stage flow rate units", "LB/H");
    auto block = r.object("T-1").inherits("UNIT DEFAULTS").set("stage pressure units", "KPA");
    if (c.has_reference) block.set("units object reference", "T-1 UNITS");
    r.object("T-1 UNITS")
        .set("STAGE PRESSURE UNITS", "BAR")
        .set("stage temperature units", "DEG C")
        .set("stage flow rate units", "KGMOL/H");
    r.enter();
    // A preset value shows that type 6 without a reference leaves the name untouched. No object is
    // called "previous", so the second step then has to give all three defaults.
    std::string units_object = "previous";
    find_units_object("T-1", units_object);
    EXPECT_EQ(units_object, c.expected_object);
    // The placeholders prove that each unit is overwritten, also when only a default is available.
    StageUnits units{"X", "X", "X"};
    read_stage_units(units_object, units);
    EXPECT_EQ(units.pressure, c.expected.pressure);
    EXPECT_EQ(units.temperature, c.expected.temperature);
    EXPECT_EQ(units.flow, c.expected.flow);
  }
}

// Gives the text under which a slot's value can be used as a name. A whole number loses its
// decimals and its units, so 12.0 becomes "12"; text keeps its blanks; a list gives its first
// item, or nothing when it is empty.
TEST(SlotToText, EachKindOfValue) {
  struct Case {
    const char* name;
    CvkSlot slot;
    const char* expected;
  };
  const Case cases[] = {
      {"whole number", CvkSlot::Number(12.0, "BTU/H"), "12"},
      {"fraction", CvkSlot::Number(7.6), "7.6"},
      {"text unchanged", CvkSlot::Text(" 5 "), " 5 "},
      {"list: first item", CvkSlot::List({"3", "4"}), "3"},
      {"empty list", CvkSlot::List({}), ""},
      {"empty", CvkSlot(), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(slot_to_text(c.slot), c.expected);
  }
}

// The profiles a driver run keeps answer as get_stage_value does, also after
// the subcooled repair has renamed a profile's entry, read twice over.
TEST(BlockProfiles, AnswerAsTheStageValueQuery) {
  Report r(SimulatorType{1});
  r.object("COLUMN DEFAULTS").set("STAGE TEMPERATURE", "T-1 T");
  r.object("T-1")
      .inherits("COLUMN DEFAULTS")
      .set("STAGE PRESSURE", "T-1 P")
      .set("STAGE LIQUID FLOW RATES", "T-1 L")
      .set("TRAY DUTY", "NO SUCH PROFILE");
  r.profile("T-1 P", {{"1", "14.7"}, {"2", "abc"}, {"12", "18.25"}});
  r.profile("T-1 T", {{"1", "100"}});
  r.profile("T-1 L", {{"SUBC 1", "5"}, {"1", "7"}});
  r.enter();
  // Created before any repair, and the stages before "SUBC" are read first. Values kept from that
  // reading must not hide the later renaming of "SUBC 1", whose value then becomes 1, the tail of
  // its name, and not the stored 5.
  BlockProfiles kept("T-1");
  BlockProfiles missing_block("T-9");
  // The second round asks for values that have already been read once, so it checks the kept
  // answers and not just the first lookup.
  for (int round = 0; round < 2; ++round) {
    for (const char* slot : {"STAGE PRESSURE", "STAGE TEMPERATURE", "STAGE LIQUID FLOW RATES",
                             "TRAY DUTY", "NO SUCH SLOT"}) {
      for (const char* stage : {"1", "2", "12", "13", "", "SUBC"}) {
        SCOPED_TRACE(std::string(slot) + " at " + stage);
        EXPECT_EQ(kept.value(slot, stage), get_stage_value("T-1", slot, stage));
        EXPECT_EQ(missing_block.value(slot, stage), 0.0);
      }
    }
  }
}

}  // namespace
}  // namespace tw
