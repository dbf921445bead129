#pragma once
// The frame's private messages. Their numbers are fixed: the browser host,
// the Tidy message list and the frame itself send them by number, with
// plain integers as parameters (nothing is allocated across a message).
#include "platform/ui/Messages.h"

// Posted by the browser host when the engine's command states may have changed.
constexpr UINT WM_CURAT_COMMANDSTATE = 0x04FF;
// Sent by the browser host: the document's context menu at (x, y) of the view container.
constexpr UINT WM_CURAT_CONTEXTMENU = 0x0500;
// Sent by the browser host when a document has completed.
constexpr UINT WM_CURAT_DOCUMENTCOMPLETE = 0x0502;
// Posted by the frame to itself at the end of its creation.
constexpr UINT WM_CURAT_FIRSTLAYOUT = 0x0503;
// Sent by the browser host: the mouse moved to (x, y) over the document.
constexpr UINT WM_CURAT_MOUSEMOVE = 0x0504;
// Sent by the Tidy message list: show line wParam, column lParam in the source editor.
constexpr UINT WM_CURAT_GOTOLINE = 0x0505;
