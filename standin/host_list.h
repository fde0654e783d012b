// The stand-in's host list: ordered items, each a text with a tag number.
// The parallel name and value lists of an object's slots are two of them.
//
// Looking a key up among a list's items (`list2_get_slot_value`, a stage in a
// loaded profile) ignores letter case, as slot names do: the slot names of
// `lo_load_list2_all` keep their report spelling, and a step that asks for
// "INTERSTAGE COOLERS" must find "Interstage Coolers". Long lists go through a
// hashed index of the first position of each folded text, built on the first
// look-up and kept up to date by appends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "standin/object_data.h"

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
    if (indexed_) index_.emplace(tw::standin::fold_case(text), items_.size());
    items_.push_back(Item{std::move(text), tag});
  }
  void erase(std::size_t position) {
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(position));
    index_.clear();
    indexed_ = false;
  }
  // Position of the first item with this text, ignoring letter case, or -1.
  long find(std::string_view text) const {
    constexpr std::size_t kScanned = 16;  // short lists are scanned
    const std::string folded = tw::standin::fold_case(text);
    if (items_.size() <= kScanned) {
      for (std::size_t i = 0; i < items_.size(); ++i) {
        if (tw::standin::fold_case(items_[i].text) == folded) return static_cast<long>(i);
      }
      return -1;
    }
    if (!indexed_) {
      index_.clear();
      index_.reserve(items_.size());
      for (std::size_t i = 0; i < items_.size(); ++i) {
        index_.emplace(tw::standin::fold_case(items_[i].text), i);
      }
      indexed_ = true;
    }
    auto it = index_.find(folded);
    return it == index_.end() ? -1 : static_cast<long>(it->second);
  }

 private:
  std::vector<Item> items_;
  mutable std::unordered_map<std::string, std::size_t> index_;  // folded text -> position
  mutable bool indexed_ = false;
};
