// The property set of a column's own streams (overhead exit, reflux, bottoms
// exit, reboiler return, draws): the stream label decides the phase, the
// default fluid description and the sources of the molecular weight (the
// stage profiles, the product streams, a balance, the products' range).
//
// Writes the stream's property set in the project's units
// (streams/stream_properties.h). A label that names no column stream, or a
// missing block, writes nothing; the defaults taken are told to the host.
//
//   write_column_stream_properties("T-101", "T-101 Reflux", "Reflux", conditions, "1");
#pragma once

#include <string_view>

#include "streams/stage_conditions.h"

namespace tw {

class PortStreamIndex;

// `block_streams`, when given, answers the estimates of the block's streams
// (streams/port_stream_index.h); it must know of the stream made already.
void write_column_stream_properties(std::string_view block, std::string_view stream,
                                    std::string_view label, const StreamConditions& conditions,
                                    std::string_view stage,
                                    PortStreamIndex* block_streams = nullptr);

}  // namespace tw
