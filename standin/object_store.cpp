// The host's object handles over the stand-in store.
#include "host/object_store.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "host/services.h"
#include "standin/object_data.h"
#include "standin/slot_text_index.h"
#include "standin/session.h"

using tw::standin::Session;
using tw::standin::Slot;
using tw::standin::SlotValue;

namespace tw::standin {

namespace {

// Changes only the ASCII letters a to z, so the bytes of multi-byte UTF-8 characters pass through
// as they are, whatever the locale.
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::string fold_case(std::string_view text) {
  std::string folded(text);
  for (char& c : folded) c = upper(c);
  return folded;
}

// ---- Slot names ----------------------------------------------------------------

const SlotNames::Name& SlotNames::intern(std::string_view spelling) {
  // An exact spelling seen before returns its existing Name. A new one gets its own Name but
  // shares the folded number of spellings that differ only in case: after "Feed" takes number 0,
  // "FEED" becomes a second Name, also numbered 0.
  const std::uint64_t hash = hash_text(spelling);
  std::uint32_t found =
      by_spelling_.find(hash, [&](std::uint32_t at) { return same_text(spellings_[at]->text, spelling); });
  if (found != PositionIndex::kNone) return *spellings_[found];
  const std::uint64_t folded_hash = hash_folded(spelling);
  std::uint32_t folded = by_folded_.find(folded_hash, [&](std::uint32_t number) {
    return equal_folded(first_spelling_[number]->text, spelling);
  });
  const bool new_folded = folded == PositionIndex::kNone;
  // Folded numbers are dense: the next one is the count so far, which is also the position at
  // which first_spelling_ receives the name below. The two must stay in step, since by_folded_
  // looks its candidates up by that number.
  if (new_folded) folded = static_cast<std::uint32_t>(first_spelling_.size());
  // spellings_, first_spelling_ and the slots keep the address of this element, so names_ must be
  // a container that does not move its elements as it grows.
  const Name& name = names_.emplace_back(Name{std::string(spelling), folded});
  spellings_.push_back(&name);
  by_spelling_.insert(hash, static_cast<std::uint32_t>(spellings_.size() - 1));
  if (new_folded) {
    first_spelling_.push_back(&name);
    by_folded_.insert(folded_hash, folded);
  }
  return name;
}

std::uint32_t SlotNames::folded(std::string_view name) const {
  // A small cache picked by the address of the caller's characters, which suits call sites that
  // pass the same literal again and again. The address only chooses the entry; length and bytes
  // are compared before it is used, so a buffer reused for another name just misses.
  const Name*& recent = recent_[(reinterpret_cast<std::uintptr_t>(name.data()) >> 3) % kRecent];
  if (recent != nullptr && recent->text.size() == name.size() &&
      std::memcmp(recent->text.data(), name.data(), name.size()) == 0) {
    return recent->folded;
  }
  const std::uint32_t folded = by_folded_.find(hash_folded(name), [&](std::uint32_t number) {
    return equal_folded(first_spelling_[number]->text, name);
  });
  // The result of the index search is compared with kUnknown, so that constant has to equal
  // PositionIndex::kNone. Only a spelling interned exactly as given enters the cache, because a
  // hit is decided byte by byte; a name known only in another case is looked up in full each time.
  if (folded != kUnknown) {
    const std::uint32_t exact = by_spelling_.find(
        hash_text(name), [&](std::uint32_t at) { return same_text(spellings_[at]->text, name); });
    if (exact != PositionIndex::kNone) recent = spellings_[exact];
  }
  return folded;
}

// ---- Facets ----------------------------------------------------------------------

Slot::Slot(const Slot& other) : value(other.value), name_(reinterpret_cast<std::uintptr_t>(&other.entry())) {
  // name_ starts as the plain address of the shared name entry. If the source has facets, the copy
  // then gets a block of its own, so changing one slot's facets does not touch the other's.
  if (other.faceted()) facets_to_change() = other.faceted_block()->facets;
}

// The copy is completed in a temporary before anything here changes, so an exception while copying
// leaves this slot as it was.
Slot& Slot::operator=(const Slot& other) {
  if (this != &other) *this = Slot(other);
  return *this;
}

Slot& Slot::operator=(Slot&& other) noexcept {
  if (this != &other) {
    // The old facet block is reachable only through name_, so it has to be released before name_
    // is overwritten.
    release();
    value = std::move(other.value);
    name_ = other.name_;
    // Ownership of a facet block has moved here with name_. The source goes back to the plain name
    // entry, read through this slot's new name_, so it still has a name but no longer refers to
    // the block.
    other.name_ = reinterpret_cast<std::uintptr_t>(&entry());
  }
  return *this;
}

// The span looks straight into the facet vector, so adding a facet or assigning to the slot can
// invalidate it.
std::span<const Facet> Slot::facets() const {
  if (!faceted()) return {};
  return faceted_block()->facets;
}

// Slots without facets pay nothing for them: name_ points directly at the name entry. The first
// change allocates a block that remembers that entry, and name_ becomes the block's address with
// the kFaceted bit set. entry() must be read before name_ is replaced.
std::vector<Facet>& Slot::facets_to_change() {
  if (!faceted()) {
    auto* block = new Faceted{&entry(), {}};
    name_ = reinterpret_cast<std::uintptr_t>(block) | kFaceted;
  }
  return faceted_block()->facets;
}

const Facet* Slot::find_facet(std::string_view facet) const {
  for (const Facet& f : facets()) {
    if (equal_folded(f.name, facet)) return &f;
  }
  return nullptr;
}

void Slot::set_facet(std::string_view facet, int facet_value, int type) {
  // Testing first avoids allocating a block just to search it. A facet that is found keeps the
  // spelling it was first given; only its value and type change.
  if (faceted()) {
    for (Facet& f : faceted_block()->facets) {
      if (equal_folded(f.name, facet)) {
        f.value = facet_value;
        f.type = type;
        return;
      }
    }
  }
  add_facet(Facet{std::string(facet), facet_value, type});
}

// Does not look for a facet of the same name. If a caller adds a duplicate, find_facet and
// set_facet reach the first one.
void Slot::add_facet(Facet facet) { facets_to_change().push_back(std::move(facet)); }

// ---- Slot tables ---------------------------------------------------------------

// A table whose slot names have consecutive folded numbers in slot order (a
// stage profile's "1" to "120": every profile of the same stages shares
// them) needs no buckets: a name's position is its number less the first
// one's. Any other table gets open addressing over the folded numbers: each
// bucket holds a slot's position + 1 (0 for none), at most two thirds full.
class SlotTable::Index {
 public:
  // The buckets are kept where the slots are.
  explicit Index(const std::pmr::vector<Slot>& slots) : buckets_(slots.get_allocator()) {
    // Needs at least one slot; position() returns early on an empty table and builds an index only
    // above kScannedSlots.
    first_ = slots.front().name().folded();
    for (std::size_t i = 0; i < slots.size() && consecutive(); ++i) {
      // Numbers 5, 6, 7 stay bucketless. With 5, 6, 9 the third differs from 5 + 2, and rebuild
      // enters all the slots at once; the buckets are then no longer empty, which ends the loop.
      if (slots[i].name().folded() != first_ + i) rebuild(slots, slots.size());
    }
  }

