/*
 * Picks the pumparound reader from the simulator type and hands it the block name and the
 * created-objects list unchanged. Types 4 and 5 share one reader, and a type without a case leaves
 * the list untouched.
 */
#include "equipment/pumparounds.h"

#include "common/call_context.h"
#include "equipment/pumparounds_type1.h"
#include "equipment/pumparounds_type3.h"
#include "equipment/pumparounds_type45.h"
#include "equipment/pumparounds_type6.h"

namespace tw {

void preprocess_pumparounds(std::string_view block, HostList* created_objects) {
  switch (simulator_type()) {
    case 1: read_pumparounds_type1(block, created_objects); break;
    case 3: read_pumparounds_type3(block, created_objects); break;
    case 4:
    case 5: read_pumparounds_type45(block, created_objects); break;
    case 6: read_pumparounds_type6(block, created_objects); break;
    default: break;  // types 2 and 7 report no pumparounds of their own
  }
}

}  // namespace tw
