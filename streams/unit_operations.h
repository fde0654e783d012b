// Unit-operation objects that the equipment steps create under the flowsheet
// area (class code 405), and their registration with the block.
//
// `create_unit_operation` never replaces an object: it finds a free name by
// appending a counter to the given one (XNEW-, XNEW-1, XNEW-2 ...; E-101,
// E-1011 ...). A unit operation that cannot be created is reported with
// "Could not create unit operation: < %s >".
//
//   std::string name = "XNEW-";
//   create_unit_operation(name);            // name is now the created object's name
#pragma once

#include <string>
#include <string_view>

#include "host/object_store.h"

namespace tw {

void create_unit_operation(std::string& name);
// Records the created unit operation `child` under the block's substitution
// record ("_substitute_parent_object_") when the block has one.
void register_with_substituted_parent(const CvkValueObject& child, const CvkValueObject& parent);

}  // namespace tw
