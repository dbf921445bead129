#pragma once
// The seam between the control and its editor frame. The control's window
// makes the frame through the factory the module installs (EditorFrame puts
// the real one behind this seam, tests put fakes), owns it, and destroys it
// before the window goes. The frame tells its owner when its first layout
// is done. Until a frame exists the control only stores what the host puts.
#include <memory>
#include <string>

#include "platform/com/OleTypes.h"

namespace control {

// The ten visibility properties in dispatch order: MainBar, FormatBar,
// LookBar, ElementBar, TableBar, PositionBar, SpecialSymbolsBar, FormsBar,
// FileBar, then ShowTabs. Nonzero means shown.
struct FrameProperties {
    static constexpr int kBarCount = 9;
    LONG bars[kBarCount];
    LONG showTabs;
};

// What the frame asks of the control that owns it.
class FrameOwner {
  public:
    // The frame's first layout is done (saved layout restored, properties
    // applied over it): the control fires OnLoadComplete.
    virtual void FrameLaidOut() = 0;

  protected:
    ~FrameOwner() = default;
};

class ControlFrame {
  public:
    virtual ~ControlFrame() = default;
    // The frame's window, a child of the control's window.
    virtual HWND Window() const = 0;
    // The property values to apply at the first layout, over the saved
    // layout: given right after creation, and again whenever the host puts
    // one, so the frame's copy stays current.
    virtual void SetProperties(const FrameProperties& properties) = 0;
    // The toolbar with this window title, shown or hidden at once.
    virtual void ShowToolbar(const char* title, bool show) = 0;
    // The view tabs around the design surface, or the surface alone.
    virtual void ShowTabs(bool show) = 0;
    // A user button with the icon at iconPath calling the document's script
    // function functionName; false when the frame refuses it.
    virtual bool AddUserButton(const std::string& iconPath, const std::string& functionName) = 0;
    // A keyboard message the control's container offers before handling it
    // itself; true when the frame used it.
    virtual bool TranslateAccelerator(const MSG& message) = 0;
    // Before a host call reads or changes the document: edits the user made
    // in the Source view go into the document, so the host acts on what the
    // user sees. A frame without a Source view has nothing to do.
    virtual void TakeSourceEdits() {}
    // After the host changed the document: a Source view that shows takes
    // its text from the document again.
    virtual void DocumentChanged() {}
};

// Makes the editor frame as a visible child of `parent` filling its client
// area, or null when its creation fails.
using FrameFactory = std::unique_ptr<ControlFrame> (*)(HWND parent, FrameOwner* owner);
void SetFrameFactory(FrameFactory factory);
FrameFactory InstalledFrameFactory();

}  // namespace control
