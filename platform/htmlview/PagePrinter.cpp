#include "platform/htmlview/PagePrinter.h"

#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "platform/htmlview/DocumentLayout.h"

namespace htmlview {

namespace {
// How far a line's glyphs may reach below its box.
constexpr int kOverhang = 8;
}  // namespace

int PagePrinter::Print(html::Document& document, QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer)) return 0;
    const QRect paper = printer.pageLayout().paintRectPixels(printer.resolution());
    const double scale = printer.resolution() / 96.0;
    const int width = std::max(1, int(paper.width() / scale));
    const int height = std::max(1, int(paper.height() / scale));
    DocumentLayout layout(&document);
    layout.SetViewport(width, height);
    layout.SetDesign(false);
    layout.Update();
    PaintOptions options;
    options.selection = false;
    const int total = std::max(1, layout.height());
    int pages = 0;
    for (int top = 0; top < total;) {
        const int bottom = layout.PageBreak(top, top + height);
        if (pages > 0) printer.newPage();
        // The page's own lines only: the ink of the line above the cut that
        // hangs below it belongs to the page before.
        options.textTop = top;
        options.textBottom = bottom;
        painter.save();
        painter.scale(scale, scale);
        painter.setClipRect(QRect(0, 0, width, bottom - top));
        painter.translate(0, -top);
        options.textOnly = false;
        layout.Paint(painter, QRect(0, top, width, bottom - top), options);
        // That hanging ink, in the bottom margin.
        painter.setClipRect(QRect(0, bottom, width, kOverhang), Qt::ReplaceClip);
        options.textOnly = true;
        layout.Paint(painter, QRect(0, bottom, width, kOverhang), options);
        painter.restore();
        ++pages;
        top = bottom;
    }
    painter.end();
    return pages;
}

}  // namespace htmlview
