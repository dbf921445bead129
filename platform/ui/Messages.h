#pragma once
// Message numbers with the platform's values, and the message calls.
// SendMessage runs the window's handler at once and returns its result;
// PostMessage queues the message as a Qt event to the window and returns at
// once: it is delivered from the event loop, after everything posted before
// it, and dropped if the window is destroyed first. Both run on the
// user-interface thread; a handle naming no window gives 0 / FALSE.
#include "platform/com/OleTypes.h"

constexpr UINT WM_NULL = 0x0000;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_CHAR = 0x0102;
constexpr UINT WM_SYSKEYDOWN = 0x0104;
constexpr UINT WM_SYSKEYUP = 0x0105;
constexpr UINT WM_SYSCHAR = 0x0106;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_TIMER = 0x0113;
// Private messages are numbered from here up; their values are kept as given.
constexpr UINT WM_USER = 0x0400;

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// The 16-bit halves of a parameter, as messages pack them.
constexpr WORD LOWORD(uintptr_t v) {
    return static_cast<WORD>(v & 0xFFFF);
}
constexpr WORD HIWORD(uintptr_t v) {
    return static_cast<WORD>((v >> 16) & 0xFFFF);
}
constexpr LPARAM MAKELPARAM(WORD low, WORD high) {
    return static_cast<LPARAM>(static_cast<uint32_t>(low) | (static_cast<uint32_t>(high) << 16));
}
constexpr WPARAM MAKEWPARAM(WORD low, WORD high) {
    return static_cast<WPARAM>(static_cast<uint32_t>(low) | (static_cast<uint32_t>(high) << 16));
}
// The signed coordinates of a point packed into an LPARAM.
constexpr int GET_X_LPARAM(LPARAM v) {
    return static_cast<int16_t>(LOWORD(static_cast<uintptr_t>(v)));
}
constexpr int GET_Y_LPARAM(LPARAM v) {
    return static_cast<int16_t>(HIWORD(static_cast<uintptr_t>(v)));
}
