#pragma once
// A scripted driver for the editor's dialog tests that can also look and
// act: with pictures on, every dialog is shown offscreen as it opens and
// saved as CURAT_SHOTS_DIR/NAME.png (NAME its title, blanks as dashes, or
// the name given next); a dialog given steps has them run on it (pressing
// its buttons as a user would, nested dialogs answered in turn) in place of
// a queued answer; any other is answered as the scripted driver answers.
#include <QCoreApplication>
#include <QDir>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/ui/MessageBox.h"
#include "platform/ui/ScriptedUiDriver.h"

namespace host::testing {

class ShotDriver : public ui::ScriptedUiDriver {
  public:
    void TakePictures(bool on) { pictures_ = on; }
    // The next dialog's picture is saved under `name` instead of its title.
    void NameNext(std::string name) { next_ = std::move(name); }
    // The next dialog titled `title` runs `steps`; still open after them, it
    // is cancelled.
    void Steps(std::string title, std::function<void(ui::Dialog&)> steps) {
        steps_.emplace(std::move(title), std::move(steps));
    }
    std::vector<std::string> saved;

    int RunDialog(ui::Dialog& dialog) override {
        const std::string title = dialog.windowTitle().toStdString();
        if (pictures_) Picture(dialog, next_.empty() ? title : next_);
        next_.clear();
        auto it = steps_.find(title);
        if (it == steps_.end()) return ScriptedUiDriver::RunDialog(dialog);
        std::function<void(ui::Dialog&)> steps = std::move(it->second);
        steps_.erase(it);
        steps(dialog);
        if (!dialog.IsEnded()) dialog.EndDialog(IDCANCEL);
        return dialog.EndCode();
    }

  private:
    void Picture(ui::Dialog& dialog, std::string name) {
        for (char& c : name)
            if (c == ' ' || c == ':' || c == '/') c = '-';
        dialog.show();
        QCoreApplication::processEvents();
        QDir().mkpath(CURAT_SHOTS_DIR);
        const QString path = QString(CURAT_SHOTS_DIR) + QString::fromStdString(name) + ".png";
        if (dialog.grab().save(path)) saved.push_back(path.toStdString());
        dialog.hide();
    }

    bool pictures_ = false;
    std::string next_;
    std::multimap<std::string, std::function<void(ui::Dialog&)>> steps_;
};

// Installs a ShotDriver for a scope (taking pictures unless told otherwise),
// then puts the default driver back.
class ScopedShotDriver {
  public:
    explicit ScopedShotDriver(bool pictures = true) {
        auto owned = std::make_unique<ShotDriver>();
        driver_ = owned.get();
        driver_->TakePictures(pictures);
        ui::InstallDriver(std::move(owned));
    }
    ~ScopedShotDriver() { ui::InstallDriver(nullptr); }
    ScopedShotDriver(const ScopedShotDriver&) = delete;
    ScopedShotDriver& operator=(const ScopedShotDriver&) = delete;
    ShotDriver* operator->() const { return driver_; }
    ShotDriver& operator*() const { return *driver_; }

  private:
    ShotDriver* driver_;
};

}  // namespace host::testing
