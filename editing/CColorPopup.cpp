#include "editing/CColorPopup.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <algorithm>

#include "editing/SystemColorItem.h"
#include "editing/SystemColors.h"
#include "platform/ui/Draw3dRect.h"
#include "platform/ui/MessageBox.h"

namespace {

// Template 133: the list box is the template's; the tab control and the
// palette window are made by the popup and placed when it is sized.
ui::DialogTemplate PopupTemplate() {
    return {CColorPopup::kTitle,
            100,
            100,
            {{ui::ControlKind::ListBox, CColorPopup::kListId, "", 0, 0, 10, 10}}};
}

constexpr int kBorder = 1;  // a window border
constexpr int kEdge = 2;    // a 3-D edge

}  // namespace

CColorPopup::CColorPopup(QWidget* parent, int x, int y, COLORREF initial, ColorPalette& palette)
    : ui::Dialog(PopupTemplate(), parent), colors_(palette), at_(x, y), result_(initial) {
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    tabs_ = new QTabBar(this);
    tabs_->setObjectName(QString::number(kTabId));
    tabs_->addTab("Palette");
    tabs_->addTab("System");
    tabs_->setFocusPolicy(Qt::NoFocus);
    tabs_->setDrawBase(false);
    connect(tabs_, &QTabBar::currentChanged, this, [this](int tab) { ShowTab(tab); });

    palette_ = new CColorPaletteWnd(colors_, this);
    connect(palette_, &CColorPaletteWnd::Changed, this, [this](COLORREF c) { result_ = c; });
    connect(palette_, &CColorPaletteWnd::Picked, this, [this](COLORREF c) { Finish(c); });
    connect(palette_, &CColorPaletteWnd::Dismissed, this, [this] { Finish(result_); });

    auto* list = qobject_cast<QListWidget*>(Control(kListId));
    list->setItemDelegate(new SystemColorItem(list));
    list->setFrameShape(QFrame::NoFrame);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (const SystemColor& color : SystemColors()) {
        auto* item = new QListWidgetItem(
            QString::fromUtf8(color.name.data(), static_cast<qsizetype>(color.name.size())));
        item->setData(SystemColorItem::kColorRole, color.Value());
        list->addItem(item);
    }
    // A click on the item that is already selected picks it too; one on
    // another item picked it when the selection moved.
    connect(list, &QListWidget::itemClicked, this, [this, list](QListWidgetItem* item) {
        if (!IsEnded()) PickSystemColor(list->row(item));
    });
}

int CColorPopup::CurrentTab() const {
    return tabs_->currentIndex();
}

void CColorPopup::OnInitDialog() {
    ChooseInitialView();
    Layout();
}

void CColorPopup::ChooseInitialView() {
    const std::span<const SystemColor> system = SystemColors();
    for (size_t i = 0; i < system.size(); ++i)
        if (system[i].Value() == result_) {
            SetCurSel(kListId, static_cast<int>(i));
            ShowTab(kSystemTab);
            return;
        }
    int cell = colors_.Find(result_);
    if (cell < 0) cell = colors_.PlaceCustom(result_);
    palette_->Select(cell);
    ShowTab(kPaletteTab);
}

void CColorPopup::Layout() {
    // The cells are sized so the palette is as wide as the list needs to
    // be for its widest name beside its swatch, with its scroll bar.
    const QFontMetrics metrics(font());
    int widest = 0;
    for (const SystemColor& color : SystemColors())
        widest =
            std::max(widest, metrics.horizontalAdvance(QString::fromUtf8(
                                 color.name.data(), static_cast<qsizetype>(color.name.size()))) +
                                 metrics.height());
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int listWidth = widest + scrollBar + 2 * kBorder;
    palette_->SetCellSize((listWidth * 100 + 400) / 800);

    const int grid = palette_->width();
    const int tabHeight = tabs_->sizeHint().height();
    const QPoint origin(kEdge + 1, kEdge + 1);
    tabControl_ = QRect(origin, QSize(grid + 2 * kEdge, tabHeight + grid + 2 * kEdge));
    display_ = QRect(origin + QPoint(kEdge, tabHeight + kEdge), QSize(grid, grid));
    tabs_->setGeometry(origin.x(), origin.y(), tabControl_.width(), tabHeight);
    palette_->move(display_.topLeft());
    Control(kListId)->setGeometry(display_);
    setFixedSize(tabControl_.width() + 2 * kEdge + 2, tabControl_.height() + 2 * kEdge + 2);

    // Top-most at the point, moved up when it would reach below the screen.
    QScreen* screen = QGuiApplication::screenAt(at_);
    if (!screen) screen = QGuiApplication::primaryScreen();
    QPoint place = at_;
    if (screen && place.y() + height() > screen->geometry().height())
        place.setY(screen->geometry().height() - height());
    move(place);
}

