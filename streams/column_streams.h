// The column's own streams: overhead exit, reflux, reboiler return and
// bottoms exit, made at their stages with conditions from the stage profiles,
// or taken over from the product streams when the column has no condenser or
// no reboiler; and the column's feeds in numbered "Feed N" slots.
//
// Writes the block's port slots "Overhead Exit", "Reflux", "Bottoms Return",
// "Bottoms Exit" and "Feed 1", "Feed 2" ...; the created streams get their
// property sets. Nothing is reported.
//
//   make_column_stream("T-101", "Reflux", stages.reflux);
//   add_column_feeds("T-101");
#pragma once

#include <string>
#include <string_view>

#include "host/object_store.h"

namespace tw {

class PortStreamIndex;

// Each of these with `block_streams`, an index of the block's streams kept by
// the driver (streams/port_stream_index.h), reads the estimates from it and
// tells it of the product taken over and the stream written.
void make_overhead_exit(CvkValueObject& block, std::string_view overhead_stage,
                        double condenser_duty);
void make_overhead_exit(CvkValueObject& block, std::string_view overhead_stage,
                        double condenser_duty, PortStreamIndex* block_streams);
void make_bottoms_exit(CvkValueObject& block, std::string_view reboiler_inlet_stage,
                       double reboiler_duty);
void make_bottoms_exit(CvkValueObject& block, std::string_view reboiler_inlet_stage,
                       double reboiler_duty, PortStreamIndex* block_streams);
// The first entry of the slot (read with inheritance) into `out`; `list`
// receives all entries (a text or number slot adds to it, a list slot
// replaces it, so callers pass an empty list). `out` is left alone when the
// slot gives no entry.
void first_slot_entry(const CvkValueObject& object, std::string_view slot, std::string& out,
                      CStrList& list);
void add_column_feeds(std::string_view block);
void make_column_stream(std::string_view block, std::string_view stream_label,
                        std::string_view stage, PortStreamIndex* block_streams = nullptr);

}  // namespace tw
