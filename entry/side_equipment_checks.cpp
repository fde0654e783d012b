/*
 * Runs the side-equipment steps in a fixed order on one block and one created-objects list, taking
 * no result back from them, so a later step runs whatever an earlier one found, unless an
 * exception ends the sequence.
 */
#include "entry/side_equipment_checks.h"

#include "equipment/side_decanters.h"
#include "equipment/pumparounds.h"
#include "equipment/side_exchangers.h"
#include "equipment/side_strippers.h"

namespace tw {

namespace {
constexpr const char* kTowerHeadline = "Performing preprocessing on tower model.";
}  // namespace

void check_side_equipment(std::string_view block, HostList* created_objects) {
  status_write(80, 3, "Checking column report for pumparounds.");
  preprocess_pumparounds(block, created_objects);
  status_write(85, 3, "Checking column report for side exchangers.");
  preprocess_side_exchangers(block, created_objects);
  status_write(90, 3, "Checking column report for side decanters.");
  check_side_decanters(block, created_objects);
}

void check_stripper_side_equipment(std::string_view block, HostList* created_objects) {
  status_write(80, 3, "Checking column report for side strippers.");
  preprocess_side_strippers(block, created_objects);
  // The headline goes out with 4 as the second argument and the step text with 3; in this sequence
  // the headline is repeated after each step, before the next text.
  status_write(85, 4, kTowerHeadline);
  status_write(85, 3, "Checking column report for pumparounds.");
  preprocess_pumparounds(block, created_objects);
  status_write(90, 4, kTowerHeadline);
  status_write(90, 3, "Checking column report for side exchangers.");
  preprocess_side_exchangers(block, created_objects);
  status_write(95, 4, kTowerHeadline);
  status_write(99, 3, "Finsihing preprocessing on tower model.");
}

}  // namespace tw
