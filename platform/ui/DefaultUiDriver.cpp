/*
 * Puts each request of the UiDriver interface to the user through a Qt dialog and turns the
 * outcome back into platform terms. Every call blocks in a nested event loop until the user has
 * answered. Button identifiers, filters, colours and fonts are converted on the way in and out by
 * the helpers at the top. A cancelled chooser gives no value, a dismissed menu gives 0, and the
 * caller's request stays as it was except for shared custom colours.
 */
#include "platform/ui/DefaultUiDriver.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPushButton>

#include "platform/ui/Color.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PopupMenu.h"

namespace ui {
namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// Used both to add the buttons and to find out which one was clicked, so each identifier needs a
// button of its own.
QMessageBox::StandardButton StandardButton(int id) {
    switch (id) {
        case IDOK:
            return QMessageBox::Ok;
        case IDCANCEL:
            return QMessageBox::Cancel;
        case IDABORT:
            return QMessageBox::Abort;
        case IDRETRY:
            return QMessageBox::Retry;
        case IDIGNORE:
            return QMessageBox::Ignore;
        case IDYES:
            return QMessageBox::Yes;
        case IDNO:
            return QMessageBox::No;
        default:
            return QMessageBox::NoButton;
    }
}

QMessageBox::Icon Icon(UINT type) {
    // The type also carries the button set and the default button; the mask leaves just the icon
    // bits.
    switch (type & MB_ICONMASK) {
        case MB_ICONHAND:
            return QMessageBox::Critical;
        case MB_ICONQUESTION:
            return QMessageBox::Question;
        case MB_ICONEXCLAMATION:
            return QMessageBox::Warning;
        case MB_ICONASTERISK:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

// Qt's filter text: "HTML files (*.htm) (*.HTM *.htm);;All Files (*.*) (*)".
// Patterns match either case, as file names did where the filters were written.
QString Filters(const std::vector<FileFilter>& filters) {
    QStringList parts;
    for (const FileFilter& f : filters) {
        QStringList patterns;
        // "*.HTM; *.txt" becomes "*.HTM *.htm *.txt": spaces around a part are trimmed, empty
        // parts are skipped, and a lower-case twin is added only where it differs.
        for (const QString& p : Q(f.pattern).split(';', Qt::SkipEmptyParts)) {
            QString pattern = p.trimmed();
            // As a wildcard "*.*" needs a dot in the name, so files without an extension would be
            // left out.
            if (pattern == "*.*") pattern = "*";
            patterns << pattern;
            if (pattern.toLower() != pattern) patterns << pattern.toLower();
        }
        // The patterns go into a last pair of parentheses of their own, since the label may
        // already hold a pair meant for reading.
        parts << Q(f.label) + " (" + patterns.join(' ') + ")";
    }
    return parts.join(";;");
}

// The font dialog's colour button shows the colour chosen.
QIcon Swatch(const QColor& colour) {
    QPixmap swatch(20, 12);
    swatch.fill(colour);
    QPainter painter(&swatch);
    painter.setPen(Qt::black);
    // The outline falls one pixel beyond a rectangle's width and height, so the 20 by 12 swatch is
    // outlined with 19 by 11; otherwise the right and bottom edges would be cut off.
    painter.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    return QIcon(swatch);
}

// The extension brings its own dot: "page" with ".HTM" gives "page.HTM", while "page.txt" is kept.
// An empty path stays empty, so it still means cancelled.
QString WithExtension(QString path, const std::string& extension) {
    if (!path.isEmpty() && !extension.empty() && QFileInfo(path).suffix().isEmpty())
        path += Q(extension);
    return path;
}

}  // namespace

int DefaultUiDriver::MessageBox(QWidget* owner, const std::string& text, const std::string& caption,
                                UINT type) {
    QMessageBox box(Icon(type), Q(caption), Q(text), QMessageBox::NoButton, owner);
    std::vector<int> ids = MessageBoxButtons(type);
    // Buttons have to be in the box before the default and escape buttons can be chosen among
    // them.
    for (int id : ids) box.addButton(StandardButton(id));
    box.setDefaultButton(StandardButton(MessageBoxDefaultButton(type)));
    // Escape cancels when there is a Cancel button, else with a single
    // button it presses that one; otherwise the box waits for a choice.
    if (std::find(ids.begin(), ids.end(), IDCANCEL) != ids.end())
        box.setEscapeButton(StandardButton(IDCANCEL));
    else if (ids.size() == 1)
        box.setEscapeButton(StandardButton(ids.front()));
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    // Translates the clicked button back to its platform identifier. If no button was recorded,
    // the default button's identifier is the answer.
    for (int id : ids)
        if (clicked && clicked == box.button(StandardButton(id))) return id;
    return MessageBoxDefaultButton(type);
}

// The code given to EndDialog is the answer, not the value exec() returns. A loop that stops while
// the dialog is not marked as ended counts as Cancel.
int DefaultUiDriver::RunDialog(Dialog& dialog) {
    dialog.exec();
    return dialog.IsEnded() ? dialog.EndCode() : IDCANCEL;
}

std::optional<COLORREF> DefaultUiDriver::ChooseColor(QWidget* owner, const ColorRequest& request) {
    // Qt keeps one set of custom colours for the whole process, so the caller's 16 are loaded
    // before the chooser opens.
    if (request.customColors)
        for (int i = 0; i < 16; ++i)
            QColorDialog::setCustomColor(i, ToQColor((*request.customColors)[i]));
    QColor chosen = QColorDialog::getColor(ToQColor(request.initial), owner, Q(kColorDialogTitle));
    // Copied back before the check for cancelling: colours the user saved are kept even when none
    // is chosen.
    if (request.customColors)
        for (int i = 0; i < 16; ++i)
            (*request.customColors)[i] = FromQColor(QColorDialog::customColor(i));
    // Qt reports a cancelled chooser as an invalid colour.
    if (!chosen.isValid()) return std::nullopt;
    return FromQColor(chosen);
}

std::optional<std::string> DefaultUiDriver::GetOpenFileName(QWidget* owner,
                                                            const FileRequest& request) {
    QString title = request.title.empty() ? Q(kOpenDialogTitle) : Q(request.title);
    QString path = QFileDialog::getOpenFileName(owner, title, Q(request.initialPath),
                                                Filters(request.filters));
    // An empty path is how Qt reports that the user cancelled.
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}

std::optional<std::string> DefaultUiDriver::GetSaveFileName(QWidget* owner,
                                                            const FileRequest& request) {
    QString title = request.title.empty() ? Q(kSaveDialogTitle) : Q(request.title);
    QString path = QFileDialog::getSaveFileName(owner, title, Q(request.initialPath),
                                                Filters(request.filters));
    if (path.isEmpty()) return std::nullopt;
    return WithExtension(path, request.defaultExtension).toStdString();
}

std::optional<FontChoice> DefaultUiDriver::ChooseFont(QWidget* owner, const FontChoice& initial) {
    QFont font(Q(initial.face), initial.pointSize);
    font.setBold(initial.bold);
    font.setItalic(initial.italic);
    font.setUnderline(initial.underline);
    font.setStrikeOut(initial.strikeOut);
    // A face the machine lacks is drawn in another (a metric twin, or the
    // font system's choice): the dialog starts on that one, and keeping it
    // keeps the face as it was.
    const QString shown = QFontInfo(font).family();
    font.setFamily(shown);
    QFontDialog dialog(font, owner);
    dialog.setWindowTitle(Q(kFontDialogTitle));
    // Qt's own dialog is needed because the colour button is placed among its child widgets below;
    // a native one would not offer them.
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    // The text colour is chosen here too; Qt's dialog has no field for it,
    // so a colour button joins its effects.
    QColor colour = ToQColor(initial.color);
    auto* button = new QPushButton("&Color...");
    // Named by its field number, as Dialog names its controls, so it can be found by identifier.
    button->setObjectName(QString::number(kFontColorField));
    button->setIcon(Swatch(colour));
    // The lambda holds references to locals, which is sound because the dialog runs and closes
    // before this function returns.
    QObject::connect(button, &QPushButton::clicked, &dialog, [&] {
        ColorRequest request;
        request.initial = FromQColor(colour);
        if (std::optional<COLORREF> picked = ChooseColor(&dialog, request)) {
            colour = ToQColor(*picked);
            button->setIcon(Swatch(colour));
        }
    });
    // The group is found by its English title with the mnemonic mark removed. If there is none,
    // the button gets a new row at the bottom of the dialog's grid, or as a last resort is only
    // made a child of the dialog.
    QBoxLayout* effects = nullptr;
    for (QGroupBox* box : dialog.findChildren<QGroupBox*>())
        if (box->title().remove('&') == "Effects")
            effects = qobject_cast<QBoxLayout*>(box->layout());
    if (effects)
        effects->addWidget(button);
    else if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(button, grid->rowCount(), 0);
    else
        button->setParent(&dialog);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QFont chosen = dialog.selectedFont();
    // Starts from the request so that the face survives: if face A was shown as B and the user
    // leaves B, the answer still says A. Only a family other than B replaces it.
    FontChoice choice = initial;
    if (chosen.family() != shown) choice.face = chosen.family().toStdString();
    choice.color = FromQColor(colour);
    choice.pointSize = chosen.pointSize();
    choice.bold = chosen.bold();
    choice.italic = chosen.italic();
    choice.underline = chosen.underline();
    choice.strikeOut = chosen.strikeOut();
    return choice;
}

// Accepting leaves the user's settings in `printer`; nothing is printed here.
bool DefaultUiDriver::PrintDialog(QWidget* owner, QPrinter& printer) {
    QPrintDialog dialog(&printer, owner);
    dialog.setWindowTitle(Q(kPrintDialogTitle));
    return dialog.exec() == QDialog::Accepted;
}

unsigned DefaultUiDriver::TrackPopupMenu(QWidget*, const PopupRequest& request) {
    // A menu of its own: the owner may go while the menu is open.
    std::unique_ptr<QMenu> menu = MakeQMenu(request);
    // Blocks until the menu closes. The action's data holds the command identifier; null means the
    // menu was dismissed, so 0 cannot serve as a command.
    QAction* picked = menu->exec(request.screen);
    return picked ? picked->data().toUInt() : 0;
}

}  // namespace ui
