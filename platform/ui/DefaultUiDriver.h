/*
 * Implements the UiDriver interface by showing each request on screen and waiting for the answer.
 * The class declares no state of its own, so what must last between calls belongs to the caller or
 * to Qt.
 */
#pragma once
// The driver a person uses: real Qt message boxes and dialogs, modal.
#include "platform/ui/UiDriver.h"

namespace ui {

class DefaultUiDriver : public UiDriver {
  public:
    int MessageBox(QWidget* owner, const std::string& text, const std::string& caption,
                   UINT type) override;
    int RunDialog(Dialog& dialog) override;
    // In the choosers an empty optional means the user cancelled.
    std::optional<COLORREF> ChooseColor(QWidget* owner, const ColorRequest& request) override;
    std::optional<std::string> GetOpenFileName(QWidget* owner, const FileRequest& request) override;
    std::optional<std::string> GetSaveFileName(QWidget* owner, const FileRequest& request) override;
    std::optional<FontChoice> ChooseFont(QWidget* owner, const FontChoice& initial) override;
    bool PrintDialog(QWidget* owner, QPrinter& printer) override;
    unsigned TrackPopupMenu(QWidget* owner, const PopupRequest& request) override;
};

}  // namespace ui
