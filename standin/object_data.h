// The stand-in store's state of one object: its name, its attributes
// (display name, the object it inherits from) and its slots.
//
// Slots keep their insertion order and the spelling they were first written
// with, and are found without regard to letter case in O(1): "Inlet stream"
// finds "INLET STREAM". Slot names are interned once per store
// (`SlotNames`): the thousands of profiles of a large report share one "1"
// to "120" and one "STAGE PRESSURE", each with the number of its upper-case
// form, so that a slot is a name reference, a compact value (`SlotValue`) and
// its facets ("Hidden" and the like) in 24 bytes. Small objects are scanned;
// an object of many slots (a stage profile) gets a hashed index on its first
// look-up. A store's objects, their slots and indexes are kept in the
// store's arena (standin/store_arena.h).
//
// An object removed from the store keeps its data alive for the handles that
// still point at it, with `deleted` set: such a handle is simply invalid.
//
// Thread safety: nothing here is synchronized, and reading writes: const
// look-ups fill caches (`SlotNames::folded` keeps the spellings looked up
// last in `recent_`; `SlotTable::find` builds a large table's `index_` on
// its first look-up). So reads, like writes, require external
// synchronization: one thread at a time may call any function, const or
// not, of a store's slot names, slot tables and objects. Separate stores
// (sessions) may be used by separate threads. The library that calls into
// the store is single-threaded.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <memory_resource>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "standin/slot_value.h"
#include "standin/text_index.h"

namespace tw::standin {

class Session;
class SlotTextIndex;

// ASCII upper-case copy: the form under which slot names are compared.
std::string fold_case(std::string_view text);

// The slot names of a store, each spelling kept once.
class SlotNames {
 public:
  struct Name {
    std::string text;
    std::uint32_t folded;  // the same for every spelling that differs only in letter case
  };
  static constexpr std::uint32_t kUnknown = PositionIndex::kNone;

  // The name of this exact spelling, added when new.
  const Name& intern(std::string_view spelling);
  // The folded number of `name` in any letter case; kUnknown when no slot of
  // the store was ever given that name.
  std::uint32_t folded(std::string_view name) const;
  // How many folded numbers there are (they run from 0).
  std::size_t folded_count() const { return first_spelling_.size(); }

 private:
  // The exact spelling a caller last looked up from the same place: callers
  // name slots with the same few texts again and again, and a spelling's
  // folded number never changes. A hit is checked against the spelling.
  static constexpr std::size_t kRecent = 64;
  mutable std::array<const Name*, kRecent> recent_{};

  std::deque<Name> names_;                      // stable: the slots point here
  std::vector<const Name*> spellings_;          // names_ by position, for the index
  std::vector<const Name*> first_spelling_;     // by folded number
  PositionIndex by_spelling_;                   // positions in names_
  PositionIndex by_folded_;                     // folded numbers
};

// A slot's name: its first spelling, shared by every slot of that spelling.
// Reads as the text it names.
class SlotName {
 public:
  explicit SlotName(const SlotNames::Name& name) : name_(&name) {}
  const std::string& text() const { return name_->text; }
  operator const std::string&() const { return name_->text; }  // NOLINT: reads as its text
  operator std::string_view() const { return name_->text; }    // NOLINT
  std::size_t size() const { return name_->text.size(); }
  const char* c_str() const { return name_->text.c_str(); }
  std::uint32_t folded() const { return name_->folded; }
  const SlotNames::Name& entry() const { return *name_; }  // the interned name itself
  friend std::string operator+(const char* left, const SlotName& right) { return left + right.text(); }
  friend std::string operator+(const std::string& left, const SlotName& right) {
    return left + right.text();
  }
  friend bool operator==(const SlotName& name, std::string_view text) { return name.text() == text; }

 private:
  const SlotNames::Name* name_;
};

struct Facet {
  std::string name;
  int value = 0;
  int type = 0;
};

// A slot: its name as first written, its value and its facets in the order
// they were set. Most slots have no facets, so a slot is the name and the
// value alone, 24 bytes: a slot with facets keeps its name together with
// them in one block of its own, which the name reference then points to
// (marked in its lowest bit, free since names are aligned).
class Slot {
 public:
  explicit Slot(const SlotNames::Name& name) : name_(reinterpret_cast<std::uintptr_t>(&name)) {}
  Slot(const Slot& other);
  Slot(Slot&& other) noexcept : value(std::move(other.value)), name_(other.name_) {
    other.name_ = reinterpret_cast<std::uintptr_t>(&entry());  // the facets now belong here
  }
  Slot& operator=(const Slot& other);
  Slot& operator=(Slot&& other) noexcept;
  ~Slot() { release(); }

