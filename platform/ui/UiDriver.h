#pragma once
// Every message box, modal dialog and common dialog of the editor is shown
// through the one installed UiDriver, so tests and scripted hosts can answer
// them. The default driver shows the real Qt dialogs; ScriptedUiDriver
// answers from a queue. Editor code calls the free functions below (or
// Dialog::DoModal and Dialog::ShowModeless), never QMessageBox,
// QDialog::exec or QDialog::show.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/com/Types.h"
#include "platform/ui/CommonDialogs.h"

class QPrinter;
class QWidget;

namespace ui {

class Dialog;
struct PopupRequest;

class UiDriver {
  public:
    virtual ~UiDriver() = default;

    // The button pressed (IDOK, IDYES, ...).
    virtual int MessageBox(QWidget* owner, const std::string& text, const std::string& caption,
                           UINT type) = 0;
    // Runs `dialog`, already initialised, until it ends; its end code.
    virtual int RunDialog(Dialog& dialog) = 0;
    // Shows `dialog`, already initialised, as a modeless window and returns.
    virtual void ShowModeless(Dialog& dialog);
    // Empty when the user cancels.
    virtual std::optional<COLORREF> ChooseColor(QWidget* owner, const ColorRequest& request) = 0;
    virtual std::optional<std::string> GetOpenFileName(QWidget* owner,
                                                       const FileRequest& request) = 0;
    virtual std::optional<std::string> GetSaveFileName(QWidget* owner,
                                                       const FileRequest& request) = 0;
    virtual std::optional<FontChoice> ChooseFont(QWidget* owner, const FontChoice& initial) = 0;
    // Asks how to print on `printer` (which printer, pages, or a file),
    // setting it up as chosen; false when the user cancels.
    virtual bool PrintDialog(QWidget* owner, QPrinter& printer) = 0;
    // Shows a popup menu; the command picked, or 0 when it was dismissed.
    virtual unsigned TrackPopupMenu(QWidget* owner, const PopupRequest& request) = 0;
};

// The installed driver, else the default one.
UiDriver& Driver();
// Makes `driver` the one used (owned until replaced); null puts the default
// back. Returns the driver now in use.
UiDriver* InstallDriver(std::unique_ptr<UiDriver> driver);

int MessageBox(QWidget* owner, std::string_view text, std::string_view caption,
               UINT type = 0 /* MB_OK */);
std::optional<COLORREF> ChooseColor(QWidget* owner, const ColorRequest& request);
std::optional<std::string> GetOpenFileName(QWidget* owner, const FileRequest& request);
std::optional<std::string> GetSaveFileName(QWidget* owner, const FileRequest& request);
std::optional<FontChoice> ChooseFont(QWidget* owner, const FontChoice& initial);
bool PrintDialog(QWidget* owner, QPrinter& printer);

}  // namespace ui
