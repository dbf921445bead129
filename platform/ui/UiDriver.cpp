/*
 * Holds the one installed driver and forwards the free functions to it. They reach it through
 * Driver(), which creates the default when none is set. No set-up call is therefore needed before
 * the first dialog.
 */
#include "platform/ui/UiDriver.h"

#include "platform/ui/DefaultUiDriver.h"
#include "platform/ui/Dialog.h"

namespace ui {
namespace {

std::unique_ptr<UiDriver>& Installed() {
    // Made on first use, so it does not depend on the order in which other files' statics are
    // built.
    static std::unique_ptr<UiDriver> driver;
    return driver;
}

}  // namespace

void UiDriver::ShowModeless(Dialog& dialog) {
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}

UiDriver& Driver() {
    if (!Installed()) Installed() = std::make_unique<DefaultUiDriver>();
    return *Installed();
}

UiDriver* InstallDriver(std::unique_ptr<UiDriver> driver) {
    // The former driver is destroyed here, so references obtained from Driver() earlier are dead.
    // After a null, the call below builds a default driver.
    Installed() = std::move(driver);
    return &Driver();
}

int MessageBox(QWidget* owner, std::string_view text, std::string_view caption, UINT type) {
    return Driver().MessageBox(owner, std::string(text), std::string(caption), type);
}

std::optional<COLORREF> ChooseColor(QWidget* owner, const ColorRequest& request) {
    return Driver().ChooseColor(owner, request);
}

std::optional<std::string> GetOpenFileName(QWidget* owner, const FileRequest& request) {
    return Driver().GetOpenFileName(owner, request);
}

std::optional<std::string> GetSaveFileName(QWidget* owner, const FileRequest& request) {
    return Driver().GetSaveFileName(owner, request);
}

std::optional<FontChoice> ChooseFont(QWidget* owner, const FontChoice& initial) {
    return Driver().ChooseFont(owner, initial);
}

bool PrintDialog(QWidget* owner, QPrinter& printer) {
    return Driver().PrintDialog(owner, printer);
}

}  // namespace ui
