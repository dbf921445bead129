#pragma once
// What the control asks of its editor frame. The frame implements it and
// is attached to the control when the control's window creates it, and
// detached when that window goes; until then the control only stores what
// the host puts.
#include <string>

namespace control {

class ControlFrame {
  public:
    virtual ~ControlFrame() = default;
    // The toolbar with this window title, shown or hidden at once.
    virtual void ShowToolbar(const char* title, bool show) = 0;
    // The view tabs around the design surface, or the surface alone.
    virtual void ShowTabs(bool show) = 0;
    // A user button with the icon at iconPath calling the document's script
    // function functionName; false when the frame refuses it.
    virtual bool AddUserButton(const std::string& iconPath, const std::string& functionName) = 0;
};

}  // namespace control
