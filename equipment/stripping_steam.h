// Stripping steam of a column or side stripper without reboiler: a stream on
// the target's port "Steam Stream" with the steam rate of the tower's
// extra-stage record, the steam temperature and pressure, and the steam
// density from the host's property library; its name is added to the
// target's "INLET STREAM" list unless the list names it already (a rerun
// replaces the stream under the same name and feeds it once).
//
// A main column (target, tower and results object the same object) reads its
// own "STEAM TEMPERATURE" and "STEAM PRESSURE", numbers that carry units. A
// side stripper reads them from the one of the tower's "SIDESTRIPPERS"
// containers that names its results object, in the slots named with the
// stripper key: the text after the first "#" of the results object's
// "__UNIT_OP_NAME__" ("STEAM TEMPERATURE 2" for "... #2").
//
// Any missing piece (rate, temperature or pressure with units, stream) ends
// the step without steam; nothing is reported.
//
//   make_stripping_steam(block, block, block, 8);   // main column, stage 8
#pragma once

#include <cstdint>
#include <string>

#include "column/extra_stage_records.h"
#include "equipment/water_streams.h"
#include "host/object_store.h"

namespace tw {

void make_stripping_steam(CvkValueObject& target, CvkValueObject& tower, CvkValueObject& results,
                          std::int64_t stage);
// The same with the steam rate from the tower's records read before.
void make_stripping_steam(CvkValueObject& target, CvkValueObject& tower, CvkValueObject& results,
                          std::int64_t stage, const ExtraStageRecords& records);
// Side stripper: the container's "STEAM TEMPERATURE <key>" in its
// "STEAM TEMPERATURE UNITS" ("F" when missing). 1 when found.
int read_stripper_steam_temperature(const CvkValueObject& results, const CvkValueObject& tower,
                                    double& value, std::string& units);
// The same with "STEAM PRESSURE <key>" and "STEAM PRESSURE UNITS" ("PSIA").
int read_stripper_steam_pressure(const CvkValueObject& results, const CvkValueObject& tower,
                                 double& value, std::string& units);

}  // namespace tw
