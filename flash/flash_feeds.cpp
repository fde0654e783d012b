/*
 * Maps the inlet entries of a block to numbered feed slots by their position in the list. Too many
 * entries bring a general message first, then the loop writes the first four and reports the rest.
 * Since position decides the slot, skipped entries do not move later ones up.
 */
#include "flash/flash_feeds.h"

#include <string>
#include <vector>

#include "common/call_context.h"
#include "common/text_format.h"
#include "flash/flash_messages.h"
#include "host/values.h"
#include "common/slot_text.h"

namespace tw {

void map_flash_feeds(std::string_view block_name) {
  CvkGenericObject block = open_by_name(block_name);
  if (!block.IsValid()) return;
  CvkSlot inlet;
  if (!block.GetValueWithInheritance("Inlet stream", inlet)) return;

  const std::string name(block_name);
  const std::vector<std::string> feeds = slot_entries(inlet, true);
  if (feeds.size() > kMaxFlashFeeds) {
    show_flash_message(format_text(
        "The flash initialization/configurations are designed to handle only 4 FEED streams.\n"
        " Please check results for block %s.\n"
        " (Click on the block in Process View and check the Feed stream assignments)",
        name.c_str()));
  }

  // With entries "S1", a stream that does not exist, and "S3", "Feed 1" and "Feed 3" are written
  // and "Feed 2" is left alone.
  for (std::size_t position = 0; position < feeds.size(); ++position) {
    const std::string& feed = feeds[position];
    if (feed.empty()) continue;
    if (position < kMaxFlashFeeds) {
      if (open_stream(feed).IsValid()) {
        block.SetValue("Feed " + std::to_string(position + 1), feed);
      }
    } else if (position == kMaxFlashFeeds) {
      if (open_stream(feed).IsValid()) {
        show_flash_message(format_text(
            "%s Inlet stream not processed. \n(Please verify mapping results)", feed.c_str()));
      }
    } else {
      show_flash_message(format_text(
          "Feed Stream %s not accounted for in current mapping.\n"
          "(Max number of Feed Streams for FLASH = %d).\n"
          " Please check results for block %s.\n"
          " (Click on the block in Process View and check the Feed stream assignments)",
          feed.c_str(), kMaxFlashFeeds, name.c_str()));
    }
  }
}

}  // namespace tw
