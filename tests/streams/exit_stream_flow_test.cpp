/*
 * Checks the molar and mass flow of the exit stream found at a given stage in a given phase. One
 * table drives both functions: each case builds its own column T-1, enters it, and compares the
 * two results. The stream is chosen first, by stage and then by phase, and the molar flow is its
 * mass flow divided by its molecular weight. A failed choice gives 0 for both flows, while a bad
 * molecular weight spoils only the molar one.
 */
#include "streams/exit_stream_flow.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/report_builder.h"

namespace tw {
namespace {

using test::Report;
using test::SimulatorType;

TEST(ExitStreamMolarFlow, FirstStreamAtTheStageWhollyOfThePhase) {
  struct Stream {
    const char* name;
    const char* stage;
    double vapour_fraction;
    double mass_flow;  // "LB/H", both phases
    // Left empty, the slot is not written at all, which is a different case from a stored weight
    // of 0.
    std::optional<double> molecular_weight;
    bool exists = true;
  };
  struct Case {
    const char* name;
    std::vector<Stream> streams;
    const char* stage;
    int phase;
    double molar_flow;
    double mass_flow;
  };
  // With a weight of 50, 1000 LB/H gives 20. Without one, 900 gives 50 for a liquid and 560 gives
  // 20 for a vapour, so the fallback weights are 18 and 28. In the last case 1000 / 1.0e-310
  // exceeds the largest double, about 1.8e308, and 0 is returned in place of infinity.
  const Case cases[] = {
      {"liquid", {{"L", "5", 0.0, 1000.0, 50.0}}, "5", kLiquidPhase, 20.0, 1000.0},
      {"liquid without molecular weight", {{"L", "5", 0.0, 900.0, std::nullopt}}, "5",
       kLiquidPhase, 50.0, 900.0},
      {"vapour without molecular weight", {{"V", "5", 1.0, 560.0, std::nullopt}}, "5",
       kVapourPhase, 20.0, 560.0},
      {"molecular weight 0", {{"L", "5", 0.0, 1000.0, 0.0}}, "5", kLiquidPhase, 0.0, 1000.0},
      {"negative molecular weight", {{"L", "5", 0.0, 1000.0, -10.0}}, "5", kLiquidPhase, 0.0,
       1000.0},
      {"negative mass flow", {{"L", "5", 0.0, -1000.0, 50.0}}, "5", kLiquidPhase, 0.0, 0.0},
      {"only the first stream at the stage counts",
       {{"V", "5", 1.0, 560.0, 28.0}, {"L", "5", 0.0, 1000.0, 50.0}}, "5", kLiquidPhase, 0.0,
       0.0},
      {"partly vaporised", {{"M", "5", 0.5, 1000.0, 50.0}}, "5", kLiquidPhase, 0.0, 0.0},
      {"a stream missing from the store is passed over",
       {{"GONE", "5", 0.0, 1.0, 1.0, false}, {"L", "5", 0.0, 1000.0, 50.0}}, "5", kLiquidPhase,
       20.0, 1000.0},
      {"stages compared as numbers", {{"L", "5", 0.0, 1000.0, 50.0}}, "5.0", kLiquidPhase, 20.0,
       1000.0},
      {"no stream at the stage", {{"L", "5", 0.0, 1000.0, 50.0}}, "7", kLiquidPhase, 0.0, 0.0},
      {"a quotient too large for a double gives 0", {{"L", "5", 0.0, 1000.0, 1.0e-310}}, "5",
       kLiquidPhase, 0.0, 1000.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r(SimulatorType{1});
    std::vector<std::string> names;
    std::vector<std::string> stages;
    for (const Stream& s : c.streams) {
      names.emplace_back(s.name);
      stages.emplace_back(s.stage);
      // The name and stage are already listed at this point, so the column refers to a stream that
      // has no object.
      if (!s.exists) continue;
      auto stream = r.object(s.name);
      // Both phases carry the same flow, so a result of 0 in a phase mismatch comes from the
      // choice of stream and not from an empty slot.
      stream.set("VAPOR FRACTION", s.vapour_fraction)
          .set("LIQUID MASS FLOW", s.mass_flow, "LB/H")
          .set("VAPOR MASS FLOW", s.mass_flow, "LB/H");
      if (s.molecular_weight) stream.set("MOLECULAR WEIGHT", *s.molecular_weight);
    }
    r.object("T-1").set_list("Exit Stream", names).set_list("Exit Stream Stage", stages);
    r.enter();

    EXPECT_DOUBLE_EQ(exit_stream_molar_flow("T-1", c.stage, c.phase), c.molar_flow);
    EXPECT_DOUBLE_EQ(exit_stream_mass_flow("T-1", c.stage, c.phase), c.mass_flow);
  }
}

}  // namespace
}  // namespace tw
