/*
 * Indexes a tower's extra-stage records by stage text on construction, then answers lookups by
 * opening just the records filed under the asked stage. The free function builds that index for a
 * single lookup.
 */
#include "column/extra_stage_records.h"

#include "column/stage_profiles.h"
#include "common/call_context.h"
#include "common/slot_text.h"

namespace tw {

// Only a reference to `tower` is kept, so it must outlive this object: value() opens records
// beside it.
ExtraStageRecords::ExtraStageRecords(const CvkValueObject& tower) : tower_(tower) {
  if (!tower.IsValid()) return;
  CvkSlot info;
  if (!tower.GetValue("EXTRA STAGE INFO", info)) return;
  listed_ = true;
  std::vector<std::string> records;
  // A slot holding plain text counts as a list of one record name.
  if (info.IsText()) records.push_back(info.GetText());
  if (info.IsList()) records = info.GetList();

  for (std::string& record_name : records) {
    if (record_name.empty()) continue;
    CvkGenericObject record = open_beside(tower, record_name);
    if (!record.IsValid()) continue;
    CvkSlot record_stage;
    if (!record.GetValue("PA STAGE NUM", record_stage)) continue;
    by_stage_[folded_text(slot_to_text(record_stage))].push_back(std::move(record_name));
  }
}

int ExtraStageRecords::value(std::string_view stage, std::string_view slot, double& out) const {
  if (!listed_ || stage.empty() || slot.empty()) return 0;
  const auto found = by_stage_.find(folded_text(stage));
  if (found != by_stage_.end()) {
    for (const std::string& record_name : found->second) {
      if (open_beside(tower_, record_name).GetValue(slot, out)) break;
      // A record of this stage without the value: a later one may have it.
      out = -1.0;
    }
  }
  // The test is on `out` alone: if it came in as 0 and the list has no record of the stage, the
  // result is 1 with `out` still 0; if every record of the stage lacks the slot, `out` is -1 and
  // the result 0.
  return out >= 0.0 ? 1 : 0;
}

int get_extra_stage_value(const CvkValueObject& tower, std::string_view stage,
                          std::string_view slot, double& out) {
  if (stage.empty() || slot.empty()) return 0;
  return ExtraStageRecords(tower).value(stage, slot, out);
}

}  // namespace tw
