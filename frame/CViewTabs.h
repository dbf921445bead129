#pragma once
// The view tabs object: a tab control with its tabs (Design, Source, Quick
// View) along the bottom and, above them, the view container. It draws its
// own tabs: slanted quadrilaterals on the button face, unselected ones first
// and the selected one last, so the selected tab overlaps its neighbours.
#include <QFont>

#include "platform/ui/TabControl.h"

class CViewContainer;

class CViewTabs : public ui::TabControl {
    Q_OBJECT

  public:
    enum Tab { kDesign = 0, kSource = 1, kQuickView = 2 };
    static constexpr int kPaneId = 0xE900;
    static constexpr int kHiddenPaneId = 0xE9FF;

    explicit CViewTabs(QWidget* parent);

    CViewContainer* Container() const { return container_; }
    const QFont& NormalFont() const { return normal_; }
    const QFont& BoldFont() const { return bold_; }

    // The four corners of a tab's shape for the item rectangle `item` (its
    // bottom already raised), with the slant e; the first tab starts at 0.
    static QPolygon TabShape(const QRect& item, bool first, int e);
    // Draws one tab: the filled shape, the caption clipped to it, the outline.
    static void DrawTab(QPainter& p, const QRect& itemRect, bool first, bool selected,
                        const QString& caption, const QFont& normal, const QFont& bold);

  protected:
    void PaintTabs(QPainter& p) override;

  private:
    CViewContainer* container_;
    QFont normal_;
    QFont bold_;
};
