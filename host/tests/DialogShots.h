#pragma once
// Pictures of the editor's dialogs for looking at: while installed, every
// dialog is shown offscreen as it opens, saved as CURAT_SHOTS_DIR/NAME.png
// (NAME its title, blanks as dashes, or the name given next), then answered
// as the scripted driver answers it.
#include <QCoreApplication>
#include <QDir>
#include <memory>
#include <string>

#include "platform/ui/ScriptedUiDriver.h"

namespace host::testing {

class ShotDriver : public ui::ScriptedUiDriver {
  public:
    // The next dialog's picture is saved under `name` instead of its title.
    void NameNext(std::string name) { next_ = std::move(name); }
    std::vector<std::string> saved;

    int RunDialog(ui::Dialog& dialog) override {
        std::string name = next_.empty() ? dialog.windowTitle().toStdString() : next_;
        next_.clear();
        for (char& c : name)
            if (c == ' ' || c == ':' || c == '/') c = '-';
        dialog.show();
        QCoreApplication::processEvents();
        QDir().mkpath(CURAT_SHOTS_DIR);
        const QString path = QString(CURAT_SHOTS_DIR) + QString::fromStdString(name) + ".png";
        if (dialog.grab().save(path)) saved.push_back(path.toStdString());
        dialog.hide();
        return ScriptedUiDriver::RunDialog(dialog);
    }

  private:
    std::string next_;
};

// Installs a ShotDriver for a scope, then puts the default driver back.
class ScopedShotDriver {
  public:
    ScopedShotDriver() {
        auto owned = std::make_unique<ShotDriver>();
        driver_ = owned.get();
        ui::InstallDriver(std::move(owned));
    }
    ~ScopedShotDriver() { ui::InstallDriver(nullptr); }
    ShotDriver* operator->() const { return driver_; }

  private:
    ShotDriver* driver_;
};

}  // namespace host::testing
