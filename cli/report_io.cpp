#include "cli/report_io.h"

#include "cli/cli_error.h"
#include "standin/report_file.h"

namespace tw::cli {

std::unique_ptr<standin::Session> load_report(const std::string& path) {
  try {
    return standin::load_report_file(path);
  } catch (const standin::ReportError& e) {
    throw CliError(kExitBadInput, path + ": " + e.what());
  }
}

std::string report_text(const standin::Session& session) {
  return standin::write_report_text(session);
}

}  // namespace tw::cli
