// Pumparounds of simulator type 1: one results object per entry of the
// tower's "PUMPAROUNDS" list, each made a "PUMPAROUND" unit operation
// ("SUB ITEM MODEL" "SIDE PUMPAROUND", display name "PA <draw> to <return>
// #<pumparound>") with its draw ("Inlet stream") and return ("Exit stream")
// streams, its duty ("duty (sim)" in "BTU/H") and utility, in the units of
// the tower's "PUMPAROUND UNITS" object. The streams are listed on the
// tower's "PUMPAROUND INLET STREAM" and "PUMPAROUND EXIT STREAM", each once.
//
// Appends each unit operation's name to the created-objects list (tag 0). A
// pumparound without draw or return stage (missing or 0), or whose object or
// unit operation cannot be opened, is skipped. Without the units object no
// streams and no duty are written; values missing on the pumparound count as
// 0 (the draw phase as liquid).
//
//   read_pumparounds_type1("T-101", created_objects);
#pragma once

#include <string_view>

#include "host/services.h"

namespace tw {

void read_pumparounds_type1(std::string_view block, HostList* created_objects);

// The draw ("Inlet stream": conditions of the draw stage) or return ("Exit
// stream": the return stage's, with the pumparound's own "TEMPERATURE" and
// "PRESSURE" where it has them) stream of the unit operation.
void make_type1_pumparound_stream(std::string_view unit_operation, std::string_view block,
                                  std::string_view pumparound, std::string_view port_label);
// "duty (sim)" = the pumparound's "DUTY" converted to "BTU/H".
void copy_type1_pumparound_duty(std::string_view block, std::string_view unit_operation,
                                std::string_view pumparound);
// "UTILITY ID" and "UTILITY USAGE" (with its own units, unconverted) when the
// pumparound has a utility.
void copy_pumparound_utility(std::string_view unit_operation, std::string_view pumparound);

}  // namespace tw
