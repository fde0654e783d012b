#include "entry/tower_dispatch.h"

#include <cstdio>
#include <string>

#include "drivers/column_driver.h"
#include "drivers/simulator_fixups.h"
#include "common/call_context.h"
#include "common/slot_text.h"
#include "common/stage_numbers.h"
#include "entry/side_equipment_checks.h"
#include "entry/tower_kind.h"
#include "equipment/results_containers.h"
#include "equipment/water_draws.h"
#include "host/services.h"
#include "multisection/multisection_model.h"
#include "streams/column_streams.h"

namespace tw {

namespace {

void preprocess_stripper(std::string_view block, HostList* created_objects,
                         FixedExits fixed = {}) {
  preprocess_stripper_column(block, fixed);
  check_stripper_side_equipment(block, created_objects);
  if (case_sim_type() == 3) preprocess_water_draws(block);
  // Listed once more after the side-equipment steps; the stripper driver
  // has listed them once already.
  add_column_feeds(block);
}

// Why `object`'s stage count `slot` is no real column's, or empty when it is
// one (or is missing).
std::string stage_count_refusal(const CvkValueObject& object, std::string_view slot) {
  double count = 0.0;
  if (!object.GetValueWithInheritance(slot, count) || !(count > kStageCountLimit)) return {};
  char figures[32];
  std::snprintf(figures, sizeof figures, "%.6g", count);
  return "\"" + std::string(slot) + "\" of " + object.ObjectName() + " is " + figures +
         ": no column has more than " + integer_text(kStageCountLimit) + " stages";
}

// The first stage count of the tower or of its side strippers that no real
// column has, as a reason to leave the block untouched; empty when there is none.
// The stage numbering adds these counts up.
std::string oversized_stage_count(std::string_view block) {
  CvkSimCaseObject tower = open_block(block);
  if (!tower.IsValid()) return {};
  // Slot names match without regard to case: this is type 3's "Number of stages" too.
  std::string reason = stage_count_refusal(tower, "NUMBER OF STAGES");
  if (!reason.empty()) return reason;
  for (const std::string& container_name : side_stripper_containers(tower)) {
    CvkGenericObject container = open_in_case_file(container_name);
    if (!container.IsValid()) continue;
    for (const std::string& results_name : container_members(container)) {
      CvkGenericObject results = open_in_case_file(results_name);
      if (!results.IsValid()) continue;
      reason = stage_count_refusal(results, "No. of stages");
      if (!reason.empty()) return reason;
    }
  }
  return {};
}

// The simulator types whose towers the library has procedures for.
bool is_handled_simulator_type(int type) {
  return type == 1 || (type >= 3 && type <= 7);
}

}  // namespace

void preprocess_tower(int tower_kind, std::string_view block, HostList* created_objects) {
  const int type = simulator_type();
  if (!open_block(block).IsValid()) notice_write(kNoticeSkipped, "the block cannot be opened");
  if (!is_handled_simulator_type(type)) {
    notice_write(kNoticeSkipped, "simulator type " + std::to_string(type) + " is not handled");
    return;
  }
  if (const std::string refusal = oversized_stage_count(block); !refusal.empty()) {
    notice_write(kNoticeSkipped, refusal);
    return;
  }
  if (type == 7) {
    fix_column_type7(block, created_objects);
    return;
  }
  if (type == 5) {
    fix_column_type5(block);
    return;
  }

  switch (tower_kind) {
    case kMultisectionBlock:
      preprocess_multisection_item(block);
      // The model step rewrites the section's "ITEM MODEL"; a main column
      // section comes out as a plain column and gets its side equipment.
      if (classify_tower_kind(block) == kPlainColumn) check_side_equipment(block, created_objects);
      break;
    case kPlainColumn:
      preprocess_column(block);
      check_side_equipment(block, created_objects);
      if (case_sim_type() == 3) preprocess_water_draws(block);
      break;
    case kSideStripper: {
      // The stripper steps keep the exits that the fix-up has tied to the
      // main column.
      FixedExits fixed;
      if (type == 4) {
        fixed = fix_stripper_type4(block);
      } else if (type == 6) {
        fixed = fix_stripper_type6(block);
      } else {
        notice_write(kNoticeSkipped, "simulator type " + std::to_string(type) +
                                         " has no procedure for a side stripper (types 4 and 6 have)");
        break;
      }
      preprocess_stripper(block, created_objects, fixed);
      break;
    }
    case kStripperColumn:
      preprocess_stripper(block, created_objects);
      break;
    case kFurnaceSection:
      notice_write(kNoticeSkipped, "a furnace section is preprocessed with its multi-section column");
      break;
    case kPumparoundSection:
      notice_write(kNoticeSkipped,
                   "a pumparound section is preprocessed with its multi-section column");
      break;
    default:
      break;
  }
}

}  // namespace tw
