// Report files (JSON, UTF-8; the format is described in docs/report-format.md):
// loading one into a new session and writing a session back out.
//
// Loading reads the file in pieces straight into the store (numbers read
// exactly or refused, a nesting-depth limit) and throws `ReportError` naming
// the place of the first fault; nothing of a bad report is kept. A fast
// reader takes a good report; anything else is read again from the start by
// RapidJSON's SAX reader, which names the fault (standin/report_reader.h).
// Loading costs time linear in the report, whatever its shape. Writing is
// deterministic: the same session gives the same bytes, numbers in their
// shortest form that reads back to the same double, objects in store order,
// then one `run` entry per block run in this session (a loaded report's own
// `run` entries are not kept). It streams: the text goes out in pieces as it
// is made.
//
//   std::unique_ptr<Session> s = load_report_file("case.json");
//   CurrentSession use(*s);
//   s->run("T-101", 0, &tw_init_main_init);
//   std::string error;
//   if (!write_report_file(*s, "out.json", error)) { ... }
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "standin/report_error.h"
#include "standin/session.h"

namespace tw::standin {

// Nesting deeper than this (objects and arrays) is an input error.
inline constexpr int kMaxReportDepth = 64;

// Throws ReportError.
std::unique_ptr<Session> load_report_text(std::string_view json);
// Throws ReportError; a file that cannot be read names the file as the place.
std::unique_ptr<Session> load_report_file(const std::string& path);

// Receives the report text in pieces as it is written; false stops the writing.
using ReportSink = std::function<bool(std::string_view piece)>;

// The writer hands its text on in pieces of at most this size: memory does
// not grow with the report's size, and a file takes the text in few writes.
inline constexpr std::size_t kReportPieceSize = std::size_t{256} << 10;

// Writes the report to `sink` in pieces of at most kReportPieceSize bytes.
// False when the sink refused a piece.
bool write_report(const Session& session, const ReportSink& sink);
std::string write_report_text(const Session& session);
// One object as the report writes it, wrapped in braces so that it is a JSON
// document of its own: {"T-101": {"@display_name": ..., "ITEM MODEL": ...}}.
std::string write_object_text(const CvkObjectData& object);
// Writes to a temporary file in the folder of `path`, flushes it to disk and
// renames it over `path` only when complete, so a failure leaves neither a
// partial file nor the temporary behind, and `path` as it was. A device or
// pipe at `path` (/dev/null, a FIFO) is written directly instead of being
// replaced. False with `error` set on failure.
bool write_report_file(const Session& session, const std::string& path, std::string& error);
// Any text written to `path` in the same way, whole or not at all.
bool write_text_file(const std::string& path, std::string_view text, std::string& error);

}  // namespace tw::standin
