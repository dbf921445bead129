#pragma once
// The cleaner's report below the source text in the Do TIDY mode (control
// 559, read-only, in the view container's lower third). Double-clicking a
// finding's line selects that line and asks the editor frame to show the
// line and column it names in the source editor (message 0x0505, the
// 1-based line and column, -1 for what the line does not name).
#include <QPlainTextEdit>
#include <string_view>

#include "platform/com/OleTypes.h"

class TidyMessageList : public QPlainTextEdit {
  public:
    static constexpr int kControlId = 559;

    // A child of `container`, hidden until the Do TIDY mode shows it.
    explicit TidyMessageList(QWidget* container);

    // The window the go-to-position request goes to (the editor frame).
    void SetTarget(HWND target) { target_ = target; }
    void SetReport(std::string_view text);

  protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    HWND target_ = nullptr;
};