  std::size_t find(std::uint32_t folded, const std::pmr::vector<Slot>& slots) const {
    if (consecutive()) {
      // With first_ 10 and 12 slots, number 15 gives position 5 and 22 gives 12, which is out of
      // range. A number below first_ wraps to a huge value, and the folded >= first_ test refuses
      // it.
      const std::size_t position = folded - std::size_t{first_};
      return folded >= first_ && position < slots.size() ? position : kNotFound;
    }
    // Linear probing, wrapping at the end. It stops because the load limit always leaves an empty
    // bucket. No bucket is ever cleared singly; a removal discards the whole index, so a gap
    // reliably means that the name is absent.
    for (std::size_t b = bucket(folded);; b = b + 1 == buckets_.size() ? 0 : b + 1) {
      std::uint32_t entry = buckets_[b];
      if (entry == 0) return kNotFound;
      if (slots[entry - 1].name().folded() == folded) return entry - 1;
    }
  }
  // The slot at `position` was just appended.
  void added(const std::pmr::vector<Slot>& slots, std::size_t position) {
    // An appended slot that continues the run costs nothing. The first one that breaks it switches
    // the table to buckets for good, with room for twice the present slots so that rebuilding
    // stays rare.
    if (consecutive()) {
      if (slots[position].name().folded() != first_ + position) rebuild(slots, 2 * slots.size());
    } else if (3 * slots.size() > 2 * buckets_.size()) {
      // Nine slots first indexed with buckets get 9 + 4 + 1 = 14 of them. The tenth slot makes 30
      // > 28, so the index is rebuilt for 20 slots with 31 buckets. The rebuild enters the new
      // slot as well, so it needs no separate insert.
      rebuild(slots, 2 * slots.size());
    } else {
      insert(slots[position].name().folded(), position);
    }
  }

