// Host lists, the parallel slot-name and slot-value lists of an object, and
// packed text lists (items joined by "\n").
#include <memory>

#include "host/services.h"
#include "standin/host_list.h"
#include "standin/object_data.h"
#include "standin/session.h"

// Creates and edits host lists, reads an object's slots into two of them, and packs or unpacks
// texts joined by "\n". A slot's name and value share one position in two separate lists, so a
// look-up finds the position among the names and then reads the values there. Code that appends to
// one list of a pair must append to the other too.
HostList* list2_create() { return new HostList(); }

void list2_delete(HostList* list) { delete list; }

long list2_length(const HostList* list) {
  return list == nullptr ? 0 : static_cast<long>(list->size());
}

// The pointer refers into the list's own storage, so an append, erase or clear can leave it
// dangling.
const std::string* list2_get_item(const HostList* list, long index) {
  if (list == nullptr || index < 0 || static_cast<std::size_t>(index) >= list->size()) {
    return nullptr;
  }
  return &list->items()[static_cast<std::size_t>(index)].text;
}

namespace {

// Position of `key` among the names, or -1.
long find_key(const HostList* names, std::string_view key) {
  return names == nullptr ? -1 : names->find(key);
}

}  // namespace

const std::string* list2_get_slot_value(const HostList* names, const HostList* values,
                                        std::string_view key, std::intptr_t* tag) {
  long position = find_key(names, key);
  // The values may be shorter than the names; a name without a value gives null like an unknown
  // key, and `tag` stays untouched.
  if (position < 0 || values == nullptr ||
      static_cast<std::size_t>(position) >= values->size()) {
    return nullptr;
  }
  const HostList::Item& item = values->items()[static_cast<std::size_t>(position)];
  if (tag != nullptr) *tag = item.tag;
  return &item.text;
}

int list2_delete_slot(HostList* names, HostList* values, std::string_view key) {
  long position = find_key(names, key);
  if (position < 0) return 0;
  // Both lists lose the same position, so the later pairs stay aligned.
  names->erase(static_cast<std::size_t>(position));
  if (values != nullptr && static_cast<std::size_t>(position) < values->size()) {
    values->erase(static_cast<std::size_t>(position));
  }
  return 1;
}

int list2_append_to_end(HostList* list, std::string_view text, std::intptr_t tag) {
  if (list == nullptr) return 0;
  list->append(std::string(text), tag);
  return 1;
}

std::string list2_to_list(const HostList* list) {
  std::string packed;
  if (list == nullptr) return packed;
  for (std::size_t i = 0; i < list->size(); ++i) {
    if (i > 0) packed += '\n';
    packed += list->items()[i].text;
  }
  return packed;
}

int lo_load_list2_all(std::string_view /*file*/, std::string_view object, HostList* names,
                      HostList* values) {
  tw::standin::Session* session = tw::standin::current_session();
  if (session == nullptr || names == nullptr || values == nullptr) return 0;
  std::shared_ptr<CvkObjectData> data = session->find(object);
  if (!data) return 0;
  // Cleared only after every check has passed: a failed load leaves both lists as they were.
  names->clear();
  values->clear();
  names->reserve(data->slots.size());
  values->reserve(data->slots.size());
  for (const tw::standin::Slot& slot : data->slots.slots()) {
    std::string text;
    // The result is ignored on purpose, since an empty value must still take its position beside
    // its name.
    tw::standin::value_text(slot.value, text);
    names->append(slot.name(), 0);
    values->append(std::move(text), 0);
  }
  return 1;
}

// Popping "a\n\nb" gives "a", "" and "b", then false.
bool list_pop_first(std::string& packed, std::string& item) {
  if (packed.empty()) return false;
  std::size_t end = packed.find('\n');
  if (end == std::string::npos) {
    item = std::move(packed);
    // A moved-from string has unspecified content; the next call relies on it being empty to stop.
    packed.clear();
  } else {
    item = packed.substr(0, end);
    packed.erase(0, end + 1);
  }
  return true;
}
