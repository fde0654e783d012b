// The streams of a side decanter's unit operation: the block's exit streams
// on the decanter's stage ("Exit stream"), the liquid fed to the decanter
// ("Inlet stream", the decanter's "TOTAL INLET FLOW RATE") and the liquid it
// returns to the column ("MIXED PHASE OUTLET", the inlet flow less the
// decanter's "TOTAL FLOW OUT"), both at the decanter's "TEMPERATURE" and
// "PRESSURE" in the units of the decanter units object.
//
// Without the units object no inlet or return stream is made; a decanter
// that returns nothing (a flow out equal to its inlet flow, or more) gets no
// return stream. Stage 0 (no stage) collects no exit streams.
//
//   assign_decanter_exit_streams("T-101.DECANTER-12", "T-101", 12.0);
//   make_decanter_return_stream("T-101.DECANTER-12", "T-101", "DEC-1", "T-101 DECANTER UNITS");
//   make_decanter_inlet_stream("T-101.DECANTER-12", "T-101", "DEC-1", "T-101 DECANTER UNITS");
#pragma once

#include <string_view>

#include "host/services.h"

namespace tw {

// Appends to `out` each stream of the block's `list_slot` whose entry at the
// same position of `stage_slot` is a number equal to `stage`.
void collect_stage_exit_streams(std::string_view block, std::string_view list_slot,
                                std::string_view stage_slot, double stage, HostList* out);
// The unit operation's "Exit stream" = the packed list of the block's "EXIT
// STREAM" entries on `stage`; not written when there are none.
void assign_decanter_exit_streams(std::string_view unit_operation, std::string_view block,
                                  double stage);
void make_decanter_inlet_stream(std::string_view unit_operation, std::string_view block,
                                std::string_view decanter, std::string_view units_object);
void make_decanter_return_stream(std::string_view unit_operation, std::string_view block,
                                 std::string_view decanter, std::string_view units_object);

}  // namespace tw
