/*
 * Runs a chain of tests in which the first match wins, so the text of "ITEM MODEL" outranks the
 * name slots: a block with "TPLS" and a "FURNACE NAME" is kind 5, not 2.
 */
#include "entry/tower_kind.h"

#include <string>

#include "common/call_context.h"
#include "host/values.h"

namespace tw {

namespace {

bool has_value(const CvkValueObject& block, std::string_view slot) {
  std::string value;
  // The text read is dropped, so a slot that reads successfully as empty text still counts.
  return block.GetValueWithInheritance(slot, value);
}

}  // namespace

int classify_tower_kind(std::string_view block_name) {
  CvkSimCaseObject block = open_block(block_name);
  if (!block.IsValid()) return kMultisectionBlock;

  std::string item_model;
  block.GetValueWithInheritance("ITEM MODEL", item_model);
  const CvkString model(item_model);
  if (model.Compare("SIDESTRIPPER", 1) == 0) return kSideStripper;
  if (model.Compare("MULTICOL", 1) == 0) return kMultisectionBlock;
  if (model.Compare("TPLS", 1) == 0) return kStripperColumn;

  // The pumparound test comes first: a pumparound section may also name its furnace.
  if (has_value(block, "PUMPAROUND NAME")) return kPumparoundSection;
  if (has_value(block, "FURNACE NAME")) return kFurnaceSection;
  if (has_value(block, "SIDESTRIPPER NAME")) return kSideStripper;
  return kPlainColumn;
}

}  // namespace tw
