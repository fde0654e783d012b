// Generated report texts for the benchmarks: many objects of many slots of
// every value kind, and a column whose stage profile has many stages.
#pragma once

#include <string>

namespace tw::bench {

// A report of `objects` objects with `slots` slots each (texts, numbers with
// units, lists), plus "T-1" whose "STAGE PRESSURE" profile has `stages` stages.
std::string generate_report(int objects, int slots, int stages);

}  // namespace tw::bench
