// The cursor shim: no window system here, so the calls only change the
// current session's cursor state, which a test reads to check that the
// caller's cursor is restored.
#include "host/cursor.h"
#include "standin/session.h"

namespace {

char g_wait_cursor = 0;
char g_other_cursor = 0;

// The state of the current session, or of no session at all.
tw::standin::CursorState& state() {
  static tw::standin::CursorState without_session;
  tw::standin::Session* session = tw::standin::current_session();
  return session != nullptr ? session->cursor() : without_session;
}

}  // namespace

HCURSOR LoadCursorA(void* module, int id) {
  if (module != nullptr) return nullptr;  // no resources of other modules
  return id == IDC_WAIT ? static_cast<HCURSOR>(&g_wait_cursor) : static_cast<HCURSOR>(&g_other_cursor);
}

HCURSOR SetCursor(HCURSOR cursor) {
  tw::standin::CursorState& cursor_state = state();
  HCURSOR previous = cursor_state.current;
  if (cursor_state.set_calls == 0) cursor_state.before_first = previous;
  ++cursor_state.set_calls;
  cursor_state.current = cursor;
  return previous;
}

int ShowCursor(int show) {
  tw::standin::CursorState& cursor_state = state();
  cursor_state.show_count += show != 0 ? 1 : -1;
  return cursor_state.show_count;
}
