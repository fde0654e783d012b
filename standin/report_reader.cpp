// The reference reader of reports (see report_reader.h): RapidJSON's SAX
// reader over the report read in pieces (report_stream.h), driving the
// state machine of report_handler.h. It names the place of every fault.
#include "standin/report_reader.h"

#include <cstring>
#include <string>

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include "standin/report_error.h"
#include "standin/report_handler.h"
#include "standin/report_stream.h"

namespace tw::standin {

std::unique_ptr<Session> new_report_session() {
  auto session = std::make_unique<Session>();
  ReportSettings blank;
  // The settings named here are emptied whatever a fresh ReportSettings holds, so that a report
  // which leaves them out does not seem to have given them. The others keep their defaults.
  blank.project_name.clear();
  blank.has_simulator = false;
  blank.simulator_file.clear();
  blank.flowsheet_area.clear();
  session->settings() = blank;
  return session;
}

namespace {

// Reads the report from the stream into a new session; `source` names the
// file for an error in reading it.
std::unique_ptr<Session> load_report(ReportStream& stream, const std::string& source) {
  std::unique_ptr<Session> session = new_report_session();
  report_detail::Handler handler(*session, &stream);
  rapidjson::Reader reader;
  // Numbers come as their text and are converted by the state machine,
  // exactly or refused.
  constexpr unsigned kFlags = rapidjson::kParseNumbersAsStringsFlag |
                              rapidjson::kParseIterativeFlag |
                              rapidjson::kParseValidateEncodingFlag;
  // Iterative parsing keeps the nesting off the call stack, so a deep report meets the handler's
  // own limit and not a stack overflow. The parse also stops when a handler call returns false.
  rapidjson::ParseResult result = reader.Parse<kFlags>(stream, handler);
  // The order of these checks matters. A failed read cuts the text short and would look like a
  // syntax error, so it is reported first.
  if (stream.read_error() != 0) {
    throw ReportError(source, std::string("the file cannot be read: ") + std::strerror(stream.read_error()));
  }
  // When the handler stops the parse, RapidJSON reports only that it was terminated. The handler's
  // error names the actual fault and has to come before the test of the result.
  if (handler.failed()) throw handler.error();
  auto syntax_error = [&](std::size_t offset, const std::string& message) {
    TextPlace place = stream.place(offset);
    return ReportError("line " + std::to_string(place.line) + ", column " + std::to_string(place.column),
                       message, place.line, place.column);
  };
  if (result.IsError()) throw syntax_error(result.Offset(), rapidjson::GetParseError_En(result.Code()));
  // The reader takes a NUL for the end of the report.
  if (stream.first_nul() != ReportStream::kNoNul) {
    throw syntax_error(stream.first_nul(), "The document contains a NUL character.");
  }
  // The references between objects are checked last, as they make sense only for a report that was
  // read completely.
  handler.finish();
  if (handler.failed()) throw handler.error();
  return session;
}

}  // namespace

std::unique_ptr<Session> load_report_reference(std::string_view text) {
  ReportStream stream(text);
  return load_report(stream, "report");
}

std::unique_ptr<Session> load_report_reference(std::FILE* file, const std::string& source) {
  ReportStream stream(file);
  return load_report(stream, source);
}

}  // namespace tw::standin
