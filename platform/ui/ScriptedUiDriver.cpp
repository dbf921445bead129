/*
 * Stands in for the user by answering dialogs, message boxes and menus from queues. A call records
 * what was shown, takes the first queued answer with its title, checks it and returns the result
 * the user would have produced; menus take their picks from a separate queue, in order. An answer
 * that does not fit adds to the problems list and the call falls back to a default or a cancel.
 * Modeless windows are tracked so that an answer queued while one is open goes straight to it.
 */
#include "platform/ui/ScriptedUiDriver.h"

#include <QPrinter>
#include <algorithm>

#include "platform/ui/MessageBox.h"
#include "platform/ui/PopupMenu.h"

namespace ui {

ScopedScriptedDriver::ScopedScriptedDriver() {
    auto owned = std::make_unique<ScriptedUiDriver>();
    // The plain pointer is taken before the move, which leaves owned empty. InstallDriver receives
    // the ownership.
    driver_ = owned.get();
    InstallDriver(std::move(owned));
}

ScopedScriptedDriver::~ScopedScriptedDriver() {
    InstallDriver(nullptr);
}

void ScriptedUiDriver::Queue(ScriptedAnswer answer) {
    // An answer applied here never enters the queue, so Pending does not count it, even if
    // applying it fails.
    if (Dialog* open = OpenModeless(answer.title)) {
        Apply(*open, answer);
        return;
    }
    answers_.push_back(std::move(answer));
}

Dialog* ScriptedUiDriver::OpenModeless(const std::string& title) {
    // Drops destroyed and closed windows first. The loop below can then dereference every entry,
    // and a closed window no longer catches answers meant for a later dialog of its title.
    std::erase_if(modeless_, [](const QPointer<Dialog>& d) { return !d || !d->IsOpen(); });
    for (const QPointer<Dialog>& d : modeless_)
        if (d->windowTitle().toStdString() == title) return d.get();
    return nullptr;
}

void ScriptedUiDriver::ShowModeless(Dialog& dialog) {
    dialogs_.push_back(dialog.windowTitle().toStdString());
    // Showing a window again records its title again but must not list the window twice.
    if (std::find(modeless_.begin(), modeless_.end(), &dialog) == modeless_.end())
        modeless_.emplace_back(&dialog);
    // Shown, so a test can look at it; nothing waits for it.
    dialog.show();
}

void ScriptedUiDriver::QueueMenuPick(unsigned id) {
    menuPicks_.push_back(id);
}

namespace {

// Updates `menu` and then each submenu, as a user opening them would.
void Open(Menu& menu, const std::function<void(Menu&)>& init) {
    if (init) init(menu);
    for (MenuItem& item : menu.items)
        if (item.kind == MenuItem::Kind::Popup) Open(item.popup, init);
}

}  // namespace

unsigned ScriptedUiDriver::TrackPopupMenu(QWidget*, const PopupRequest& request) {
    if (!request.menu) return 0;
    // The update must come before the copy below, so that the record and the enabled test see the
    // states of this moment. Every submenu is updated here, whether or not the pick lies in it.
    Open(*request.menu, request.init);
    ShownMenu shown{*request.menu, request.screen, 0};
    if (!menuPicks_.empty()) {
        unsigned id = menuPicks_.front();
        // The pick is used up even when it turns out to be missing or disabled; picked then stays
        // 0, as for a dismissed menu.
        menuPicks_.pop_front();
        const MenuItem* item = request.menu->Find(id);
        if (!item)
            Problem("popup menu has no item " + std::to_string(id));
        else if (!item->enabled)
            Problem("popup menu item " + std::to_string(id) + " is disabled");
        else
            shown.picked = id;
    }
    menus_.push_back(std::move(shown));
    return menus_.back().picked;
}

// Removes and returns the oldest answer with this title. Answers for other titles keep their
// places, so dialogs may appear in another order than their answers were queued.
std::optional<ScriptedAnswer> ScriptedUiDriver::Take(const std::string& title) {
    auto it = std::find_if(answers_.begin(), answers_.end(),
                           [&](const ScriptedAnswer& a) { return a.title == title; });
    if (it == answers_.end()) return std::nullopt;
    ScriptedAnswer answer = std::move(*it);
    answers_.erase(it);
    return answer;
}

void ScriptedUiDriver::Problem(std::string text) {
    problems_.push_back(std::move(text));
}

std::optional<std::string> ScriptedUiDriver::TextField(const ScriptedAnswer& answer, int id,
                                                       bool required) {
    auto it = answer.fields.find(id);
    if (it == answer.fields.end()) {
        if (required)
            Problem("\"" + answer.title + "\": field " + std::to_string(id) + " is needed");
        return std::nullopt;
    }
    if (const std::string* text = std::get_if<std::string>(&it->second)) return *text;
    // A field of another type is a problem even when the field is optional, and the caller then
    // sees it as absent.
    Problem("\"" + answer.title + "\": field " + std::to_string(id) + " takes text");
    return std::nullopt;
}

int ScriptedUiDriver::MessageBox(QWidget*, const std::string& text, const std::string& caption,
                                 UINT type) {
    // The default stands unless an answer names a button the box has. An answer left at button 1
    // for an MB_YESNO box, which has 6 and 7, records a problem and the result is 6.
    int result = MessageBoxDefaultButton(type);
    if (std::optional<ScriptedAnswer> answer = Take(caption)) {
        std::vector<int> buttons = MessageBoxButtons(type);
        if (std::find(buttons.begin(), buttons.end(), answer->button) != buttons.end())
            result = answer->button;
        else
            Problem("message box \"" + caption + "\" has no button " +
                    std::to_string(answer->button));
    }
    boxes_.push_back(ShownMessageBox{caption, text, type, result});
    return result;
}

bool ScriptedUiDriver::Apply(Dialog& dialog, const ScriptedAnswer& answer) {
    const std::string& title = answer.title;
    // Fields are set in ascending order of identifier, as the map keeps them, not in the order the
    // script gave them.
    for (const auto& [id, value] : answer.fields) {
        // Setting a field may itself end the dialog. The remaining fields and the button are then
        // skipped, and the answer counts as a success.
        if (dialog.IsEnded()) return true;
        if (!dialog.SetField(id, value)) {
            Problem("dialog \"" + title + "\": control " + std::to_string(id) +
                    " cannot take that value");
            // Stops at the first field refused, so the button is not pressed on a half-filled
            // dialog.
            return false;
        }
    }
    if (dialog.IsEnded() || dialog.Press(answer.button)) return true;
    Problem("dialog \"" + title + "\": no button " + std::to_string(answer.button) + " to press");
    return false;
}

int ScriptedUiDriver::RunDialog(Dialog& dialog) {
    std::string title = dialog.windowTitle().toStdString();
    dialogs_.push_back(title);
    if (std::optional<ScriptedAnswer> answer = Take(title)) {
        // Only an answer that applied cleanly is reported as leaving the dialog open; a failed one
        // has already recorded its own problem.
        if (Apply(dialog, *answer) && !dialog.IsEnded())
            Problem("dialog \"" + title + "\" stayed open after the answer; cancelled");
    }
    // Covers a missing, failed or incomplete answer alike: the dialog is ended here, so the call
    // returns instead of waiting for input.
    if (!dialog.IsEnded()) dialog.EndDialog(IDCANCEL);
    return dialog.EndCode();
}

std::optional<COLORREF> ScriptedUiDriver::ChooseColor(QWidget*, const ColorRequest& request) {
    dialogs_.push_back(kColorDialogTitle);
    std::optional<ScriptedAnswer> answer = Take(kColorDialogTitle);
    if (!answer || answer->button != IDOK) return std::nullopt;
    std::optional<std::string> text = TextField(*answer, kColorField, false);
    // OK without a colour field accepts the colour the dialog started with.
    if (!text) return request.initial;
    COLORREF color = 0;
    if (!ParseColorText(*text, &color)) {
        Problem("\"Color\": \"" + *text + "\" is not a colour like #rrggbb");
        return std::nullopt;
    }
    return color;
}

std::optional<std::string> ScriptedUiDriver::FileName(const std::string& title,
                                                      const FileRequest& request) {
    dialogs_.push_back(title);
    std::optional<ScriptedAnswer> answer = Take(title);
    if (!answer || answer->button != IDOK) return std::nullopt;
    std::optional<std::string> path = TextField(*answer, kFileNameField, true);
    // An empty path counts as a cancel and, unlike a missing field, is not recorded as a problem.
    if (!path || path->empty()) return std::nullopt;
    if (!request.defaultExtension.empty()) {
        size_t slash = path->find_last_of('/');
        size_t dot = path->find_last_of('.');
        // A dot counts only in the last path component. In "out.d/report" the dot at 3 lies before
        // the slash at 5, so ".txt" is appended, giving "out.d/report.txt"; "report.txt" is left
        // as it is.
        if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
            *path += request.defaultExtension;
    }
    return path;
}

std::optional<std::string> ScriptedUiDriver::GetOpenFileName(QWidget*, const FileRequest& request) {
    FileRequest open = request;
    // A name to open is used as given: an added extension could point to a different file.
    open.defaultExtension.clear();
    return FileName(request.title.empty() ? kOpenDialogTitle : request.title, open);
}

std::optional<std::string> ScriptedUiDriver::GetSaveFileName(QWidget*, const FileRequest& request) {
    return FileName(request.title.empty() ? kSaveDialogTitle : request.title, request);
}

std::optional<FontChoice> ScriptedUiDriver::ChooseFont(QWidget*, const FontChoice& initial) {
    dialogs_.push_back(kFontDialogTitle);
    std::optional<ScriptedAnswer> answer = Take(kFontDialogTitle);
    if (!answer || answer->button != IDOK) return std::nullopt;
    // Starts from the current font, so an answer needs to list only what it changes. Any bad value
    // cancels the whole choice, and no partly changed font is returned.
    FontChoice choice = initial;
    if (std::optional<std::string> face = TextField(*answer, kFontFaceField, false))
        choice.face = *face;
    if (std::optional<std::string> size = TextField(*answer, kFontSizeField, false)) {
        // atoi gives 0 for text that does not start with a number, so the test below rejects such
        // text along with zero and negative sizes.
        int points = std::atoi(size->c_str());
        if (points <= 0) {
            Problem("\"Font\": size \"" + *size + "\" is not a number of points");
            return std::nullopt;
        }
        choice.pointSize = points;
    }
    if (std::optional<std::string> color = TextField(*answer, kFontColorField, false))
        if (!ParseColorText(*color, &choice.color)) {
            Problem("\"Font\": \"" + *color + "\" is not a colour like #rrggbb");
            return std::nullopt;
        }
    // Pairs each style field with the FontChoice member it sets, so one loop checks and stores all
    // four.
    const std::pair<int, bool FontChoice::*> flags[] = {
        {kFontBoldField, &FontChoice::bold},
        {kFontItalicField, &FontChoice::italic},
        {kFontUnderlineField, &FontChoice::underline},
        {kFontStrikeOutField, &FontChoice::strikeOut}};
    for (auto [id, member] : flags) {
        auto it = answer->fields.find(id);
        if (it == answer->fields.end()) continue;
        const bool* on = std::get_if<bool>(&it->second);
        if (!on) {
            Problem("\"Font\": field " + std::to_string(id) + " takes true or false");
            return std::nullopt;
        }
        choice.*member = *on;
    }
    return choice;
}

bool ScriptedUiDriver::PrintDialog(QWidget*, QPrinter& printer) {
    dialogs_.push_back(kPrintDialogTitle);
    std::optional<ScriptedAnswer> answer = Take(kPrintDialogTitle);
    if (!answer || answer->button != IDOK) return false;
    // Anything wrong with the answer cancels: a print never goes where the
    // script did not mean it to.
    for (const auto& field : answer->fields)
        if (field.first != kFileNameField) {
            Problem("\"Print\": the dialog has no field " + std::to_string(field.first));
            return false;
        }
    if (answer->fields.empty()) return true;  // the printer as it was set up
    // The checks above leave exactly one field, the file name, so this fails only when its value
    // is not text.
    std::optional<std::string> path = TextField(*answer, kFileNameField, true);
    if (!path) return false;
    if (path->empty()) {
        Problem("\"Print\": the output file is empty");
        return false;
    }
    // The printer is changed only after every check has passed, so a cancelled print leaves its
    // settings as they were.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(*path));
    return true;
}

}  // namespace ui
