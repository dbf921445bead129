#pragma once
// What the document host needs of the editor frame, which lives above it
// (frame/): the frame's window for the host's messages and the settings the
// host reads and writes. The frame implements this and registers itself as
// the process-wide frame while its window exists; with none registered the
// host treats the frame as absent (events change nothing, messages go
// nowhere, no edit host is handed out).
#include "platform/com/OleTypes.h"

namespace host {

class FrameLink {
  public:
    // The window the host's private messages go to.
    virtual HWND FrameWindow() const = 0;
    // A navigation or download is in progress.
    virtual bool Busy() const = 0;
    virtual void SetBusy(bool busy) = 0;
    // The design mode to apply to each completed document; SetDesignMode
    // records what it applied.
    virtual bool DesignModeSetting() const = 0;
    virtual void RecordDesignMode(bool on) = 0;
    // The browser's download-control flags (DLCTL_, 0x70 by default).
    virtual LONG DownloadControl() const = 0;
    // Tag glyphs shown.
    virtual bool ShowTags() const = 0;
    // The grid step given to each new edit host.
    virtual LONG SnapIncrement() const = 0;

  protected:
    ~FrameLink() = default;
};

// The frame, or null while there is none.
FrameLink* Frame();
// Set by the frame when it is created, cleared (null) when it goes.
void SetFrame(FrameLink* frame);

// The editor's private messages to the frame.
constexpr UINT WM_CURAT_COMMANDSTATE = 0x04FF;      // posted: command states changed
constexpr UINT WM_CURAT_CONTEXTMENU = 0x0500;       // sent: x, y of the document window
constexpr UINT WM_CURAT_DOCUMENTCOMPLETE = 0x0502;  // sent
constexpr UINT WM_CURAT_FIRSTLAYOUT = 0x0503;       // posted by the frame to itself
constexpr UINT WM_CURAT_MOUSEMOVE = 0x0504;         // sent: x, y of the document window
constexpr UINT WM_CURAT_GOTOLINE = 0x0505;          // sent: line, column

}  // namespace host
