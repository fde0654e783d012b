// The windowing system's cursor calls around long work: the wait cursor is
// shown while the library runs and the caller's cursor restored afterwards.
//
//   HCURSOR previous = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
//   ShowCursor(1);
//   ...
//   ShowCursor(0);
//   if (previous != nullptr) SetCursor(previous);
#pragma once

using HCURSOR = void*;

inline constexpr int IDC_WAIT = 32514;

// The system cursor `id` (module null).
HCURSOR LoadCursorA(void* module, int id);
// Makes `cursor` current; returns the cursor that was current before.
HCURSOR SetCursor(HCURSOR cursor);
// Raises (show non-zero) or lowers the cursor's display count; returns the new count.
int ShowCursor(int show);
