// Pumparounds of simulator type 3: the tower's "PUMPAROUNDS" containers, each
// naming pumparound objects ("From stage no.", "To stage no.", "RETURN
// TEMPERATURE"), made "PUMPAROUND" unit operations "PA <draw> to <return>
// #<tower>" with their draw ("PA In Stream") and return ("PA Exit Stream")
// streams, the tray duty of the return stage, and the streams listed in the
// tower's "PUMPAROUND INLET STREAM" and "PUMPAROUND EXIT STREAM".
//
// A stream on a main-column stage is listed on the tower ("EXIT STREAM" and
// "Draw" for the draw, "INLET STREAM" for the return); one on a stage beyond
// the main column goes to the side stripper that holds the stage, which is
// known only when the side strippers were made earlier in the same call
// (tower kind 5). A stream whose stage no stripper holds is written nowhere
// on the tower. Appends each unit operation's name to the created-objects
// list (tag 0). Warns when the tower has no stage count or a pumparound no
// return stage for its duty ("WARNING! Missing duty for pumparound %s!").
//
//   read_pumparounds_type3("T-301", created_objects);
#pragma once

#include <string_view>

#include "column/extra_stage_records.h"
#include "host/object_store.h"
#include "host/services.h"

namespace tw {

void read_pumparounds_type3(std::string_view block, HostList* created_objects);
// One container's pumparounds, with the tower's extra-stage records read
// once for all its containers.
void read_pumparound_container(const CvkValueObject& container, CvkValueObject& tower,
                               const ExtraStageRecords& records, HostList* created_objects);
// The draw and return streams; the draw rate is the one the tower's
// extra-stage records give the draw stage.
void make_type3_pumparound_streams(CvkValueObject& unit, CvkValueObject& tower,
                                   const ExtraStageRecords& records,
                                   const CvkValueObject& pumparound, std::string_view draw_stage,
                                   std::string_view return_stage);
// "duty (sim)": the tower's "TRAY DUTY" at the return stage, in its "STAGE
// DUTY UNITS" ("MMBTU/H" when empty), unconverted.
void copy_type3_pumparound_duty(CvkValueObject& unit, const CvkValueObject& tower,
                                const CvkValueObject& pumparound);

}  // namespace tw
