/*
 * Creates a stream through a port slot and reads its name back before deleting the slot; without a
 * name, the list stays unchanged.
 */
#include "equipment/unit_port_streams.h"

#include "streams/port_streams.h"

namespace tw {

std::string make_listed_port_stream(CvkValueObject& unit, std::string_view port,
                                    std::string_view list_slot) {
  create_port_stream(unit.ObjectName(), port);
  std::string stream;
  if (!unit.GetValue(port, stream) || stream.empty()) return {};
  add_to_list_slot_once(unit, list_slot, stream);
  unit.DeleteSlots(port);
  return stream;
}

}  // namespace tw
