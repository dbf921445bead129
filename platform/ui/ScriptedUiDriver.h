#pragma once
// A UI driver that answers from a queue, for tests and scripted hosts.
// An answer is for the next dialog or message box of its title: it fills
// fields by control identifier and presses a button. A modeless window of
// that title already open takes the answer at once instead (each answer one
// round of a user's work in it); the window stays open unless the button
// closes it. Answers are taken in
// the order queued, per title; others wait for theirs. What has no answer:
// a dialog is cancelled, a message box takes its default button. Every
// message box shown is recorded, and everything that went wrong with an
// answer (a field that does not exist, a button a box does not have, a
// dialog that stayed open) is recorded as a problem, so a test or script
// sees it instead of a silent wrong result.
//
// Popup menus are answered from a queue of their own, by the command to
// pick: the next menu shown takes the first pick queued. Every menu shown is
// recorded as it was shown (each popup updated as if opened, so every item
// has its state of that moment); a pick the menu does not have, or has
// disabled, is a problem and picks nothing. An unanswered menu is dismissed.
//
// The print dialog is answered as the others, by its title ("Print"), with
// OK or Cancel and the output file in the file name field; unanswered, the
// print is cancelled, so a scripted run never waits on a printer.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include <QPoint>
#include <QPointer>

#include "platform/ui/Dialog.h"
#include "platform/ui/Menu.h"
#include "platform/ui/UiDriver.h"

namespace ui {

struct ScriptedAnswer {
    std::string title;
    std::map<int, FieldValue> fields;
    int button = 1;  // IDOK
};

struct ShownMessageBox {
    std::string caption;
    std::string text;
    UINT type = 0;
    int result = 0;
};

struct ShownMenu {
    Menu menu;  // its items as shown
    QPoint at;  // the screen point it was shown at
    unsigned picked = 0;
};

class ScriptedUiDriver : public UiDriver {
  public:
    void Queue(ScriptedAnswer answer);
    // The next popup menu picks the item with command `id`.
    void QueueMenuPick(unsigned id);
    const std::vector<ShownMenu>& Menus() const { return menus_; }
    // Answers queued and not used yet.
    size_t Pending() const { return answers_.size(); }

    const std::vector<ShownMessageBox>& Boxes() const { return boxes_; }
    // Titles of the dialogs run, in order (message boxes excluded).
    const std::vector<std::string>& Dialogs() const { return dialogs_; }
    const std::vector<std::string>& Problems() const { return problems_; }

    int MessageBox(QWidget* owner, const std::string& text, const std::string& caption,
                   UINT type) override;
    int RunDialog(Dialog& dialog) override;
    void ShowModeless(Dialog& dialog) override;
    std::optional<COLORREF> ChooseColor(QWidget* owner, const ColorRequest& request) override;
    std::optional<std::string> GetOpenFileName(QWidget* owner, const FileRequest& request) override;
    std::optional<std::string> GetSaveFileName(QWidget* owner, const FileRequest& request) override;
    std::optional<FontChoice> ChooseFont(QWidget* owner, const FontChoice& initial) override;
    bool PrintDialog(QWidget* owner, QPrinter& printer) override;
    unsigned TrackPopupMenu(QWidget* owner, const PopupRequest& request) override;

  private:
    std::optional<ScriptedAnswer> Take(const std::string& title);
    // Fills the fields and presses the button; false after a problem.
    bool Apply(Dialog& dialog, const ScriptedAnswer& answer);
    Dialog* OpenModeless(const std::string& title);
    std::optional<std::string> FileName(const std::string& title, const FileRequest& request);
    // The text of field `id`, or nullopt (a problem when `required`).
    std::optional<std::string> TextField(const ScriptedAnswer& answer, int id, bool required);
    void Problem(std::string text);

    std::deque<ScriptedAnswer> answers_;
    std::deque<unsigned> menuPicks_;
    std::vector<ShownMenu> menus_;
    std::vector<ShownMessageBox> boxes_;
    std::vector<std::string> dialogs_;
    std::vector<std::string> problems_;
    std::vector<QPointer<Dialog>> modeless_;
};

// Installs a new scripted driver for its lifetime (a test, a scripted run),
// then puts the default back.
class ScopedScriptedDriver {
  public:
    ScopedScriptedDriver();
    ~ScopedScriptedDriver();
    ScopedScriptedDriver(const ScopedScriptedDriver&) = delete;
    ScopedScriptedDriver& operator=(const ScopedScriptedDriver&) = delete;
    ScriptedUiDriver* operator->() const { return driver_; }
    ScriptedUiDriver& operator*() const { return *driver_; }

  private:
    ScriptedUiDriver* driver_;
};

}  // namespace ui
