// A stage profile of a column (its temperatures or pressures by stage) as
// a small line plot in SVG, for the report page: the stages down the
// vertical axis, top stage at the top as in the column, the value across.
//
// Reads the profile object that the block's slot names ("STAGE
// TEMPERATURE" -> "T-101 STAGE TEMPERATURE", one slot per stage label) and
// the block's units slot for it ("stage temperature units"; when missing,
// the English unit the library assumes too). Stage labels that are no
// number (SUBC) and values that are none are left out.
//
//   const ProfilePoints t = profile_points(session, *block, "STAGE TEMPERATURE",
//                                          "stage temperature units", "DEG F", "DEG C");
//   page += profile_plot("temperature", "DEG C", t.points);
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "standin/session.h"

namespace tw::cli {

struct ProfilePoints {
  std::vector<std::pair<double, double>> points;  // (stage, value), by stage
  std::string problem;  // why values were left out (a unit that does not convert); empty when none
};

ProfilePoints profile_points(const standin::Session& session, const CvkObjectData& block,
                             const char* profile_slot, const char* units_slot,
                             const std::string& assumed_units, const std::string& units);

// An <svg> element; `title` and `units` are escaped. Needs at least one point.
std::string profile_plot(const std::string& title, const std::string& units,
                         const std::vector<std::pair<double, double>>& points);

}  // namespace tw::cli
