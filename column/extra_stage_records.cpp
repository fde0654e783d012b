#include "column/extra_stage_records.h"

#include <string>
#include <vector>

#include "common/stage_numbers.h"
#include "column/stage_profiles.h"
#include "common/call_context.h"

namespace tw {

int get_extra_stage_value(const CvkValueObject& tower, std::string_view stage,
                          std::string_view slot, double& out) {
  if (!tower.IsValid() || stage.empty() || slot.empty()) return 0;

  CvkSlot info;
  if (!tower.GetValue("EXTRA STAGE INFO", info)) return 0;
  std::vector<std::string> records;
  if (info.IsText()) records.push_back(info.GetText());
  if (info.IsList()) records = info.GetList();

  for (const std::string& record_name : records) {
    if (record_name.empty()) continue;
    CvkGenericObject record = open_beside(tower, record_name);
    if (!record.IsValid()) continue;
    CvkSlot record_stage;
    if (!record.GetValue("PA STAGE NUM", record_stage)) continue;
    if (!same_text_ignoring_case(slot_to_text(record_stage), stage)) continue;
    if (record.GetValue(slot, out)) break;
    // A record of this stage without the value: a later one may have it.
    out = -1.0;
  }
  return out >= 0.0 ? 1 : 0;
}

}  // namespace tw
