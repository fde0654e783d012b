#include "multisection/tray_duty.h"

#include <string>

#include "common/call_context.h"
#include "host/services.h"
#include "multisection/section_items.h"

namespace tw {

int set_duty_from_tray_duty(std::string_view item_name, std::string_view duty_slot,
                            std::string_view stage) {
  CvkGenericObject item = open_in_case_file(item_name);
  if (!item.IsValid()) return 0;
  std::string duty_units;
  if (!item.GetValueWithInheritance("STAGE DUTY UNITS", duty_units)) duty_units = "BTU/H";
  std::string table_name;
  if (!item.GetValueWithInheritance("TRAY DUTY", table_name)) return 0;

  CvkODB database(item.UserInstance(), item.Fn(), 0);
  if (database.IsValid() == 0) return 0;
  DatabaseOpen open(database, DatabaseOpen::Close::kWhenOpen);
  if (database.ObjectExists(table_name) == 0) return 0;
  // The table's slots are named by stage: the stage's one slot is read
  // directly, however many entries the table has.
  std::string duty_text;
  if (database.GetValue(table_name, stage, duty_text, 0) && !duty_text.empty()) {
    double duty = 0.0;
    if (convert_todouble(duty_text, duty) != 0) duty = 0.0;
    item.SetValue(duty_slot, duty, duty_units);
  }
  return 1;
}

}  // namespace tw
