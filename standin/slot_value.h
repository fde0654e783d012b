// A slot value as the stand-in store keeps it: the same four kinds as the
// host's `CvkSlot` (empty, text, number with optional units, list of texts)
// in 16 bytes, because a large report holds millions of them.
//
// Short texts (up to 14 bytes: stage numbers, most stage values and stream
// names) and short units (up to 6 bytes: "PSIA", "LB/H", "DEG F") are kept in
// the value itself; longer ones, and lists, on the heap. A value converts to
// and from `CvkSlot`, and reads like one, so the store's callers see no
// difference:
//
//   SlotValue value = CvkSlot::Number(14.7, "PSIA");
//   value.GetNumber();  // 14.7
//   value.units();      // "PSIA"
//   CvkSlot copy = value;
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "host/values.h"
#include "standin/text_index.h"

namespace tw::standin {

class SlotValue {
 public:
  using Kind = CvkSlot::Kind;

  SlotValue() noexcept = default;
  SlotValue(const CvkSlot& value);  // NOLINT: converts like the host's value
  SlotValue(const SlotValue& other);
  SlotValue(SlotValue&& other) noexcept { take(other); }
  SlotValue& operator=(const SlotValue& other);
  SlotValue& operator=(SlotValue&& other) noexcept {
    if (this != &other) {
      release();
      take(other);
    }
    return *this;
  }
  ~SlotValue() { release(); }

  static SlotValue text(std::string_view text);
  // Makes this value that text, in place (no value to move: the reader sets
  // one for every slot of a report, so a short text is set inline).
  void set_text(std::string_view text) {
    if (text.size() > kShortText || on_heap()) return set_other_text(text);
    tag_ = Tag::kShortText;
    size_ = static_cast<std::uint8_t>(text.size());
    copy_bytes(bytes_, text.data(), text.size());
  }
  static SlotValue number(double number, std::string_view units = {});
  static SlotValue list(std::vector<std::string> items);

  Kind GetKind() const;
  bool IsEmpty() const { return tag_ == Tag::kEmpty; }
  bool IsText() const { return tag_ == Tag::kShortText || tag_ == Tag::kLongText; }
  bool IsNumber() const { return GetKind() == Kind::kNumber; }
  bool IsList() const { return tag_ == Tag::kList; }

  // The text of a text value (empty for other kinds); GetText() as a copy,
  // as the host's value gives it.
  std::string_view text() const;
  std::string GetText() const { return std::string(text()); }
  double GetNumber() const;  // 0 for other kinds
  bool HasUnits() const { return IsNumber() && !units().empty(); }
  // The units of a number (empty for other kinds).
  std::string_view units() const;
  std::string Units() const { return std::string(units()); }
  // The items of a list (none for other kinds).
  const std::vector<std::string>& GetList() const;
  // Adds an item at the end of a list, in place.
  void append_to_list(std::string_view item);
  // True when a list has an item equal to `item`, ignoring letter case: a
  // long list is looked up through an index kept with it.
  bool list_has(std::string_view item) const;

  operator CvkSlot() const;  // NOLINT: a copy as the host's value

 private:
  enum class Tag : std::uint8_t {
    kEmpty,
    kShortText,          // bytes_[0, size_)
    kLongText,           // a std::string on the heap
    kNumber,             // the double in bytes_[0, 8)
    kNumberShortUnits,   // the double, then the units in bytes_[8, 8 + size_)
    kNumberLongUnits,    // a LongUnits on the heap
    kList,               // a ListItems on the heap
  };
  struct ListItems;
  struct LongUnits {
    double number;
    std::string units;
  };
  static constexpr std::size_t kShortText = 14;
  static constexpr std::size_t kShortUnits = 6;

  void set_other_text(std::string_view text);

  template <typename T>
  T* heap() const;
  template <typename T>
  void set_heap(T* pointer);
  void set_number(double number);
  bool on_heap() const { return tag_ == Tag::kLongText || tag_ == Tag::kNumberLongUnits || tag_ == Tag::kList; }
  void release() noexcept {
    if (on_heap()) release_heap();
    tag_ = Tag::kEmpty;
    size_ = 0;
  }
  void release_heap() noexcept;
  // Takes the other's value, which is left empty.
  void take(SlotValue& other) noexcept {
    std::memcpy(bytes_, other.bytes_, sizeof bytes_);
    size_ = other.size_;
    tag_ = other.tag_;
    other.tag_ = Tag::kEmpty;
    other.size_ = 0;
  }

  alignas(8) char bytes_[14] = {};
  std::uint8_t size_ = 0;
  Tag tag_ = Tag::kEmpty;
};

static_assert(sizeof(SlotValue) == 16);

}  // namespace tw::standin
