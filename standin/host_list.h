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

  const std::vector<Item>& items() const { return items_; }
  std::size_t size() const { return items_.size(); }
  void clear() {
    items_.clear();
    index_.clear();
    indexed_ = false;
  }
  void reserve(std::size_t n) { items_.reserve(n); }
  void append(std::string text, std::intptr_t tag) {
    items_.push_back(Item{std::move(text), tag});
    if (indexed_) index_item(items_.size() - 1);
  }
  void erase(std::size_t position) {
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(position));
    index_.clear();
    indexed_ = false;
  }
  // Position of the first item with this text, ignoring letter case, or -1.
  long find(std::string_view text) const {
    constexpr std::size_t kScanned = 16;  // short lists are scanned
    if (items_.size() <= kScanned) {
      for (std::size_t i = 0; i < items_.size(); ++i) {
        if (tw::standin::equal_folded(items_[i].text, text)) return static_cast<long>(i);
      }
      return -1;
    }
    if (!indexed_) {
      for (std::size_t i = 0; i < items_.size(); ++i) index_item(i);
      indexed_ = true;
    }
    std::uint32_t found = index_.find(tw::standin::hash_folded(text), [&](std::uint32_t at) {
      return tw::standin::equal_folded(items_[at].text, text);
    });
    return found == tw::standin::PositionIndex::kNone ? -1 : static_cast<long>(found);
  }

 private:
  // Indexes the item unless an earlier one has the same text.
  void index_item(std::size_t position) const {
    const std::string& text = items_[position].text;
    const std::uint64_t hash = tw::standin::hash_folded(text);
    auto same = [&](std::uint32_t at) { return tw::standin::equal_folded(items_[at].text, text); };
    if (index_.find(hash, same) == tw::standin::PositionIndex::kNone) {
      index_.insert(hash, static_cast<std::uint32_t>(position));
    }
  }

  std::vector<Item> items_;
  mutable tw::standin::PositionIndex index_;  // folded text -> first position
  mutable bool indexed_ = false;
};
