// A small simulator type 1 column for the side-equipment tests: "T-1"
// (display name "T-1") with pressure and temperature profiles over stages 1
// to 12 and two exit streams, a liquid "T-1 LIQ" (molecular weight 90,
// density 40 PCF) at stage 1 and a vapour "T-1 VAP" (molecular weight 30) at
// stage 12, and a two-phase feed "T-1 FEED", so that the estimates of both
// phases are known:
//
//   stage pressure  = 100 + stage PSIA,  stage temperature = 100 + 10 x stage DEG F
//   heaviest product molecular weight = 90, liquid density 40 PCF
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/report_builder.h"

namespace tw::test {

inline void type1_column(Report& r) {
  std::vector<std::pair<std::string, std::string>> pressures;
  std::vector<std::pair<std::string, std::string>> temperatures;
  for (int stage = 1; stage <= 12; ++stage) {
    pressures.emplace_back(std::to_string(stage), std::to_string(100 + stage));
    temperatures.emplace_back(std::to_string(stage), std::to_string(100 + 10 * stage));
  }
  r.object("T-1")
      .display_name("T-1")
      .set("ITEM MODEL", "RADFRAC")
      .set("__UNITOP_GUID", "guid-t1")
      .set("STAGE PRESSURE", "T-1 P")
      .set("STAGE TEMPERATURE", "T-1 T")
      .set_list("Exit Stream", {"T-1 LIQ", "T-1 VAP"})
      .set_list("Exit Stream Stage", {"1", "12"})
      .set_list("Inlet Stream", {"T-1 FEED"});
  r.profile("T-1 P", pressures);
  r.profile("T-1 T", temperatures);
  r.object("T-1 LIQ")
      .set("VAPOR FRACTION", 0.0)
      .set("MOLECULAR WEIGHT", 90.0)
      .set("TOTAL MASS DENSITY", 40.0, "PCF")
      .set("PRIMARY FLUID COMPONENT", "Light Hydrocarbon Liquid");
  r.object("T-1 FEED").set("VAPOR FRACTION", 0.3).set("MOLECULAR WEIGHT", 70.0);
  r.object("T-1 VAP")
      .set("VAPOR FRACTION", 1.0)
      .set("MOLECULAR WEIGHT", 30.0)
      .set("VAPOR MASS DENSITY", 0.5, "PCF")
      .set("PRIMARY FLUID COMPONENT", "Hydrocarbon Gas");
}

}  // namespace tw::test
