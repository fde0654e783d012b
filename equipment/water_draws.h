// Free-water draws of a tower (simulator case type 3): for each extra-stage
// record of the tower's "EXTRA STAGE INFO" that reports a "WATER RATE", a
// water stream at the record's stage ("PA STAGE NUM") with the stage's
// pressure and temperature, the density of liquid water there from the
// host's property library, and the rate. A draw on a main-column stage is
// listed in the tower's "EXIT STREAM" and becomes its "Overhead water
// product" (stage 1) or one of its "Draw" streams; a draw beyond the main
// column goes to the side stripper that holds the stage.
//
// Each draw has a port of its own on the tower: the tower's first draw
// "Water Decant", every further one "Water Decant <stage>", so that each
// keeps its stream and a rerun replaces the same streams. A second record for
// a stage that already has its draw makes none.
//
// Warns "WARNING! Missing EXTRA STAGE info for tower %s." when the list is
// neither a list nor a text (and stops) or a record with a water rate has no
// stage (and skips it); "WARNING! Missing number of stages info for tower
// %s." when the tower has no stage count. A tower without "EXTRA STAGE INFO"
// gets no draw and no message.
//
//   preprocess_water_draws("T-301");
#pragma once

#include <string_view>

#include "column/extra_stage_records.h"
#include "host/object_store.h"

namespace tw {

inline constexpr const char* kWaterDecantPort = "Water Decant";

void preprocess_water_draws(std::string_view block);
// The draw of the record at `stage` on the tower's `port`, with the rate the
// tower's extra-stage records give the stage; false when no stream was made
// (no positive rate, no stream).
bool make_water_draw(CvkValueObject& tower, const ExtraStageRecords& records,
                     const CvkValueObject& record, double stage, std::string_view port);

}  // namespace tw
