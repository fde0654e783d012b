// Side exchangers of simulator type 3: the block's "SIDE EXCHANGERS"
// container records, each exchanger data object ("Exchanger location", the
// stage) made an "HTXR" unit operation "<block> Side-HX - #" with the tray
// duty of its stage and its streams: the liquid drawn from the stage ("Side
// EX Inlet Stream", vapour fraction 0) and the stream returned to it ("Side
// EX Exit Stream", vapour fraction 1), both with the stage's conditions.
//
// A stream on a main-column stage is listed on the block ("EXIT STREAM" and
// "Draw" for the inlet, "INLET STREAM" for the exit); one on a stage beyond
// the main column goes to the side stripper that holds the stage, which is
// known only when the side strippers were made earlier in the same call
// (tower kind 5). Appends each unit operation's name to the created-objects
// list (tag 0). An exchanger without location is skipped; a block without
// stage count is warned about.
//
//   read_side_exchangers_type3("T-301", created_objects);
#pragma once

#include <string_view>

#include "host/object_store.h"
#include "host/services.h"

namespace tw {

void read_side_exchangers_type3(std::string_view block, HostList* created_objects);
void read_side_exchanger_container(const CvkValueObject& record, CvkValueObject& block,
                                   HostList* created_objects);
void make_type3_side_exchanger_streams(CvkValueObject& unit, CvkValueObject& block,
                                       const CvkValueObject& exchanger, std::string_view stage);

}  // namespace tw
