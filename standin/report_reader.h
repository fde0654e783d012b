// The two readers behind load_report_text and load_report_file
// (report_file.h), for the stand-in itself and its tests.
//
// The fast reader takes the good case: a strict JSON tokenizer that reads
// the report in large pieces and drives the same state machine with the
// same events as the reference reader. At anything it does not take as
// plainly valid (a syntax error, bytes that are not UTF-8, a NUL, an
// unpaired surrogate escape, a number at the edge of a double, a fault of
// the report's own rules, a failed read) it gives up and returns null; the
// report is then read again from the start by the reference reader
// (RapidJSON), which names the fault and its place. So for any input,
// where the fast reader gives a session, the reference reader gives one
// that writes the same bytes.
//
//   if (auto s = load_report_fast(text)) return s;
//   return load_report_reference(text);   // throws ReportError
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "standin/session.h"

namespace tw::standin {

// A new session with the settings a report starts from before its own.
std::unique_ptr<Session> new_report_session();

// The reference reader; throws ReportError. The file is read from where it
// stands to its end; `source` names it in the error of a failed read.
std::unique_ptr<Session> load_report_reference(std::string_view text);
std::unique_ptr<Session> load_report_reference(std::FILE* file, const std::string& source);

// The fast reader alone: the session, or null when it gave up. The file is
// read from where it stands to its end.
std::unique_ptr<Session> load_report_fast(std::string_view text);
std::unique_ptr<Session> load_report_fast(std::FILE* file);

}  // namespace tw::standin