  SlotName name() const { return SlotName(entry()); }
  std::span<const Facet> facets() const;
  const Facet* find_facet(std::string_view facet) const;
  void set_facet(std::string_view facet, int value, int type);
  // Adds a facet the caller knows to be new on this slot.
  void add_facet(Facet facet);

  SlotValue value;

 private:
  struct Faceted {
    const SlotNames::Name* name;
    std::vector<Facet> facets;
  };
  static constexpr std::uintptr_t kFaceted = 1;

  bool faceted() const { return (name_ & kFaceted) != 0; }
  Faceted* faceted_block() const { return reinterpret_cast<Faceted*>(name_ & ~kFaceted); }
  const SlotNames::Name& entry() const {
    return faceted() ? *faceted_block()->name : *reinterpret_cast<const SlotNames::Name*>(name_);
  }
  std::vector<Facet>& facets_to_change();
  void release() noexcept {
    if (faceted()) delete faceted_block();
  }

  std::uintptr_t name_;  // a `const SlotNames::Name*`, or a `Faceted*` | kFaceted
};

static_assert(sizeof(Slot) == 24);
static_assert(alignof(SlotNames::Name) > 1, "the lowest bit of a name's address marks a slot with facets");

// Ordered slots with case-insensitive O(1) look-up.
class SlotTable {
 public:
  // The names are shared with the other objects of the store; a table made
  // without them keeps its own. The slots are kept in `memory` (the store's
  // arena, which must outlive the table; the heap by default).
  explicit SlotTable(std::shared_ptr<SlotNames> names = nullptr,
                     std::pmr::memory_resource* memory = std::pmr::get_default_resource());
  SlotTable(SlotTable&&) noexcept;
  SlotTable& operator=(SlotTable&&) noexcept;
  ~SlotTable();

  // The slot of that name in any letter case, or null.
  Slot* find(std::string_view name);
  const Slot* find(std::string_view name) const;
  // The slot of that name, added (empty, at the end) when missing.
  Slot& find_or_add(std::string_view name);
  // Position of the slot of that name, added (empty, at the end) when
  // missing; `existed` tells which.
  std::size_t add(std::string_view name, bool& existed);
  // Adds a slot whose name the caller knows to be new in this table (inline:
  // the reader adds every slot of a report so).
  Slot& append_new(const SlotNames::Name& name) {
    Slot& slot = slots_.emplace_back(name);
    if (index_) index_last();
    return slot;
  }
  Slot& at(std::size_t position) { return slots_[position]; }
  // Requires: the table is empty. Takes the slots of `read` (whose names
  // are the caller's to know distinct), in exactly the room they need;
  // `read` is left empty with its room.
  void take(std::vector<Slot>& read);
  // Removes the slot; false when there was none.
  bool remove(std::string_view name);
  std::span<const Slot> slots() const { return slots_; }
  std::size_t size() const { return slots_.size(); }
  bool empty() const { return slots_.empty(); }
  SlotNames& names();

 private:
  class Index;
  static constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);
  std::size_t position(std::string_view name) const;
  void index_last();  // the index takes in the slot appended last

  std::shared_ptr<SlotNames> names_;
  std::pmr::vector<Slot> slots_;
  mutable std::unique_ptr<Index> index_;  // built on the first look-up of a large table
};

}  // namespace tw::standin

// Declared in host/object_store.h; its shape is the stand-in's own.
struct CvkObjectData {
  explicit CvkObjectData(std::shared_ptr<tw::standin::SlotNames> names = nullptr,
                         std::pmr::memory_resource* memory = std::pmr::get_default_resource())
      : slots(std::move(names), memory) {}

  std::string name;
  tw::standin::Session* session = nullptr;  // null once the session is gone
  bool deleted = false;
  bool project_stream = false;  // lives among the project's streams
  bool has_display_name = false;
  std::string display_name;
  std::string inherits;  // name of the object inherited from; empty for none
  tw::standin::SlotTable slots;
  // Built on the first look-up of a slot by its text; dropped by every
  // change to the slots (standin/slot_text_index.h).
  mutable std::shared_ptr<const tw::standin::SlotTextIndex> text_index;

  bool valid() const { return !deleted && session != nullptr; }
};

namespace tw::standin {

// A slot value read as text: a number gives its host number text, a list its
// items joined by "\n". False for an empty value.
bool value_text(const SlotValue& value, std::string& text);
// A slot value read as a number: a number as it is, a text when the whole
// text (blanks aside) is a number (units then empty). False otherwise.
bool value_number(const SlotValue& value, double& number, std::string& units);

}  // namespace tw::standin