 private:
  bool consecutive() const { return buckets_.empty(); }
  std::size_t bucket(std::uint32_t folded) const {
    // The 32-bit product, which wraps, is scaled to the bucket count by multiply and shift, so the
    // result is below buckets_.size() and the count need not be a power of two. With 14 buckets,
    // number 1 lands in bucket 8 and number 2 in bucket 3.
    std::uint64_t hash = static_cast<std::uint32_t>(folded * 0x9E3779B1U);
    return static_cast<std::size_t>((hash * buckets_.size()) >> 32);
  }
  void insert(std::uint32_t folded, std::size_t position) {
    std::size_t b = bucket(folded);
    while (buckets_[b] != 0) b = b + 1 == buckets_.size() ? 0 : b + 1;
    buckets_[b] = static_cast<std::uint32_t>(position + 1);
  }
  void rebuild(const std::pmr::vector<Slot>& slots, std::size_t room) {
    // The extra half plus one keeps the table at most two thirds full at `room` slots, and leaves
    // an empty bucket for probing to stop at. `room` must not be less than slots.size().
    buckets_.assign(room + room / 2 + 1, 0);
    for (std::size_t i = 0; i < slots.size(); ++i) insert(slots[i].name().folded(), i);
  }

  std::uint32_t first_ = 0;  // the first slot's folded number, while consecutive
  std::pmr::vector<std::uint32_t> buckets_;  // empty while consecutive
};

namespace {
constexpr std::size_t kScannedSlots = 8;  // smaller tables are scanned
}  // namespace

SlotTable::SlotTable(std::shared_ptr<SlotNames> names, std::pmr::memory_resource* memory)
    : names_(std::move(names)), slots_(memory) {}
// The move operations and the destructor are defaulted here, where Index is a complete type, as
// the unique_ptr that holds it requires.
SlotTable::SlotTable(SlotTable&&) noexcept = default;
SlotTable& SlotTable::operator=(SlotTable&&) noexcept = default;
SlotTable::~SlotTable() = default;

SlotNames& SlotTable::names() {
  if (!names_) names_ = std::make_shared<SlotNames>();
  return *names_;
}

std::size_t SlotTable::position(std::string_view name) const {
  if (!names_ || slots_.empty()) return kNotFound;
  std::uint32_t folded = names_->folded(name);
  // A name that was never interned cannot belong to any slot of this table. The reverse does not
  // hold: the names may be shared, so a known number can still be missing here.
  if (folded == SlotNames::kUnknown) return kNotFound;
  // The index is built by the first lookup that finds more than eight slots, not while the table
  // is filled. Eight slots are still scanned; nine get an index. It is a cache, so a const lookup
  // may create it.
  if (!index_ && slots_.size() > kScannedSlots) index_ = std::make_unique<Index>(slots_);
  if (index_) return index_->find(folded, slots_);
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i].name().folded() == folded) return i;
  }
  return kNotFound;
}

