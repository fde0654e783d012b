/*
 * Passes the text to the host's message box and ignores which button closed it.
 */
#include "flash/flash_messages.h"

#include "host/services.h"

namespace tw {

void show_flash_message(std::string_view text) {
  m_messageBox(nullptr, text, "FLASH_INITIALIZATION", 48);
}

}  // namespace tw
