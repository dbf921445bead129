/*
 * Shows an HTML document in a scrolling Qt widget and, in design mode, lets the user edit it.
 * Painting and hit testing go through the layout, which works in page coordinates and is brought
 * up to date in slices: the part in view at once, the rest from a timer. Mouse and key input is
 * first fired as document events, whose handlers may cancel it or replace the document, and only
 * then becomes a selection, a drag, a command or an edit. The edit context holds the selection and
 * the undo steps, while two markup pointers remember which end of the selection is fixed and which
 * one moves.
 */
#include "platform/htmlview/HtmlView.h"

#include <algorithm>

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

#include "platform/base/Utf.h"
#include "platform/html/behaviors/EditHost.h"
#include "platform/html/browser/Address.h"
#include "platform/html/commands/CommandTarget.h"
#include "platform/html/dom/InlineStyle.h"
#include "platform/html/edit/TextRange.h"
#include "platform/html/edit/TextWalker.h"
#include "platform/html/events/DocumentEvents.h"
#include "platform/htmlview/BehaviorPainters.h"
#include "platform/htmlview/VirtualKeys.h"

namespace htmlview {

using html::Element;
using html::Position;

namespace {

// Side of a square selection handle in pixels. It is odd, so a handle has a middle pixel that can
// sit on the frame line.
constexpr int kHandle = 7;

// Only the element's inline style is looked at, so a box made absolute by a style sheet does not
// count and cannot be dragged. That suits the drag code, which writes its result to the same
// inline style.
bool IsPositioned(const Element* e) {
    const std::u16string pos = html::InlineStyle(const_cast<Element*>(e)).Get(u"position");
    return html::EqualsIgnoringCase(pos, u"absolute");
}

// Reads the leading whole number and ignores what follows: "12.7px" gives 12, "-5px" gives -5,
// "auto" and an empty string give 0. The cap is applied at each digit, so a long run of digits
// cannot overflow the int.
int Px(const std::u16string& v) {
    int n = 0, sign = 1;
    size_t i = 0;
    if (i < v.size() && v[i] == '-') sign = -1, ++i;
    for (; i < v.size() && v[i] >= '0' && v[i] <= '9'; ++i)
        n = std::min(n * 10 + (v[i] - '0'), 10000000);
    return sign * n;
}

}  // namespace

HtmlView::HtmlView(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    // Qt does not clear the viewport before a paint, so paintEvent has to cover the whole area it
    // is asked for.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    verticalScrollBar()->setSingleStep(20);
    // The horizontal bar has no range, so its value stays 0 and the page scrolls only up and down.
    horizontalScrollBar()->setRange(0, 0);
    RestartCaret();
}

HtmlView::~HtmlView() {
    Detach();
}

// Lets go of the document in an order that matters: the painters' callback goes first, as it uses
// this view, and an open drag unit is ended while its undo stack can still be reached. The
// pointers and actions built on the context go before the context itself. It may be called with
// nothing attached, and both SetDocument and the destructor rely on that.
void HtmlView::Detach() {
    BehaviorPainters::Unwatch(this);
    if (dragUnitOpen_ && context_) context_->undo().EndUnit();
    dragUnitOpen_ = false;
    drag_ = Drag::None;
    dragged_ = nullptr;
    anchor_.reset();
    focus_.reset();
    actions_.reset();
    if (context_) {
        context_->RemoveCommandStateObserver(this);
        // Another view may have become the context's layout since, and its registration must stay.
        if (context_->layout() == this) context_->set_layout(nullptr);
    }
    layout_.reset();
    context_.reset();
    document_ = nullptr;
}

// Null leaves the view empty. Otherwise the context comes first, since the actions and both markup
// pointers are built from it, and the layout exists before the painters are given it.
void HtmlView::SetDocument(html::Document* document) {
    Detach();
    if (!document) {
        viewport()->update();
        return;
    }
    document_ = document;
    context_ = html::EditContext::For(document);
    context_->set_layout(this);
    context_->AddCommandStateObserver(this);
    layout_ = std::make_unique<DocumentLayout>(document);
    layout_->SetViewport(viewport()->width(), viewport()->height());
    // A null rectangle asks for a full repaint. Others arrive in page coordinates and are moved by
    // the scroll offset before the viewport is told.
    BehaviorPainters::Watch(this, layout_.get(), [this](const QRect& page) {
        if (page.isNull())
            viewport()->update();
        else
            viewport()->update(QRect(ClientFromPage(page.topLeft()), page.size()));
    });
    actions_ = std::make_unique<EditActions>(context_);
    anchor_ = std::make_unique<html::MarkupPointer>(context_->pointers());
    focus_ = std::make_unique<html::MarkupPointer>(context_->pointers());
    // Values chosen to differ from real ones: SyncAids then sends the glyphs to the new layout,
    // and the first paint sees a changed height and refreshes the scroll bar.
    aidsVersion_ = ~uint64_t(0);
    lastHeight_ = -1;
    SyncAids();
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

bool HtmlView::designMode() const {
    return document_ && html::EqualsIgnoringCase(document_->designMode(), u"On");
}

// The mode is stored in the document and read back by designMode(), so a change made elsewhere is
// picked up by the next SyncAids, before a layout or a paint.
void HtmlView::SetDesignMode(bool on) {
    if (!document_) return;
    document_->set_designMode(on ? u"On" : u"Off");
    SyncAids();
    viewport()->setCursor(on ? Qt::IBeamCursor : Qt::ArrowCursor);
    viewport()->update();
}

// Brings the layout in line with the design mode and the glyph table. The mode is passed on at
// each call, but the glyph list is rebuilt only when the aids' version has moved, which keeps this
// cheap enough for each paint.
void HtmlView::SyncAids() {
    if (!layout_) return;
    layout_->SetDesign(designMode());
    const html::DesignAids& aids = context_->aids();
    if (aids.version() == aidsVersion_) return;
    aidsVersion_ = aids.version();
    std::vector<GlyphSpec> glyphs;
    for (const html::GlyphEntry& g : aids.glyphs().entries()) {
        GlyphSpec s;
        s.tag = g.tag;
        s.url = base::Utf16ToUtf8(g.url);
        s.kind = static_cast<int>(g.kind);
        // A missing or negative size falls back to 20 by 15, the defaults of GlyphSpec.
        s.width = g.width > 0 ? g.width : 20;
        s.height = g.height > 0 ? g.height : 15;
        glyphs.push_back(std::move(s));
    }
    layout_->SetGlyphs(std::move(glyphs));
}

// Scrolled down by 300, the client point (5, 10) is page point (5, 310). Layout calls take page
// points, while events and viewport updates use client points.
QPoint HtmlView::PageFromClient(QPoint p) const {
    return p + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

QPoint HtmlView::ClientFromPage(QPoint p) const {
    return p - QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void HtmlView::FinishLayout() {
    if (!layout_) return;
    LayoutInView(std::chrono::milliseconds::max());
}

// The layout is completed and the caret switched on first, so the picture does not depend on the
// background work or on the blink.
QImage HtmlView::Grab() {
    FinishLayout();
    caretOn_ = true;
    return viewport()->grab().toImage();
}

void HtmlView::UpdateScrollBars() {
    if (!layout_) {
        verticalScrollBar()->setRange(0, 0);
        return;
    }
    // A page 1000 high in a viewport of 400 gives the range 0 to 600; a page shorter than the
    // viewport gives 0 to 0. The height is remembered so that paintEvent asks for another update
    // only after it changes.
    const int h = layout_->height();
    lastHeight_ = h;
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setRange(0, std::max(0, h - viewport()->height()));
}

// At most one timer is pending. Each turn works for about 30 ms and queues the next until the
// layout is done, so input is handled in between.
void HtmlView::ScheduleLayout() {
    if (layoutQueued_) return;
    layoutQueued_ = true;
    QTimer::singleShot(0, this, [this]() {
        // Cleared before the work, or the call at the end of this turn would return at once and
        // the layout would stop half way. The document may have been detached while the timer
        // waited, hence the test that follows.
        layoutQueued_ = false;
        if (!layout_) return;
        const bool done = LayoutInView(std::chrono::milliseconds(30));
        viewport()->update();
        if (!done) ScheduleLayout();
    });
}

// Lays out within the budget, the viewport's range being what is asked for, and returns whether
// the whole page is done. A budget of 0 is used before hit tests, the largest one by FinishLayout.
bool HtmlView::LayoutInView(std::chrono::milliseconds budget) {
    SyncAids();
    const int top = verticalScrollBar()->value();
    int anchor = top;
    const bool done = layout_->Update(budget, top, top + viewport()->height(), &anchor);
    // The range must be updated before the new value is set, because a scroll bar clamps its value
    // to the current range. When runs above the view change height, the anchor moves and the bar
    // follows it, so the same text stays in view.
    UpdateScrollBars();
    if (anchor != top) verticalScrollBar()->setValue(anchor);
    return done;
}

void HtmlView::paintEvent(QPaintEvent* e) {
    QPainter p(viewport());
    if (!layout_) {
        p.fillRect(e->rect(), Qt::white);
        return;
    }
    SyncAids();
    const QPoint scroll = PageFromClient(QPoint(0, 0));
    // The area to repaint is turned into page coordinates for the layout; the painter is shifted
    // by the same offset further down, so all drawing after that is in page coordinates.
    const QRect clip = e->rect().translated(scroll);
    // What is in view now; the rest in the background, where the view is
    // kept on what it shows as the runs above it are laid out.
    if (!layout_->Update(std::chrono::milliseconds(0), clip.top(), clip.bottom())) ScheduleLayout();
    // Changing the range can scroll the view, so it is put off until this paint event is over.
    if (layout_->height() != lastHeight_)
        QTimer::singleShot(0, this, [this]() { UpdateScrollBars(); });
    p.translate(-scroll);
    PaintOptions options;
    const bool design = designMode();
    options.zeroBorders = design && context_->aids().zeroBorders();
    options.layer = [this](QPainter& painter, const QRect& area, PaintLayer layer) {
        BehaviorPainters::Paint(*layout_, painter, area, layer);
    };
    const html::Selection& sel = context_->selection();
    const bool text = sel.kind() == html::Selection::Kind::Text;
    // Two null positions tell the layout that no text is highlighted, as with a caret or selected
    // controls.
    layout_->Paint(p, clip, options, text ? sel.start() : Position(),
                   text ? sel.end() : Position());
    if (design) PaintAids(p);
    BehaviorPainters::Paint(*layout_, p, clip, PaintLayer::Top);
}

// Draws either the frames and handles of selected controls or the caret, never both. The painter
// is already shifted to page coordinates.
void HtmlView::PaintAids(QPainter& p) {
    const html::Selection& sel = context_->selection();
    if (sel.kind() == html::Selection::Kind::Control) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing, false);
        for (const html::Ref<Element>& e : sel.controls()) {
            QRect r;
            if (!e->connected() || !layout_->ElementRect(e.get(), &r)) continue;
            QPen frame(QColor(0x40, 0x40, 0x40), 1, Qt::DotLine);
            p.setPen(frame);
            p.setBrush(Qt::NoBrush);
            // A one-pixel pen draws a rectangle one pixel wider and higher than its size. For a
            // box from 100 to 149 the frame's lines fall at 99 and 150, just outside it.
            p.drawRect(r.adjusted(-1, -1, 0, 0));
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(Qt::white);
            for (const QRect& h : Handles(r)) p.drawRect(h.adjusted(0, 0, -1, -1));
        }
        p.restore();
        return;
    }
    if (sel.kind() == html::Selection::Kind::None && caretOn_ && sel.caretVisible()) {
        QRect c;
        if (layout_->CaretRect(Focus(), &c))
            p.fillRect(QRect(c.left(), c.top(), 1, c.height()), Qt::black);
    }
}

// Centres the handles on the frame drawn one pixel outside the box. For a left edge of 100 and a
// right edge of 149, the left handles cover 96 to 102 around 99, the right ones 147 to 153 around
// 150, and the middle ones 121 to 127. HandleAt depends on the order of the list.
std::vector<QRect> HtmlView::Handles(const QRect& r) const {
    const int h = kHandle, x0 = r.left() - h / 2 - 1, x1 = r.center().x() - h / 2,
              x2 = r.right() - h / 2 + 1, y0 = r.top() - h / 2 - 1, y1 = r.center().y() - h / 2,
              y2 = r.bottom() - h / 2 + 1;
    // In the order of the corner codes, from Top.
    return {QRect(x1, y0, h, h), QRect(x0, y1, h, h), QRect(x1, y2, h, h), QRect(x2, y1, h, h),
            QRect(x0, y0, h, h), QRect(x2, y0, h, h), QRect(x0, y2, h, h), QRect(x2, y2, h, h)};
}

// Finds the handle under a page point; the element is set only when one is found. Handles are
// tested one pixel larger on each side than they are drawn, to make them easier to hit.
ELEMENT_CORNER HtmlView::HandleAt(QPoint page, Element** element) {
    const html::Selection& sel = context_->selection();
    if (sel.kind() != html::Selection::Kind::Control) return ELEMENT_CORNER_NONE;
    for (const html::Ref<Element>& e : sel.controls()) {
        QRect r;
        if (!layout_->ElementRect(e.get(), &r)) continue;
        std::vector<QRect> hs = Handles(r);
        for (size_t i = 0; i < hs.size(); ++i)
            if (hs[i].adjusted(-1, -1, 1, 1).contains(page)) {
                *element = e.get();
                // Corner codes start at 1 with the top, 0 being none, so list index 4 becomes code
                // 5, the top left corner.
                return static_cast<ELEMENT_CORNER>(i + 1);
            }
    }
    return ELEMENT_CORNER_NONE;
}

void HtmlView::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    if (layout_) layout_->SetViewport(viewport()->width(), viewport()->height());
    UpdateScrollBars();
}

void HtmlView::scrollContentsBy(int, int) {
    viewport()->update();
}

// Sends one input event to the document and returns true when the caller must stop, because a
// handler cancelled it or the view no longer shows the same document. Key events carry a key code
// and go to the first selected control, the caret's element or the body; the others carry the
// client point and go to the element under it.
bool HtmlView::Fire(DISPID id, QPoint client, int button, Qt::KeyboardModifiers mods, int keyCode) {
    if (!layout_) return false;
    html::EventInit init;
    init.id = id;
    init.button = button;
    init.keyCode = keyCode;
    init.alt = mods & Qt::AltModifier;
    init.ctrl = mods & Qt::ControlModifier;
    init.shift = mods & Qt::ShiftModifier;
    const bool key = id == DISPID_HTMLDOCUMENTEVENTS2_ONKEYDOWN ||
                     id == DISPID_HTMLDOCUMENTEVENTS2_ONKEYPRESS ||
                     id == DISPID_HTMLDOCUMENTEVENTS2_ONKEYUP;
    if (key) {
        // Keys go to where the caret is.
        Position c = context_->selection().caret();
        if (context_->selection().kind() == html::Selection::Kind::Control)
            init.target = context_->selection().controls().front().get();
        else if (!c.IsNull())
            init.target =
                c.node->IsElement() ? static_cast<Element*>(c.node) : c.node->parentElement();
        if (!init.target) init.target = document_->body();
    } else {
        init.clientX = client.x();
        init.clientY = client.y();
        const QPoint page = PageFromClient(client);
        init.target = layout_->ElementFromPoint(page.x(), page.y());
    }
    // A sink may give the view another document: then nothing more of
    // this event is done either.
    html::Ref<html::Document> doc = document_;
    // The local reference keeps the old document alive through its own handlers, even if one of
    // them makes this view drop it, and lets the comparison below see the change.
    const bool cancelled = html::DocumentEvents::Fire(doc.get(), init);
    return cancelled || document_ != doc;
}

// Runs a named command on the context. False means no document, an unknown name or a command that
// failed. The typing run ends first, so characters typed after the command do not join the step
// before it.
bool HtmlView::Exec(std::u16string_view name) {
    if (!context_) return false;
    html::CommandTarget::Named cmd;
    if (!html::CommandTarget::FromName(name, &cmd)) return false;
    actions_->BreakTyping();
    html::CommandValue out;
    const bool ok = html::CommandTarget::Exec(*context_, cmd.group, cmd.id, {}, &out) ==
                    html::CommandError::None;
    viewport()->update();
    return ok;
}

void HtmlView::ShowContextMenu(QPoint client, Qt::KeyboardModifiers mods) {
    if (Fire(DISPID_HTMLDOCUMENTEVENTS2_ONCONTEXTMENU, client, 2, mods)) return;
    // The former menu is deleted later, from the event loop, as it may still be finishing an event
    // of its own.
    if (menu_) menu_->deleteLater();
    menu_ = new QMenu(this);
    const std::pair<const char*, const char16_t*> items[] = {{"Cut", u"Cut"},
                                                             {"Copy", u"Copy"},
                                                             {"Paste", u"Paste"},
                                                             {nullptr, nullptr},
                                                             {"Select All", u"SelectAll"}};
    for (const auto& [text, command] : items) {
        if (!text) {
            menu_->addSeparator();
            continue;
        }
        QAction* a = menu_->addAction(QString::fromUtf8(text));
        const std::u16string name = command;
        html::CommandTarget::Named cmd;
        if (html::CommandTarget::FromName(name, &cmd))
            a->setEnabled(html::CommandTarget::Status(*context_, cmd.group, cmd.id).enabled);
        // The command is looked up again when the item is chosen, and Exec copes with the document
        // having gone by then.
        connect(a, &QAction::triggered, this, [this, name]() { Exec(name); });
    }
    ++menusShown_;
    // Returns at once, leaving the menu open while events go on.
    menu_->popup(viewport()->mapToGlobal(client));
}

void HtmlView::contextMenuEvent(QContextMenuEvent* e) {
    // Right clicks are handled as they are pressed; this is the menu key.
    if (e->reason() != QContextMenuEvent::Mouse && layout_)
        ShowContextMenu(e->pos(), e->modifiers());
}

// Gives the moving end of the selection, which can be its start or its end. The stored pointer is
// believed only while it matches one of those ends: a command or a script may have moved the
// selection without telling this view, and then the selection's own caret is used.
Position HtmlView::Focus() const {
    if (focus_ && focus_->IsPositioned()) {
        Position f = context_->ClampToBody(focus_->position());
        const html::Selection& sel = context_->selection();
        if (f == sel.start() || f == sel.end()) return f;
    }
    return context_->selection().caret();
}

// Moves the caret, or with extend the moving end of the selection. Extending from 5 to 6 and back
// to 5 leaves the fixed end at 5 throughout. A null position is ignored, so callers may pass on a
// failed lookup.
void HtmlView::MoveFocus(Position p, bool extend) {
    if (p.IsNull()) return;
    actions_->BreakTyping();
    html::Selection& sel = context_->selection();
    if (extend) {
        Position a = anchor_->IsPositioned() ? anchor_->position() : Focus();
        // With controls selected the old anchor says nothing about them, so the extension starts
        // where the control selection does.
        if (sel.kind() == html::Selection::Kind::Control) a = sel.start();
        sel.SelectText(a, p);
        anchor_->MoveTo(a);
    } else {
        sel.CollapseTo(p);
        anchor_->MoveTo(p);
    }
    focus_->MoveTo(p);
    ScrollIntoView(p);
    RestartCaret();
}

// The first and last words shown, else the body's ends.
Position HtmlView::DocumentEdge(bool end) {
    Element* body = document_->body();
    if (!body) return {};
    // The layout gives no position when it has no words to offer, as in an empty page.
    const Position p = layout_->EdgePosition(end);
    if (!p.IsNull()) return p;
    return end ? Position::EndOf(body) : Position::StartOf(body);
}

// Climbs from the hit element to the one a click should select as an object; null means the click
// belongs to the text and sets the caret. Pictures and form fields are tested before positioned
// boxes, so a picture inside such a box is selected itself.
Element* HtmlView::ControlAt(QPoint page, Element* hit) const {
    for (Element* e = hit; e && e != document_->body(); e = e->parentElement()) {
        if (e->Is(html::TAGID_IMG) || e->Is(html::TAGID_INPUT) || e->Is(html::TAGID_SELECT) ||
            e->Is(html::TAGID_TEXTAREA) || e->Is(html::TAGID_BUTTON) || e->Is(html::TAGID_HR))
            return e;
        if (IsPositioned(e)) {
            // The border of a positioned box, or anywhere with drag on, grabs it.
            QRect r;
            if (!layout_->ElementRect(e, &r)) return nullptr;
            // The grab band is four pixels wide inside the edge: in a box from 100 to 199, x 102
            // grabs it and x 110 goes to its text, unless positioned boxes may be dragged from
            // anywhere.
            const bool edge = !r.adjusted(4, 4, -4, -4).contains(page);
            if (edge || context_->aids().dragPositioned()) return e;
            return nullptr;
        }
        if (e->Is(html::TAGID_TABLE)) return e == hit ? e : nullptr;  // its border or spacing
        if (e->Is(html::TAGID_TD) || e->Is(html::TAGID_TH)) {
            // Between cells counts as the table.
            continue;
        }
    }
    return nullptr;
}

// A right click outside the selection first moves it where a left click
// would, so the menu's commands act on what the user pointed at; inside the
// selection it stays, so the menu can cut or copy it.
void HtmlView::SelectForContextMenu(QPoint page) {
    // The hit tests below read the layout, so pending changes have to be laid out first.
    LayoutInView(std::chrono::milliseconds(0));
    html::Selection& sel = context_->selection();
    if (Element* control = ControlAt(page, layout_->ElementFromPoint(page.x(), page.y()))) {
        const auto& controls = sel.controls();
        // One control out of several selected keeps them all, so the menu acts on the whole group.
        if (sel.kind() == html::Selection::Kind::Control &&
            std::any_of(controls.begin(), controls.end(),
                        [control](const html::Ref<Element>& c) { return c.get() == control; }))
            return;
        actions_->BreakTyping();
        sel.SelectControls({html::Ref<Element>(control)});
        return;
    }
    Position p;
    if (!layout_->PositionFromPoint(page.x(), page.y(), &p)) return;
    // Both ends count as inside the selection.
    if (sel.kind() == html::Selection::Kind::Text && Position::Compare(sel.start(), p) <= 0 &&
        Position::Compare(p, sel.end()) <= 0)
        return;
    MoveFocus(p, false);
}

// The document's handlers see the press first and can stop it. A right press then opens the menu
// in either mode, while a left press goes on only in design mode, where handles are tried first,
// then controls, then text. The choice made here sets the drag state that the move and release
// handlers use.
void HtmlView::mousePressEvent(QMouseEvent* e) {
    if (!layout_) return;
    setFocus(Qt::MouseFocusReason);
    const QPoint client = e->position().toPoint();
    const QPoint page = PageFromClient(client);
    const int button = e->button() == Qt::RightButton ? 2 : e->button() == Qt::LeftButton ? 1 : 4;
    if (Fire(DISPID_HTMLDOCUMENTEVENTS2_ONMOUSEDOWN, client, button, e->modifiers())) return;
    if (e->button() == Qt::RightButton) {
        if (designMode()) SelectForContextMenu(page);
        ShowContextMenu(client, e->modifiers());
        return;
    }
    if (e->button() != Qt::LeftButton || !designMode()) return;
    LayoutInView(std::chrono::milliseconds(0));
    Element* handled = nullptr;
    const ELEMENT_CORNER corner = HandleAt(page, &handled);
    // Only positioned boxes and pictures can be resized. A press on another control's handle is
    // treated as a press on whatever lies under it. Handles come first because they reach outside
    // the box they belong to.
    if (corner != ELEMENT_CORNER_NONE && (IsPositioned(handled) || handled->Is(html::TAGID_IMG))) {
        drag_ = Drag::Resize;
        corner_ = corner;
        dragged_ = handled;
    } else if (Element* control = ControlAt(page, layout_->ElementFromPoint(page.x(), page.y()))) {
        actions_->BreakTyping();
        context_->selection().SelectControls({html::Ref<Element>(control)});
        // A control in the flow is selected but not moved, since it has no position of its own to
        // change.
        if (IsPositioned(control)) {
            drag_ = Drag::Move;
            corner_ = ELEMENT_CORNER_NONE;
            dragged_ = control;
        }
    } else {
        Position p;
        if (layout_->PositionFromPoint(page.x(), page.y(), &p)) {
            MoveFocus(p, e->modifiers() & Qt::ShiftModifier);
            drag_ = Drag::Text;
        }
    }
    // DragElement measures each move from this rectangle and point, not from the previous move.
    if (dragged_) {
        layout_->ElementRect(dragged_.get(), &dragStartRect_);
        dragStartPoint_ = page;
    }
    viewport()->update();
}

// Applies the whole movement since the press to the starting rectangle, so snapping in one step
// does not add up over the next ones. Dragging the right handle of a box from 100 to 149 by 20
// gives a right edge of 169 and a width of 70; without a corner the whole box shifts.
void HtmlView::DragElement(QPoint page) {
    const QPoint d = page - dragStartPoint_;
    QRect r = dragStartRect_;
    switch (corner_) {
        case ELEMENT_CORNER_NONE:
            r.translate(d);
            break;
        case ELEMENT_CORNER_TOP:
            r.setTop(r.top() + d.y());
            break;
        case ELEMENT_CORNER_LEFT:
            r.setLeft(r.left() + d.x());
            break;
        case ELEMENT_CORNER_BOTTOM:
            r.setBottom(r.bottom() + d.y());
            break;
        case ELEMENT_CORNER_RIGHT:
            r.setRight(r.right() + d.x());
            break;
        case ELEMENT_CORNER_TOPLEFT:
            r.setTopLeft(r.topLeft() + d);
            break;
        case ELEMENT_CORNER_TOPRIGHT:
            r.setTopRight(r.topRight() + d);
            break;
        case ELEMENT_CORNER_BOTTOMLEFT:
            r.setBottomLeft(r.bottomLeft() + d);
            break;
        case ELEMENT_CORNER_BOTTOMRIGHT:
            r.setBottomRight(r.bottomRight() + d);
            break;
    }
    if (!IsPositioned(dragged_.get())) {
        ResizeInFlow(r);
        return;
    }
    // The edit host sees the border box as the platform's rectangles go:
    // right and bottom just outside it.
    RECT snapped{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
    if (html::EditHost::SnapRect(document_.get(), dragged_.get(), &snapped, corner_)) {
        // QRect's right edge is the last pixel inside, RECT's is one past it: 149 becomes 150 for
        // the host and 149 again here. The host's code may also have removed the element, so it is
        // checked before its style is touched.
        r = QRect(QPoint(snapped.left, snapped.top), QPoint(snapped.right - 1, snapped.bottom - 1));
        if (!dragged_ || !dragged_->connected()) return;
    }
    // The undo unit opens at the first real move and closes on release, so a drag is one step and
    // a plain click leaves none.
    if (!dragUnitOpen_) {
        context_->undo().BeginUnit(u"");
        dragUnitOpen_ = true;
    }
    html::InlineStyle style(dragged_.get());
    auto px = [](int v) { return base::Utf8ToUtf16(std::to_string(v) + "px"); };
    // The style's left and top are the margin box's; the rectangle is the
    // border box, so the difference stays as it was.
    QRect now;
    layout_->ElementRect(dragged_.get(), &now);
    // With a style left of 90 and a border box at 100 the difference is -10, so a wanted left of
    // 130 is written as 120px.
    const int dx = Px(style.Get(u"left")) - now.left(), dy = Px(style.Get(u"top")) - now.top();
    if (r.left() != now.left()) style.Set(u"left", px(r.left() + dx));
    if (r.top() != now.top()) style.Set(u"top", px(r.top() + dy));
    // A size is written only for a resize, and only where it changed. The change is added to the
    // style's own value, which need not equal the border box when there is padding: 100 with a box
    // grown from 120 to 140 becomes 120px. It never goes below 1.
    if (corner_ != ELEMENT_CORNER_NONE) {
        const int dw = r.width() - now.width(), dh = r.height() - now.height();
        if (dw) style.Set(u"width", px(std::max(1, Px(style.Get(u"width")) + dw)));
        if (dh) style.Set(u"height", px(std::max(1, Px(style.Get(u"height")) + dh)));
    }
}

// A picture in the flow is resized by its handles, never moved: its width
// and height attributes take the change, as its box does.
void HtmlView::ResizeInFlow(QRect wanted) {
    QRect now;
    if (corner_ == ELEMENT_CORNER_NONE || !layout_->ElementRect(dragged_.get(), &now)) return;
    if (!dragUnitOpen_) {
        context_->undo().BeginUnit(u"");
        dragUnitOpen_ = true;
    }
    auto resize = [&](const char16_t* name, int change, int shown) {
        if (!change) return;
        // A positive attribute is the base for the change; without one the size on screen is. A
        // picture shown 80 wide and pulled out by 20 gets a width of 100.
        const std::u16string* given = dragged_->GetAttribute(name);
        const int from = given && Px(*given) > 0 ? Px(*given) : shown;
        dragged_->SetAttribute(name, base::Utf8ToUtf16(std::to_string(std::max(1, from + change))));
    };
    // Both changes use the rectangle measured before either attribute is written. A zero change
    // writes nothing, so pulling the right handle leaves the height attribute as it was.
    resize(u"width", wanted.width() - now.width(), now.width());
    resize(u"height", wanted.height() - now.height(), now.height());
}

void HtmlView::mouseMoveEvent(QMouseEvent* e) {
    if (!layout_) return;
    const QPoint client = e->position().toPoint();
    const QPoint page = PageFromClient(client);
    // A cancelled move does not stop a drag; only the loss of the layout returns here. If a
    // handler gave the view another document, Detach has already reset the drag, and the next test
    // ends the move.
    if (Fire(DISPID_HTMLDOCUMENTEVENTS2_ONMOUSEMOVE, client, e->buttons() & Qt::LeftButton ? 1 : 0,
             e->modifiers()) &&
        !layout_)
        return;
    if (!(e->buttons() & Qt::LeftButton) || drag_ == Drag::None) return;
    if (drag_ == Drag::Text) {
        Position p;
        if (layout_->PositionFromPoint(page.x(), page.y(), &p)) MoveFocus(p, true);
    } else if (dragged_ && dragged_->connected()) {
        DragElement(page);
    }
    viewport()->update();
}

void HtmlView::mouseReleaseEvent(QMouseEvent* e) {
    if (!layout_) return;
    const QPoint client = e->position().toPoint();
    // The drag is finished before any event is fired, so handlers find the undo step closed and
    // cannot meet a half-done drag.
    if (dragUnitOpen_) {
        context_->undo().EndUnit();
        dragUnitOpen_ = false;
    }
    drag_ = Drag::None;
    dragged_ = nullptr;
    const int button = e->button() == Qt::RightButton ? 2 : e->button() == Qt::LeftButton ? 1 : 4;
    if (Fire(DISPID_HTMLDOCUMENTEVENTS2_ONMOUSEUP, client, button, e->modifiers()) || !layout_ ||
        e->button() != Qt::LeftButton)
        return;
    // A click follows only a left release that was not cancelled. The result is also true when a
    // handler replaced the document, which keeps the old click from following a link in the new
    // one.
    const bool cancelled = Fire(DISPID_HTMLDOCUMENTEVENTS2_ONCLICK, client, 1, e->modifiers());
    if (!layout_) return;
    if (!designMode() && !cancelled && hooks_.navigate) {
        const QPoint page = PageFromClient(client);
        for (Element* el = layout_->ElementFromPoint(page.x(), page.y()); el;
             el = el->parentElement())
            if (el->Is(html::TAGID_A) && el->HasAttribute(u"href")) {
                // Where the link leads from this page, as the browser takes it.
                std::u16string target = el->AttributeOr(u"href");
                std::string why;
                if (std::optional<html::Address> base =
                        html::Address::Parse(document_->url(), &why))
                    if (std::optional<html::Address> to = base->Resolve(target)) target = to->url;
                hooks_.navigate(target);
                break;
            }
    }
}

void HtmlView::mouseDoubleClickEvent(QMouseEvent* e) {
    if (!layout_) return;
    const QPoint client = e->position().toPoint();
    if (Fire(DISPID_HTMLDOCUMENTEVENTS2_ONDBLCLICK, client, 1, e->modifiers()) || !layout_ ||
        !designMode() || e->button() != Qt::LeftButton)
        return;
    const QPoint page = PageFromClient(client);
    Position p;
    if (!layout_->PositionFromPoint(page.x(), page.y(), &p)) return;
    html::TextWalker w(document_->body());
    // The anchor goes to the word's start and the focus to its end, so Shift with an arrow key
    // afterwards moves the end.
    Position a = w.WordStart(p), b = w.WordEnd(p);
    if (a.IsNull() || b.IsNull()) return;
    actions_->BreakTyping();
    context_->selection().SelectText(a, b);
    anchor_->MoveTo(a);
    focus_->MoveTo(b);
    viewport()->update();
}

// Fires the key events, then in design mode handles the Ctrl shortcuts, the editing and caret keys
// and plain typing, in that order. Each event may cancel the key or take the layout away, so both
// are tested before going on.
void HtmlView::keyPressEvent(QKeyEvent* e) {
    if (!layout_) return;
    // Key down carries the virtual key code, while the key press event carries the character's own
    // code.
    if (Fire(DISPID_HTMLDOCUMENTEVENTS2_ONKEYDOWN, QPoint(), 0, e->modifiers(),
             VirtualKeyOf(e->key())) ||
        !layout_)
        return;
    // A character typed is a key press as well.
    if (!e->text().isEmpty() && e->text().at(0).unicode() >= 0x20 &&
        !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
        (Fire(DISPID_HTMLDOCUMENTEVENTS2_ONKEYPRESS, QPoint(), 0, e->modifiers(),
              e->text().at(0).unicode()) ||
         !layout_))
        return;
    if (!designMode()) {
        QAbstractScrollArea::keyPressEvent(e);
        return;
    }
    // Hit tests lay out the runs they reach; the rest waits for the
    // background, so a key on a big page never lays out all of it.
    LayoutInView(std::chrono::milliseconds(0));
    const bool shift = e->modifiers() & Qt::ShiftModifier;
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    html::TextWalker walker(document_->body());
    // Shortcuts return straight after Exec. Other Ctrl keys fall through, which is how Ctrl with
    // Home or End reaches the document's edges.
    if (ctrl) {
        switch (e->key()) {
            case Qt::Key_A:
                Exec(u"SelectAll");
                return;
            case Qt::Key_Z:
                Exec(u"Undo");
                return;
            case Qt::Key_Y:
                Exec(u"Redo");
                return;
            case Qt::Key_X:
                Exec(u"Cut");
                return;
            case Qt::Key_C:
                Exec(u"Copy");
                return;
            case Qt::Key_V:
                Exec(u"Paste");
                return;
            case Qt::Key_B:
                Exec(u"Bold");
                return;
            case Qt::Key_I:
                Exec(u"Italic");
                return;
            case Qt::Key_U:
                Exec(u"Underline");
                return;
            default:
                break;
        }
    }
    const int key = e->key();
    // The column is kept only across consecutive vertical moves. Going down from x 200 through a
    // line that ends at 80, the caret comes back to 200 on the next long line; another key forgets
    // it.
    if (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_PageUp &&
        key != Qt::Key_PageDown)
        goalX_ = -1;
    auto vertical = [&](int dy) {
        QRect c;
        if (!layout_->CaretRect(Focus(), &c)) return;
        if (goalX_ < 0) goalX_ = c.left();
        // A line up or down may lie past the margins between two blocks:
        // the point goes on until it reaches another line (a page moves
        // at once).
        const bool page = std::abs(dy) > 3;
        // Starts just outside the caret's own line. From a top of 100 an upward move tries 97, 94,
        // 91 and so on until the caret found has a different top, giving up after about 300 pixels
        // or at the page's top.
        int y = dy < 0 ? c.top() + dy : c.bottom() + dy;
        for (int tries = 0; tries < 100; ++tries, y += dy < 0 ? -3 : 3) {
            Position p;
            QRect r;
            if (!layout_->PositionFromPoint(goalX_, std::max(0, y), &p)) return;
            if (page || !layout_->CaretRect(p, &r) || r.top() != c.top()) {
                MoveFocus(p, shift);
                return;
            }
            if (y <= 0) return;
        }
    };
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (shift)
                actions_->LineBreak();
            else
                actions_->NewParagraph();
            break;
        case Qt::Key_Backspace:
            actions_->DeleteBackward();
            break;
        case Qt::Key_Delete:
            actions_->DeleteForward();
            break;
        case Qt::Key_Left:
        case Qt::Key_Right: {
            const html::Selection& sel = context_->selection();
            // Without Shift an arrow key collapses a selection to the side it points to, and does
            // not move a character further.
            if (!shift && sel.kind() != html::Selection::Kind::None) {
                MoveFocus(key == Qt::Key_Left ? sel.start() : sel.end(), false);
                break;
            }
            // Across a block's edge or a break the first stop is the other
            // line's own end, as the caret stands there before any of its
            // characters.
            const bool forward = key == Qt::Key_Right;
            const Position from = Focus();
            size_t off = 0;
            bool crossed = false;
            html::Text* next = forward ? walker.TextAtOrAfter(from, &off, &crossed)
                                       : walker.TextAtOrBefore(from, &off, &crossed);
            int64_t moved = 0;
            MoveFocus(next && crossed ? Position{next, off}
                                      : walker.MoveByCharacters(from, forward ? 1 : -1, &moved),
                      shift);
            break;
        }
        case Qt::Key_Up:
            vertical(-3);
            break;
        case Qt::Key_Down:
            vertical(3);
            break;
        case Qt::Key_PageUp:
            vertical(-viewport()->height());
            verticalScrollBar()->setValue(verticalScrollBar()->value() - viewport()->height());
            break;
        case Qt::Key_PageDown:
            vertical(viewport()->height());
            verticalScrollBar()->setValue(verticalScrollBar()->value() + viewport()->height());
            break;
        case Qt::Key_Home:
        case Qt::Key_End: {
            if (ctrl) {
                MoveFocus(DocumentEdge(key == Qt::Key_End), shift);
                break;
            }
            QRect c, block;
            if (!layout_->CaretRect(Focus(), &c)) break;
            // The line's ends within the caret's own block: beside it on the
            // same row stand other blocks' lines (the next cell, a float).
            int x = key == Qt::Key_Home ? -100000 : 100000;
            // The climb ends at the nearest block, list item or caption, whose edge gives the x to
            // look for. If none has a rectangle, a point far outside the page is used instead, on
            // the caret's own row in either case.
            const html::Element* e = Focus().ScopeElement();
            while (e && !html::IsFlowBlock(e) && !e->Is(html::TAGID_LI) &&
                   !e->Is(html::TAGID_CAPTION))
                e = e->parentElement();
            if (e && layout_->ElementRect(e, &block))
                x = key == Qt::Key_Home ? block.left() : block.right();
            Position p;
            if (layout_->PositionFromPoint(x, c.center().y(), &p)) MoveFocus(p, shift);
            break;
        }
        default: {
            const QString text = e->text();
            if (text.isEmpty() || ctrl || (e->modifiers() & Qt::AltModifier)) {
                QAbstractScrollArea::keyPressEvent(e);
                return;
            }
            // Control characters are dropped, so a key whose text is only a tab or an escape types
            // nothing. Surrogate pairs pass, as both halves lie above the limit.
            std::u16string typed;
            for (QChar ch : text)
                if (ch.unicode() >= 0x20 && ch.unicode() != 0x7f) typed += char16_t(ch.unicode());
            if (typed.empty()) return;
            actions_->Type(typed);
            break;
        }
    }
    // Edits move the caret through the selection and not through MoveFocus, so both pointers are
    // set to the new caret here. Otherwise the next Shift with an arrow would extend from where
    // the caret stood before the edit.
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Backspace ||
        key == Qt::Key_Delete || !e->text().isEmpty()) {
        Position c = context_->selection().caret();
        anchor_->MoveTo(c);
        focus_->MoveTo(c);
        ScrollIntoView(c);
    }
    RestartCaret();
    viewport()->update();
}

