/*
 * Picks the reader for the current simulator type and leaves the block untouched for types without
 * one.
 */
#include "equipment/side_exchangers.h"

#include "common/call_context.h"
#include "equipment/side_exchangers_type1.h"
#include "equipment/side_exchangers_type3.h"

namespace tw {

void preprocess_side_exchangers(std::string_view block, HostList* created_objects) {
  switch (simulator_type()) {
    case 1:
      // Coolers are read before heaters, so their unit operations come first in the
      // created-objects list.
      read_side_exchangers_type1(block, created_objects, "INTERSTAGE COOLERS");
      read_side_exchangers_type1(block, created_objects, "INTERSTAGE HEATERS");
      break;
    case 3: read_side_exchangers_type3(block, created_objects); break;
    default: break;
  }
}

}  // namespace tw
