/*
 * Checks how two streams are mixed into a target that so far holds just a description. Total mass
 * flows are added, while a phase density is averaged by the mass flow of that phase, so a stream
 * without the phase has no say in it.
 */
#include "streams/stream_mixing.h"

#include <gtest/gtest.h>

#include <optional>

#include "common/call_context.h"
#include "tests/support/report_builder.h"

namespace tw {
namespace {

using test::Report;

TEST(MixStreamProperties, WeightsPhasePropertiesByMassFlow) {
  struct Case {
    const char* name;
    double first_liquid_mass;
    double second_liquid_mass;
    std::optional<double> density;  // nullopt: not written
  };
  // (300 x 50 + 100 x 60) / 400 = 52.5. With no liquid in either stream there is no weight to
  // divide by, so the slot is not created at all.
  const Case cases[] = {
      {"both liquid", 300.0, 100.0, 52.5},
      {"second without liquid", 300.0, 0.0, 50.0},
      {"neither with liquid", 0.0, 0.0, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r;
    r.object("A")
        .set("PRIMARY FLUID COMPONENT", "N-OCTANE")
        .set("MOLECULAR WEIGHT", 114.0)
        .set("TEMPERATURE", 300.0, "DEG F")
        .set("TOTAL MASS FLOW", 300.0, "LB/H")
        .set("LIQUID MASS FLOW", c.first_liquid_mass, "LB/H")
        .set("LIQUID MASS DENSITY", 50.0, "PCF");
    // B has no component, temperature or molecular weight. The mix then takes A's 300 DEG F as it
    // is; counting the missing value as 0 would give 225.
    r.object("B")
        .set("TOTAL MASS FLOW", 100.0, "LB/H")
        .set("LIQUID MASS FLOW", c.second_liquid_mass, "LB/H")
        .set("LIQUID MASS DENSITY", 60.0, "PCF");
    r.object("MIX").set("DESCRIPTION", "T-101-Feed");
    r.enter();

    CvkGenericObject target = open_by_name("MIX");
    mix_stream_properties(target, open_by_name("A"), open_by_name("B"));

    if (c.density) {
      EXPECT_DOUBLE_EQ(r.number("MIX", "LIQUID MASS DENSITY"), *c.density);
    } else {
      EXPECT_FALSE(r.has_slot("MIX", "LIQUID MASS DENSITY"));
    }
    EXPECT_EQ(r.number("MIX", "TOTAL MASS FLOW"), 400.0);
    EXPECT_EQ(r.text("MIX", "PRIMARY FLUID COMPONENT"), "N-OCTANE");
    EXPECT_EQ(r.number("MIX", "TEMPERATURE"), 300.0);
    EXPECT_EQ(r.units("MIX", "TEMPERATURE"), "DEG F");
    EXPECT_FALSE(r.has_slot("MIX", "VAPOR MASS DENSITY"));  // no vapour flow to weight
  }
}

}  // namespace
}  // namespace tw
