#include "cli/report_io.h"

#include <system_error>

#include "cli/cli_error.h"
#include "standin/report_file.h"

namespace tw::cli {

std::unique_ptr<standin::Session> load_report(const std::string& path) {
  try {
    return standin::load_report_file(path);
  } catch (const standin::ReportError& e) {
    // A file that cannot be read is named as the place already.
    if (e.place() == path) throw CliError(kExitBadInput, e.what());
    throw CliError(kExitBadInput, path + ": " + e.what());
  }
}

void write_report(const standin::Session& session, const std::string& path) {
  std::string error;
  if (!standin::write_report_file(session, path, error)) throw CliError(kExitOutputFailed, error);
}

bool same_file(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code ec;
  bool same = std::filesystem::equivalent(a, b, ec);
  return !ec && same;
}

}  // namespace tw::cli
