/*
 * Runs a dialog whose pages are made on first showing and then kept, laid over a tab control that
 * supplies only the tabs. Changing tabs hides one page and shows another, so text typed on several
 * pages waits there until OnOK() saves them together. The pages edit one shared option set, which
 * is why a save or a reset is followed by loading every page that exists. Scripted access reaches
 * the controls of the page on show first, then those of the window.
 */
#include "source/TidyConfigWindow.h"

#include <QStyleOptionTabWidgetFrame>

#include "platform/ui/MessageBox.h"
#include "platform/ui/UiDriver.h"
#include "source/TidyCleanupPage.h"
#include "source/TidyEncodingPage.h"
#include "source/TidyLayoutPage.h"
#include "source/TidyMarkupPage.h"
#include "source/TidyRunner.h"
#include "source/TidyXmlPage.h"

namespace {

using ui::ControlKind;

// The order is that of the indexes in MakePage(); a caption moved alone would open another page.
constexpr const char* kCaptions[TidyConfigWindow::kPages] = {"&Markup", "&Cleanup", "&XML",
                                                             "&Encoding", "&Layout"};

ui::DialogTemplate Layout() {
    return {TidyConfigWindow::kTitle,
            276,
            194,
            {
                {ControlKind::PushButton, TidyConfigWindow::kUseDefault, "&Use Default", 7, 173, 50,
                 14},
                {ControlKind::DefPushButton, IDOK, "&OK", 165, 173, 50, 14},
                {ControlKind::PushButton, IDCANCEL, "&Cancel", 219, 173, 50, 14},
            }};
}

TidyPage* MakePage(int index, QWidget* window, TidyRunner& runner) {
    switch (index) {
        case 0:
            return new TidyMarkupPage(window, runner);
        case 1:
            return new TidyCleanupPage(window, runner);
        case 2:
            return new TidyXmlPage(window, runner);
        case 3:
            return new TidyEncodingPage(window, runner);
        case 4:
            return new TidyLayoutPage(window, runner);
        default:
            return nullptr;
    }
}

QString WithoutMnemonic(QString caption) {
    return caption.remove('&');
}

}  // namespace

QRect TidyTabControl::DisplayRect() const {
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this);
}

// Matches the whole caption, case included: both "&XML" and "XML" pick the third tab. Without a
// match the current tab stays and the answer is false.
bool TidyTabControl::SetFieldValue(const ui::FieldValue& value) {
    const std::string* caption = std::get_if<std::string>(&value);
    if (!caption) return false;
    const QString wanted = QString::fromStdString(*caption);
    for (int i = 0; i < count(); ++i)
        if (wanted == tabText(i) || wanted == WithoutMnemonic(tabText(i))) {
            setCurrentIndex(i);
            return true;
        }
    return false;
}

std::string TidyTabControl::FieldText() const {
    return tabText(currentIndex()).toStdString();
}

TidyConfigWindow::TidyConfigWindow(QWidget* container, TidyRunner& runner)
    : ui::Dialog(Layout(), container), runner_(runner) {
    tabs_ = new TidyTabControl(this);
    tabs_->setObjectName(QString::number(kTabs));
    tabs_->setGeometry(MapDialogRect(7, 7, 262, 162));
    // Keeps the tab control beneath its siblings, so it does not cover the buttons or the pages.
    tabs_->lower();
    // The pages stand over the tab control, not in it; its own pages are
    // empty stand-ins that only carry the tabs.
    for (const char* caption : kCaptions) tabs_->addTab(new QWidget, caption);
    tabs_->setCurrentIndex(0);
    ShowPage(0);
    // Connected only after the tabs are added, because adding the first one already changes the
    // current index; page 0 is shown by the direct call above.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) { OnTabChange(index); });
    hide();
}

TidyPage* TidyConfigWindow::Page(int index) const {
    return index >= 0 && index < kPages ? pages_[index] : nullptr;
}

void TidyConfigWindow::ShowPage(int index) {
    if (index < 0 || index >= kPages) return;
    if (!pages_[index]) {
        // The page is a child of the window, so the area is moved from the tab control's
        // coordinates to the window's: a control at (10, 12) with its area at (2, 24) puts the
        // page at (12, 36).
        const QRect area = tabs_->DisplayRect().translated(tabs_->pos());
        pages_[index] = MakePage(index, this, runner_);
        pages_[index]->setFixedSize(area.size());
        pages_[index]->move(area.topLeft());
    }
    pages_[index]->show();
    pages_[index]->raise();
}

void TidyConfigWindow::OnTabChange(int index) {
    // current_ still names the page being left; it must be read before the new index is stored.
    if (TidyPage* shown = Page(current_)) shown->hide();
    current_ = index;
    ShowPage(index);
}

bool TidyConfigWindow::OnOK() {
    // Pages never shown are null and are skipped, so their options keep the values they had. All
    // saves come before the adjustment, which needs the complete set.
    for (TidyPage* page : pages_)
        if (page) page->Save();
    TidyOptions::Current().AdjustForConsistency();
    AddWordInlineTag(runner_);
    for (TidyPage* page : pages_)
        if (page) page->Load();
    confirmed_ = true;
    return true;  // hides the window
}

void TidyConfigWindow::OnCommand(int id, ui::Notify code) {
    if (id == kUseDefault && code == ui::Notify::Clicked) UseDefault();
}

// The second button is the default, so a bare Enter cancels. The confirmed flag is not touched:
// the reset alone does not have the source cleaned again.
void TidyConfigWindow::UseDefault() {
    const int answer = ui::MessageBox(this, kResetText, kResetCaption,
                                      MB_OKCANCEL | MB_ICONWARNING | MB_DEFBUTTON2);
    if (answer != IDOK) return;
    ResetTidyOptions(runner_);
    for (TidyPage* page : pages_)
        if (page) page->Load();
}

// Only the page on show is searched, so a script has to pick the tab before it sets a control
// there.
TidyPage* TidyConfigWindow::PageWith(int id) const {
    TidyPage* shown = Page(current_);
    return shown && shown->Control(id) ? shown : nullptr;
}

bool TidyConfigWindow::SetField(int id, const ui::FieldValue& value) {
    if (TidyPage* page = PageWith(id)) return page->SetField(id, value);
    return ui::Dialog::SetField(id, value);
}

bool TidyConfigWindow::Press(int id) {
    if (TidyPage* page = PageWith(id)) return page->Press(id);
    return ui::Dialog::Press(id);
}
