// The feeds of a flash drum: the streams of the block's "Inlet stream" (with
// inheritance) mapped in order into the four feed slots "Feed 1" to "Feed 4".
//
// An entry whose stream does not exist is passed over, its slot number used
// up. More than four feeds are reported in message boxes (the fifth by name
// when its stream exists, every later one by name); the first four are still
// mapped. Feed slots that no entry writes keep their values. A missing block
// or "Inlet stream" ends the step without a message.
//
//   map_flash_feeds("V-100");   // "Feed 1" = "S1", "Feed 2" = "S2"
#pragma once

#include <string_view>

namespace tw {

inline constexpr int kMaxFlashFeeds = 4;

void map_flash_feeds(std::string_view block);

}  // namespace tw
