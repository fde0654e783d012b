/*
 * Fills a session with objects and settings for a test and reads the results back by name. Report
 * owns the session, makes it the current one and resets the shared call context, both when it is
 * built and when it is destroyed. ObjectBuilder keeps only a name and a reference to its Report,
 * and goes to the session again for each setter. The readers that look up a slot share one search
 * in Impl and turn a missing slot into an empty result.
 */
#include "tests/support/report_builder.h"

#include <memory>

#include "common/call_context.h"
#include "standin/host_list.h"
#include "standin/session.h"

namespace tw::test {

struct Report::Impl {
  std::unique_ptr<standin::Session> session = std::make_unique<standin::Session>();

  std::shared_ptr<CvkObjectData> object(std::string_view name, bool project_stream) const {
    return session->find(name, project_stream);
  }
  // Searches the ordinary objects only, not the project streams. The pointer leads into the
  // object's own slots and does not keep the object alive, so use it before the session changes.
  const standin::Slot* slot(std::string_view object_name, std::string_view slot_name) const {
    std::shared_ptr<CvkObjectData> data = object(object_name, false);
    return data ? data->slots.find(slot_name) : nullptr;
  }
};

// ---- ObjectBuilder ----------------------------------------------------------

ObjectBuilder& ObjectBuilder::set(std::string_view slot, std::string_view text) {
  // create gives back the existing object when the name is taken, so chained calls all reach the
  // same one. Only the slot's value is replaced; facets set earlier stay.
  report_.impl_->session->create(name_, project_stream_, false)->slots.find_or_add(slot).value =
      CvkSlot::Text(std::string(text));
  return *this;
}

ObjectBuilder& ObjectBuilder::set(std::string_view slot, double number, std::string_view units) {
  report_.impl_->session->create(name_, project_stream_, false)->slots.find_or_add(slot).value =
      CvkSlot::Number(number, std::string(units));
  return *this;
}

ObjectBuilder& ObjectBuilder::set_list(std::string_view slot, std::vector<std::string> items) {
  report_.impl_->session->create(name_, project_stream_, false)->slots.find_or_add(slot).value =
      CvkSlot::List(std::move(items));
  return *this;
}

ObjectBuilder& ObjectBuilder::set_empty(std::string_view slot) {
  // The slot exists afterwards with an empty value, so has_slot gives true while list gives no
  // items.
  report_.impl_->session->create(name_, project_stream_, false)->slots.find_or_add(slot).value =
      CvkSlot();
  return *this;
}

ObjectBuilder& ObjectBuilder::facet(std::string_view slot, std::string_view facet, int value) {
  // Adds the slot if it is not there yet, so a facet may be set before the value.
  report_.impl_->session->create(name_, project_stream_, false)
      ->slots.find_or_add(slot)
      .set_facet(facet, value, 0);
  return *this;
}

ObjectBuilder& ObjectBuilder::inherits(std::string_view parent) {
  report_.impl_->session->create(name_, project_stream_, false)->inherits = std::string(parent);
  return *this;
}

ObjectBuilder& ObjectBuilder::display_name(std::string_view name) {
  std::shared_ptr<CvkObjectData> data = report_.impl_->session->create(name_, project_stream_, false);
  // The flag goes with the name, so that an empty display name still counts as given.
  data->has_display_name = true;
  data->display_name = std::string(name);
  return *this;
}

// ---- Report -------------------------------------------------------------------

namespace {

// Numbers the call context as a new call of the library: what the library
// keeps for the rest of a call is not taken into the next report or step.
void start_call() {
  // Lives across reports, so the numbers run on as 1, 2, 3 and no later report gets an earlier
  // one's number, though the context itself is reset.
  static unsigned long calls = 0;
  tw::call_context().call = ++calls;
}

}  // namespace

Report::Report(SimulatorType type) : impl_(new Impl) {
  impl_->session->settings().simulator_type = type.value;
  standin::make_current(impl_->session.get());
  // The reset must come before start_call, as it would otherwise wipe the new call number.
  tw::call_context() = tw::CallContext{};
  start_call();
}

Report::~Report() {
  // enter() leaves pointers to the session's host objects in the context, so they are cleared
  // before the session is deleted.
  tw::call_context() = tw::CallContext{};
  // Another session may have been made current since; that one is left in place.
  if (standin::current_session() == impl_->session.get()) standin::make_current(nullptr);
  delete impl_;
}

Report& Report::case_type(int type) {
  impl_->session->settings().case_type = type;
  return *this;
}

Report& Report::metric(bool metric) {
  impl_->session->settings().metric = metric;
  return *this;
}

Report& Report::simulator_file(std::string_view file) {
  impl_->session->settings().simulator_file = std::string(file);
  return *this;
}

Report& Report::project_name(std::string_view name) {
  impl_->session->settings().project_name = std::string(name);
  return *this;
}

Report& Report::flowsheet_area_name(std::string_view name) {
  impl_->session->settings().flowsheet_area = std::string(name);
  return *this;
}

// The object is made here, so it exists even if no setter follows. The builder refers to this
// Report and must not outlive it.
ObjectBuilder Report::object(std::string_view name) {
  impl_->session->create(name, false, false);
  return ObjectBuilder(*this, std::string(name), false);
}

ObjectBuilder Report::project_stream(std::string_view name) {
  impl_->session->create(name, true, false);
  return ObjectBuilder(*this, std::string(name), true);
}

Report& Report::profile(std::string_view name,
                        std::vector<std::pair<std::string, std::string>> stages) {
  std::shared_ptr<CvkObjectData> data = impl_->session->create(name, false, false);
  // The values are stored as text, so "14.7" stays a string and is not made a number. A label
  // given twice keeps one slot with the later value.
  for (auto& [label, value] : stages) {
    data->slots.find_or_add(label).value = CvkSlot::Text(std::move(value));
  }
  return *this;
}

CvkBase* Report::project() { return impl_->session->project(); }
CvkSimCase* Report::simulator_case() { return impl_->session->simulator_case(); }
CvkSimCaseObject* Report::flowsheet_area() { return impl_->session->flowsheet_area(); }
HostList* Report::created_objects() { return impl_->session->created_objects(); }

standin::Session& Report::session() { return *impl_->session; }

// Starts a new call number and points the context at this session's host objects. It does not
// reset the context, so fields not set here keep what an earlier step left.
void Report::enter() {
  start_call();
  tw::CallContext& context = tw::call_context();
  context.project = project();
  context.simulator_info = simulator_case();
  context.flowsheet_area = flowsheet_area();
  std::string file = context.simulator_info->Fn();
  // With an empty file name the context keeps the one it had, for example from an earlier enter().
  if (!file.empty()) context.simulator_file = file;
}

// Looks among the ordinary objects; a name used only for a project stream gives false.
bool Report::has_object(std::string_view name) const { return impl_->object(name, false) != nullptr; }

bool Report::has_slot(std::string_view object, std::string_view slot) const {
  return impl_->slot(object, slot) != nullptr;
}

// Gives a copy of the value. Unlike text(), it tells a missing slot (nullopt) from one that is
// there but empty.
std::optional<CvkSlot> Report::slot(std::string_view object, std::string_view slot) const {
  const standin::Slot* found = impl_->slot(object, slot);
  if (found == nullptr) return std::nullopt;
  return found->value;
}

std::string Report::text(std::string_view object, std::string_view slot) const {
  const standin::Slot* found = impl_->slot(object, slot);
  std::string text;
  if (found != nullptr) standin::value_text(found->value, text);
  return text;
}

// A missing slot gives 0.0, the same as a stored zero; use has_slot to tell them apart. The units
// found along with the number are dropped here.
double Report::number(std::string_view object, std::string_view slot) const {
  const standin::Slot* found = impl_->slot(object, slot);
  double number = 0.0;
  std::string units;
  if (found != nullptr) standin::value_number(found->value, number, units);
  return number;
}

std::string Report::units(std::string_view object, std::string_view slot) const {
  const standin::Slot* found = impl_->slot(object, slot);
  return found != nullptr ? found->value.Units() : std::string();
}

// A missing or empty slot gives no items and a list gives a copy of its items. Any other value
// gives one item, its text, so a slot set to "A" reads as {"A"}.
std::vector<std::string> Report::list(std::string_view object, std::string_view slot) const {
  const standin::Slot* found = impl_->slot(object, slot);
  if (found == nullptr || found->value.IsEmpty()) return {};
  if (found->value.IsList()) return found->value.GetList();
  std::string text;
  standin::value_text(found->value, text);
  return {text};
}

// Gives nullopt both when the slot is missing and when the slot lacks the facet, so a facet value
// of 0 remains distinct from none.
std::optional<int> Report::facet(std::string_view object, std::string_view slot,
                                 std::string_view facet) const {
  const standin::Slot* found = impl_->slot(object, slot);
  if (found == nullptr) return std::nullopt;
  const standin::Facet* f = found->find_facet(facet);
  if (f == nullptr) return std::nullopt;
  return f->value;
}

std::vector<std::string> Report::created() const { return impl_->session->created(); }

std::vector<std::string> Report::objects() const {
  std::vector<std::string> names;
  for (const auto& data : impl_->session->objects()) names.push_back(data->name);
  return names;
}

// Reads the host list that is handed to a call, whereas created() reads the session's own record
// of new objects.
std::vector<std::string> Report::created_list() const {
  std::vector<std::string> items;
  for (const HostList::Item& item : impl_->session->created_objects()->items()) {
    items.push_back(item.text);
  }
  return items;
}

// The lines are copies, so they stay usable after clear_records(). The same holds for messages().
std::vector<StatusLine> Report::status() const {
  std::vector<StatusLine> lines;
  for (const standin::StatusRecord& s : impl_->session->status()) {
    lines.push_back(StatusLine{s.percent, s.code, s.text});
  }
  return lines;
}

std::vector<Message> Report::messages() const {
  std::vector<Message> messages;
  for (const standin::MessageRecord& m : impl_->session->messages()) {
    messages.push_back(Message{m.text, m.title, m.style});
  }
  return messages;
}

std::vector<std::string> Report::warnings() const { return impl_->session->warnings(); }

int Report::cursor_show_count() const { return impl_->session->cursor().show_count; }
bool Report::cursor_restored() const { return impl_->session->cursor().restored(); }
void Report::clear_records() { impl_->session->clear_records(); }

}  // namespace tw::test
