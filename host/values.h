// Value types of the host's object store: slot values (`CvkSlot`), facet
// values (`CvkFacet`), texts (`CvkString`) and ordered text lists (`CStrList`).
//
// These are plain values; they hold no reference into the store. A `CvkSlot`
// read from an object is a copy of the slot as it stood at the time of the read.
//
//   CvkSlot slot;
//   if (block.GetValue("Exit Stream", slot) && slot.IsList()) {
//     for (const std::string& name : slot.List()) { ... }
//   }
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// An ordered list of texts.
class CStrList {
 public:
  CStrList() = default;
  explicit CStrList(std::vector<std::string> items) : items_(std::move(items)) {}

  void Add(std::string_view item) { items_.emplace_back(item); }
  void RemoveAll() { items_.clear(); }
  std::size_t GetCount() const { return items_.size(); }
  bool IsEmpty() const { return items_.empty(); }
  const std::string& operator[](std::size_t i) const { return items_[i]; }
  // Index of the first item equal to `item` (exact text), or -1.
  long Find(std::string_view item) const {
    for (std::size_t i = 0; i < items_.size(); ++i) {
      if (items_[i] == item) return static_cast<long>(i);
    }
    return -1;
  }
  const std::vector<std::string>& Items() const { return items_; }
  std::vector<std::string>& Items() { return items_; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::vector<std::string> items_;
};

// A text with the host's comparison and search helpers.
class CvkString {
 public:
  CvkString() = default;
  CvkString(std::string_view text) : text_(text) {}  // NOLINT: implicit like the host's

  // 0 when equal, else negative or positive as for strcmp; `ignore_case` 1
  // compares without regard to (ASCII) letter case.
  int Compare(std::string_view other, int ignore_case = 0) const {
    std::size_t n = text_.size() < other.size() ? text_.size() : other.size();
    for (std::size_t i = 0; i < n; ++i) {
      unsigned char a = static_cast<unsigned char>(text_[i]);
      unsigned char b = static_cast<unsigned char>(other[i]);
      if (ignore_case) {
        if (a >= 'a' && a <= 'z') a = static_cast<unsigned char>(a - 'a' + 'A');
        if (b >= 'a' && b <= 'z') b = static_cast<unsigned char>(b - 'a' + 'A');
      }
      if (a != b) return a < b ? -1 : 1;
    }
    if (text_.size() == other.size()) return 0;
    return text_.size() < other.size() ? -1 : 1;
  }
  // Position of the first `c`, or -1.
  long Find(char c) const {
    std::size_t pos = text_.find(c);
    return pos == std::string::npos ? -1 : static_cast<long>(pos);
  }
  // The text from `position` to the end (empty past the end).
  std::string Mid(long position) const {
    if (position < 0 || static_cast<std::size_t>(position) >= text_.size()) return {};
    return text_.substr(static_cast<std::size_t>(position));
  }
  void TrimLeft() {
    std::size_t pos = text_.find_first_not_of(" \t\r\n");
    text_.erase(0, pos == std::string::npos ? text_.size() : pos);
  }
  void TrimRight() {
    std::size_t pos = text_.find_last_not_of(" \t\r\n");
    text_.erase(pos == std::string::npos ? 0 : pos + 1);
  }
  void Trim() { TrimRight(); TrimLeft(); }
  const std::string& Text() const { return text_; }
  bool IsEmpty() const { return text_.empty(); }

 private:
  std::string text_;
};

// A facet value: the host builds it as `CvkFacet(0, 0)` followed by
// `SetValue(1, 4)` (value 1 of facet type 4) before `SetFacet(..., "Hidden", ...)`.
class CvkFacet {
 public:
  CvkFacet(int value = 0, int type = 0) : value_(value), type_(type) {}
  void SetValue(int value, int type) { value_ = value; type_ = type; }
  int Value() const { return value_; }
  int Type() const { return type_; }

 private:
  int value_;
  int type_;
};

// One slot value: empty, a text, a number with an optional unit text, or a
// list of texts.
class CvkSlot {
 public:
  enum class Kind { kEmpty, kText, kNumber, kList };

  CvkSlot() = default;
  static CvkSlot Text(std::string text) {
    CvkSlot s;
    s.kind_ = Kind::kText;
    s.text_ = std::move(text);
    return s;
  }
  static CvkSlot Number(double value, std::string units = {}) {
    CvkSlot s;
    s.kind_ = Kind::kNumber;
    s.number_ = value;
    s.text_ = std::move(units);
    return s;
  }
  static CvkSlot List(std::vector<std::string> items) {
    CvkSlot s;
    s.kind_ = Kind::kList;
    s.list_ = std::move(items);
    return s;
  }

  Kind GetKind() const { return kind_; }
  bool IsEmpty() const { return kind_ == Kind::kEmpty; }
  bool IsText() const { return kind_ == Kind::kText; }
  bool IsNumber() const { return kind_ == Kind::kNumber; }
  bool IsList() const { return kind_ == Kind::kList; }

  // The text of a text slot (empty for other kinds).
  const std::string& GetText() const { return kind_ == Kind::kText ? text_ : empty_; }
  double GetNumber() const { return number_; }
  bool HasUnits() const { return kind_ == Kind::kNumber && !text_.empty(); }
  const std::string& Units() const { return kind_ == Kind::kNumber ? text_ : empty_; }
  const std::vector<std::string>& GetList() const { return list_; }

 private:
  Kind kind_ = Kind::kEmpty;
  double number_ = 0.0;
  std::string text_;  // text of a text slot, units of a number slot
  std::vector<std::string> list_;
  inline static const std::string empty_{};
};

// A slot value built from a text by the store's own rule, as the host builds a
// `CvkSlot` from a text of slot kind 0: a text holding "\n" is the list of its
// lines (the inverse of reading a list as text), a whole text that is a number
// (blanks aside, as `convert_todouble` takes it) is that number without units,
// the empty text is an empty slot, and anything else is that text.
//
//   slot_from_text("S1\nS2");   // list {"S1", "S2"}
//   slot_from_text(" 12 ");     // number 12
//   slot_from_text("12A");      // text "12A"
CvkSlot slot_from_text(std::string_view text);
