// Generated report texts for the benchmarks: many objects of many slots of
// every value kind, a column whose stage profile has many stages, columns as
// a simulator reports them, and long inheritance chains.
#pragma once

#include <string>

namespace tw::bench {

// A report of `objects` objects with `slots` slots each (texts, numbers with
// units, lists), plus "T-1" whose "STAGE PRESSURE" profile has `stages` stages.
std::string generate_report(int objects, int slots, int stages);

// A simulator type 1 report of `blocks` plain columns of `stages` stages, as
// the shared large-report generator makes them: condenser with subcooling,
// kettle reboiler, vapour and liquid overhead products, a side draw every 10
// stages, two feeds and the stage profiles the column driver reads; every
// column is listed under "blocks".
std::string generate_columns(int blocks, int stages);

// A report of `objects` objects, each inheriting from the next.
std::string generate_inheriting(int objects);

}  // namespace tw::bench
