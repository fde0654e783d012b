/*
 * Creates objects in the host's store under names not yet taken and writes the slots that tie them
 * to their block, simulator sub-object and parent. The name goes in and out by reference: creation
 * may lengthen it, so later calls must open the object by the name they get back. The slot writers
 * expect a unit that is already open and do not test it.
 */
#include "streams/unit_operations.h"

#include "common/call_context.h"
#include "host/services.h"
#include "common/slot_text.h"

namespace tw {

namespace {

constexpr std::string_view kSubstituteKeyPrefix = "__&&_substitute___";

bool has_slot_named(const CvkValueObject& object, std::string_view slot) {
  CStrList names;
  object.GetSlots(names);
  for (const std::string& name : names) {
    if (equals_ignoring_case(name, slot)) return true;
  }
  return false;
}

}  // namespace

std::string cut_display_name(std::string_view name) {
  if (name.size() <= kMaxDisplayNameLength) return std::string(name);
  // Byte 255 is the first one dropped, and it exists because the name is longer than that. If a
  // two-byte character fills bytes 254 and 255, byte 255 is a continuation, `end` steps back to
  // 254 and the whole character goes.
  std::size_t end = kMaxDisplayNameLength;
  // Back off over continuation bytes (10xxxxxx) to the start of a character.
  while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0U) == 0x80U) --end;
  return std::string(name.substr(0, end));
}

void create_unit_operation(std::string& name) {
  // Each try appends to the name as given; building on the last try would turn E-1011 into E-10112
  // instead of E-1012.
  const std::string base = name;
  for (int counter = 0; open_by_name(name).Exists();) {
    ++counter;
    name = base + std::to_string(counter);
  }
  CvkSimCaseObject unit(name, kBlockClass, call_context().flowsheet_area, 1);
  if (!unit.IsValid()) m_printf("Could not create unit operation: < %s >", name.c_str());
}

// Looks for the substitution key made from the parent's own name first, then for the one made from
// its "PARENT BLOCK NAME". Returns without a message when neither is a slot of the record.
void register_with_substituted_parent(const CvkValueObject& child, const CvkValueObject& parent) {
  if (!child.IsValid() || !parent.IsValid()) return;
  CvkGenericObject record(parent.UserInstance(), parent.Fn(), "_substitute_parent_object_", 0, 0,
                          0);
  if (!record.IsValid()) return;

  std::string key = std::string(kSubstituteKeyPrefix) + parent.ObjectName();
  if (!has_slot_named(record, key)) {
    std::string parent_block;
    if (!parent.GetValueWithInheritance("PARENT BLOCK NAME", parent_block)) return;
    key = std::string(kSubstituteKeyPrefix) + parent_block;
    if (!has_slot_named(record, key)) return;
  }

  CvkGenericObject recorded(parent.UserInstance(), parent.Fn(), key, 0, 0, 0);
  if (!recorded.IsValid()) return;
  const std::string child_name = child.ObjectName();
  // Keeps a second registration of the same child from adding its slot again; the comparison
  // ignores case.
  if (has_slot_named(recorded, child_name)) return;
  CStrList names;
  names.Add(child_name);
  recorded.AddSlots(names);
}

std::string standard_unit_operation_name(const CvkValueObject& sub_object,
                                         std::string_view display_name) {
  std::string guid;
  if (sub_object.GetValueWithInheritance("__UNITOP_GUID", guid) && !guid.empty()) return guid;
  return std::string(display_name);
}

void copy_identity_slots(CvkValueObject& unit, const CvkValueObject& sub_object,
                         const CvkValueObject& block) {
  std::string guid;
  if (sub_object.GetValueWithInheritance("__UNITOP_GUID", guid) && !guid.empty()) {
    unit.SetValue("__UNITOP_GUID", guid, 0);
  }
  std::string parent_guid;
  if (!block.GetValue("__UNITOP_GUID", parent_guid) || parent_guid.empty()) {
    // Drops whatever the first read left, so a failed second read cannot pass it off as the
    // parent's GUID.
    parent_guid.clear();
    block.GetValue("__PARENT_UNITOP_GUID", parent_guid);
  }
  if (!parent_guid.empty()) unit.SetValue("__PARENT_UNITOP_GUID", parent_guid, 0);
}

void write_standard_slots(CvkValueObject& unit, std::string_view block_name,
                          std::string_view sub_object_name, std::string_view item_model,
                          std::string_view sub_item_model, std::string_view display_name) {
  unit.SetValue("BASE BLOCK", block_name, 0);
  unit.SetValue("SIMULATOR INFORMATION OBJECT", sub_object_name, 0);
  unit.SetValue("ITEM MODEL", item_model, 0);
  if (!sub_item_model.empty()) unit.SetValue("SUB ITEM MODEL", sub_item_model, 0);
  unit.SetValue("Display Name", display_name, 0);
  unit.SetBaseDisplayName(display_name);
}

void hide_standard_slots(CvkValueObject& unit) {
  CvkFacet hidden(0, 0);
  hidden.SetValue(1, 4);
  for (std::string_view slot : {"__UNITOP_GUID", "__FLOWSHEET_GUID", "Display Name", "object name"}) {
    unit.SetFacet(slot, "Hidden", hidden, 0);
  }
}

std::optional<CvkGenericObject> create_registered_unit_operation(std::string& name,
                                                                 std::string_view item_model,
                                                                 HostList* created_objects) {
  create_unit_operation(name);
  CvkGenericObject unit = open_by_name(name);
  if (!unit.IsValid()) return std::nullopt;
  unit.SetValue("ITEM MODEL", item_model, 0);
  // When the append fails, the object stays in the store with its item model and `name` still
  // holds its final name; the caller just gets nothing back.
  if (list2_append_to_end(created_objects, name, 0) == 0) return std::nullopt;
  return unit;
}

}  // namespace tw
