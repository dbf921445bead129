#pragma once
// The editor frame (frame/) behind the control's seam: it owns the frame
// window, hands it the control's property values, turns the frame's
// first-layout call into the control's FrameLaidOut, and maps the control's
// calls onto the frame's toolbars and tabs.
#include <memory>

#include "control/ControlFrame.h"
#include "frame/CNSDIMenuFrameWnd.h"

namespace control {

// Every part's commands into `frame` (EditorCommands.cpp), after the frame's
// own defaults, so the parts' handlers take over their identifiers.
void MapEditorCommands(CNSDIMenuFrameWnd& frame);

class EditorFrame : public ControlFrame, public ::FrameOwner {
  public:
    // The factory the module installs (SetFrameFactory).
    static std::unique_ptr<ControlFrame> Create(HWND parent, control::FrameOwner* owner);

    HWND Window() const override { return frame_->Hwnd(); }
    void SetProperties(const FrameProperties& properties) override;
    void ShowToolbar(const char* title, bool show) override;
    void ShowTabs(bool show) override { frame_->ShowTabs(show); }
    bool AddUserButton(const std::string& iconPath, const std::string& functionName) override {
        return frame_->AddUserButton(iconPath, functionName) == 1;
    }
    bool TranslateAccelerator(const MSG& message) override {
        return frame_->TranslateKeyboardMessage(message);
    }
    void TakeSourceEdits() override;
    void DocumentChanged() override;

    void FireOnLoadComplete() override { owner_->FrameLaidOut(); }

    CNSDIMenuFrameWnd* frame() const { return frame_.get(); }

  private:
    explicit EditorFrame(control::FrameOwner* owner) : owner_(owner) {}

    control::FrameOwner* owner_;
    std::unique_ptr<CNSDIMenuFrameWnd> frame_;
};

}  // namespace control
