/*
 * Gives a port of a block or unit operation its own stream and maintains the list slots that name
 * streams. Creation settles a free name first, then opens the stream, and only then writes the
 * owner's slot and the stream's texts. The "DESCRIPTION" text ties a stream to its port: creation
 * uses it to recognise a leftover, and the port lookup uses it to reject a name that belongs to
 * something else. The list helpers append to a slot, and the "once" forms look for the value
 * before they do.
 */
#include "streams/port_streams.h"

#include <cstddef>

#include "common/call_context.h"
#include "host/services.h"
#include "common/slot_text.h"

namespace tw {

std::string cut_stream_name(std::string_view name) {
  return std::string(name.substr(0, static_cast<std::size_t>(kMaxStreamNameLength)));
}

namespace {

// The name the port's stream takes: the first free candidate, or the
// candidate held by this port's stream of an earlier run, which is deleted so
// that it can be made afresh.
std::string free_stream_name(const CvkValueObject& owner, std::string_view base_name,
                             std::string_view owner_name, std::string_view port_label,
                             std::string_view description) {
  // Only the first candidate depends on the base display name; numbered ones are built from
  // `base_name`. If "Tower-Reflux" belongs to another object, the next tries are "Tower-Reflux-1"
  // and "Tower-Reflux-2".
  std::string candidate = owner.HasBaseDisplayName()
                              ? std::string(owner_name) + "-" + std::string(port_label)
                              : std::string(base_name);
  for (int counter = 0;;) {
    CvkGenericObject existing = open_by_name(candidate);
    if (!existing.IsValid()) return candidate;
    std::string existing_description;
    existing.GetValue("DESCRIPTION", existing_description);
    if (equals_ignoring_case(existing_description, description)) {
      CvkSimCaseObject leftover = open_stream(candidate, 0);
      if (leftover.IsValid()) leftover.Delete();
      return candidate;
    }
    ++counter;
    candidate = std::string(base_name) + "-" + std::to_string(counter);
  }
}

}  // namespace

void create_port_stream(std::string_view owner, std::string_view port_label) {
  // Built from the owner's object name, not its display name, because `port_stream_of` rebuilds
  // the same text from `ObjectName()`. Changing the form on one side would stop ports finding
  // their streams and reruns finding their leftovers.
  const std::string description = std::string(owner) + "-" + std::string(port_label);
  std::string owner_display_name;
  if (CvkZORLib::GetSimulatorDisplayName(owner, owner_display_name) == 0 ||
      owner_display_name.empty()) {
    owner_display_name = std::string(owner);
  }

  CvkGenericObject owner_object = open_by_name(owner);
  if (!owner_object.IsValid()) return;

  std::string named;
  NameProcessStream(owner_display_name, port_label, named, kMaxStreamNameLength);
  const std::string base_name = cut_stream_name(named);
  // Without a name from the naming service there is nothing to create the stream under.
  if (base_name.empty()) return;

  const std::string name =
      free_stream_name(owner_object, base_name, owner, port_label, description);
  CvkSimCaseObject stream = open_stream(name, 1);
  if (!stream.IsValid()) return;

  // Written only once the stream is open, so a failed creation leaves the slot untouched.
  owner_object.SetValue(port_label, name, 0);
  stream.SetValue("Object Name", name, 0);
  stream.SetValue("DESCRIPTION", description, 0);
  // The display name is `base_name` without any counter, so a stream stored as "Tower-Reflux-1"
  // still shows "Tower-Reflux".
  set_stream_display_name(stream, base_name);
}

void set_stream_display_name(CvkValueObject& stream, std::string_view display_name) {
  stream.SetValue("Display Name", display_name, 0);
  stream.SetBaseDisplayName(display_name);
  CvkStream project_stream(stream.ObjectName(), kProjectStreamClass, call_context().project, 0);
  if (project_stream.IsValid()) {
    project_stream.SetValue("Display Name", display_name, 0);
    project_stream.SetBaseDisplayName(display_name);
  }
}

std::string port_stream_of(const CvkValueObject& owner, std::string_view port_label) {
  std::string name;
  if (!owner.GetValueWithInheritance(port_label, name) || name.empty()) return {};
  CvkSimCaseObject stream = open_stream(name, 0);
  std::string description;
  if (!stream.IsValid() || !stream.GetValue("DESCRIPTION", description)) return {};
  // The slot may hold an older or inherited name, so the name alone does not prove that the stream
  // was made for this port.
  if (!equals_ignoring_case(description, owner.ObjectName() + "-" + std::string(port_label))) {
    return {};
  }
  return name;
}

void add_to_list_slot(std::string_view object, std::string_view slot, std::string_view value) {
  CvkGenericObject target = open_by_name(object);
  if (!target.IsValid()) return;
  // Appending adds one further entry whether the slot holds a list, a single
  // text or nothing yet; an empty value adds nothing.
  if (value.empty()) return;
  target.SetValue(slot, value, 1);
}

bool list_slot_names(const CvkValueObject& object, std::string_view slot, std::string_view value) {
  return object.HasEntryWithInheritance(slot, value);
}

// False covers an invalid object, an empty value, a value already listed and a failed write alike.
bool add_to_list_slot_once(CvkValueObject& object, std::string_view slot, std::string_view value) {
  if (!object.IsValid() || value.empty() || list_slot_names(object, slot, value)) return false;
  return object.SetValue(slot, value, 1) != 0;
}

bool add_to_list_slot_once(std::string_view object, std::string_view slot, std::string_view value) {
  CvkGenericObject target = open_by_name(object);
  return add_to_list_slot_once(target, slot, value);
}

// The stream list alone decides. `paired_value` is appended without a duplicate check, since two
// streams at stage "1" need two "1" entries to keep positions aligned.
bool add_paired_to_list_slots_once(CvkValueObject& object, std::string_view slot,
                                   std::string_view value, std::string_view paired_slot,
                                   std::string_view paired_value) {
  if (!add_to_list_slot_once(object, slot, value)) return false;
  object.SetValue(paired_slot, paired_value, 1);
  return true;
}

}  // namespace tw
