#pragma once
// The control's window, the composite control's empty dialog. It holds the
// editor frame, which covers it: the frame sits at the client rectangle
// extended one pixel upward, so the frame's top edge is hidden, and the
// window itself never paints or erases anything. The window owns the frame
// and destroys it before it goes itself; when the window goes by other
// hands (its parent destroyed first) it tells the control, which is then
// no longer active.
#include <QWidget>
#include <memory>

#include "control/ControlFrame.h"

namespace control {

class Curator;

class CuratorWindow : public QWidget {
  public:
    CuratorWindow(Curator& owner, QWidget* parent);
    ~CuratorWindow() override;

    // Makes the frame through the installed factory; false without one or
    // when the frame cannot be made (the control then has no frame).
    bool CreateFrame();
    ControlFrame* frame() const { return frame_.get(); }
    // Moves the window within its parent; the frame follows at once, shown
    // or not (a hidden widget hears of its size only when shown).
    void MoveTo(const RECT& position);
    // The control is going first: no word back to it.
    void Detach() { owner_ = nullptr; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void PlaceFrame();

    Curator* owner_;
    std::unique_ptr<ControlFrame> frame_;
};

}  // namespace control
