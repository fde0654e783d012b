/*
 * Stores a slot value as a tag plus 14 raw bytes, which hold either the content itself or a
 * pointer to one heap object that the value owns. The tag alone decides how the bytes are read,
 * copied and freed, so the factories and setters change tag, size and bytes together. Copies
 * duplicate the heap object, while moves hand the pointer over and leave the source empty.
 */
#include "standin/slot_value.h"

#include <cstring>
#include <utility>

namespace tw::standin {

// The function from text_at() captures this object and reads items by position at call time, so it
// must not outlive the object.
struct SlotValue::ListItems {
  std::vector<std::string> items;
  FoldedPositions positions;  // not copied: a copy builds its own when needed

  explicit ListItems(std::vector<std::string> list) : items(std::move(list)) {}
  auto text_at() const {
    return [this](std::size_t at) -> std::string_view { return items[at]; };
  }
};

// T must be the type that belongs to the current tag; nothing here checks it. The pointer is
// copied out bytewise because the buffer is a plain char array.
template <typename T>
T* SlotValue::heap() const {
  T* pointer = nullptr;
  std::memcpy(&pointer, bytes_, sizeof pointer);
  return pointer;
}

template <typename T>
void SlotValue::set_heap(T* pointer) {
  std::memcpy(bytes_, &pointer, sizeof pointer);
}

void SlotValue::set_number(double number) { std::memcpy(bytes_, &number, sizeof number); }

// Leaves the tag and the old pointer in place; release() resets the tag right after, which
// prevents a second delete.
void SlotValue::release_heap() noexcept {
  switch (tag_) {
    case Tag::kLongText: delete heap<std::string>(); break;
    case Tag::kNumberLongUnits: delete heap<LongUnits>(); break;
    case Tag::kList: delete heap<ListItems>(); break;
    default: break;
  }
}

SlotValue::SlotValue(const SlotValue& other) : size_(other.size_), tag_(other.tag_) {
  switch (tag_) {
    case Tag::kLongText: set_heap(new std::string(*other.heap<std::string>())); break;
    case Tag::kNumberLongUnits: set_heap(new LongUnits(*other.heap<LongUnits>())); break;
    case Tag::kList: set_heap(new ListItems(other.heap<ListItems>()->items)); break;
    // Inline content needs all the bytes, since units sit behind the number.
    default: std::memcpy(bytes_, other.bytes_, sizeof bytes_); break;
  }
}

SlotValue& SlotValue::operator=(const SlotValue& other) {
  // The copy is complete before the old content is released, so a failed allocation leaves this
  // value unchanged.
  if (this != &other) *this = SlotValue(other);
  return *this;
}

SlotValue::SlotValue(const CvkSlot& value) {
  switch (value.GetKind()) {
    case Kind::kEmpty: break;
    case Kind::kText: *this = text(value.GetText()); break;
    case Kind::kNumber: *this = number(value.GetNumber(), value.Units()); break;
    case Kind::kList: *this = list(value.GetList()); break;
  }
}

SlotValue SlotValue::text(std::string_view text) {
  SlotValue value;
  value.set_text(text);
  return value;
}

// Also takes short texts when the value is on the heap, since the old object must be freed first.
// The text must not view that old object.
void SlotValue::set_other_text(std::string_view text) {
  release();
  if (text.size() <= kShortText) {
    tag_ = Tag::kShortText;
    size_ = static_cast<std::uint8_t>(text.size());
    copy_bytes(bytes_, text.data(), text.size());
  } else {
    tag_ = Tag::kLongText;
    set_heap(new std::string(text));
  }
}

SlotValue SlotValue::number(double number, std::string_view units) {
  SlotValue value;
  // With "PSIA" the number fills bytes 0 to 7, the units bytes 8 to 11, and size_ is 4. Units of 7
  // bytes move to the heap together with the number.
  if (units.size() <= kShortUnits) {
    value.tag_ = units.empty() ? Tag::kNumber : Tag::kNumberShortUnits;
    value.set_number(number);
    value.size_ = static_cast<std::uint8_t>(units.size());
    copy_bytes(value.bytes_ + sizeof(double), units.data(), units.size());
  } else {
    value.tag_ = Tag::kNumberLongUnits;
    value.set_heap(new LongUnits{number, std::string(units)});
  }
  return value;
}

SlotValue SlotValue::list(std::vector<std::string> items) {
  SlotValue value;
  value.tag_ = Tag::kList;
  value.set_heap(new ListItems(std::move(items)));
  return value;
}

SlotValue::Kind SlotValue::GetKind() const {
  switch (tag_) {
    case Tag::kEmpty: return Kind::kEmpty;
    case Tag::kShortText:
    case Tag::kLongText: return Kind::kText;
    case Tag::kNumber:
    case Tag::kNumberShortUnits:
    case Tag::kNumberLongUnits: return Kind::kNumber;
    case Tag::kList: return Kind::kList;
  }
  return Kind::kEmpty;
}

std::string_view SlotValue::text() const {
  if (tag_ == Tag::kShortText) return std::string_view(bytes_, size_);
  if (tag_ == Tag::kLongText) return *heap<std::string>();
  return {};
}

double SlotValue::GetNumber() const {
  if (tag_ == Tag::kNumber || tag_ == Tag::kNumberShortUnits) {
    double number = 0.0;
    std::memcpy(&number, bytes_, sizeof number);
    return number;
  }
  if (tag_ == Tag::kNumberLongUnits) return heap<LongUnits>()->number;
  return 0.0;
}

std::string_view SlotValue::units() const {
  if (tag_ == Tag::kNumberShortUnits) return std::string_view(bytes_ + sizeof(double), size_);
  if (tag_ == Tag::kNumberLongUnits) return heap<LongUnits>()->units;
  return {};
}

const std::vector<std::string>& SlotValue::GetList() const {
  // Gives other kinds an empty list that outlives the call, as the result is a reference.
  static const std::vector<std::string> kNone;
  return tag_ == Tag::kList ? heap<ListItems>()->items : kNone;
}

void SlotValue::append_to_list(std::string_view item) {
  if (tag_ != Tag::kList) return;
  ListItems& list = *heap<ListItems>();
  list.items.emplace_back(item);
  // The item is added first, so its position is size - 1 and text_at() can already read it.
  list.positions.appended(list.items.size() - 1, list.text_at());
}

bool SlotValue::list_has(std::string_view item) const {
  if (tag_ != Tag::kList) return false;
  const ListItems& list = *heap<ListItems>();
  return list.positions.find(list.items.size(), item, list.text_at()) != PositionIndex::kNone;
}

SlotValue::operator CvkSlot() const {
  switch (GetKind()) {
    case Kind::kEmpty: return CvkSlot();
    case Kind::kText: return CvkSlot::Text(GetText());
    case Kind::kNumber: return CvkSlot::Number(GetNumber(), std::string(units()));
    case Kind::kList: return CvkSlot::List(GetList());
  }
  return CvkSlot();
}

}  // namespace tw::standin
