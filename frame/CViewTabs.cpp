/*
 * Builds the three tabs and their container page, turns tab changes into view switches, and paints
 * the tabs. OnSelChanging can refuse a change while the frame is busy; OnSelChange carries one out
 * through the same Show methods that other code may call. Those methods forward to views_, which
 * turns null when the views object is destroyed, so each call tests it first. PaintTabs sets the
 * drawing order, DrawTab draws one tab and TabShape gives its corners.
 */
#include "frame/CViewTabs.h"

#include <QPainter>

#include "frame/CNSDIMenuFrameWnd.h"
#include "frame/CViewContainer.h"
#include "host/EngineReferences.h"
#include "platform/ui/Color.h"
#include "platform/ui/WaitCursor.h"

namespace {
constexpr int kMaxCaption = 99;
}

CViewTabs::CViewTabs(QWidget* parent) : ui::TabControl(parent) {
    setObjectName(QString::number(kPaneId));
    normal_ = QFont("Tahoma");
    normal_.setPixelSize(11);
    bold_ = normal_;
    bold_.setBold(true);
    setFont(normal_);
    // The Tab values serve as item indexes here and as the cases in OnSelChange, so the two must
    // stay in step.
    InsertItem(kDesign, "   Design   ");
    InsertItem(kSource, "   Source   ");
    InsertItem(kQuickView, "   Quick View   ");
    container_ = new CViewContainer(this);
    SetPage(container_);
    container_->show();
    setMouseTracking(true);
    connect(this, &ui::TabControl::SelChanging, this,
            [this](int, bool* refuse) { OnSelChanging(refuse); });
    connect(this, &ui::TabControl::SelChange, this, [this](int index) { OnSelChange(index); });
}

void CViewTabs::ShowDesignView() {
    if (views_) views_->ShowDesignView();
}

void CViewTabs::ShowSourceView() {
    if (views_) views_->ShowSourceView();
}

void CViewTabs::ShowQuickView() {
    if (views_) views_->ShowQuickView();
}

std::string CViewTabs::TidyDocument() {
    return views_ ? views_->TidyDocument() : std::string();
}

void CViewTabs::ValidateDocument() {
    if (views_) views_->ValidateDocument();
}

// Asks the nearest enclosing frame window. Tabs with no such ancestor count as not busy.
bool CViewTabs::FrameBusy() const {
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* frame = qobject_cast<CNSDIMenuFrameWnd*>(w)) return frame->Settings().busy != 0;
    return false;
}

void CViewTabs::OnSelChanging(bool* refuse) {
    if (FrameBusy()) *refuse = true;
}

void CViewTabs::OnSelChange(int index) {
    // Until the engine is ready the tab may change, but no view is switched.
    if (!host::EngineReady()) return;
    ui::WaitCursor wait;
    switch (index) {
        case kDesign:
            ShowDesignView();
            break;
        case kSource:
            ShowSourceView();
            break;
        case kQuickView:
            ShowQuickView();
            break;
        default:
            break;
    }
    update();
}

void CViewTabs::mouseMoveEvent(QMouseEvent* event) {
    // The frame's timer takes the cursor down once the page is loaded.
    if (FrameBusy()) ui::SetBusyCursor(true);
    ui::TabControl::mouseMoveEvent(event);
}

QPolygon CViewTabs::TabShape(const QRect& item, bool first, int e) {
    // Corners in the platform's terms: right and bottom are one past the last pixel.
    const int left = item.left(), top = item.top();
    const int right = item.left() + item.width(), bottom = item.top() + item.height();
    // With left 60, width 50 and e 6, a later tab runs from 54 to 116 along the top and from 66 to
    // 104 along the bottom. Adjoining items therefore overlap by 2e, here 12 pixels, at the top.
    const int x0 = first ? 0 : left - e;
    const int x1 = first ? left + (3 * e) / 2 : left + e;
    return QPolygon(
        {QPoint(x0, top), QPoint(x1, bottom), QPoint(right - e, bottom), QPoint(right + e, top)});
}

void CViewTabs::DrawTab(QPainter& p, const QRect& itemRect, bool first, bool selected,
                        const QString& caption, const QFont& normal, const QFont& bold) {
    // An item 20 pixels high leaves 18 after the bottom is raised, which gives a slant of 6 for
    // the fill and 4 for the outline.
    QRect item = itemRect.adjusted(0, 0, 0, -2);
    const int height = item.height();
    QPolygon shape = TabShape(item, first, height / 3);

    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(ui::SysColor(selected ? COLOR_3DLIGHT : COLOR_BTNSHADOW));
    p.drawPolygon(shape);

    // The clip keeps a long caption off the neighbouring tabs. It is lifted before the outline,
    // whose less slanted sides do not follow this region.
    p.setClipRegion(QRegion(shape));
    p.setFont(selected ? bold : normal);
    p.setPen(selected ? Qt::black : Qt::white);
    QRect text = item;
    if (first) text.setLeft(text.left() + 3);
    p.drawText(text, Qt::AlignCenter | Qt::TextSingleLine, caption.left(kMaxCaption));
    p.setClipping(false);

    // The outline is the same shape slanted less; its top edge stays open.
    p.setPen(QPen(Qt::black, 0));
    p.setBrush(Qt::NoBrush);
    // A polyline does not join its last point to its first, and the points run from the top left
    // round the bottom to the top right.
    p.drawPolyline(TabShape(item, first, height / 4));
    p.restore();
}

void CViewTabs::PaintTabs(QPainter& p) {
    p.fillRect(rect(), ui::SysColor(COLOR_BTNFACE));
    for (int i = 0; i < ItemCount(); ++i)
        if (i != CurSel()) DrawTab(p, ItemRect(i), i == 0, false, ItemText(i), normal_, bold_);
    // A negative selection means the loop has already drawn every tab as unselected.
    if (CurSel() >= 0)
        DrawTab(p, ItemRect(CurSel()), CurSel() == 0, true, ItemText(CurSel()), normal_, bold_);
}
