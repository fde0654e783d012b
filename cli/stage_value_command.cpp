// `tw-init stage-value`: what the library's stage-value query answers, with
// the profile's units when the report gives them.
#include <cstdio>
#include <string>
#include <string_view>

#include "cli/cli_error.h"
#include "cli/commands.h"
#include "cli/report_io.h"
#include "cli/shown_text.h"
#include "cli/slot_format.h"
#include "tw_init/tw_init.h"
#include "standin/object_data.h"
#include "standin/session.h"

namespace tw::cli {
namespace {

bool contains_ignoring_case(std::string_view text, std::string_view part) {
  return standin::fold_case(text).find(standin::fold_case(part)) != std::string::npos;
}

// The units of a profile: the stage's own value when it is a number with
// units, else the owner's units slot for that profile ("<PROFILE> UNITS", or
// the stage pressure, temperature, flow-rate or density units by the
// profile's name). Empty when the report gives none.
std::string profile_units(const CvkValueObject& owner, std::string_view profile_slot,
                          const CvkSlot& stage_value) {
  if (stage_value.HasUnits()) return stage_value.Units();
  std::string units;
  if (owner.GetValueWithInheritance(std::string(profile_slot) + " UNITS", units) && !units.empty()) {
    return units;
  }
  struct Rule {
    const char* word;
    const char* units_slot;
  };
  static constexpr Rule kRules[] = {
      {"PRESSURE", "stage pressure units"},
      {"TEMPERATURE", "stage temperature units"},
      {"FLOW", "stage flow rate units"},
      {"DENSITY", "STAGE DENSITY UNITS"},
  };
  for (const Rule& rule : kRules) {
    if (!contains_ignoring_case(profile_slot, rule.word)) continue;
    if (owner.GetValueWithInheritance(rule.units_slot, units)) return units;
    break;
  }
  return {};
}

}  // namespace

int stage_value_command(const StageValueOptions& options) {
  std::unique_ptr<standin::Session> session = load_report(options.report);
  standin::CurrentSession use(*session);

  // Opened in the session itself, not under the project: the query does not
  // depend on the call context, and a report need not name a project.
  CvkGenericObject target(session.get(), session->settings().simulator_file, options.object, 0, 0,
                          0);
  const double value = tw_init_get_stage_value_new(&target, options.profile_slot.c_str(),
                                                   options.stage.c_str());

  // Why the answer is 0, when it is for want of data: the library itself
  // answers 0 without saying.
  std::string missing;
  std::string units;
  std::string profile_name;
  CvkSlot stage_value;
  if (!target.IsValid()) {
    missing = options.report + " has no object named " + in_quotes(options.object);
  } else if (!target.GetValueWithInheritance(options.profile_slot, profile_name) ||
             profile_name.empty()) {
    missing = options.object + " has no profile slot " + in_quotes(options.profile_slot);
  } else if (std::shared_ptr<CvkObjectData> profile = session->find(profile_name);
             profile == nullptr) {
    missing = "the profile " + in_quotes(profile_name) + " of " + options.object +
              " is not in the report";
  } else if (const standin::Slot* stage = profile->slots.find(options.stage); stage == nullptr) {
    missing = "the profile " + in_quotes(profile_name) + " has no stage " + in_quotes(options.stage);
  } else {
    stage_value = stage->value;
    double number = 0.0;
    std::string stage_units;
    if (!standin::value_number(stage_value, number, stage_units)) {
      missing = "the value of stage " + in_quotes(options.stage) + " in " +
                in_quotes(profile_name) + " is no number";
    } else {
      units = profile_units(target, options.profile_slot, stage_value);
    }
  }

  // The library found a value by its own rules: it holds.
  if (value != 0.0) missing.clear();
  // The library's 0 for want of data is no value: a script reading the
  // output gets nothing rather than a plausible pressure.
  if (!missing.empty()) {
    std::fprintf(stderr, "tw-init: note: %s\n", shown(missing).c_str());
    return kExitFindings;
  }
  std::string line = number_text(value);
  if (!units.empty()) line += " " + shown(units);
  std::printf("%s\n", line.c_str());
  return kExitDone;
}

}  // namespace tw::cli
