/*
 * Looks up one slot's text and tag in the names and values loaded for a block from the call
 * context's simulator file, which has to be set first.
 */
#include "equipment/equipment_lists.h"

#include "common/call_context.h"
#include "host/services.h"

namespace tw {

std::optional<EquipmentList> load_equipment_list(std::string_view block,
                                                 std::string_view list_slot) {
  HostListPtr names = make_host_list();
  HostListPtr values = make_host_list();
  if (lo_load_list2_all(call_context().simulator_file, block, names.get(), values.get()) == 0) {
    return std::nullopt;
  }
  EquipmentList list;
  const std::string* text = list2_get_slot_value(names.get(), values.get(), list_slot, &list.tag);
  if (text == nullptr) return std::nullopt;
  // Copied, so the result outlives the two host lists.
  list.names = *text;
  return list;
}

}  // namespace tw