Slot* SlotTable::find(std::string_view name) {
  std::size_t found = position(name);
  return found == kNotFound ? nullptr : &slots_[found];
}

const Slot* SlotTable::find(std::string_view name) const {
  std::size_t found = position(name);
  return found == kNotFound ? nullptr : &slots_[found];
}

// The reference lasts only until the slots move, which a later add or remove can cause.
Slot& SlotTable::find_or_add(std::string_view name) {
  bool existed = false;
  return slots_[add(name, existed)];
}

// Names match without regard to case, and an existing slot keeps its first spelling. A new slot
// goes to the end with an empty value, so slot order is the order of adding.
std::size_t SlotTable::add(std::string_view name, bool& existed) {
  std::size_t found = position(name);
  existed = found != kNotFound;
  if (existed) return found;
  append_new(names().intern(name));
  return slots_.size() - 1;
}

// Moves slots in bulk without looking for duplicates or updating index_. The caller must pass
// distinct names, interned in this table's names, before any index exists.
void SlotTable::take(std::vector<Slot>& read) {
  slots_.reserve(read.size());
  for (Slot& slot : read) slots_.push_back(std::move(slot));
  read.clear();
}

// Requires an existing index and is to be called once after each append, before the next lookup.
void SlotTable::index_last() { index_->added(slots_, slots_.size() - 1); }

bool SlotTable::remove(std::string_view name) {
  std::size_t found = position(name);
  if (found == kNotFound) return false;
  slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(found));
  // Erasing shifts every later slot down by one, so the positions held in the index no longer fit.
  // The next lookup in a table that is still large enough builds a new one.
  index_.reset();
  return true;
}

// False means that there is no value, and `text` is then left as it was. An empty list is still a
// value: it gives an empty text and true.
bool value_text(const SlotValue& value, std::string& text) {
  switch (value.GetKind()) {
    case SlotValue::Kind::kEmpty:
      return false;
    case SlotValue::Kind::kText:
      text = value.text();
      return true;
    case SlotValue::Kind::kNumber:
      text = compiler_float_to_string(value.GetNumber());
      return true;
    // Entries are joined by newlines with none at the end: "A" and "B" give "A\nB".
    case SlotValue::Kind::kList: {
      std::string packed;
      for (std::size_t i = 0; i < value.GetList().size(); ++i) {
        if (i > 0) packed += '\n';
        packed += value.GetList()[i];
      }
      text = std::move(packed);
      return true;
    }
  }
  return false;
}

bool value_number(const SlotValue& value, double& number, std::string& units) {
  if (value.IsNumber()) {
    number = value.GetNumber();
    units = value.units();
    return true;
  }
  if (value.IsText()) {
    // Converting into a local keeps `number` unchanged when the text is not a number. Text carries
    // no units, so those are cleared on success; lists and empty slots are refused.
    double converted = 0.0;
    if (convert_todouble(value.text(), converted) != 0) return false;
    number = converted;
    units.clear();
    return true;
  }
  return false;
}

}  // namespace tw::standin

