#pragma once
// Window timers on QTimer. A timer belongs to its window: every `elapse`
// milliseconds it sends WM_TIMER with its identifier as wParam to the window
// (or calls `proc` when one is given), and it goes when the window does.
// Setting an identifier that runs already restarts it with the new period.
#include "platform/com/OleTypes.h"

using UINT_PTR = uintptr_t;
using TIMERPROC = void (*)(HWND, UINT, UINT_PTR, DWORD);

// The shortest period; shorter requests (0 included) are raised to it.
constexpr UINT USER_TIMER_MINIMUM = 10;

// Returns the identifier (1 for identifier 0, which is a valid timer: success
// must read as nonzero), or 0 when the window does not exist. A null window
// is refused: every timer of this editor belongs to a window.
UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc = nullptr);
// FALSE when the window has no such timer.
BOOL KillTimer(HWND hwnd, UINT_PTR id);
