// Unit-operation objects that the equipment steps create under the flowsheet
// area (class code 405), and their registration with the block.
//
// `create_unit_operation` never replaces an object: it finds a free name by
// appending a counter to the given one (XNEW-, XNEW-1, XNEW-2 ...; E-101,
// E-1011 ...). A unit operation that cannot be created is reported with
// "Could not create unit operation: < %s >".
//
// The standard registration of a simulator type 1 unit operation writes its
// identity slots ("__UNITOP_GUID", "__PARENT_UNITOP_GUID"), its
// classification ("BASE BLOCK", "SIMULATOR INFORMATION OBJECT", "ITEM MODEL",
// "SUB ITEM MODEL", "Display Name" and the base display name) and the
// "Hidden" facet on its housekeeping slots. Values that are missing or empty
// at the source are not written.
//
//   std::string name = standard_unit_operation_name(exchanger, display_name);
//   create_unit_operation(name);            // name is now the created object's name
//   CvkGenericObject unit = open_by_name(name);
//   register_with_substituted_parent(unit, block);
//   copy_identity_slots(unit, exchanger, block);
//   write_standard_slots(unit, block_name, exchanger_name, "HEATER", "SIDE HEATER", display_name);
//   hide_standard_slots(unit);
//
// The reduced registration of the other simulator types (3 to 7) creates the
// unit operation under the step's own name, writes "ITEM MODEL" and appends
// the name to the created-objects list with tag 0; the step then writes
// "BASE BLOCK" and its other slots at its own place:
//
//   std::string name = block_name + " Side-HX - #";
//   std::optional<CvkGenericObject> unit =
//       create_registered_unit_operation(name, "HTXR", created_objects);
//   if (!unit) continue;                    // not created, or not listed
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "host/object_store.h"
#include "host/services.h"

namespace tw {

// The longest display name the host shows for a unit operation.
inline constexpr std::size_t kMaxDisplayNameLength = 255;
// The display name cut to at most kMaxDisplayNameLength bytes, never inside
// a UTF-8 character.
std::string cut_display_name(std::string_view name);

void create_unit_operation(std::string& name);
// Records the created unit operation `child` under the block's substitution
// record ("_substitute_parent_object_") when the block has one.
void register_with_substituted_parent(const CvkValueObject& child, const CvkValueObject& parent);

// The name a simulator type 1 unit operation is created under: the simulator
// sub-object's "__UNITOP_GUID" (with inheritance) when non-empty, else the
// equipment's display name.
std::string standard_unit_operation_name(const CvkValueObject& sub_object,
                                         std::string_view display_name);
// "__UNITOP_GUID" from the sub-object (with inheritance) and
// "__PARENT_UNITOP_GUID" from the block's own "__UNITOP_GUID", else its own
// "__PARENT_UNITOP_GUID".
void copy_identity_slots(CvkValueObject& unit, const CvkValueObject& sub_object,
                         const CvkValueObject& block);
// "BASE BLOCK", "SIMULATOR INFORMATION OBJECT", "ITEM MODEL", "SUB ITEM
// MODEL", "Display Name" and the base display name, in this order; an empty
// sub item model is not written. For simulator type 1 only: the unit
// operations of the other simulator types get just "ITEM MODEL", "BASE
// BLOCK" and (type 3) "SIMULATOR INFORMATION OBJECT", written by their
// equipment steps between their own slots, and no display name, GUID or
// hidden facet.
void write_standard_slots(CvkValueObject& unit, std::string_view block_name,
                          std::string_view sub_object_name, std::string_view item_model,
                          std::string_view sub_item_model, std::string_view display_name);
// Facet "Hidden" (value 1, type 4) on "__UNITOP_GUID", "__FLOWSHEET_GUID",
// "Display Name" and "object name".
void hide_standard_slots(CvkValueObject& unit);

// Reduced registration: `create_unit_operation(name)`, open it, write "ITEM
// MODEL" and append the final name to `created_objects` with tag 0. The open
// unit operation, or nothing when it could not be opened or the append failed
// (the caller goes on with its next piece of equipment).
std::optional<CvkGenericObject> create_registered_unit_operation(std::string& name, std::string_view item_model,
                                                  HostList* created_objects);

}  // namespace tw