namespace {

Session* session_of(CvkUserInstance* user_instance) {
  // A null instance means the current session, which may itself be null. Any other instance must
  // really be a Session, since the cast does not check.
  if (user_instance == nullptr) return tw::standin::current_session();
  return static_cast<Session*>(user_instance);
}

// The session under a parent handle: the current one for no parent, none for
// a parent that is not valid.
Session* session_under(const CvkBaseObject* parent) {
  if (parent == nullptr) return tw::standin::current_session();
  if (!parent->IsValid()) return nullptr;
  return session_of(parent->UserInstance());
}

// Null when there is no session, no name, or nothing found. The constructors bind that result as
// it is, and IsValid() then answers 0, so callers test the handle rather than catch an error.
std::shared_ptr<CvkObjectData> open_in(Session* session, std::string_view name, bool project_stream,
                                       int create) {
  if (session == nullptr || name.empty()) return nullptr;
  if (create != 0) return session->create(name, project_stream);
  return session->find(name, project_stream);
}

// The slot with a value, looked for in the object and then along its
// inheritance chain; null when none has it.
const Slot* inherited_slot(const CvkObjectData& object, std::string_view name) {
  const CvkObjectData* current = &object;
  std::vector<const CvkObjectData*> visited;
  std::shared_ptr<CvkObjectData> keep;
  while (current != nullptr) {
    const Slot* slot = current->slots.find(name);
    // A slot that exists but is empty does not hide an ancestor's value; the search goes on to the
    // parent.
    if (slot != nullptr && !slot->value.IsEmpty()) return slot;
    visited.push_back(current);
    if (current->session == nullptr) return nullptr;
    // The parent is fetched while the old `keep` still holds the current object, and only then
    // replaces it. The slot pointer returned does not itself keep its object alive.
    keep = current->session->parent_of(*current);
    current = keep.get();
    // Compares the new parent with every object already searched: for A, then B, then A again, the
    // walk ends with null at the second A instead of looping.
    for (const CvkObjectData* seen : visited) {
      if (seen == current) return nullptr;  // a cycle made after loading
    }
  }
  return nullptr;
}

bool read_text(const Slot* slot, std::string& text) {
  return slot != nullptr && tw::standin::value_text(slot->value, text);
}

bool read_number(const Slot* slot, double& number, std::string& units) {
  return slot != nullptr && tw::standin::value_number(slot->value, number, units);
}

// An empty slot counts as not found, and `value` then keeps what the caller had in it.
bool read_slot(const Slot* slot, CvkSlot& value) {
  if (slot == nullptr || slot->value.IsEmpty()) return false;
  value = slot->value;
  return true;
}

// An append write turns the slot into a list: a list keeps its entries, a
// text or number becomes the first entry, an empty slot gives none.
std::vector<std::string> entries_to_append_to(const tw::standin::SlotValue& value) {
  if (value.IsList()) return value.GetList();
  std::vector<std::string> items;
  std::string existing;
  if (tw::standin::value_text(value, existing)) items.push_back(std::move(existing));
  return items;
}

}  // namespace

CvkBaseObject::~CvkBaseObject() = default;
CvkValueObject::~CvkValueObject() = default;

int CvkValueObject::IsValid() const { return data_ && data_->valid() ? 1 : 0; }

// Needs only the data, not a valid object, so the name can still be read from a handle whose
// object is no longer valid.
std::string CvkValueObject::ObjectName() const { return data_ ? data_->name : std::string(); }

std::string CvkValueObject::Fn() const {
  if (!data_ || data_->session == nullptr) return {};
  return data_->session->settings().simulator_file;
}

std::string CvkValueObject::FnWithPath() const {
  if (!data_ || data_->session == nullptr) return {};
  return data_->session->settings().path();
}

CvkUserInstance* CvkValueObject::UserInstance() const {
  return data_ ? data_->session : nullptr;
}

int CvkValueObject::Delete() {
  if (!IsValid()) return 0;
  return data_->session->remove(*data_) ? 1 : 0;
}

// Writes go straight to the store, so there is nothing left to flush; the result only tells
// whether the handle is valid.
int CvkValueObject::Commit() { return IsValid(); }

bool CvkValueObject::GetValue(std::string_view slot, std::string& text) const {
  return IsValid() && read_text(data_->slots.find(slot), text);
}

// Text that converts to a number is accepted too, with empty units. The search stays in this
// object and does not follow the inheritance chain.
bool CvkValueObject::GetValue(std::string_view slot, double& number, std::string& units) const {
  return IsValid() && read_number(data_->slots.find(slot), number, units);
}

bool CvkValueObject::GetValue(std::string_view slot, double& number) const {
  std::string units;
  return GetValue(slot, number, units);
}

