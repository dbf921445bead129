#pragma once
// Window handles over Qt widgets. An HWND names a QWidget through a table of
// our own rather than being the widget's address, so a handle that outlives
// its widget names nothing (IsWindow is false, messages to it do nothing)
// instead of pointing at freed memory. Handle numbers are never reused.
//
// A window's control identifier (the number dialogs, panes and toolbars are
// found by) is its object name written in decimal, so Qt's own lookups, the
// UI driver and tests find windows by the same number.
//
// Everything here runs on the user-interface thread.
#include "platform/com/OleTypes.h"

class QWidget;

namespace ui {

class MessageHandler;

// The handle of `widget`, made on first use; null for null.
HWND HwndOf(QWidget* widget);
// The widget a handle names, or null once it is gone (or for a handle never made).
QWidget* WidgetOf(HWND hwnd);

// Makes `handler` receive the window's messages in place of the widget's own
// handler (the widget's class deriving from MessageHandler); null removes it.
// The handler must outlive the window or be removed first.
void SetMessageHandler(HWND hwnd, MessageHandler* handler);
// The handler messages to `hwnd` go to: the one set above, else the widget's
// own, else null.
MessageHandler* MessageHandlerOf(HWND hwnd);

}  // namespace ui

BOOL IsWindow(HWND hwnd);
HWND GetParent(HWND hwnd);
int GetDlgCtrlID(HWND hwnd);
// Sets the control identifier (the object name); returns the previous one.
int SetDlgCtrlID(HWND hwnd, int id);
// The direct child of `parent` with control identifier `id`, or null.
HWND GetDlgItem(HWND parent, int id);
// The client rectangle: origin 0, 0 and the widget's size.
BOOL GetClientRect(HWND hwnd, RECT* rect);
BOOL ShowWindow(HWND hwnd, int show);
BOOL IsWindowVisible(HWND hwnd);

constexpr int SW_HIDE = 0;
constexpr int SW_SHOW = 5;