void HtmlView::keyReleaseEvent(QKeyEvent* e) {
    if (!layout_) return;
    Fire(DISPID_HTMLDOCUMENTEVENTS2_ONKEYUP, QPoint(), 0, e->modifiers(), VirtualKeyOf(e->key()));
}

// The edit context calls with client coordinates, while the layout wants page ones. False means no
// document or no position there.
bool HtmlView::PositionFromPoint(int32_t x, int32_t y, Position* out) {
    if (!layout_) return false;
    const QPoint page = PageFromClient(QPoint(x, y));
    return layout_->PositionFromPoint(page.x(), page.y(), out);
}

void HtmlView::ScrollIntoView(Position at) {
    if (!layout_) return;
    QRect c;
    if (!layout_->CaretRect(at, &c)) return;
    // The range must include the caret's line before the value is set, or a line just added at the
    // end could not be reached. With a viewport of 400 at the top, a caret bottom of 450 scrolls
    // to 54, leaving a margin of 4 pixels.
    UpdateScrollBars();
    const int top = verticalScrollBar()->value(), h = viewport()->height();
    if (c.top() < top)
        verticalScrollBar()->setValue(c.top() - 4);
    else if (c.bottom() > top + h)
        verticalScrollBar()->setValue(c.bottom() - h + 4);
}

void HtmlView::CommandStateMayHaveChanged(html::EditContext&) {
    viewport()->update();
}

// Shows the caret at once and starts a full blink period, so it stays visible while keys keep
// moving it.
void HtmlView::RestartCaret() {
    caretOn_ = true;
    caretTimer_.start(530, this);
}

void HtmlView::timerEvent(QTimerEvent* e) {
    // The base class has timers of its own, which must still reach it.
    if (e->timerId() != caretTimer_.timerId()) return QAbstractScrollArea::timerEvent(e);
    caretOn_ = !caretOn_;
    // The blink repaints only when there is a caret to draw.
    if (designMode() && context_ && context_->selection().kind() == html::Selection::Kind::None)
        viewport()->update();
}

void HtmlView::focusInEvent(QFocusEvent* e) {
    QAbstractScrollArea::focusInEvent(e);
    RestartCaret();
}

void HtmlView::focusOutEvent(QFocusEvent* e) {
    QAbstractScrollArea::focusOutEvent(e);
    // Typing after the focus comes back starts a new undo step.
    if (actions_) actions_->BreakTyping();
}

}  // namespace htmlview