bool CvkValueObject::GetValue(std::string_view slot, CvkSlot& value) const {
  return IsValid() && read_slot(data_->slots.find(slot), value);
}

bool CvkValueObject::GetValueWithInheritance(std::string_view slot, std::string& text) const {
  return IsValid() && read_text(inherited_slot(*data_, slot), text);
}

bool CvkValueObject::GetValueWithInheritance(std::string_view slot, double& number,
                                             std::string& units) const {
  return IsValid() && read_number(inherited_slot(*data_, slot), number, units);
}

bool CvkValueObject::GetValueWithInheritance(std::string_view slot, double& number) const {
  std::string units;
  return GetValueWithInheritance(slot, number, units);
}

bool CvkValueObject::GetValueWithInheritance(std::string_view slot, CvkSlot& value) const {
  return IsValid() && read_slot(inherited_slot(*data_, slot), value);
}

bool CvkValueObject::HasEntryWithInheritance(std::string_view slot, std::string_view entry) const {
  if (!IsValid()) return false;
  // Only the nearest object with a value is consulted; the lists of further ancestors are not
  // merged in.
  const Slot* found = inherited_slot(*data_, slot);
  if (found == nullptr) return false;
  const SlotValue& value = found->value;
  switch (value.GetKind()) {
    case SlotValue::Kind::kList:
      return value.list_has(entry);
    case SlotValue::Kind::kText:
      // A text counts as one entry and is compared whole, without regard to case.
      return tw::standin::equal_folded(value.text(), entry);
    case SlotValue::Kind::kNumber: {
      const std::string text = compiler_float_to_string(value.GetNumber());
      // Trailing blanks of the number's text are dropped before comparing. If it is all blanks,
      // find_last_not_of gives npos and the length becomes 0, instead of npos + 1 being relied on.
      const std::size_t end = text.find_last_not_of(" \t\r\n");
      return tw::standin::equal_folded(
          std::string_view(text).substr(0, end == std::string::npos ? 0 : end + 1), entry);
    }
    case SlotValue::Kind::kEmpty:
      break;
  }
  return false;
}

namespace {

// The slot a write goes to, noted in the session's log of the block's writes.
Slot& slot_to_write(CvkObjectData& data, std::string_view name) {
  // The caller must have checked IsValid() and the name, since the session is used unchecked and a
  // missing slot is created. The write is noted before the caller assigns, so the slot still holds
  // its old value at that moment. The text index is dropped because the write is about to outdate
  // it.
  bool existed = false;
  Slot& slot = data.slots.at(data.slots.add(name, existed));
  data.text_index.reset();
  data.session->note_write(data, slot, !existed);
  return slot;
}

}  // namespace

int CvkValueObject::SetValue(std::string_view slot, std::string_view text, int append) {
  if (!IsValid() || slot.empty()) return 0;
  Slot& target = slot_to_write(*data_, slot);
  if (append == 0) {
    target.value = SlotValue::text(text);
    return 1;
  }
  if (target.value.IsList()) {
    target.value.append_to_list(text);
    return 1;
  }
  // Appending "B" to the text "A" gives the list "A", "B". Appending to an empty slot gives a list
  // of one entry, not a text.
  std::vector<std::string> items = entries_to_append_to(target.value);
  items.emplace_back(text);
  target.value = SlotValue::list(std::move(items));
  return 1;
}

int CvkValueObject::SetValue(std::string_view slot, double number, std::string_view units) {
  if (!IsValid() || slot.empty()) return 0;
  // This test comes before slot_to_write, so a refused number neither creates the slot nor enters
  // the log of writes.
  if (!std::isfinite(number)) {
    // The store keeps only finite numbers; the slot stays as it was.
    data_->session->record_warning("A number that is not finite was not written to slot \"" +
                                   std::string(slot) + "\" of \"" + data_->name + "\".");
    return 0;
  }
  slot_to_write(*data_, slot).value = SlotValue::number(number, units);
  return 1;
}