void CColorPopup::ShowTab(int tab) {
    if (tabs_->currentIndex() != tab) {
        tabs_->setCurrentIndex(tab);  // comes back here through currentChanged
        return;
    }
    QWidget* list = Control(kListId);
    QWidget* shown = tab == kPaletteTab ? static_cast<QWidget*>(palette_) : list;
    QWidget* hidden = tab == kPaletteTab ? list : static_cast<QWidget*>(palette_);
    // The focus moves first: hiding the focused view would pass the focus
    // on, which is a switch of tabs here.
    shown->show();
    shown->setFocus();
    hidden->hide();
}

void CColorPopup::PickSystemColor(int row) {
    const std::span<const SystemColor> system = SystemColors();
    if (row < 0 || row >= static_cast<int>(system.size())) return;
    Finish(system[static_cast<size_t>(row)].Value());
}

void CColorPopup::Finish(COLORREF color) {
    result_ = color;
    if (!IsEnded()) EndDialog(IDOK);
}

void CColorPopup::OnCommand(int id, ui::Notify code) {
    if (id == kListId && code == ui::Notify::SelChange) PickSystemColor(CurSel(kListId));
}

bool CColorPopup::OnOK() {
    // Enter: the selection of the view shown becomes the result.
    if (CurrentTab() == kSystemTab) {
        const int row = CurSel(kListId);
        if (row >= 0) result_ = SystemColors()[static_cast<size_t>(row)].Value();
    } else if (palette_->Selected() >= 0) {
        result_ = colors_.Cell(palette_->Selected());
    }
    return true;
}

void CColorPopup::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        accept();
        return;
    }
    ui::Dialog::keyPressEvent(event);  // Escape cancels, keeping the result
}

bool CColorPopup::focusNextPrevChild(bool) {
    // Tab switches between the two views.
    ShowTab(CurrentTab() == kPaletteTab ? kSystemTab : kPaletteTab);
    return true;
}

void CColorPopup::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), ui::SysColor(COLOR_BTNFACE));
    const QRect outer = rect();
    ui::Draw3dRect(p, outer, ui::SysColor(COLOR_3DLIGHT), ui::SysColor(COLOR_3DDKSHADOW));
    ui::Draw3dRect(p, outer.adjusted(1, 1, -1, -1), ui::SysColor(COLOR_3DHILIGHT),
                   ui::SysColor(COLOR_3DSHADOW));
    // The tab control's display area, raised, below its tabs.
    const QRect frame = display_.adjusted(-kEdge, -kEdge, kEdge, kEdge);
    ui::Draw3dRect(p, frame, ui::SysColor(COLOR_3DHILIGHT), ui::SysColor(COLOR_3DDKSHADOW));
    ui::Draw3dRect(p, frame.adjusted(1, 1, -1, -1), ui::SysColor(COLOR_3DLIGHT),
                   ui::SysColor(COLOR_3DSHADOW));
}

HRESULT ShowColorPopup(QWidget* parent, int x, int y, COLORREF initial, COLORREF* result) {
    if (!result || !qobject_cast<QApplication*>(QCoreApplication::instance())) return E_FAIL;
    CColorPopup popup(parent, x, y, initial);
    popup.DoModal();
    *result = popup.Result();
    return S_OK;
}
