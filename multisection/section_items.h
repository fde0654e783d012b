// What every step of the multi-section column model shares: reading a single
// text or a list slot the way the section tables store them, the stage text
// of a number, hiding a slot, and the name of a block's main column item.
//
// A section item is opened in the simulator case's file with path
// (`open_in_case_file`, common/call_context.h); objects named by slot values
// are opened beside the object that names them (`open_beside`). Reads that
// find nothing leave the caller's output as the caller set it, except where a
// function says otherwise. Nothing is reported.
//
//   CvkGenericObject item = open_in_case_file("C-1 - MAIN COLUMN");
//   CStrList inlets;
//   read_list_slot(item, "INLET STREAM", inlets);
#pragma once

#include <string>
#include <string_view>

#include "host/object_store.h"

namespace tw {

// Section names and sub item models the steps compare with.
inline constexpr const char* kMainColumnSection = "MAIN COLUMN";
inline constexpr const char* kFurnaceSection = "FURNACE";
// What follows a block's object name in its main column item's name.
inline constexpr const char* kMainColumnSuffix = " - MAIN COLUMN";

// A text slot's text or a list slot's first entry, read with or without
// inheritance. False (out untouched) for a missing slot, an empty list or a
// value of another kind.
bool read_single_text(const CvkValueObject& object, std::string_view slot, std::string& out,
                      bool with_inheritance);

// The slot read as text and made a list by the store's rule: a failed read
// empties `list`; a text or a number makes it that one text; a list its
// entries; an empty text leaves it as it was. Nothing is cut, however long.
void read_list_slot(const CvkValueObject& object, std::string_view slot, CStrList& list);

// The host's number text of `value` with trailing blanks removed.
std::string stage_text(double value);
// The stage text of a number slot, the text of a text slot, else "".
std::string stage_text_of(const CvkSlot& value);

// Gives the slot the facet "Hidden" = 1.
void hide_slot(CvkValueObject& object, std::string_view slot);

// The block's object name followed by " - MAIN COLUMN".
std::string main_column_name(const CvkValueObject& block);

// True when `list` has an entry equal to `item`, ignoring letter case.
bool list_has(const CStrList& list, std::string_view item);

}  // namespace tw
