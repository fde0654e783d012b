// Two simulator streams that stand for one stream of the tower, mixed into a
// third: identity values from the first, mass flows added, phase properties
// weighted by each stream's mass flow of that phase.
//
// Writes the target's slots in the units of the values read and commits it;
// the mass flows always (0 when missing), a phase property only when a
// stream carrying that phase has it. Nothing is reported.
//
//   mix_stream_properties(mixed, bottoms_exit, bottoms_product);
#pragma once

#include "host/object_store.h"

namespace tw {

void mix_stream_properties(CvkValueObject& target, const CvkValueObject& first,
                           const CvkValueObject& second);

}  // namespace tw
