// Reading and writing report files for the command line: the stand-in's
// report reader and writer, with their errors turned into the command line's
// error (exit code 2, one line naming the place).
#pragma once

#include <memory>
#include <string>

#include "standin/session.h"

namespace tw::cli {

std::unique_ptr<standin::Session> load_report(const std::string& path);
std::string report_text(const standin::Session& session);

}  // namespace tw::cli
