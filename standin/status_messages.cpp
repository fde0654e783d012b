// The status window, messages and message boxes: recorded in order in the
// current session (and passed to the session's callbacks, which a program
// uses to show them at once).
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "host/services.h"
#include "standin/session.h"

using tw::standin::current_session;

void status_init(std::string_view, std::string_view, std::string_view) {}

void status_write(int percent, int code, std::string_view text) {
  if (tw::standin::Session* session = current_session()) session->record_status(percent, code, text);
}

void status_write_repeated(const StatusLine* lines, std::size_t count, std::size_t times) {
  if (tw::standin::Session* session = current_session()) {
    session->record_status_repeated(lines, count, times);
  }
}

void status_close() {}

void m_printf(const char* format, ...) {
  if (format == nullptr) return;
  std::va_list args;
  va_start(args, format);
  std::va_list count_args;
  va_copy(count_args, args);
  int length = std::vsnprintf(nullptr, 0, format, count_args);
  va_end(count_args);
  std::string text;
  if (length > 0) {
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    text.assign(buffer.data(), static_cast<std::size_t>(length));
  }
  va_end(args);
  if (tw::standin::Session* session = current_session()) {
    session->record_message(tw::standin::MessageRecord{std::move(text), {}, 0, false});
  }
}

int m_messageBox(void* /*owner*/, std::string_view text, std::string_view title, int style) {
  if (tw::standin::Session* session = current_session()) {
    session->record_message(
        tw::standin::MessageRecord{std::string(text), std::string(title), style, true});
  }
  return 1;  // OK
}

void notice_write(int kind, std::string_view text) {
  tw::standin::Session* session = current_session();
  if (session == nullptr) return;
  if (kind == kNoticeSkipped) {
    session->record_skipped(text);
  } else if (kind == kNoticeDefaultTaken) {
    session->record_default_taken(text);
  }
}

void process_events() {}

// The stand-in store writes through: there is nothing pending to keep.
void l_obj_commit(int /*flags*/) {}
