/*
 * Small helpers that smooth over the ways a slot can hold its value, so the section steps can
 * treat text, numbers and lists alike. They keep no state and signal failure only through a result
 * or an emptied list.
 */
#include "multisection/section_items.h"

#include "common/call_context.h"
#include "common/slot_text.h"
#include "host/services.h"

namespace tw {

bool read_single_text(const CvkValueObject& object, std::string_view slot, std::string& out,
                      bool with_inheritance) {
  CvkSlot value;
  const bool read = with_inheritance ? object.GetValueWithInheritance(slot, value)
                                     : object.GetValue(slot, value);
  if (!read) return false;
  if (value.IsText()) {
    out = value.GetText();
    return true;
  }
  // Only the first entry counts; if it is an empty text, the read still succeeds.
  if (value.IsList() && !value.GetList().empty()) {
    out = value.GetList().front();
    return true;
  }
  return false;
}

void read_list_slot(const CvkValueObject& object, std::string_view slot, CStrList& list) {
  std::string text;
  if (!object.GetValue(slot, text)) {
    list.RemoveAll();
    return;
  }
  const CvkSlot value = slot_from_text(text);
  // The parsed value only decides the kind. The original text is stored, so a number keeps the
  // spelling it had in the slot.
  if (value.IsText() || value.IsNumber()) {
    list = CStrList({text});
  } else if (value.IsList()) {
    list = CStrList(value.GetList());
  }
}

std::string stage_text(double value) {
  return trim_trailing_blanks(compiler_float_to_string(value));
}

std::string stage_text_of(const CvkSlot& value) {
  if (value.IsNumber()) return stage_text(value.GetNumber());
  return value.GetText();
}

void hide_slot(CvkValueObject& object, std::string_view slot) {
  CvkFacet hidden(0, 0);
  hidden.SetValue(1, 4);
  object.SetFacet(slot, "Hidden", hidden, 0);
}

std::string main_column_name(const CvkValueObject& block) {
  return block.ObjectName() + kMainColumnSuffix;
}

bool list_has(const CStrList& list, std::string_view item) {
  for (const std::string& entry : list) {
    if (equals_ignoring_case(entry, item)) return true;
  }
  return false;
}

}  // namespace tw
