// The block's list of side equipment as the host loads it: the packed text
// of one list slot ("INTERSTAGE COOLERS", "SIDE DECANTERS" ...) among all of
// the block's slots (`lo_load_list2_all`), with the tag the host keeps with
// it, which the created-objects list receives with each unit operation made
// from that list.
//
// The whole list text is kept, however long: every name of the list is
// handled. Nothing is reported; a block that cannot be loaded, or has no
// such slot, gives nothing.
//
//   std::optional<EquipmentList> coolers = load_equipment_list("T-101", "INTERSTAGE COOLERS");
//   std::string record;
//   while (coolers && list_pop_first(coolers->names, record)) { ... }
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tw {

struct EquipmentList {
  std::string names;       // packed text list of the equipment object names
  std::intptr_t tag = 0;   // the value item's tag, for the created-objects list
};

std::optional<EquipmentList> load_equipment_list(std::string_view block,
                                                 std::string_view list_slot);

}  // namespace tw
