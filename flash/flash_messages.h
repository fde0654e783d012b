// The message box of the flash steps: title "FLASH_INITIALIZATION", an OK
// button with an exclamation icon (style 48), no owner window. Each message
// waits for the user; the step then goes on.
//
//   show_flash_message(format_text("Please check results for block %s.", block.c_str()));
#pragma once

#include <string_view>

namespace tw {

void show_flash_message(std::string_view text);

}  // namespace tw
