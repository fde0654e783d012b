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
//   create_port_stream("T-101", "Reflux");     // block slot "Reflux" = stream name
//   add_to_list_slot("T-101", "INLET STREAM", steam_name);
#pragma once

#include <string>
#include <string_view>

namespace tw {

inline constexpr int kMaxStreamNameLength = 40;

// The stream name cut to at most kMaxStreamNameLength characters.
std::string cut_stream_name(std::string_view name);

void create_port_stream(std::string_view owner, std::string_view port_label);
// Adds `value` as one further entry of the object's list slot `slot`.
void add_to_list_slot(std::string_view object, std::string_view slot, std::string_view value);

}  // namespace tw
