#include "cli/report_io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <iterator>
#include <system_error>

#include "cli/cli_error.h"
#include "standin/report_file.h"

namespace tw::cli {
namespace {

std::string input_name(const std::string& path) { return path == "-" ? "standard input" : path; }

// An empty file is no broken report: the reader's JSON error would say
// "line 1, column 1", and a failed read of nothing "Success".
CliError empty_report(const std::string& path) {
  return CliError(kExitBadInput, input_name(path) + ": the report is empty");
}

// The place is compared with the path so that the message does not name the file twice.
CliError report_error(const standin::ReportError& e, const std::string& path) {
  // A file that cannot be read is named as the place already.
  if (e.place() == path) return CliError(kExitBadInput, e.what());
  return CliError(kExitBadInput, input_name(path) + ": " + e.what());
}

}  // namespace

void keep_until_exit(std::unique_ptr<standin::Session> session) {
  // The holder is made with new and never deleted, because a plain static unique_ptr would free
  // the session at exit. Storing another session frees the one before.
  static auto* kept = new std::unique_ptr<standin::Session>();
  *kept = std::move(session);
}

std::string read_input(const std::string& path) {
  if (path == "-") {
    std::string text{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    if (std::cin.bad()) throw CliError(kExitBadInput, "cannot read standard input");
    return text;
  }
  // The file is closed on each way out, including the throw below.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (file == nullptr) throw CliError(kExitBadInput, path + ": cannot read: " + std::strerror(errno));
  std::string text;
  char piece[1 << 16];
  // fread returns 0 both at the end of the file and on an error, so ferror has to tell them apart
  // afterwards.
  for (std::size_t n; (n = std::fread(piece, 1, sizeof piece, file.get())) > 0;) text.append(piece, n);
  if (std::ferror(file.get()) != 0) {
    throw CliError(kExitBadInput, path + ": cannot read: " + std::strerror(errno));
  }
  return text;
}

std::unique_ptr<standin::Session> load_report_text(const std::string& text, const std::string& name) {
  if (text.empty()) throw empty_report(name);
  try {
    return standin::load_report_text(text);
  } catch (const standin::ReportError& e) {
    throw report_error(e, name);
  }
}

std::unique_ptr<standin::Session> load_report(const std::string& path) {
  if (path == "-") return load_report_text(read_input(path), path);
  std::error_code ec;
  // A size that cannot be read, as for a missing file, sets ec and falls through, so that the
  // loader reports the real cause.
  if (std::filesystem::file_size(path, ec) == 0 && !ec) throw empty_report(path);
  try {
    return standin::load_report_file(path);
  } catch (const standin::ReportError& e) {
    throw report_error(e, path);
  }
}

void write_output(const std::string& text, const std::string& path) {
  if (path == "-") {
    // The flush is part of the check: stdout is buffered, so a full disk may only show up there.
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
      throw CliError(kExitOutputFailed, "cannot write to standard output");
    }
    return;
  }
  std::string error;
  if (!standin::write_text_file(path, text, error)) throw CliError(kExitOutputFailed, error);
}

void write_report(const standin::Session& session, const std::string& path) {
  if (path == "-") {
    // In pieces as it is written, as into a file.
    bool written = standin::write_report(session, [](std::string_view piece) {
      // A short write returns false to the writer, which passes the failure back through its
      // result.
      return std::fwrite(piece.data(), 1, piece.size(), stdout) == piece.size();
    });
    if (!written || std::fflush(stdout) != 0) throw CliError(kExitOutputFailed, "cannot write to standard output");
    return;
  }
  std::string error;
  if (!standin::write_report_file(session, path, error)) throw CliError(kExitOutputFailed, error);
}

// An error counts as not the same, so an output that does not exist yet passes.
bool same_file(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code ec;
  bool same = std::filesystem::equivalent(a, b, ec);
  return !ec && same;
}

void refuse_overwriting_inputs(const std::vector<std::string>& inputs, const std::string& output,
                               const std::string& made_from) {
  if (output == "-") return;
  for (const std::string& input : inputs) {
    if (input != "-" && same_file(input, output)) {
      // The source is named only when it is not the file at risk: output b.json made from a.json,
      // with b.json also an input, reads "the output b.json of a.json would overwrite the report
      // b.json".
      const std::string of = made_from.empty() || made_from == input ? "" : " of " + input_name(made_from);
      throw CliError(kExitBadInput, "the output " + output + of + " would overwrite the report " + input);
    }
  }
}

}  // namespace tw::cli
