// Reading and writing report files for the command line: the stand-in's
// report reader and writer, with their errors turned into the command line's
// error (exit code 2 for a report that cannot be read, one line naming the
// place; 3 for an output that cannot be written).
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "standin/session.h"

namespace tw::cli {

std::unique_ptr<standin::Session> load_report(const std::string& path);
// Writes the session's report to `path` whole or not at all (the stand-in's
// `write_report_file`).
void write_report(const standin::Session& session, const std::string& path);

// True when both paths name the same existing file (so that the output never
// takes the place of the report).
bool same_file(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace tw::cli
