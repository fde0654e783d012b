// `tw-init stage-value`: what the library's stage-value query answers.
#include <charconv>
#include <cstdio>
#include <string>

#include "cli/cli_error.h"
#include "cli/commands.h"
#include "cli/report_io.h"
#include "tw_init/tw_init.h"
#include "standin/session.h"

namespace tw::cli {

int stage_value_command(const std::string& report, const std::string& object,
                        const std::string& profile_slot, const std::string& stage) {
  std::unique_ptr<standin::Session> session = load_report(report);
  standin::CurrentSession use(*session);

  // Opened in the session itself, not under the project: the query does not
  // depend on the call context, and a report need not name a project.
  CvkGenericObject target(session.get(), session->settings().simulator_file, object, 0, 0, 0);
  if (!target.IsValid()) {
    std::fprintf(stderr, "tw-init: note: %s has no object named '%s'\n", report.c_str(),
                 object.c_str());
  }
  double value = tw_init_get_stage_value_new(&target, profile_slot.c_str(), stage.c_str());

  char text[64];
  auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  if (ec != std::errc()) return kExitOutputFailed;
  std::fwrite(text, 1, static_cast<std::size_t>(end - text), stdout);
  std::fputc('\n', stdout);
  return kExitDone;
}

}  // namespace tw::cli
