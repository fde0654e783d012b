#include "column/stage_locations.h"

#include <string>
#include <unordered_map>

#include "common/stage_numbers.h"
#include "common/call_context.h"
#include "host/cursor.h"
#include "host/services.h"
#include "host/values.h"

namespace tw {

namespace {

// The labels and values of a stage-profile object, in the simulator's order,
// for the searches that read the values too.
class StageProfile {
 public:
  // False when the profile object cannot be loaded.
  bool load(std::string_view profile_name) {
    return lo_load_list2_all(call_context().simulator_file, profile_name, labels_.get(),
                             values_.get()) != 0;
  }
  // Labels and values are paired by index, so the label count bounds a walk over both.
  long size() const { return list2_length(labels_.get()); }
  std::string_view label(long index) const { return item(labels_.get(), index); }
  std::string_view value(long index) const { return item(values_.get(), index); }

 private:
  // A missing item reads as empty text. The view shares the list's string, so it must not outlive
  // the profile.
  static std::string_view item(const HostList* list, long index) {
    const std::string* text = list2_get_item(list, index);
    return text == nullptr ? std::string_view() : std::string_view(*text);
  }
  HostListPtr labels_ = make_host_list();
  HostListPtr values_ = make_host_list();
};

// The stage labels of the profile named by the block's `profile_slot`, in the
// simulator's order: the profile's slot names, without copying its values.
// False when the block's slot is missing or the profile cannot be opened.
bool load_stage_labels(const CvkValueObject& block, std::string_view profile_slot,
                       CStrList& labels) {
  std::string profile_name;
  if (!block.GetValueWithInheritance(profile_slot, profile_name)) return false;
  return open_by_name(profile_name).GetSlots(labels) != 0;
}

// What the type 1 and type 3 stage searches read of a block's "STAGE
// PRESSURE" profile: how many labels it has, whether one is "SUBC", and the
// highest whole stage number of a label. Every stream a column driver makes
// searches the column's stages again, so the summary is kept for the rest of
// the call under the profile's name: no step writes a "STAGE PRESSURE"
// profile (the subcooled repair renames labels of flow profiles only), and
// the block's slots the searches also read are read afresh each time.
struct LabelSummary {
  bool loaded = false;  // the profile was found and read
  std::size_t count = 0;
  bool subcooled = false;
  int top = 0;
};

const LabelSummary& pressure_labels(const CvkValueObject& block) {
  static unsigned long call = 0;
  static std::unordered_map<std::string, LabelSummary> summaries;
  if (call != call_context().call) {
    summaries.clear();
    call = call_context().call;
  }
  static const LabelSummary kMissing;
  std::string profile_name;
  if (!block.GetValueWithInheritance("STAGE PRESSURE", profile_name)) return kMissing;
  auto [found, added] = summaries.try_emplace(profile_name);
  LabelSummary& summary = found->second;
  if (!added) return summary;
  CStrList labels;
  if (open_by_name(profile_name).GetSlots(labels) == 0) return summary;
  summary.loaded = true;
  summary.count = labels.GetCount();
  for (const std::string& label : labels) {
    if (label.empty()) continue;
    if (same_text_ignoring_case(label, "SUBC")) summary.subcooled = true;
    int number = truncate_stage_number(stage_number(label));
    if (number > summary.top) summary.top = number;
  }
  return summary;
}

// Letter case counts here, unlike in same_text_ignoring_case: "1c" does not contain "1C".
bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

}  // namespace

// A search for type 1, 3 or 6 that gives up early still ends in 1, with only the fixed labels set.
// An unlisted type returns 1 and sets nothing.
int find_column_stages(std::string_view block, ColumnStages& stages) {
  ShowCursor(1);
  status_write(11, 3, "Checking simulator type.");
  int result = 1;
  switch (simulator_type()) {
    case 1:
      stages.overhead = "2";
      status_write(12, 3, "Obtained overhead vapor exit stage.");
      find_stages_type1(block, stages);
      break;
    case 3:
      stages.overhead = "2";
      status_write(12, 3, "Obtained overhead vapor exit stage.");
      stages.reflux = "1";
      status_write(12, 3, "Obtained reflux stage.");
      status_write(12, 3, "Obtaining bottom exit and reboiler stage.");
      find_stages_type3(block, stages);
      break;
    case 4:
    case 5:
      result = find_stages_type45(block, stages);
      // Types 4 and 5 use labels with a trailing point, hence "2." here and "2" above. A failed
      // search leaves the overhead untouched, though the reflux may already be set.
      if (result == 1) {
        stages.overhead = "2.";
        status_write(12, 3, "Obtained overhead vapor exit stage.");
      }
      break;
    case 6:
      find_stages_type6(block, stages);
      break;
    default:
      break;
  }
  return result;
}

namespace {
// Each label is checked in turn, two status lines each.
constexpr StatusLine kStageLines[] = {{15, 3, "Obtained column stage number."},
                                      {15, 3, "Checking stage."}};
}  // namespace

int ColumnStageSearch::find(std::string_view block, ColumnStages& stages) {
  if (!searched_) {
    simulator_type_ = simulator_type();
    result_ = find_column_stages(block, stages_);
    if (simulator_type_ == 1) {
      CvkSimCaseObject column = open_block(block);
      if (column.IsValid()) {
        const LabelSummary& labels = pressure_labels(column);
        labels_checked_ = labels.loaded;
        label_count_ = labels.count;
      }
    }
    searched_ = true;
    stages = stages_;
    return result_;
  }
  const int type = simulator_type();
  if (type != simulator_type_ || (type != 1 && type != 3)) return find_column_stages(block, stages);
  // The lines find_column_stages writes for these types, in its order.
  ShowCursor(1);
  status_write(11, 3, "Checking simulator type.");
  status_write(12, 3, "Obtained overhead vapor exit stage.");
  if (type == 1) {
    if (labels_checked_) {
      status_write_repeated(kStageLines, 2, label_count_);
      status_write(19, 3, "Checking reflux stage number.");
      status_write(19, 3, "Obtained reflux and reboiler stage numbers.");
    }
  } else {
    status_write(12, 3, "Obtained reflux stage.");
    status_write(12, 3, "Obtaining bottom exit and reboiler stage.");
    status_write(12, 3, "Loading stage information.");
  }
  stages = stages_;
  return result_;
}

void find_stages_type1(std::string_view block, ColumnStages& stages) {
  CvkSimCaseObject column = open_block(block);
  if (!column.IsValid()) return;
  const LabelSummary& labels = pressure_labels(column);
  if (!labels.loaded) return;

  status_write_repeated(kStageLines, 2, labels.count);
  if (labels.subcooled) stages.reflux = "SUBC";
  const int top = labels.top;

  double number = 0.0;
  if (column.GetValue("Reboiler exit vapor fraction", number)) {
    // A thermosiphon reboiler: its return carries the thermosiphon label.
    std::string configuration;
    if (column.GetValue("THERMOSYPHONCONFIG(SIM)", configuration)) {
      int stage = configuration == "3" ? top - 1 : top;
      stages.reboiler_inlet = stage_label(stage);
      stages.reboiler_return = thermosiphon_label(stage);
    } else {
      stages.reboiler_inlet = stage_label(top - 1);
      stages.reboiler_return = thermosiphon_label(top);
    }
  } else if (column.GetValue("Reboiler Duty", number)) {
    stages.reboiler_inlet = stage_label(top - 1);
    stages.reboiler_return = stage_label(top);
  } else {
    stages.reboiler_inlet = stage_label(top);
    stages.reboiler_return = stage_label(top);
  }

  status_write(19, 3, "Checking reflux stage number.");
  if (!same_text_ignoring_case(stages.reflux, "SUBC")) stages.reflux = "1";
  status_write(19, 3, "Obtained reflux and reboiler stage numbers.");
}

void find_stages_type3(std::string_view block, ColumnStages& stages) {
  status_write(12, 3, "Loading stage information.");
  CvkSimCaseObject column = open_block(block);
  if (!column.IsValid()) return;
  double reported_stages = 0.0;
  bool has_stage_count = column.GetValueWithInheritance("Number of stages", reported_stages);
  const LabelSummary& labels = pressure_labels(column);
  if (!labels.loaded) return;

  long entries = static_cast<long>(labels.count);
  // Without a reported stage count the profile's own entries give the bottom.
  if (has_stage_count && static_cast<double>(entries) > reported_stages) {
    int bottom = truncate_stage_number(reported_stages);
    stages.reboiler_return = stage_label(bottom);
    stages.reboiler_inlet = stage_label(bottom - 1);
  } else if (entries > 0) {
    int bottom = truncate_stage_number(static_cast<double>(entries));
    stages.reboiler_return = stage_label(bottom);
    stages.reboiler_inlet = stage_label(bottom - 1);
  }
}

int find_stages_type45(std::string_view block, ColumnStages& stages) {
  status_write(14, 3, "Loading stage information.");
  CvkSimCaseObject column = open_block(block);
  if (!column.IsValid()) return 0;
  std::string profile_name;
  if (!column.GetValueWithInheritance("STAGE LIQUID FLOW RATES", profile_name)) return 0;
  status_write(13, 3, "Obtaining reflux stage.");
  // Set before the profile is loaded, so it remains even when the load fails and 0 is returned.
  stages.reflux = "1.";
  StageProfile profile;
  if (!profile.load(profile_name)) return 0;

  // The bottom is the lowest stage that still has liquid flow.
  int top = 0;
  for (long i = 0; i < profile.size(); ++i) {
    // Stages whose flow reads as zero or less are passed over. With liquid on stages 1 to 9 and
    // none on 10, top ends at 9, the inlet becomes "9." and the return "10.".
    if (stage_number(profile.value(i)) <= 0.0) continue;
    int number = truncate_stage_number(stage_number(profile.label(i)));
    if (number > top) top = number;
  }

  status_write(16, 3, "Obtaining reboiler inlet stage.");
  stages.reboiler_inlet = stage_label(top) + ".";
  status_write(16, 3, "Obtaining reboiler exit stage.");
  stages.reboiler_return = stage_label(top + 1) + ".";
  status_write(19, 3, "Obtained column stage information.");
  return 1;
}

void find_stages_type6(std::string_view block, ColumnStages& stages) {
  status_write(12, 3, "Loading stage information.");
  CvkSimCaseObject column = open_block(block);
  if (!column.IsValid()) return;
  CStrList labels;
  if (!load_stage_labels(column, "STAGE PRESSURE", labels)) return;

  for (const std::string& label : labels) {
    if (label.empty()) continue;
    // Both kinds of label may occur in one profile, and both readers update the same set, so a
    // later label can replace what an earlier one chose.
    if (contains(label, "/")) {
      read_type6_slash_label(label, stages);
    } else {
      read_type6_plain_label(label, stages);
    }
  }
  status_write(19, 3, "Obtained condenser and reboiler stage numbers.");
}

int read_type6_slash_label(std::string_view label, ColumnStages& stages) {
  status_write(12, 3, "Obtaining reflux stage.");
  if (contains(label, "1/")) stages.reflux = std::string(label);
  status_write(12, 3, "Obtaining overhead vapor exit stage.");
  if (contains(label, "2/")) stages.overhead = std::string(label);
  status_write(15, 3, "Obtaining reboiler inlet and exit stages.");

  // The stage part is what stands before the last "/" (one in front does not count).
  std::string_view stage_part = label;
  std::size_t slash = label.rfind('/');
  // "12/3" gives "12" and "1/2/3" gives "1/2"; a label whose only slash comes first is read whole.
  if (slash != std::string_view::npos && slash > 0) stage_part = label.substr(0, slash);
  if (stage_number(stage_part) > stage_number(stages.reboiler_return)) {
    // The full label is stored, slash included, because the profile's slots are named that way.
    stages.reboiler_return = std::string(label);
    stages.reboiler_inlet = std::string(label);
  }
  return 1;
}

int read_type6_plain_label(std::string_view label, ColumnStages& stages) {
  status_write(15, 3, "Checking overhead vapor exit stage.");
  // A default only: a later slash label containing "2/" still replaces it.
  if (stages.overhead.empty()) stages.overhead = "2";

  status_write(15, 3, "Obtaining reflux stage.");
  if (contains(label, "1C")) stages.reflux = "1C";
  // The "1C" choice catches a lower-case "1c", which the case-sensitive test above lets through.
  // It applies only while no earlier label has set the reflux.
  if (stages.reflux.empty()) stages.reflux = same_text_ignoring_case(label, "1C") ? "1C" : "1";

  status_write(15, 3, "Obtaining reboiler return stage.");
  if (contains(label, "R")) stages.reboiler_return = std::string(label);

  status_write(15, 3, "Obtaining reboiler inlet stage.");
  // "BOT SUMP" has an "S" of its own and must be kept out. Among the other labels with a capital
  // "S", the last one wins.
  if (!same_text_ignoring_case(label, "BOT SUMP") && contains(label, "S")) {
    stages.reboiler_inlet = std::string(label);
  }

  double number = stage_number(label);
  // Numbered stages move the inlet only upwards, and only while no "S" label holds it: once it is
  // "8", a label "5" changes nothing.
  if (!contains(stages.reboiler_inlet, "S") && number > 0.0 &&
      number > stage_number(stages.reboiler_inlet)) {
    stages.reboiler_inlet = stage_label(truncate_stage_number(number));
  }
  // Compares with the inlet as the step above left it, so the order counts: a label "7" that has
  // just become the inlet is not greater than it and leaves the return alone.
  if (!contains(stages.reboiler_return, "R") && number > stage_number(stages.reboiler_inlet)) {
    stages.reboiler_return = stage_label(truncate_stage_number(number));
  }
  return 1;
}

}  // namespace tw
