// The one error type of bad report input: the place (the path of the
// malformed part such as objects."T-101"."Exit Stream"[2], or "line 3,
// column 5" for JSON syntax; the file name when the file cannot be read) and
// the message. The line and column, where known, come along separately.
//
//   try { load_report_file(path); }
//   catch (const ReportError& e) { std::cerr << e.what() << "\n"; }
#pragma once

#include <stdexcept>
#include <string>

namespace tw::standin {

class ReportError : public std::runtime_error {
 public:
  ReportError(std::string place, std::string message, long line = 0, long column = 0);

  const std::string& place() const noexcept { return place_; }
  const std::string& message() const noexcept { return message_; }
  long line() const noexcept { return line_; }      // 0 when not known
  long column() const noexcept { return column_; }  // 0 when not known

 private:
  std::string place_;
  std::string message_;
  long line_;
  long column_;
};

}  // namespace tw::standin
