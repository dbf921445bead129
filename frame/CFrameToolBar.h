#pragma once
// The editor's toolbar: the window layer's toolbar with the editor's own
// drawing around its buttons. Docked, it has a one-pixel border on the
// sides its border style names (highlight on the left and top, shadow on
// the right and bottom) and a double gripper of two raised bars three pixels
// thick across its handle; floating, neither (the window layer's caption
// instead).
#include "platform/ui/ToolBar.h"

class CFrameToolBar : public ui::ToolBar {
    Q_OBJECT

  public:
    // Border sides, as the style names them.
    enum Border : unsigned { kLeft = 1, kTop = 2, kRight = 4, kBottom = 8 };

    CFrameToolBar(const QString& title, int barId, QWidget* parent = nullptr);

    unsigned BorderStyle() const { return borders_; }
    void SetBorderStyle(unsigned borders);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    unsigned borders_ = kBottom;
};
