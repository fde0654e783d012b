// Streams on the ports of a block or unit operation, and list slots.
//
// `create_port_stream` creates the stream object (class code 705) that belongs
// to one port of an owner, names it through the host's stream-naming service,
// records its name in the owner's slot named by the port label, and writes the
// stream's "Object Name", "DESCRIPTION" ("owner-label"), "Display Name" and
// base display name. A stream of an earlier run for the same owner and port
// (found by its "DESCRIPTION", ignoring case) is deleted and re-created under
// the same name; other objects of that name are left alone and the stream
// takes a numbered name instead. A missing owner writes nothing.
//
// `add_to_list_slot_once` is the form every equipment step uses: running
// over a report that already lists a stream must not list it twice, and a
// stage list paired with a stream list ("EXIT STREAM" with "EXIT STREAM
// STAGE") gains its entry exactly when the stream list does, so the two stay
// paired on every rerun.
//
//   create_port_stream("T-101", "Reflux");     // block slot "Reflux" = stream name
//   add_to_list_slot("T-101", "INLET STREAM", steam_name);
//   add_to_list_slot_once(block, "PUMPAROUND INLET STREAM", draw_name);
#pragma once

#include <string>
#include <string_view>

#include "host/object_store.h"

namespace tw {

inline constexpr int kMaxStreamNameLength = 40;

// The stream name cut to at most kMaxStreamNameLength characters.
std::string cut_stream_name(std::string_view name);

void create_port_stream(std::string_view owner, std::string_view port_label);
// Writes the stream's "Display Name" and base display name, and the same on
// the project stream of that name when there is one.
void set_stream_display_name(CvkValueObject& stream, std::string_view display_name);
// The stream made for the owner's port: the name the port slot holds when
// that stream's "DESCRIPTION" is this port's, else empty. A creation that
// failed leaves in the slot what it held before, which is not passed on.
std::string port_stream_of(const CvkValueObject& owner, std::string_view port_label);
// Adds `value` as one further entry of the object's list slot `slot`.
void add_to_list_slot(std::string_view object, std::string_view slot, std::string_view value);

// True when the object's slot `slot` (read with inheritance) has an entry
// equal to `value`, ignoring letter case.
bool list_slot_names(const CvkValueObject& object, std::string_view slot, std::string_view value);
// Adds `value` as one further entry of `slot` unless the slot names it
// already; an empty value adds nothing. True when it was added.
bool add_to_list_slot_once(CvkValueObject& object, std::string_view slot, std::string_view value);
bool add_to_list_slot_once(std::string_view object, std::string_view slot, std::string_view value);
// Adds `value` to `slot` and `paired_value` to `paired_slot` together, unless
// `slot` names `value` already: the paired list follows its stream list.
bool add_paired_to_list_slots_once(CvkValueObject& object, std::string_view slot,
                                   std::string_view value, std::string_view paired_slot,
                                   std::string_view paired_value);

}  // namespace tw
