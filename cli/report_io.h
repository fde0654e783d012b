// Reading and writing report files for the command line: the stand-in's
// report reader and writer, with their errors turned into the command line's
// error (exit code 2 for a report that cannot be read, one line naming the
// place; 3 for an output that cannot be written). The name "-" stands for
// standard input or standard output.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "standin/session.h"

namespace tw::cli {

// The report at `path`, or on standard input for "-".
std::unique_ptr<standin::Session> load_report(const std::string& path);
// The whole text of the file at `path`, or of standard input for "-".
std::string read_input(const std::string& path);
// A report from its text; `name` is the file named in errors.
std::unique_ptr<standin::Session> load_report_text(const std::string& text, const std::string& name);
// Writes the session's report to `path` whole or not at all (the stand-in's
// `write_report_file`), or to standard output for "-".
void write_report(const standin::Session& session, const std::string& path);
// Writes `text` to the file `path` whole or not at all, or to standard
// output for "-".
void write_output(const std::string& text, const std::string& path);

// Keeps the store of the last report a command read until the program ends,
// in place of the one kept before: the system takes the whole memory back at
// once, where freeing a large store slot by slot costs a noticeable part of a
// run. It stays reachable, so that leak checkers do not count it.
void keep_until_exit(std::unique_ptr<standin::Session> session);

// True when both paths name the same existing file (one device and inode,
// through symbolic and hard links alike).
bool same_file(const std::filesystem::path& a, const std::filesystem::path& b);
// Throws CliError (exit code 2, naming both) when `output` is one of the
// `inputs` files, so that no output ever takes the place of a file the
// command reads; `made_from`, when given, is the input the output is made
// from, for the message. "-" (standard input or output) is no file here.
// Requires: called before any input is read or output written.
void refuse_overwriting_inputs(const std::vector<std::string>& inputs, const std::string& output,
                               const std::string& made_from = "");

}  // namespace tw::cli
