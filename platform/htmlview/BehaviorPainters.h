#pragma once
// Element behaviours' painters on the view: each painter of the document's
// elements is drawn in the layer its painter information asks for, through
// a ViewDC on the view's painter, with its element's border box as bounds
// (the body's box for a behaviour on the body). What the behaviours say
// (a part to draw again, painters changed) reaches the views that show the
// element's document through one process-wide listener.
//
// Painters that draw on an object of their own instead of a device context
// are not drawn; neither replacing nor hit-testing painters are honoured
// beyond being drawn in their layer.
#include <QRect>
#include <functional>

#include "platform/html/behaviors/BehaviorListener.h"
#include "platform/htmlview/DocumentLayout.h"

class QPainter;

namespace htmlview {

class BehaviorPainters {
  public:
    // The layer a painter's z-order draws in.
    static PaintLayer LayerOf(LONG zOrder);
    // Draws the painters of `layer` that reach into `clip` (page coordinates).
    static void Paint(DocumentLayout& layout, QPainter& p, const QRect& clip, PaintLayer layer);

    // `repaint` hears of the document's painters asking to be drawn again:
    // the page rectangle, or a null one for everything. One watch per
    // owner; Unwatch before the owner goes.
    using Repaint = std::function<void(const QRect& page)>;
    static void Watch(const void* owner, DocumentLayout* layout, Repaint repaint);
    static void Unwatch(const void* owner);
};

}  // namespace htmlview