int CvkValueObject::SetValue(std::string_view slot, const CStrList& list, int append) {
  if (!IsValid() || slot.empty()) return 0;
  Slot& target = slot_to_write(*data_, slot);
  if (append == 0) {
    target.value = SlotValue::list(list.Items());
    return 1;
  }
  if (target.value.IsList()) {
    // A list grows in place; other values are first turned into a list below. An empty `list`
    // appended to a text still makes it a list of one.
    for (const std::string& item : list) target.value.append_to_list(item);
    return 1;
  }
  std::vector<std::string> items = entries_to_append_to(target.value);
  items.insert(items.end(), list.begin(), list.end());
  target.value = SlotValue::list(std::move(items));
  return 1;
}

int CvkValueObject::SetValue(std::string_view slot, const CvkSlot& value) {
  // Numbers take the numeric overload so that the check for finite values applies to them too.
  // Other kinds are stored as they are. Only the value is assigned, so the slot's facets remain.
  if (value.IsNumber()) return SetValue(slot, value.GetNumber(), value.Units());
  if (!IsValid() || slot.empty()) return 0;
  slot_to_write(*data_, slot).value = value;
  return 1;
}

int CvkValueObject::DeleteSlots(std::string_view slot) {
  if (!IsValid()) return 0;
  data_->text_index.reset();
  return data_->slots.remove(slot) ? 1 : 0;
}

int CvkValueObject::DeleteAttribute(std::string_view slot) { return DeleteSlots(slot); }

// Gives the names in slot order as first spelled, empty slots included. An invalid handle leaves
// `names` untouched.
int CvkValueObject::GetSlots(CStrList& names) const {
  if (!IsValid()) return 0;
  names.RemoveAll();
  names.Items().reserve(data_->slots.size());
  for (const Slot& slot : data_->slots.slots()) names.Add(slot.name());
  return 1;
}

int CvkValueObject::AddSlots(const CStrList& names) {
  if (!IsValid()) return 0;
  data_->text_index.reset();
  for (const std::string& name : names) {
    // Slots that already exist keep their values, and new ones start empty. Empty names are
    // skipped without failing the call.
    if (!name.empty()) data_->slots.find_or_add(name);
  }
  return 1;
}

int CvkValueObject::LoadAllSlots(CStrList& names, CStrList& values) const {
  if (!IsValid()) return 0;
  names.RemoveAll();
  values.RemoveAll();
  for (const Slot& slot : data_->slots.slots()) {
    // Declared inside the loop because value_text leaves it alone for an empty slot. Such a slot
    // then gives an empty text rather than its predecessor's, and names and values stay paired by
    // position.
    std::string text;
    tw::standin::value_text(slot.value, text);
    names.Add(slot.name());
    values.Add(text);
  }
  return 1;
}

int CvkValueObject::GetSlotCount() const {
  return IsValid() ? static_cast<int>(data_->slots.size()) : 0;
}

int CvkValueObject::FindSlotsWithText(std::string_view text, CStrList& names) const {
  if (!IsValid()) return 0;
  tw::standin::slots_with_text(*data_, text, names);
  return 1;
}

int CvkValueObject::SetFacet(std::string_view slot, std::string_view facet, const CvkFacet& value,
                             int /*flag*/) {
  if (!IsValid() || facet.empty()) return 0;
  Slot* target = data_->slots.find(slot);
  // A facet can only be set on an existing slot; unlike SetValue, this does not create one.
  if (target == nullptr) return 0;
  target->set_facet(facet, value.Value(), value.Type());
  return 1;
}

std::string CvkValueObject::BaseDisplayName() const {
  if (!data_) return {};
  // The flag decides, not the text, so a display name deliberately set to empty is returned as
  // empty instead of falling back to the object's name.
  return data_->has_display_name ? data_->display_name : data_->name;
}

int CvkValueObject::HasBaseDisplayName() const {
  return IsValid() && data_->has_display_name ? 1 : 0;
}

