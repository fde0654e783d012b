/*
 * Uses "duty (sim)" purely as a gate: the second read overwrites `value`, so the text or number
 * copied is that of "duty".
 */
#include "flash/flash_duty.h"

#include "common/call_context.h"
#include "host/values.h"

namespace tw {

void copy_flash_duty(std::string_view block_name) {
  CvkGenericObject block = open_by_name(block_name);
  if (!block.IsValid()) return;
  CvkSlot value;
  if (!block.GetValue("duty (sim)", value)) return;
  if (!block.GetValue("duty", value)) return;
  block.SetValue("Flash Duty", value);
}

}  // namespace tw
