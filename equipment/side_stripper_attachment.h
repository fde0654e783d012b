// Streams on the stages of a simulator type 3 tower: the tower's side
// strippers are numbered after the main column's stages, so a stream found on
// a stage beyond the main column is handed to the side-stripper unit
// operation whose stage range ("Starting Stage number" to "Ending Stage
// number") holds it: appended to its "INLET STREAM" (and its numbered feeds
// written again), or to its "EXIT STREAM" and "Draw". A stream on a
// main-column stage is listed on the tower itself.
//
// Reads the tower's "SIDESTRIPPERS" containers and each results object's
// "__UNIT_OP_NAME__", as the side-stripper step writes them; so a stream
// finds its stripper only when that step ran earlier in the same call (tower
// kind 5). A stage that no stripper holds attaches nothing and reports
// nothing; overlapping stage ranges attach the stream to every stripper that
// holds the stage. Every list write lists a stream at most once, so a rerun
// adds nothing twice; the tower's "Exit Stream Stage" and "Inlet Stream
// Stage", when it has them, gain the stage of each stream listed in "EXIT
// STREAM" and "INLET STREAM", so that they stay paired.
//
//   attach_to_side_stripper(tower, draw_stream, "27", "Exit Stream");
//   place_draw_stream(tower, draw_stream, "12", main_stages);   // tower or stripper
#pragma once

#include <string_view>

#include "host/object_store.h"

namespace tw {

class PortStreamIndex;

void attach_to_side_stripper(const CvkValueObject& tower, std::string_view stream,
                             std::string_view stage, std::string_view port);

// Lists the stream in the tower's "EXIT STREAM", paired with `stage` in its
// "Exit Stream Stage" when the tower lists exit stages.
void list_tower_exit_stream(CvkValueObject& tower, std::string_view stream,
                            std::string_view stage);
// Lists the stream in the tower's "INLET STREAM", paired with `stage` in its
// "Inlet Stream Stage" when the tower lists inlet stages.
void list_tower_inlet_stream(CvkValueObject& tower, std::string_view stream,
                             std::string_view stage);

// A stream drawn from `stage`: an exit of the side stripper holding the stage
// when the stage lies beyond the main column's `main_stages`; otherwise an
// exit of the tower (`list_tower_exit_stream`) and one of its "Draw" streams.
// `tower_streams`, when given, is told what the tower's lists gained.
void place_draw_stream(CvkValueObject& tower, std::string_view stream, std::string_view stage,
                       int main_stages, PortStreamIndex* tower_streams = nullptr);
// A stream returned to `stage`: an inlet of the side stripper holding the
// stage beyond the main column, else one of the tower's inlets
// (`list_tower_inlet_stream`).
void place_return_stream(CvkValueObject& tower, std::string_view stream, std::string_view stage,
                         int main_stages, PortStreamIndex* tower_streams = nullptr);

}  // namespace tw
