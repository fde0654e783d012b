// The stand-in's host list: ordered items, each a text with a tag number.
// The parallel name and value lists of an object's slots are two of them.
//
// Looking a key up among a list's items (`list2_get_slot_value`, a stage in a
// loaded profile) ignores letter case, as slot names do: the slot names of
// `lo_load_list2_all` keep their report spelling, and a step that asks for
// "INTERSTAGE COOLERS" must find "Interstage Coolers". Long lists go through a
// hashed index of the first position of each folded text, built on the first
// look-up and kept up to date by appends.
//
// Thread safety: `find` is const but builds the index of a long list on its
// first call, so every function of a list, const or not, requires external
// synchronization: one thread at a time per list. Different lists may be
// used by different threads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "standin/text_index.h"

struct HostList {
  struct Item {
    std::string text;
    std::intptr_t tag = 0;
  };

 private:
  auto text_at() const {
    return [this](std::size_t at) -> std::string_view { return items_[at].text; };
  }

 public:

  const std::vector<Item>& items() const { return items_; }
  std::size_t size() const { return items_.size(); }
  void clear() {
    items_.clear();
    positions_.clear();
  }
  void reserve(std::size_t n) { items_.reserve(n); }
  void append(std::string text, std::intptr_t tag) {
    items_.push_back(Item{std::move(text), tag});
    positions_.appended(items_.size() - 1, text_at());
  }
  void erase(std::size_t position) {
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(position));
    positions_.clear();
  }
  // Position of the first item with this text, ignoring letter case, or -1.
  long find(std::string_view text) const {
    std::uint32_t found = positions_.find(items_.size(), text, text_at());
    return found == tw::standin::PositionIndex::kNone ? -1 : static_cast<long>(found);
  }

 private:
  std::vector<Item> items_;
  tw::standin::FoldedPositions positions_;
};
