// The feed of a multi-section column's furnace: the block's inlet table
// records the feed heated in the furnace as a main column inlet at the stage
// where the furnace outlets enter. This step finds that main column inlet by
// its mass flow, makes it the furnace item's "INLET STREAM", takes it out of
// the main column's inlet lists and numbered "Feed N" slots, and records it in
// the block's inlet table as entering the "FURNACE".
//
// The match: a main column inlet at a furnace outlet's stage, not itself one
// of the furnace's outlets, whose "TOTAL MASS FLOW" (in the unit of the
// furnace's first outlet) is at least 99.9 % of the furnace's net throughput
// (outlets summed, bypass streams counted negative); a larger flow passes
// whatever its excess. A throughput of 0 or less gives no feed. Failures
// return 0 and report nothing; what was written before stays.
//
//   assign_furnace_feed(furnace, main_column, "FURNACE");
#pragma once

#include <string>
#include <string_view>

#include "host/object_store.h"

namespace tw {

// 1 when a feed was found and recorded in the block's inlet table.
int assign_furnace_feed(CvkValueObject& furnace, CvkValueObject& main_column,
                        std::string section);
// The net throughput of the furnace's exit streams in the unit of the first
// (`units`); 0 when an exit stream cannot be opened.
int sum_furnace_exit_flow(const CvkValueObject& furnace, const CStrList& exits,
                          double& throughput, std::string& units);

}  // namespace tw
