#pragma once
// The view tabs object: a tab control with its tabs (Design, Source, Quick
// View) along the bottom and, above them, the view container. It draws its
// own tabs: slanted quadrilaterals on the button face, unselected ones first
// and the selected one last, so the selected tab overlaps its neighbours.
//
// Switching views is the tabs' operation, but what a view switch does (the
// source editor, the markup cleaner) belongs to the source layer, which
// installs it as Views; without it the operations do nothing. While the
// frame is busy loading a page, a click on another tab is refused.
#include <QFont>
#include <QPointer>
#include <string>

#include "platform/ui/TabControl.h"

class CViewContainer;

class CViewTabs : public ui::TabControl {
    Q_OBJECT

  public:
    enum Tab { kDesign = 0, kSource = 1, kQuickView = 2 };
    static constexpr int kPaneId = 0xE900;
    static constexpr int kHiddenPaneId = 0xE9FF;

    // The view switches and the cleaner runs (see the source layer). An
    // object of the view container, so the tabs forget it when it goes.
    class Views : public QObject {
      public:
        using QObject::QObject;
        virtual void ShowDesignView() = 0;
        virtual void ShowSourceView() = 0;
        virtual void ShowQuickView() = 0;
        // The document cleaned and shown as source; the text shown ("" with
        // no document).
        virtual std::string TidyDocument() = 0;
        // The cleaner's report on the document, shown below its source.
        virtual void ValidateDocument() = 0;
    };

    explicit CViewTabs(QWidget* parent);

    // Not owned; null takes the views away.
    void SetViews(Views* views) { views_ = views; }
    Views* views() const { return views_.data(); }

    void ShowDesignView();
    void ShowSourceView();
    void ShowQuickView();
    std::string TidyDocument();
    void ValidateDocument();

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
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    bool FrameBusy() const;
    void OnSelChanging(bool* refuse);
    void OnSelChange(int index);

    CViewContainer* container_;
    QPointer<Views> views_;
    QFont normal_;
    QFont bold_;
};
