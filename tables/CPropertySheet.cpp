/*
 * Builds a sheet sized to its largest page and switches between the pages. ShowPage is where a
 * page appears: opening, a click on a tab, a scripted answer and a failed OK all lead there, so
 * current_, the selected tab and the visible page stay in step. The pages are children of the
 * sheet only while it exists. OK visits them in tab order and stops at the first one that refuses.
 */
#include "tables/CPropertySheet.h"

#include <algorithm>

#include "host/EditorMessageBox.h"
#include "platform/ui/MessageBox.h"

namespace {

// Room in dialog units around the largest page: the tab control's edges and
// tabs, and the row of buttons under it.
constexpr int kMargin = 7, kTabsHeight = 16, kButtons = 21;

ui::DialogTemplate Layout(const std::string& title, int pageWidth, int pageHeight) {
    using K = ui::ControlKind;
    // For a 240 by 180 page the sheet is 258 by 228: the tab control ends at 207 and the buttons
    // start at 210.
    const int cx = pageWidth + 2 * kMargin + 4;
    const int cy = pageHeight + kTabsHeight + 4 + kMargin + kButtons;
    const int buttons = cy - kButtons + 3;
    return {title,
            cx,
            cy,
            {
                {K::DefPushButton, IDOK, "OK", cx - kMargin - 104, buttons, 50, 14},
                {K::PushButton, IDCANCEL, "Cancel", cx - kMargin - 50, buttons, 50, 14},
            }};
}

int Largest(const std::vector<CPropertyPage*>& pages, int (CPropertyPage::*size)() const) {
    int largest = 0;
    for (const CPropertyPage* page : pages) largest = std::max(largest, (page->*size)());
    return largest;
}

}  // namespace

// The base class is initialised first, so Layout reads `pages` before it is moved from; the body
// must use pages_ instead.
CPropertySheet::CPropertySheet(const std::string& title, std::vector<CPropertyPage*> pages,
                               QWidget* parent)
    : ui::Dialog(Layout(title, Largest(pages, &CPropertyPage::UnitWidth),
                        Largest(pages, &CPropertyPage::UnitHeight)),
                 parent),
      pages_(std::move(pages)) {
    const int pageWidth = Largest(pages_, &CPropertyPage::UnitWidth);
    const int pageHeight = Largest(pages_, &CPropertyPage::UnitHeight);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QString::number(kTabs));
    tabs_->setGeometry(
        MapDialogRect(kMargin, kMargin, pageWidth + 4, pageHeight + kTabsHeight + 4));
    // The pages stand over the tab control; its own pages only carry the tabs.
    for (CPropertyPage* page : pages_) {
        tabs_->addTab(new QWidget, QString::fromStdString(page->Caption()));
        page->setParent(this);
        // Qt::Widget keeps the page an embedded child instead of a separate dialog window.
        page->setWindowFlags(Qt::Widget);
        page->hide();
    }
    // Connected after the tabs are added: the first addTab emits currentChanged, which would
    // otherwise fill a page before OnInitDialog.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) { ShowPage(index); });
}

CPropertySheet::~CPropertySheet() {
    // The pages are the caller's: they leave with their values, not with us.
    for (CPropertyPage* page : pages_) {
        page->hide();
        // Qt deletes a widget's children with it, so the pages must be detached before the base
        // destructor runs.
        page->setParent(nullptr);
    }
}

void CPropertySheet::OnInitDialog() {
    ShowPage(0);
}

void CPropertySheet::ShowPage(int index) {
    if (index < 0 || index >= static_cast<int>(pages_.size())) return;
    if (current_ >= 0 && current_ != index) pages_[current_]->hide();
    current_ = index;
    // This emits currentChanged and enters ShowPage again; current_ and the tab already agree by
    // then, so the nested call goes no deeper.
    if (tabs_->currentIndex() != index) tabs_->setCurrentIndex(index);
    CPropertyPage* page = pages_[index];
    page->setGeometry(MapDialogRect(kMargin + 2, kMargin + kTabsHeight + 2, page->UnitWidth(),
                                    page->UnitHeight()));
    page->Activate();
    page->show();
    page->raise();
}

CPropertyPage* CPropertySheet::Page(int index) const {
    return index >= 0 && index < static_cast<int>(pages_.size()) ? pages_[index] : nullptr;
}

CPropertyPage* CPropertySheet::Bring(int id) {
    for (size_t i = 0; i < pages_.size(); ++i)
        if (pages_[i]->HasControl(id)) {
            ShowPage(static_cast<int>(i));
            return pages_[i];
        }
    return nullptr;
}

bool CPropertySheet::SetField(int id, const ui::FieldValue& value) {
    // The page in view is asked first, so an id used on several pages goes to that one without a
    // change of tab.
    if (current_ >= 0 && pages_[current_]->HasControl(id))
        return pages_[current_]->SetField(id, value);
    if (CPropertyPage* page = Bring(id)) return page->SetField(id, value);
    return ui::Dialog::SetField(id, value);
}

bool CPropertySheet::Press(int id) {
    if (id == IDOK || id == IDCANCEL) return ui::Dialog::Press(id);
    if (current_ >= 0 && pages_[current_]->HasControl(id)) return pages_[current_]->Press(id);
    if (CPropertyPage* page = Bring(id)) return page->Press(id);
    return ui::Dialog::Press(id);
}

bool CPropertySheet::OnOK() {
    for (size_t i = 0; i < pages_.size(); ++i) {
        CPropertyPage* page = pages_[i];
        // Pages before the refusing one have already stored their values; the next OK runs them
        // again.
        if (!page->Activated() || page->OnAccept()) continue;
        ShowPage(static_cast<int>(i));
        host::EditorMessageBox("Please enter an integer.", MB_OK | MB_ICONEXCLAMATION, this);
        if (QWidget* edit = page->Control(page->BadNumber())) edit->setFocus();
        return false;
    }
    return true;
}
