/*
 * Draws the painters of element behaviours into one layer of a view at a time, and carries their
 * requests for redrawing back to the views. Paint first collects the document's painters with
 * references held, then filters them by layer, placement and clip before calling Draw. In the
 * other direction the behaviour host calls the one Relay, which picks the watchers whose layout
 * shows the element's document and calls their repaint functions. Watch and Unwatch edit that
 * shared list without a lock, so all of this has to stay on one thread.
 */
#include "platform/htmlview/BehaviorPainters.h"

#include <QPainter>
#include <algorithm>
#include <vector>

#include "platform/html/behaviors/BehaviorHost.h"
#include "platform/htmlview/ViewDC.h"

namespace htmlview {

namespace {

struct Watcher {
    // A key that is compared and never dereferenced. The layout beside it is used at each
    // notification, so it must outlive the watch.
    const void* owner;
    DocumentLayout* layout;
    BehaviorPainters::Repaint repaint;
};

class Relay final : public html::BehaviorListener {
  public:
    std::vector<Watcher> watchers;

    void InvalidateRect(html::Element* element, const RECT* rect) override {
        for (const Watcher& w : Snapshot(element)) {
            QRect box;
            // Without a box there is no part to name, so the whole view is asked to redraw.
            if (!w.layout->ElementRect(element, &box)) {
                w.repaint(QRect());
                continue;
            }
            // The rectangle is relative to the element's box; null means the whole box. RECT ends
            // are exclusive and QRect corners inclusive, hence the -1: with the box at left 100, a
            // part from 10 to 20 covers columns 110 to 119.
            if (rect)
                box = QRect(QPoint(box.left() + rect->left, box.top() + rect->top),
                            QPoint(box.left() + rect->right - 1, box.top() + rect->bottom - 1)) &
                      box;
            w.repaint(box);
        }
    }
    void PaintersChanged(html::Element* element) override {
        for (const Watcher& w : Snapshot(element)) w.repaint(QRect());
    }

  private:
    // A repaint may add or remove watchers: call a copy.
    std::vector<Watcher> Snapshot(const html::Element* element) const {
        std::vector<Watcher> out;
        for (const Watcher& w : watchers)
            if (w.layout->document() == element->document()) out.push_back(w);
        return out;
    }
};

Relay& TheRelay() {
    static Relay relay;
    return relay;
}

}  // namespace

PaintLayer BehaviorPainters::LayerOf(LONG zOrder) {
    switch (zOrder) {
        case HTMLPAINT_ZORDER_REPLACE_ALL:
        case HTMLPAINT_ZORDER_REPLACE_CONTENT:
        case HTMLPAINT_ZORDER_REPLACE_BACKGROUND:
        case HTMLPAINT_ZORDER_BELOW_CONTENT:
        case HTMLPAINT_ZORDER_BELOW_FLOW:
            return PaintLayer::BelowFlow;
        case HTMLPAINT_ZORDER_ABOVE_FLOW:
            return PaintLayer::AboveFlow;
        case HTMLPAINT_ZORDER_WINDOW_TOP:
            return PaintLayer::Top;
        // Unlisted values, unknown ones included, draw above the content.
        default:
            return PaintLayer::AboveContent;
    }
}

void BehaviorPainters::Paint(DocumentLayout& layout, QPainter& p, const QRect& clip,
                             PaintLayer layer) {
    html::BehaviorHost* host = html::BehaviorHost::Of(layout.document());
    if (!host || host->count() == 0) return;
    // A Draw may detach behaviours or change the tree: everything drawn is
    // held for the length of the pass.
    struct Held {
        html::Ref<html::Element> element;
        ComPtr<IHTMLPainter> painter;
        HTML_PAINTER_INFO info;
    };
    std::vector<Held> held;
    for (html::Element* e : host->PaintedElements())
        for (const html::PainterEntry& entry : host->Painters(e))
            held.push_back(
                {html::Ref<html::Element>(e), ComPtr<IHTMLPainter>(entry.painter), entry.info});
    html::Element* last = nullptr;
    QRect box;
    bool placed = false;
    for (const Held& entry : held) {
        html::Element* e = entry.element.get();
        // The box is looked up once per element and reused for its further painters, which works
        // because an element's entries lie next to each other in held.
        if (e != last) last = e, placed = false;
        // An earlier Draw in this pass may have taken the element out of the tree.
        if (!e->connected()) continue;
        if (LayerOf(entry.info.lZOrder) != layer) continue;
        if ((entry.info.lFlags & HTMLPAINTER_NODC) || entry.info.iidDrawObject != IID{}) continue;
        if (!placed && !layout.ElementRect(e, &box)) continue;
        placed = true;
        const RECT& x = entry.info.rcExpand;
        // Painters may ask for room outside their box. Negative amounts count as 0, so the box
        // never shrinks, and the cap keeps the sums within int.
        const QRect reach =
            box.adjusted(-std::clamp<LONG>(x.left, 0, 10000), -std::clamp<LONG>(x.top, 0, 10000),
                         std::clamp<LONG>(x.right, 0, 10000), std::clamp<LONG>(x.bottom, 0, 10000));
        const QRect update = reach & clip;
        if (update.isEmpty()) continue;
        p.save();
        p.setClipRect(update, Qt::IntersectClip);
        p.setRenderHint(QPainter::Antialiasing, false);
        {
            // The inner block destroys the ViewDC before the painter's state is restored, so it
            // ends under the clip it was made with.
            ViewDC dc(&p, update);
            // The bounds are the box without its expansion, while the part to draw may reach
            // beyond it. The +1 turns inclusive corners into exclusive ends.
            const RECT bounds{box.left(), box.top(), box.right() + 1, box.bottom() + 1};
            const RECT part{update.left(), update.top(), update.right() + 1, update.bottom() + 1};
            entry.painter->Draw(bounds, part, HTMLPAINT_DRAW_UPDATEREGION, dc.handle(), nullptr);
        }
        p.restore();
    }
}

void BehaviorPainters::Watch(const void* owner, DocumentLayout* layout, Repaint repaint) {
    // A second Watch by the same owner replaces the first.
    Unwatch(owner);
    Relay& relay = TheRelay();
    relay.watchers.push_back({owner, layout, std::move(repaint)});
    html::BehaviorHost::SetListener(&relay);
}

void BehaviorPainters::Unwatch(const void* owner) {
    Relay& relay = TheRelay();
    std::erase_if(relay.watchers, [&](const Watcher& w) { return w.owner == owner; });
}

}  // namespace htmlview
