/*
 * Composes the what() text of a report error from its place, position and message, and keeps those
 * parts for separate reading.
 */
#include "standin/report_error.h"

namespace tw::standin {

ReportError::ReportError(std::string place, std::string message, long line, long column)
    : std::runtime_error([&] {
        std::string what = place;
        if (line > 0 && place.rfind("line ", 0) != 0) {
          what += " (line " + std::to_string(line) + ", column " + std::to_string(column) + ")";
        }
        if (!what.empty()) what += ": ";
        return what + message;
      }()),
      place_(std::move(place)),
      message_(std::move(message)),
      line_(line),
      column_(column) {}

}  // namespace tw::standin
