// Pumparounds of simulator types 4 and 5: the tower's "PUMPAROUND RETURN
// STAGE" list with the "PUMPAROUND DRAW STAGE" and "PUMPAROUND INLET STREAM"
// lists by position, each return stage made a "PUMPAROUND" unit operation
// ("PA <draw> to <return> #<tower>") whose inlet is an existing stream of the
// results and whose exit is created at the return stage.
//
// Stage profiles of these types are keyed by the stage number followed by a
// point ("12."). The exit stream takes the return stage's pressure,
// temperature and "STAGE FEED FLOW RATES" flow, each converted from the
// tower's stage units. A shorter draw-stage or inlet list gives the later
// pumparounds its last item. Missing values count as 0.
//
// Appends each unit operation's name to the created-objects list (tag 0) and
// lists its streams once in the tower's "PUMPAROUND INLET STREAM" and
// "PUMPAROUND EXIT STREAM". A rerun registers the pumparounds again under
// new names, as the host would on a second import.
//
//   read_pumparounds_type45("T-401", created_objects);
#pragma once

#include <string>
#include <string_view>

#include "host/services.h"

namespace tw {

void read_pumparounds_type45(std::string_view block, HostList* created_objects);
// The item at the 0-based `position` of the tower's list slot (without
// inheritance): a number slot has one item, its whole-number text; a list
// shorter than the position gives its last item. False when the tower or
// the slot is missing, or a number slot is asked for a later item.
bool get_indexed_slot_item(std::string_view block, std::string_view slot, std::string& out,
                           int position);
// The exit stream on the unit operation's port at the return stage.
void make_type45_exit_stream(std::string_view unit_operation, std::string_view block,
                             std::string_view return_key, std::string_view port);

}  // namespace tw
