/*
 * Checks which stage labels a column search gives for the overhead, the reflux, the reboiler inlet
 * and the reboiler return, and how the rules differ between simulator types. The tests fill an
 * in-memory report in which a slot of the block holds the name of a profile object, and that
 * profile's entries are the stages. They then enter the report, run the search and compare the
 * four labels as one value. The later tests also fix the order of the status lines, and that a
 * search object kept across calls gives the same results and lines as a new search each time.
 */
#include "column/stage_locations.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/report_builder.h"

namespace tw {
namespace {

using test::Report;
using test::SimulatorType;

// The four labels in the order of the braces in the case tables: overhead, reflux, inlet, return.
// The defaulted equality lets one EXPECT_EQ compare them together, so a failure shows all four
// side by side.
struct Labels {
  std::string overhead, reflux, reboiler_inlet, reboiler_return;
  bool operator==(const Labels&) const = default;
};

// GoogleTest finds this operator because it stands in the same namespace as Labels. The quotes
// make an empty label visible in a failure message, which matters because many cases expect one.
std::ostream& operator<<(std::ostream& os, const Labels& l) {
  return os << "{overhead '" << l.overhead << "', reflux '" << l.reflux << "', inlet '"
            << l.reboiler_inlet << "', return '" << l.reboiler_return << "'}";
}

Labels labels_of(const ColumnStages& s) {
  return {s.overhead, s.reflux, s.reboiler_inlet, s.reboiler_return};
}

// A profile whose labels are `labels`, each with the value "1".
std::vector<std::pair<std::string, std::string>> stages_named(std::vector<std::string> labels) {
  std::vector<std::pair<std::string, std::string>> stages;
  // The labels come in by value, so each string can be moved out. Their order is kept, and it
  // becomes the order of the profile's stages.
  for (std::string& label : labels) stages.emplace_back(std::move(label), "1");
  return stages;
}

// Both ends are included: numbered(1, 3) gives "1", "2", "3". When last is below first the result
// is empty, and the empty profile case of type 3 relies on that with numbered(1, 0).
std::vector<std::string> numbered(int first, int last, const char* suffix = "") {
  std::vector<std::string> labels;
  for (int i = first; i <= last; ++i) labels.push_back(std::to_string(i) + suffix);
  return labels;
}

// The head is a copy, so the caller's list stays as it was. with({"SUBC"}, numbered(1, 12)) gives
// 13 labels, the subcooled stage first.
std::vector<std::string> with(std::vector<std::string> head, const std::vector<std::string>& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

// Flattens each status record to "percent/code text", such as "11/3 Checking simulator type.", so
// that a whole sequence can be compared as a list of strings.
std::vector<std::string> status_lines(const Report& r) {
  std::vector<std::string> lines;
  for (const test::StatusLine& s : r.status()) {
    lines.push_back(std::to_string(s.percent) + "/" + std::to_string(s.code) + " " + s.text);
  }
  return lines;
}

// For type 1 the bottom is the highest stage number in the profile, and the overhead is "2" in
// each case here. A reboiler duty alone puts the inlet one stage above the return: with stages 1
// to 12 the inlet is 11 and the return 12. With a thermosiphon reboiler the configuration text
// decides instead, so configuration "1" keeps the inlet on 12 although a duty is given.
TEST(FindColumnStages, SimulatorType1) {
  struct Case {
    const char* name;
    std::vector<std::string> labels;
    std::optional<double> exit_vapour_fraction;  // a thermosiphon reboiler
    std::optional<const char*> thermosiphon_config;
    std::optional<double> reboiler_duty;
    Labels expected;
  };
  const std::vector<std::string> subcooled = with({"SUBC"}, numbered(1, 12));
  // Empty braces leave an optional unset, so that slot is never written, which differs from a slot
  // holding zero. Two rows show how labels are read: "1", "7.9", "abc", "3" give 7, because the
  // fraction is cut off, the text is passed over and the largest number wins over the last one.
  // With only "SUBC" the return is "0", and the duty moves the inlet to "-1".
  const Case cases[] = {
      {"subcooled, no reboiler values", subcooled, {}, {}, {}, {"2", "SUBC", "12", "12"}},
      {"reboiler duty moves the inlet up", subcooled, {}, {}, 1.0e6, {"2", "SUBC", "11", "12"}},
      {"thermosiphon configuration 3", subcooled, 0.3, "3", {},
       {"2", "SUBC", "11", "11 - Thermosiphon"}},
      {"thermosiphon other configuration", subcooled, 0.3, "1", 1.0e6,
       {"2", "SUBC", "12", "12 - Thermosiphon"}},
      {"thermosiphon configuration must be the text 3", subcooled, 0.3, "3.0", {},
       {"2", "SUBC", "12", "12 - Thermosiphon"}},
      {"thermosiphon without configuration", subcooled, 0.3, {}, {},
       {"2", "SUBC", "11", "12 - Thermosiphon"}},
      {"no subcooler: reflux on stage 1", numbered(1, 12), {}, {}, {}, {"2", "1", "12", "12"}},
      {"subc in lower case", with({"subc"}, numbered(1, 5)), {}, {}, {}, {"2", "SUBC", "5", "5"}},
      {"fractional and odd labels", {"1", "7.9", "abc", "3"}, {}, {}, {}, {"2", "1", "7", "7"}},
      {"no numbered stage", {"SUBC"}, {}, {}, 5.0, {"2", "SUBC", "-1", "0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r(SimulatorType{1});
    auto block = r.object("T-1");
    block.set("STAGE PRESSURE", "T-1 P");
    // The exit vapour fraction is what makes the reboiler a thermosiphon in these cases: the rows
    // that set it are the ones whose return label ends in " - Thermosiphon".
    if (c.exit_vapour_fraction) block.set("Reboiler exit vapor fraction", *c.exit_vapour_fraction);
    if (c.thermosiphon_config) block.set("THERMOSYPHONCONFIG(SIM)", *c.thermosiphon_config);
    if (c.reboiler_duty) block.set("Reboiler Duty", *c.reboiler_duty, "BTU/H");
    r.profile("T-1 P", stages_named(c.labels));
    r.enter();
    ColumnStages stages;
    // The result is 1 even for the profile without a numbered stage, so for this type it does not
    // tell whether the labels name real stages.
    EXPECT_EQ(find_column_stages("T-1", stages), 1);
    EXPECT_EQ(labels_of(stages), c.expected);
  }
}

// For type 3 the bottom is the smaller of the stage count and the number of profile entries, and
// the inlet is the stage above it. 20 stages with 22 entries give 19 and 20, while 20 stages with
// 18 entries give 17 and 18. An empty profile leaves both bottom labels empty, but the overhead
// "2" and the reflux "1" are still set.
TEST(FindColumnStages, SimulatorType3) {
  struct Case {
    const char* name;
    std::optional<double> number_of_stages;
    int profile_entries;
    Labels expected;
    // Stands last and has a default, so that only the one row that needs it has to name it.
    bool count_inherited = false;
  };
  const Case cases[] = {
      {"more entries than stages", 20, 22, {"2", "1", "19", "20"}},
      {"the stage count of a template", 20, 22, {"2", "1", "19", "20"}, true},
      {"fewer entries than stages", 20, 18, {"2", "1", "17", "18"}},
      {"as many entries as stages", 20, 20, {"2", "1", "19", "20"}},
      {"no stage count: the entries count", {}, 18, {"2", "1", "17", "18"}},
      {"empty profile", 20, 0, {"2", "1", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r(SimulatorType{3});
    auto block = r.object("T-3");
    block.set("STAGE PRESSURE", "T-3 P");
    // The count goes either on the block itself or on the object the block inherits from. Both
    // must give the same labels, which shows that the search follows inheritance for this slot.
    if (c.number_of_stages) {
      (c.count_inherited ? r.object("TEMPLATE") : block).set("Number of stages", *c.number_of_stages);
    }
    if (c.count_inherited) block.inherits("TEMPLATE");
    r.profile("T-3 P", stages_named(numbered(1, c.profile_entries)));
    r.enter();
    ColumnStages stages;
    EXPECT_EQ(find_column_stages("T-3", stages), 1);
    EXPECT_EQ(labels_of(stages), c.expected);
  }
}

// Types 4 and 5 search the liquid flows and write labels with a trailing dot. The inlet is the
// last stage with a flow above zero, and the return is the number after it. In the row with flows
// 10, 10, "n/a" and -2 that gives "2." and "3."; without liquid anywhere it gives "0." and "1.".
TEST(FindColumnStages, SimulatorTypes4And5) {
  struct Case {
    const char* name;
    int type;
    std::vector<std::pair<std::string, std::string>> liquid_flows;
    Labels expected;
  };
  std::vector<std::pair<std::string, std::string>> column;
  // Stages "1." to "15." carry liquid and "16." has none, so the inlet must be "15." and the
  // return "16.".
  for (int i = 1; i <= 16; ++i) column.emplace_back(std::to_string(i) + ".", i < 16 ? "125.5" : "0");
  const Case cases[] = {
      {"last stage without liquid is the return", 4, column, {"2.", "1.", "15.", "16."}},
      {"type 5 alike", 5, column, {"2.", "1.", "15.", "16."}},
      {"flows that are no number are ignored", 4,
       {{"1.", "10"}, {"2.", "10"}, {"3.", "n/a"}, {"4.", "-2"}}, {"2.", "1.", "2.", "3."}},
      {"no liquid anywhere", 4, {{"1.", "0"}}, {"2.", "1.", "0.", "1."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r(SimulatorType{c.type});
    r.object("T-4").set("STAGE LIQUID FLOW RATES", "T-4 L");
    r.profile("T-4 L", c.liquid_flows);
    r.enter();
    ColumnStages stages;
    EXPECT_EQ(find_column_stages("T-4", stages), 1);
    EXPECT_EQ(labels_of(stages), c.expected);
  }
}

// Types 4 and 5 return 0 when the stage data can't be reached, unlike types 1, 3 and 6, which
// return 1 in that case. The last row fixes an order inside the search: the reflux "1." is set
// before the profile is opened, so it remains when the profile is missing.
TEST(FindColumnStages, SimulatorTypes4And5ReportMissingStageData) {
  struct Case {
    const char* name;
    bool has_block, has_slot, has_profile;
    Labels expected;
  };
  const Case cases[] = {
      {"no block", false, false, false, {"", "", "", ""}},
      {"no profile slot", true, false, false, {"", "", "", ""}},
      {"no profile object: the reflux is already set", true, true, false, {"", "1.", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r(SimulatorType{5});
    // An unrelated slot is enough to make the block exist, which separates a missing block from a
    // block without the profile slot.
    if (c.has_block) r.object("T-5").set("ITEM MODEL", "COLUMN");
    if (c.has_slot) r.object("T-5").set("STAGE LIQUID FLOW RATES", "T-5 L");
    if (c.has_profile) r.profile("T-5 L", {{"1.", "5"}});
    r.enter();
    ColumnStages stages;
    EXPECT_EQ(find_column_stages("T-5", stages), 0);
    EXPECT_EQ(labels_of(stages), c.expected);
  }
}

// For type 6 the labels themselves say what a stage is. "1C" gives the reflux, "5S" the inlet and
// "5R" the return; without an "R" label the return stays empty and the inlet is the last plain
// stage. Labels with a slash are kept whole, and "6/REB" sets both inlet and return. A plain "3"
// after "2/TOP" moves only the inlet, so the return stays at "2/TOP".
TEST(FindColumnStages, SimulatorType6) {
  struct Case {
    const char* name;
    std::vector<std::string> labels;
    Labels expected;
  };
  const Case cases[] = {
      {"condenser, sump and reboiler labels", {"1C", "2", "3", "4", "5S", "5R"},
       {"2", "1C", "5S", "5R"}},
      {"condenser label in lower case", {"1c", "2", "3"}, {"2", "1C", "3", ""}},
      {"plain numbers: reflux 1, inlet the bottom", {"1", "2", "3"}, {"2", "1", "3", ""}},
      {"bottom sump is no sump label", {"1C", "2", "3", "BOT SUMP"}, {"2", "1C", "3", ""}},
      {"slash labels", {"1/COND", "2/TOP", "6/REB"}, {"2/TOP", "1/COND", "6/REB", "6/REB"}},
      {"leading slash does not cut", {"1/COND", "/9"}, {"", "1/COND", "1/COND", "1/COND"}},
      {"plain label after slash labels moves only the inlet", {"1/COND", "2/TOP", "3"},
       {"2/TOP", "1/COND", "3", "2/TOP"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r(SimulatorType{6});
    r.object("T-6").set("STAGE PRESSURE", "T-6 P");
    r.profile("T-6 P", stages_named(c.labels));
    r.enter();
    ColumnStages stages;
    EXPECT_EQ(find_column_stages("T-6", stages), 1);
    EXPECT_EQ(labels_of(stages), c.expected);
  }
}

// Types 2 and 7 have no search: the result is still 1, the labels stay empty and the status stops
// after its first line. A caller can't take the result 1 as proof that labels were found.
TEST(FindColumnStages, OtherSimulatorTypesLeaveTheLabelsEmpty) {
  for (int type : {2, 7}) {
    SCOPED_TRACE(type);
    Report r(SimulatorType{type});
    r.object("T-2").set("STAGE PRESSURE", "T-2 P");
    r.profile("T-2 P", stages_named({"1", "2"}));
    r.enter();
    ColumnStages stages;
    EXPECT_EQ(find_column_stages("T-2", stages), 1);
    // The extra parentheses are needed because the preprocessor would take the commas inside the
    // braces as separators of macro arguments.
    EXPECT_EQ(labels_of(stages), (Labels{"", "", "", ""}));
    EXPECT_EQ(status_lines(r), std::vector<std::string>{"11/3 Checking simulator type."});
  }
}

// The slot is there but names no object. What remains are the labels that do not depend on the
// profile: the overhead for type 1, overhead and reflux for type 3, and none for type 6.
TEST(FindColumnStages, MissingStageDataLeavesTheSearchedLabelsEmpty) {
  struct Case {
    int type;
    Labels expected;
  };
  const Case cases[] = {
      {1, {"2", "", "", ""}},
      {3, {"2", "1", "", ""}},
      {6, {"", "", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Report r(SimulatorType{c.type});
    r.object("T-1").set("STAGE PRESSURE", "NO SUCH PROFILE");
    r.enter();
    ColumnStages stages;
    EXPECT_EQ(find_column_stages("T-1", stages), 1);
    EXPECT_EQ(labels_of(stages), c.expected);
  }
}

TEST(FindColumnStages, StatusLinesInOrder) {
  struct Case {
    int type;
    const char* profile_slot;
    std::vector<std::string> labels;
    std::vector<std::string> expected;
  };
  // The lines stand in the order they are shown, and the percentages need not rise: type 4 goes
  // from 14 back to 13, and ends with 12 after 19. For type 1 the pair "Obtained column stage
  // number." and "Checking stage." comes once per profile entry, so two labels give it twice.
  const Case cases[] = {
      {1, "STAGE PRESSURE", {"1", "2"},
       {"11/3 Checking simulator type.", "12/3 Obtained overhead vapor exit stage.",
        "15/3 Obtained column stage number.", "15/3 Checking stage.",
        "15/3 Obtained column stage number.", "15/3 Checking stage.",
        "19/3 Checking reflux stage number.", "19/3 Obtained reflux and reboiler stage numbers."}},
      {3, "STAGE PRESSURE", {"1", "2"},
       {"11/3 Checking simulator type.", "12/3 Obtained overhead vapor exit stage.",
        "12/3 Obtained reflux stage.", "12/3 Obtaining bottom exit and reboiler stage.",
        "12/3 Loading stage information."}},
      {4, "STAGE LIQUID FLOW RATES", {"1.", "2."},
       {"11/3 Checking simulator type.", "14/3 Loading stage information.",
        "13/3 Obtaining reflux stage.", "16/3 Obtaining reboiler inlet stage.",
        "16/3 Obtaining reboiler exit stage.", "19/3 Obtained column stage information.",
        "12/3 Obtained overhead vapor exit stage."}},
      {6, "STAGE PRESSURE", {"1C", "2/A"},
       {"11/3 Checking simulator type.", "12/3 Loading stage information.",
        "15/3 Checking overhead vapor exit stage.", "15/3 Obtaining reflux stage.",
        "15/3 Obtaining reboiler return stage.", "15/3 Obtaining reboiler inlet stage.",
        "12/3 Obtaining reflux stage.", "12/3 Obtaining overhead vapor exit stage.",
        "15/3 Obtaining reboiler inlet and exit stages.",
        "19/3 Obtained condenser and reboiler stage numbers."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Report r(SimulatorType{c.type});
    r.object("T-1").set(c.profile_slot, "T-1 PROFILE");
    r.profile("T-1 PROFILE", stages_named(c.labels));
    r.enter();
    // Drops what was recorded up to here, so that the comparison sees only the lines of the search
    // itself.
    r.clear_records();
    // Taken as a difference, so earlier cursor calls do not matter: one search must show the
    // cursor exactly once.
    int cursor_before = r.cursor_show_count();
    ColumnStages stages;
    find_column_stages("T-1", stages);
    EXPECT_EQ(status_lines(r), c.expected);
    EXPECT_EQ(r.cursor_show_count(), cursor_before + 1);
  }
}

// A driver run's repeated searches give what searching each time gives: the
// same labels, result and status lines, with or without stage data.
TEST(ColumnStageSearch, RepeatsTheSearchItKeeps) {
  for (int type : {1, 3, 5, 6}) {
    for (bool with_profile : {true, false}) {
      SCOPED_TRACE(std::to_string(type) + (with_profile ? " with profile" : " without profile"));
      // Builds a new report on each call, so neither way of searching sees what the other left
      // behind. Both slots are set because types 1, 3 and 6 read the stage pressures and type 5
      // the liquid flows.
      auto searched = [&](bool kept) {
        Report r(SimulatorType{type});
        auto block = r.object("T-1");
        block.set("STAGE PRESSURE", "T-1 P").set("STAGE LIQUID FLOW RATES", "T-1 L");
        block.set("Reboiler Duty", 1.0e6).set("Number of stages", 5.0);
        if (with_profile) {
          r.profile("T-1 P", stages_named(with({"SUBC"}, numbered(1, 6))));
          r.profile("T-1 L", stages_named(numbered(1, 6)));
        }
        r.enter();
        // Lives across the three rounds, so the second and third can use what the first one kept.
        ColumnStageSearch search;
        std::vector<std::pair<int, Labels>> results;
        for (int i = 0; i < 3; ++i) {
          ColumnStages stages;
          const int result = kept ? search.find("T-1", stages) : find_column_stages("T-1", stages);
          results.emplace_back(result, labels_of(stages));
        }
        // The status lines of all three rounds are gathered here, so a kept search that returned
        // the right labels but stayed silent would still fail. Without a profile the same holds
        // for the incomplete result.
        return std::make_pair(results, status_lines(r));
      };
      EXPECT_EQ(searched(true), searched(false));
    }
  }
}

}  // namespace
}  // namespace tw
