// The duty of a flash drum: the block's "duty" copied unchanged (number with
// units, text or list) into "Flash Duty", the slot the host's flash equipment
// reads, when the simulator reported one ("duty (sim)" present).
//
// Writes nothing when the block, "duty (sim)" or "duty" is missing.
//
//   copy_flash_duty("V-100");
#pragma once

#include <string_view>

namespace tw {

void copy_flash_duty(std::string_view block);

}  // namespace tw
