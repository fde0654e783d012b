// Classification of tower blocks into tower kinds.
#include "entry/tower_kind.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/support/report_builder.h"

namespace tw::test {
namespace {

TEST(TowerKindTest, ClassifiesByItemModelThenByNameSlots) {
  struct Case {
    const char* name;
    std::function<void(Report&)> build;  // builds block "T-1" (or leaves it out)
    // Expected result: 0 for a multi-section or unopenable block, 1 plain column, 2 furnace
    // section, 3 pumparound section, 4 side stripper, 5 stripper column.
    int kind;
  };
  const Case cases[] = {
      {"plain column", [](Report& r) { r.object("T-1").set("ITEM MODEL", "RADFRAC"); }, 1},
      {"no item model", [](Report& r) { r.object("T-1").set("NUMBER OF STAGES", 12.0); }, 1},
      {"multi-section block", [](Report& r) { r.object("T-1").set("ITEM MODEL", "MULTICOL"); }, 0},
      {"multi-section, other letter case",
       [](Report& r) { r.object("T-1").set("ITEM MODEL", "MultiCol"); }, 0},
      {"side stripper", [](Report& r) { r.object("T-1").set("ITEM MODEL", "SIDESTRIPPER"); }, 4},
      {"side stripper, other letter case",
       [](Report& r) { r.object("T-1").set("ITEM MODEL", "sideStripper"); }, 4},
      {"stripper column", [](Report& r) { r.object("T-1").set("ITEM MODEL", "tpls"); }, 5},
      {"item model inherited",
       [](Report& r) {
         // T-1 has no item model of its own here. Reading only its own slots would give 1, the
         // answer for a plain column.
         r.object("COLUMN DEFAULTS").set("ITEM MODEL", "MULTICOL");
         r.object("T-1").inherits("COLUMN DEFAULTS");
       },
       0},
      {"furnace section", [](Report& r) { r.object("T-1").set("FURNACE NAME", "F-1"); }, 2},
      {"pumparound section", [](Report& r) { r.object("T-1").set("PUMPAROUND NAME", "PA-1"); },
       3},
      {"pumparound tested before furnace",
       [](Report& r) { r.object("T-1").set("FURNACE NAME", "F-1").set("PUMPAROUND NAME", "PA-1"); },
       3},
      {"pumparound name inherited",
       [](Report& r) {
         // RADFRAC settles nothing by itself, so the search goes on to the name slots and finds
         // the inherited pumparound name.
         r.object("PA DEFAULTS").set("PUMPAROUND NAME", "PA-1");
         r.object("T-1").set("ITEM MODEL", "RADFRAC").inherits("PA DEFAULTS");
       },
       3},
      {"item model before name slots",
       [](Report& r) {
         // The name slot alone would give 3. The item model is tested first and ends the search
         // with 5.
         r.object("T-1").set("ITEM MODEL", "TPLS").set("PUMPAROUND NAME", "PA-1");
       },
       5},
      {"side stripper by name slot",
       [](Report& r) { r.object("T-1").set("SIDESTRIPPER NAME", "SS-1"); }, 4},
      {"furnace name as a number", [](Report& r) { r.object("T-1").set("FURNACE NAME", 3.0); },
       2},
      {"empty name slot does not count",
       [](Report& r) { r.object("T-1").set("ITEM MODEL", "RADFRAC").set_empty("PUMPAROUND NAME"); },
       1},
      {"block that cannot be opened", [](Report& r) { r.object("OTHER").set("ITEM MODEL", "TPLS"); },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r;
    c.build(r);
    // The classifier is called directly and not through run(), so enter() has to prepare the call
    // context, after the block has been built.
    r.enter();
    EXPECT_EQ(classify_tower_kind("T-1"), c.kind);
  }
}

}  // namespace
}  // namespace tw::test
