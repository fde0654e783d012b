// Pumparounds of simulator type 6: the tower's pumparound table
// ("PUMPAROUNDS FROM TO STAGE NUMBER", draw stage to return stage), each
// circuit other than a reboiler pair made a "PUMPAROUND" unit operation
// ("PA <draw> to <return> #<tower>") with created inlet and exit streams and
// the return stage's duty.
//
// The streams take their temperatures and liquid fractions from the tower's
// "PUMPAROUNDS FROM ..." and "PUMPAROUNDS TO ..." tables and their flow from
// "PUMPAROUNDS MOLAR LIQUID FLOW RATE", all keyed by the draw stage; the
// inlet's pressure is the draw stage's, the exit's the return stage's. Values
// are converted from the tower's stage units. Missing values count as 0.
//
// Appends each unit operation's name to the created-objects list (tag 0) and
// lists its streams once in the tower's "PUMPAROUND INLET STREAM" and
// "PUMPAROUND EXIT STREAM". A rerun registers the pumparounds again under
// new names, as the host would on a second import.
//
//   read_pumparounds_type6("T-601", created_objects);
#pragma once

#include <string_view>

#include "host/services.h"

namespace tw {

void read_pumparounds_type6(std::string_view block, HostList* created_objects);
// True when the tower's "STAGE PRESSURE" table (with inheritance) has the
// label of either stage followed by "R" (any letter case): the reboiler stage.
bool is_reboiler_stage_pair(std::string_view block, std::string_view draw_key,
                            std::string_view return_key);
// The number at `key` of the table the tower's `table_slot` names (without
// inheritance); `value` is left as it was when the slot, the table or the key
// is missing, and is 0 when the entry is no number.
void read_stage_table_value(std::string_view block, std::string_view table_slot,
                            std::string_view key, double& value);
// The stream on the unit operation's port: "Inlet stream" (any letter case)
// is the draw, any other port the return.
void make_type6_pumparound_stream(std::string_view unit_operation, std::string_view block,
                                  int draw_stage, int return_stage, std::string_view port);

}  // namespace tw
