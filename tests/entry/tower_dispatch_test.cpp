// The tower dispatch by simulator type and tower kind, seen through the
// status lines of the side-equipment checks that each path runs.
#include "entry/tower_dispatch.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "standin/session.h"
#include "tests/support/report_builder.h"

namespace tw::test {
namespace {

const char* const kHeadline = "Performing preprocessing on tower model.";

// Pumparounds are checked at 80 percent here but at 85 on the stripper path. As same() compares
// the percent too, the lines of kStripperChecks cannot satisfy this list, which keeps the two
// paths apart.
const std::vector<StatusLine> kColumnChecks = {
    {80, 3, "Checking column report for pumparounds."},
    {85, 3, "Checking column report for side exchangers."},
    {90, 3, "Checking column report for side decanters."},
};

// Texts are compared whole, so each entry must match the emitted status line letter for letter,
// spelling included.
const std::vector<StatusLine> kStripperChecks = {
    {80, 3, "Checking column report for side strippers."},
    {85, 4, kHeadline},
    {85, 3, "Checking column report for pumparounds."},
    {90, 4, kHeadline},
    {90, 3, "Checking column report for side exchangers."},
    {95, 4, kHeadline},
    {99, 3, "Finsihing preprocessing on tower model."},
};

bool same(const StatusLine& a, const StatusLine& b) {
  return a.percent == b.percent && a.code == b.code && a.text == b.text;
}

// Whether `expected` appears in `status` in order, other lines allowed between.
bool contains_in_order(const std::vector<StatusLine>& status,
                       const std::vector<StatusLine>& expected) {
  // Index of the first expected line not yet found. It only moves forward, and a status line can
  // match at most one entry, so the repeated headlines need as many separate status lines. An
  // empty expected list counts as found.
  std::size_t next = 0;
  for (const StatusLine& line : status) {
    if (next < expected.size() && same(line, expected[next])) ++next;
  }
  return next == expected.size();
}

bool mentions(const std::vector<StatusLine>& status, const std::string& prefix) {
  for (const StatusLine& line : status) {
    // A backward search from position 0 can match only at the start of the text, so a prefix
    // further inside does not count.
    if (line.text.rfind(prefix, 0) == 0) return true;
  }
  return false;
}

// kNone means that neither list of side-equipment checks is seen. It covers blocks that are not
// preprocessed as well as types 5 and 7, which take every tower into steps of their own.
enum class Path { kNone, kColumn, kStripper };

TEST(TowerDispatchTest, ChoosesThePathBySimulatorTypeAndTowerKind) {
  struct Case {
    const char* name;
    int simulator_type;
    std::function<void(ObjectBuilder&)> block;
    Path path;
  };
  auto model = [](const char* item_model) {
    return [item_model](ObjectBuilder& b) { b.set("ITEM MODEL", item_model); };
  };
  // ITEM MODEL stays RADFRAC, which by itself leads to the column path under types 1, 4 and 6, so
  // a different result must come from the name slot.
  auto named = [](const char* slot) {
    return [slot](ObjectBuilder& b) { b.set("ITEM MODEL", "RADFRAC").set(slot, "X-1"); };
  };
  const Case cases[] = {
      {"plain column, type 1", 1, model("RADFRAC"), Path::kColumn},
      {"plain column, type 2: not preprocessed", 2, model("RADFRAC"), Path::kNone},
      {"plain column, type 3", 3, model("RADFRAC"), Path::kColumn},
      {"plain column, type 4", 4, model("RADFRAC"), Path::kColumn},
      {"plain column, type 6", 6, model("RADFRAC"), Path::kColumn},
      {"type 5 takes every tower", 5, model("RADFRAC"), Path::kNone},
      {"type 5 ignores the kind", 5, model("TPLS"), Path::kNone},
      {"type 7 takes every tower", 7, model("RADFRAC"), Path::kNone},
      {"type 7 ignores the kind", 7, model("SIDESTRIPPER"), Path::kNone},
      {"stripper column, type 1", 1, model("TPLS"), Path::kStripper},
      {"stripper column, type 3", 3, model("TPLS"), Path::kStripper},
      {"side stripper, type 1: not preprocessed", 1, model("SIDESTRIPPER"), Path::kNone},
      {"side stripper, type 3: not preprocessed", 3, model("SIDESTRIPPER"), Path::kNone},
      {"side stripper, type 4", 4, model("SIDESTRIPPER"), Path::kStripper},
      {"side stripper by name, type 6", 6, named("SIDESTRIPPER NAME"), Path::kStripper},
      {"furnace section", 1, named("FURNACE NAME"), Path::kNone},
      {"pumparound section", 4, named("PUMPAROUND NAME"), Path::kNone},
      {"multi-section block", 1, model("MULTICOL"), Path::kNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r(SimulatorType{c.simulator_type});
    ObjectBuilder block = r.object("T-1");
    c.block(block);
    r.run("T-1", 0);

    const std::vector<StatusLine> status = r.status();
    ASSERT_GE(status.size(), 2u);
    EXPECT_TRUE(same(status[1], StatusLine{1, 4, kHeadline}));
    EXPECT_EQ(contains_in_order(status, kColumnChecks), c.path == Path::kColumn);
    EXPECT_EQ(contains_in_order(status, kStripperChecks), c.path == Path::kStripper);
    // A run with only some of the checks would match neither full list, so the absence of a path
    // is proved by finding no check line at all.
    if (c.path == Path::kNone) {
      EXPECT_FALSE(mentions(status, "Checking column report for"));
    }
  }
}

// A stage count beyond any real column leaves that block untouched, with a
// reason naming the slot; the next block is preprocessed as usual.
TEST(TowerDispatchTest, StageCountsBeyondAnyColumnAreRefusedForTheBlock) {
  struct Case {
    const char* name;
    int simulator_type;
    const char* item_model;
    const char* object;  // "T-1" or the side stripper's results object "R1"
    const char* slot;
    double count;
    const char* reason;  // empty: preprocessed
  };
  const Case cases[] = {
      {"tower, 1e20", 1, "RADFRAC", "T-1", "NUMBER OF STAGES", 1e20,
       "\"NUMBER OF STAGES\" of T-1 is 1e+20: no column has more than 100000 stages"},
      {"tower, one too many", 1, "RADFRAC", "T-1", "NUMBER OF STAGES", 100001, "100001"},
      {"tower, the most", 1, "RADFRAC", "T-1", "NUMBER OF STAGES", 100000, ""},
      {"type 3 spelling", 3, "RADFRAC", "T-1", "Number of stages", 1e20, "of T-1 is 1e+20"},
      {"type 7 tower", 7, "RADFRAC", "T-1", "NUMBER OF STAGES", 1e20, "\"NUMBER OF STAGES\""},
      {"side stripper, 1e20", 3, "TPLS", "R1", "No. of stages", 1e20,
       "\"No. of stages\" of R1 is 1e+20"},
      {"side stripper, the most", 3, "TPLS", "R1", "No. of stages", 100000, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r(SimulatorType{c.simulator_type});
    // The objects form a chain: T-1 names T-1 SS, whose STRIPPER 1 slot names R1. A stage count
    // placed on R1 can thus be reached while T-1 is processed.
    r.object("T-1").set("ITEM MODEL", c.item_model).set("SIDESTRIPPERS", "T-1 SS");
    r.object("T-1 SS").set("STRIPPER 1", "R1");
    r.object("R1").set("Draw from stage", 8.0).set("Return to stage", 7.0);
    // The limit is inclusive: 100000 on either object is accepted, while 100001 on the tower is
    // refused.
    r.object(c.object).set(c.slot, c.count);
    r.object("T-2").set("ITEM MODEL", c.item_model);
    r.run("T-1", 0);
    r.run("T-2", 0);

    const std::vector<standin::RunEntry>& runs = r.session().runs();
    ASSERT_EQ(runs.size(), 2u);
    const std::string reason = c.reason;
    if (reason.empty()) {
      EXPECT_EQ(runs[0].skipped, "");
    } else {
      // A case may hold just a fragment of the message. An empty fragment would be found in any
      // text, which is why accepted cases take the other branch.
      EXPECT_NE(runs[0].skipped.find(reason), std::string::npos) << runs[0].skipped;
      EXPECT_TRUE(runs[0].new_objects.empty());
      EXPECT_TRUE(runs[0].changed.empty());
    }
    // T-2 has no stage count of its own, so a skip here would mean that the refusal of T-1 had
    // carried over.
    EXPECT_EQ(runs[1].skipped, "");
  }
}

// Simulator type 2 and types the library does not know leave every tower
// block untouched, with the reason.
TEST(TowerDispatchTest, SimulatorTypesWithoutProceduresLeaveTheTowerUntouched) {
  for (int type : {2, 0, 8, -1}) {
    // The same reason is expected for all three kinds, so the kind of tower has no say once the
    // type is refused.
    for (const char* item_model : {"RADFRAC", "TPLS", "MULTICOL"}) {
      SCOPED_TRACE(std::to_string(type) + " " + item_model);
      Report r(SimulatorType{type});
      // The duty and the inlet list give preprocessing something to work on, so an empty change
      // list is not merely due to a bare block.
      r.object("T-1")
          .set("ITEM MODEL", item_model)
          .set("Reboiler duty", 1.0e6, "BTU/H")
          .set_list("Inlet Stream", {"F1"});
      r.run("T-1", 0);

      const std::vector<standin::RunEntry>& runs = r.session().runs();
      ASSERT_EQ(runs.size(), 1u);
      EXPECT_EQ(runs[0].skipped, "simulator type " + std::to_string(type) + " is not handled");
      EXPECT_TRUE(runs[0].new_objects.empty());
      EXPECT_TRUE(runs[0].changed.empty());
    }
  }
}

TEST(TowerDispatchTest, UnopenableBlockGoesNowhereElse) {
  Report r;
  r.run("NO SUCH TOWER", 0);
  EXPECT_FALSE(mentions(r.status(), "Checking column report for"));
  EXPECT_TRUE(r.messages().empty());
}

TEST(TowerDispatchTest, StripperProgressReturnsTo95AtTheEnd) {
  Report r;
  r.object("T-1").set("ITEM MODEL", "TPLS");
  r.run("T-1", 0);
  const std::vector<StatusLine> status = r.status();
  ASSERT_GE(status.size(), 3u);
  // The closing lines are counted from the end, as the number before them may vary. The size check
  // above keeps the unsigned n - 3 from wrapping round.
  const std::size_t n = status.size();
  // Percent goes 95, 99, 95: the closing line reports less than the one before it.
  EXPECT_TRUE(same(status[n - 3], StatusLine{95, 4, kHeadline}));
  EXPECT_TRUE(same(status[n - 2], StatusLine{99, 3, "Finsihing preprocessing on tower model."}));
  EXPECT_TRUE(same(status[n - 1], StatusLine{95, 3, "Completed preprocessing."}));
}

}  // namespace
}  // namespace tw::test
