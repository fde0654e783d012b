// The stand-in's host list: ordered items, each a text with a tag number.
// The parallel name and value lists of an object's slots are two of them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct HostList {
  struct Item {
    std::string text;
    std::intptr_t tag = 0;
  };
  std::vector<Item> items;
};