int CvkValueObject::SetBaseDisplayName(std::string_view name) {
  if (!IsValid()) return 0;
  data_->has_display_name = true;
  data_->display_name = std::string(name);
  return 1;
}

int CvkSimCase::SimType() const {
  if (!IsValid()) return 0;
  return Data()->session->settings().sim_type();
}

CvkGenericObject::CvkGenericObject(const CvkBase* project, std::string_view /*file*/,
                                   std::string_view name, int create, int, int) {
  Bind(open_in(session_under(project), name, false, create));
}

CvkGenericObject::CvkGenericObject(CvkUserInstance* user_instance, std::string_view /*file*/,
                                   std::string_view name, int create, int, int) {
  Bind(open_in(session_of(user_instance), name, false, create));
}

CvkSimCaseObject::CvkSimCaseObject(std::string_view name, int class_code,
                                   const CvkBaseObject* parent, int create) {
  // Class code 3005 alone selects the project stream argument of the session's create or find.
  Bind(open_in(session_under(parent), name, class_code == 3005, create));
  // Runs after Bind because it needs the bound data, and tests IsValid() because opening may have
  // given nothing. Merely opening an object with code 705 notes nothing.
  if (create != 0 && class_code == 705 && IsValid()) Data()->session->note_stream(*Data());
}

CvkStream::CvkStream(std::string_view name, int /*class_code*/, const CvkBase* project,
                     int create) {
  Bind(open_in(session_under(project), name, true, create));
}

// ---- Simulator database -------------------------------------------------------

CvkODB::CvkODB(CvkUserInstance* user_instance, std::string_view file, int /*flags*/)
    : user_instance_(session_of(user_instance)), file_(file), valid_(user_instance_ != nullptr) {}

CvkODB::~CvkODB() = default;

int CvkODB::IsValid() const { return valid_ ? 1 : 0; }
// The stand-in's database is the loaded report: always open.
int CvkODB::IsOpen() const { return IsValid(); }
int CvkODB::Open(int /*flags*/) { return IsValid(); }
// Closing changes no state, so reads through this handle go on working afterwards.
int CvkODB::Close(int /*flags*/) { return IsValid(); }

int CvkODB::ObjectExists(std::string_view object) const {
  // The constructor has already replaced a null instance by the current session, so valid_
  // guarantees a session here.
  return valid_ && static_cast<Session*>(user_instance_)->find(object) ? 1 : 0;
}

bool CvkODB::GetValue(std::string_view object, std::string_view slot, std::string& text,
                      int /*flags*/) const {
  // Each read opens a temporary handle by name, so it sees the store as it is now. An unknown
  // object gives an invalid handle, hence false with `text` unchanged.
  return CvkGenericObject(user_instance_, file_, object).GetValue(slot, text);
}

bool CvkODB::GetValueWithInheritance(std::string_view object, std::string_view slot,
                                     std::string& text) const {
  return CvkGenericObject(user_instance_, file_, object).GetValueWithInheritance(slot, text);
}

bool CvkODB::GetValueWithInheritance(std::string_view object, std::string_view slot,
                                     double& number, std::string& units) const {
  return CvkGenericObject(user_instance_, file_, object)
      .GetValueWithInheritance(slot, number, units);
}

int CvkODB::LoadAllSlots(std::string_view object, CStrList& names, CStrList& values) const {
  return CvkGenericObject(user_instance_, file_, object).LoadAllSlots(names, values);
}

// ---- Host library calls --------------------------------------------------------

int CvkZORLib::GetSimulatorDisplayName(std::string_view object, std::string& out) {
  Session* session = tw::standin::current_session();
  std::shared_ptr<CvkObjectData> data = session ? session->find(object) : nullptr;
  if (!data) {
    // `out` is filled even on failure, with the name as given, so a caller can show it without
    // testing the result.
    out = std::string(object);
    return 0;
  }
  out = data->has_display_name ? data->display_name : data->name;
  return 1;
}
