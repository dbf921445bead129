#pragma once
// The widget that shows the engine's document and, in the design view,
// lets a person edit it: it paints the layout (DocumentLayout) scrolled,
// draws the caret, the selection, the design-time aids and the painters
// of element behaviours, turns mouse and keys into engine edits
// (EditActions, the engine's command target), fires the document's mouse
// and key events (a sink that cancels one stops what the view would have
// done), lets the edit host snap dragged elements, and is the layout
// service the engine asks for points and positions.
//
// The design view is the document's designMode "On"; otherwise it is the
// browsing view: no aids, no caret, links navigate, form controls inert.
#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QImage>
#include <QMenu>
#include <QPointer>
#include <chrono>
#include <memory>
#include <vector>

#include "platform/html/behaviors/BehaviorInterfaces.h"
#include "platform/html/edit/EditContext.h"
#include "platform/html/edit/LayoutService.h"
#include "platform/html/edit/MarkupPointer.h"
#include "platform/html/events/EventInterfaces.h"
#include "platform/htmlview/DocumentLayout.h"
#include "platform/htmlview/EditActions.h"
#include "platform/htmlview/ViewHooks.h"

namespace htmlview {

class HtmlView : public QAbstractScrollArea,
                 public html::LayoutService,
                 public html::CommandStateObserver {
  public:
    explicit HtmlView(QWidget* parent = nullptr);
    ~HtmlView() override;

    // Shows `document` (null shows nothing). The view holds a reference.
    void SetDocument(html::Document* document);
    html::Document* document() const { return document_.get(); }
    html::EditContext* context() const { return context_.get(); }
    DocumentLayout* layout() const { return layout_.get(); }
    ViewHooks& hooks() { return hooks_; }

    bool designMode() const;
    void SetDesignMode(bool on);

    // Page and client (viewport) coordinates.
    QPoint PageFromClient(QPoint p) const;
    QPoint ClientFromPage(QPoint p) const;
    // Lays out whatever is still pending (tests and scripts wait for it).
    void FinishLayout();
    // The viewport as it is painted now.
    QImage Grab();

    // The engine's own context menu, shown when no sink suppressed it.
    int contextMenusShown() const { return menusShown_; }
    QMenu* contextMenu() const { return menu_; }

    // html::LayoutService, in client coordinates.
    bool PositionFromPoint(int32_t x, int32_t y, html::Position* out) override;
    void ScrollIntoView(html::Position at) override;
    // html::CommandStateObserver
    void CommandStateMayHaveChanged(html::EditContext& context) override;

  protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void timerEvent(QTimerEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

  private:
    enum class Drag { None, Text, Move, Resize };
    void Detach();
    void SyncAids();
    void UpdateScrollBars();
    void ScheduleLayout();
    // Lays out the runs in view (then more, within the budget), keeping the
    // view on what it shows; false while work remains.
    bool LayoutInView(std::chrono::milliseconds budget);
    html::Position DocumentEdge(bool end);
    bool Fire(DISPID id, QPoint client, int button, Qt::KeyboardModifiers mods, int keyCode = 0);
    void ShowContextMenu(QPoint client, Qt::KeyboardModifiers mods);
    void SelectForContextMenu(QPoint page);
    void ResizeInFlow(QRect wanted);
    bool Exec(std::u16string_view name);
    void MoveFocus(html::Position p, bool extend);
    html::Position Focus() const;
    html::Element* ControlAt(QPoint page, html::Element* hit) const;
    std::vector<QRect> Handles(const QRect& r) const;
    ELEMENT_CORNER HandleAt(QPoint page, html::Element** element);
    void DragElement(QPoint page);
    void PaintAids(QPainter& p);
    void RestartCaret();

    html::Ref<html::Document> document_;
    std::shared_ptr<html::EditContext> context_;
    std::unique_ptr<DocumentLayout> layout_;
    std::unique_ptr<EditActions> actions_;
    std::unique_ptr<html::MarkupPointer> anchor_, focus_;
    ViewHooks hooks_;
    QBasicTimer caretTimer_;
    bool caretOn_ = true;
    bool layoutQueued_ = false;
    uint64_t aidsVersion_ = ~uint64_t(0);
    int lastHeight_ = -1;
    int goalX_ = -1;
    Drag drag_ = Drag::None;
    ELEMENT_CORNER corner_ = ELEMENT_CORNER_NONE;
    html::Ref<html::Element> dragged_;
    QRect dragStartRect_;
    QPoint dragStartPoint_;
    bool dragUnitOpen_ = false;
    QPointer<QMenu> menu_;
    int menusShown_ = 0;
};

}  // namespace htmlview
