// Pumparound sections of a multi-section column: a pumparound item becomes
// its draw stream "<pumparound name> - INLET STREAM", which leaves the main
// column at the source stage, and its return stream "<pumparound name> - EXIT
// STREAM", which enters the main column at the destination stage.
//
// The main column item is the pumparound's "COLUMN STAGE INFO LOCATION
// OBJECT"; the block is the main column's "PARENT BLOCK NAME", and the block's
// "PUMPAROUND UNITS" object holds the units of the pumparound's values. The
// draw's pressure and temperature come from the main column's stage profiles
// at the source stage (truncated to a whole stage), the return's from the
// pumparound item. Both streams get their flows and derived properties in the
// project's unit set. The main column lists each stream once, with its stage,
// however often the step runs. Failures return 0 and report nothing.
//
//   std::string main_name;
//   link_pumparound_section(item, main_name);   // then preprocess main_name
#pragma once

#include <string>
#include <string_view>

#include "host/object_store.h"

namespace tw {

struct PumparoundUnits {
  std::string pressure;
  std::string temperature;
  std::string mass_flow;
  std::string molar_flow;
  std::string volumetric_flow;
  std::string duty;
};

// 1 when the pumparound's streams were listed; `main_name` receives the main
// column item's name as soon as it is read.
int link_pumparound_section(CvkValueObject& item, std::string& main_name);
void write_pumparound_draw_stream(const CvkValueObject& item, const CvkValueObject& main_column,
                                  const CvkValueObject& units_object, std::string_view name);
void write_pumparound_return_stream(CvkValueObject& item, const CvkValueObject& main_column,
                                    const CvkValueObject& units_object, std::string_view name);
// 1 when all six units were read (the others stay as they were).
int read_pumparound_units(const CvkValueObject& units_object, PumparoundUnits& units);

}  // namespace tw
