// The stand-in store's state of one object: its name, its attributes
// (display name, the object it inherits from) and its slots.
//
// Slots keep their insertion order and the spelling they were first written
// with; they are found by a hashed look-up of the name folded to upper case,
// so that "Inlet stream" finds "INLET STREAM" in O(1). Each slot holds a value
// (`CvkSlot`) and its facets ("Hidden" and the like).
//
// An object removed from the store keeps its data alive for the handles that
// still point at it, with `deleted` set: such a handle is simply invalid.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/values.h"

namespace tw::standin {

class Session;

// ASCII upper-case copy: the key under which a slot name is found.
std::string fold_case(std::string_view text);

struct Facet {
  std::string name;
  int value = 0;
  int type = 0;
};

struct Slot {
  std::string name;  // as first written
  CvkSlot value;
  std::vector<Facet> facets;  // in the order they were set

  const Facet* find_facet(std::string_view facet) const;
  void set_facet(std::string_view facet, int value, int type);
};

// Ordered slots with case-insensitive hashed look-up.
class SlotTable {
 public:
  // The slot of that name in any letter case, or null.
  Slot* find(std::string_view name);
  const Slot* find(std::string_view name) const;
  // The slot of that name, added (empty, at the end) when missing.
  Slot& find_or_add(std::string_view name);
  // Position of the slot of that name, added (empty, at the end) when
  // missing; `existed` tells which.
  std::size_t add(std::string_view name, bool& existed);
  Slot& at(std::size_t position) { return slots_[position]; }
  // Removes the slot; false when there was none.
  bool remove(std::string_view name);
  const std::vector<Slot>& slots() const { return slots_; }
  std::size_t size() const { return slots_.size(); }
  bool empty() const { return slots_.empty(); }

 private:
  std::vector<Slot> slots_;
  std::unordered_map<std::string, std::size_t> index_;  // folded name -> position
};

}  // namespace tw::standin

// Declared in host/object_store.h; its shape is the stand-in's own.
struct CvkObjectData {
  std::string name;
  tw::standin::Session* session = nullptr;  // null once the session is gone
  bool deleted = false;
  bool project_stream = false;  // lives among the project's streams
  bool has_display_name = false;
  std::string display_name;
  std::string inherits;  // name of the object inherited from; empty for none
  tw::standin::SlotTable slots;

  bool valid() const { return !deleted && session != nullptr; }
};

namespace tw::standin {

// A slot value read as text: a number gives its host number text, a list its
// items joined by "\n". False for an empty value.
bool value_text(const CvkSlot& value, std::string& text);
// A slot value read as a number: a number as it is, a text when the whole
// text (blanks aside) is a number (units then empty). False otherwise.
bool value_number(const CvkSlot& value, double& number, std::string& units);

}  // namespace tw::standin
