/*
 * Checks that estimates answered through a PortStreamIndex equal those read straight from the
 * store. The index does not own the tower's lists: the test changes the store first and then
 * reports the change to the index, in the same order, before asking again. The comparison is
 * repeated after each group of changes, so a missed update shows up near its cause. Warnings must
 * also match, and lists that cannot be followed must leave the index unusable.
 */
#include "streams/port_stream_index.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/call_context.h"
#include "standin/session.h"
#include "streams/estimates.h"
#include "streams/port_streams.h"
#include "tests/support/report_builder.h"

namespace tw {
namespace {

using test::Report;

void add_stream(Report& r, const char* name, double vapour_fraction, double density,
                double molecular_weight, const char* density_units = "PCF") {
  r.object(name)
      .set("VAPOR FRACTION", vapour_fraction)
      .set(vapour_fraction == 1.0 ? "VAPOR MASS DENSITY" : "TOTAL MASS DENSITY", density,
           density_units)
      .set("MOLECULAR WEIGHT", molecular_weight);
}

// Every estimate the index gives, against the same estimate read from the store.
void expect_same_answers(PortStreamIndex& index) {
  struct Query {
    const char* label;
    const char* stage;
  };
  // The queries are chosen to reach different paths: a stage window, the nearest stage, and no
  // stage at all. "Bottoms Exit" at 40 has no exit within three stages, since the highest stage
  // listed is 20.
  const Query queries[] = {{"Reflux", "1"},       {"Bottoms Exit", "20"}, {"Bottoms Return", "8"},
                           {"Bottoms Exit", "40"}, {"Draw", "7"},         {"", "6"},
                           {"", ""},              {"Overhead Exit", "2"}};
  // A failed ASSERT leaves only this helper; the calling test carries on with its next step.
  ASSERT_TRUE(index.usable());
  for (DensityPhase phase : {DensityPhase::kLiquid, DensityPhase::kVapour}) {
    for (const Query& q : queries) {
      SCOPED_TRACE(std::string(q.label) + " at " + q.stage +
                   (phase == DensityPhase::kVapour ? " (vapour)" : " (liquid)"));
      // The comparison is exact, without a tolerance, because both calls should arrive at the same
      // stored reading.
      EXPECT_EQ(port_stream_density("T-1", phase, q.label, q.stage, &index),
                port_stream_density("T-1", phase, q.label, q.stage));
    }
  }
  double heaviest = 0.0;
  double lightest = 0.0;
  product_molecular_weight_range("T-1", heaviest, lightest, &index);
  double store_heaviest = 0.0;
  double store_lightest = 0.0;
  product_molecular_weight_range("T-1", store_heaviest, store_lightest);
  EXPECT_EQ(heaviest, store_heaviest);
  EXPECT_EQ(lightest, store_lightest);
}

// A tower whose lists change while the index is in use, told to the index as
// the side-stripper steps tell it: a stream listed with its stage, an inlet
// listed, an exit claimed away (which shifts the stages the inlets read by
// position), a stream written again, and a listed stream made only later.
TEST(PortStreamIndex, FollowsTheListsAndStreamsTheRunChanges) {
  Report r;
  add_stream(r, "L1", 0.0, 45.0, 120.0);
  add_stream(r, "L5", 0.0, 43.0, 95.0);
  add_stream(r, "V2", 1.0, 0.30, 44.0);
  add_stream(r, "V20", 1.0, 0.50, 60.0);
  add_stream(r, "L19", 0.0, 47.0, 150.0);
  add_stream(r, "F1", 0.0, 50.0, 70.0);
  add_stream(r, "F2", 1.0, 0.40, 30.0);
  add_stream(r, "B1", 0.0, 46.0, 200.0);
  r.object("T-1")
      // One more exit than stages: the last one has stage 0.
      .set_list("Exit Stream", {"L1", "L5", "V2", "V20", "L19", "LATER"})
      .set_list("Exit Stream Stage", {"1", "5", "2", "20", "19"})
      .set_list("Inlet Stream", {"F1", "F2"})
      .set_list("BOTTOMS PRODUCT", {"B1"});
  r.enter();

  PortStreamIndex index("T-1");
  expect_same_answers(index);

  CvkGenericObject tower = open_by_name("T-1");
  add_stream(r, "D7", 0.0, 41.0, 99.0);
  ASSERT_TRUE(add_paired_to_list_slots_once(tower, "EXIT STREAM", "D7", "Exit Stream Stage", "7"));
  // Told only after the store holds both the stream and its list entry. The name and stage passed
  // are the ones just listed.
  index.exit_listed("D7", true, "7");
  add_stream(r, "R6", 1.0, 0.20, 25.0);
  ASSERT_TRUE(add_to_list_slot_once(tower, "INLET STREAM", "R6"));
  index.inlet_listed("R6");
  expect_same_answers(index);

  // The exit at stage 5 claimed away, as the bottoms claim removes it.
  tower.SetValue("EXIT STREAM", CStrList({"L1", "V2", "V20", "L19", "LATER", "D7"}), 0);
  // Six names now stand against five stages. By position the 7 belongs to LATER, and D7 at the end
  // has no stage, so the index has to pair by position too.
  tower.SetValue("Exit Stream Stage", CStrList({"1", "2", "20", "19", "7"}), 0);
  // The position counts from 0: L5 was the second exit.
  index.exit_removed(1);
  expect_same_answers(index);

  add_stream(r, "L19", 0.0, 39.0, 300.0);
  // The index is told because L19 was already there with 47 PCF and a weight of 150; an answer
  // from those old values would differ from the store.
  index.stream_written("L19");
  // LATER has been listed from the start but gets its object only here. The index is not told, so
  // it must notice the stream by itself.
  add_stream(r, "LATER", 0.0, 44.0, 10.0);
  expect_same_answers(index);
}

// The query is answered by L2 on stage 2, yet the unconvertible units of L1 warn once per call,
// three times in all. An index that converted each density only once would warn less often, so the
// whole list of warnings is compared.
TEST(PortStreamIndex, AnUnconvertibleDensityWarnsAsOftenAsWithoutTheIndex) {
  auto warnings_of = [](bool indexed) {
    Report r;
    add_stream(r, "L1", 0.0, 45.0, 120.0, "FURLONGS");
    add_stream(r, "L2", 0.0, 43.0, 95.0);
    r.object("T-1").set_list("Exit Stream", {"L1", "L2"}).set_list("Exit Stream Stage", {"1", "2"});
    r.enter();
    // Built in both runs, so the pointer handed to the query is the only difference between them.
    PortStreamIndex index("T-1");
    double density = 0.0;
    for (int i = 0; i < 3; ++i) {
      density = port_stream_density("T-1", DensityPhase::kLiquid, "", "2", indexed ? &index : nullptr);
    }
    EXPECT_EQ(density, 43.0);
    return r.session().warnings();
  };
  const std::vector<std::string> without_index = warnings_of(false);
  EXPECT_EQ(without_index.size(), 3u);
  EXPECT_EQ(warnings_of(true), without_index);
}

TEST(PortStreamIndex, RefusesListsItCannotFollow) {
  Report r;
  // T-1 gets its exit list only by inheritance from BASE, and T-2 has a number where the list
  // should be; either makes the index unusable.
  r.object("BASE").set_list("Exit Stream", {"S1"});
  r.object("T-1").inherits("BASE").set_list("Exit Stream Stage", {"1"});
  r.object("T-2").set("Exit Stream", 12.0).set_list("Exit Stream Stage", {"1"});
  r.object("T-3").set_list("Exit Stream", {"S1"}).set_list("Exit Stream Stage", {"1"});
  r.enter();
  EXPECT_FALSE(PortStreamIndex("T-1").usable());
  EXPECT_FALSE(PortStreamIndex("T-2").usable());
  EXPECT_FALSE(PortStreamIndex("NO SUCH TOWER").usable());
  PortStreamIndex emptied("T-3");
  EXPECT_TRUE(emptied.usable());
  // Removing the only exit empties the list, and an index that was usable becomes unusable.
  emptied.exit_removed(0);
  EXPECT_FALSE(emptied.usable());
}

}  // namespace
}  // namespace tw
