/*
 * Checks the host's grid at three levels: the line coordinates worked out for a rectangle, the
 * pixels painted on a device context, and the grid's life as a behaviour attached to a document's
 * body. Text turns lines into strings, so that a whole list, order included, compares in one
 * check. Repaints listens in the last test, where a new grid size and a detach must each repaint
 * the whole element.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "host/Grid.h"
#include "platform/html/behaviors/BehaviorHost.h"
#include "platform/html/behaviors/BehaviorListener.h"
#include "platform/html/com/DocumentObject.h"
#include "platform/html/com/ElementObject.h"
#include "platform/htmlview/ViewDC.h"

namespace {

std::vector<std::string> Text(const std::vector<host::GridLine>& lines) {
    std::vector<std::string> out;
    for (const host::GridLine& l : lines)
        out.push_back(std::to_string(l.x1) + "," + std::to_string(l.y1) + "-" +
                      std::to_string(l.x2) + "," + std::to_string(l.y2));
    return out;
}

// What the view would hear: whole-element repaints.
struct Repaints : html::BehaviorListener {
    int whole = 0;
    // Only a null rectangle counts; a repaint of part of the element adds nothing.
    void InvalidateRect(html::Element*, const RECT* rect) override { whole += rect == nullptr; }
    void PaintersChanged(html::Element*) override {}
};

}  // namespace

TEST(Grid, LinesStartAtTheTopLeftCornerEveryStepUpToTheFarEdges) {
    using V = std::vector<std::string>;
    // Vertical lines come first, at x 10, 35 and 60, then horizontal ones at y 20 and 45; a line
    // that lands on the far edge is kept.
    EXPECT_EQ(Text(host::GridLines({10, 20, 60, 45}, 25)),
              (V{"10,20-10,45", "35,20-35,45", "60,20-60,45", "10,20-60,20", "10,45-60,45"}));
    EXPECT_EQ(Text(host::GridLines({0, 0, 9, 9}, 10)), (V{"0,0-0,9", "0,0-9,0"}));
    EXPECT_TRUE(host::GridLines({0, 0, 100, 100}, 0).empty());
    // Vertical lines at 0, 1000000000 and 2000000000 and one horizontal line make 4; a further
    // step to 3000000000 would not fit in 32 bits.
    EXPECT_EQ(host::GridLines({0, 0, 2000000000, 0}, 1000000000).size(), 4u);  // no overflow
}

TEST(Grid, DrawsDottedPinkLinesOnTheViewsDeviceContext) {
    QImage img(12, 12, QImage::Format_RGB32);
    img.fill(Qt::white);
    ComPtr<host::Grid> grid = com::MakeCom<host::Grid>();
    grid->put_GridSize(5);
    {
        // The block ends the device context and then the painter before the image's pixels are
        // read.
        QPainter p(&img);
        htmlview::ViewDC dc(&p, img.rect());
        EXPECT_EQ(grid->Draw(RECT{1, 1, 11, 11}, RECT{}, 0, dc.handle(), nullptr), S_OK);
    }
    // In row 1 below, x 1 to 3 and 7 to 9 come from the horizontal line, x 6 and 11 from the
    // vertical lines that start there.
    std::vector<std::string> rows;
    for (int y = 0; y < 12; ++y) {
        std::string row;
        for (int x = 0; x < 12; ++x) {
            const QColor c = img.pixelColor(x, y);
            // A colour other than white and the exact pink becomes '?', so a blended edge would
            // fail the comparison too.
            row += c == Qt::white ? '.' : c == QColor(255, 153, 153) ? 'o' : '?';
        }
        rows.push_back(row);
    }
    // Lines at 1, 6 and 11 each way, dotted three on and three off (the dots
    // run on from line to line), the last pixel of each left out: nothing
    // at row or column 11 beyond the lines' starts.
    EXPECT_EQ(rows, (std::vector<std::string>{
                        "............",  //
                        ".ooo..oooo.o",  //
                        ".o....o....o",  //
                        ".o....o....o",  //
                        "............",  //
                        "............",  //
                        ".ooo...ooo..",  //
                        ".o....o....o",  //
                        ".o....o....o",  //
                        ".o....o....o",  //
                        "............",  //
                        ".ooo...ooo..",  //
                    }));
    EXPECT_EQ(grid->Draw(RECT{0, 0, 5, 5}, RECT{}, 0, reinterpret_cast<HDC>(8), nullptr), E_FAIL);
}

TEST(Grid, AttachesToTheBodyAsAPainterBelowTheContentAndRepaintsOnChange) {
    auto doc = html::Document::CreateBlank();
    ComPtr<html::DocumentObject> object = html::DocumentObject::Wrap(doc.get());
    ComPtr<IHTMLElement> body;
    ComPtr<IHTMLDocument2> face;
    ASSERT_EQ(object.As(&face), S_OK);
    ASSERT_EQ(face->get_body(body.put()), S_OK);
    ComPtr<IHTMLElement2> body2;
    ASSERT_EQ(body.As(&body2), S_OK);

    ComPtr<host::Grid> grid = com::MakeCom<host::Grid>();
    ComPtr<IElementBehaviorFactory> factory;
    ASSERT_EQ(grid.As(&factory), S_OK);
    // The grid is its own factory: it goes in the variant, with no URL beside it.
    Variant asUnknown(static_cast<IUnknown*>(factory.get()));
    LONG cookie = 0;
    ASSERT_EQ(body2->addBehavior(nullptr, asUnknown, &cookie), S_OK);
    EXPECT_NE(cookie, 0);
    html::BehaviorHost* behaviors = html::BehaviorHost::Of(doc.get());
    ASSERT_TRUE(behaviors);
    const auto painters = behaviors->Painters(html::ElementObject::ElementOf(body.get()));
    ASSERT_EQ(painters.size(), 1u);
    EXPECT_EQ(painters[0].info.lZOrder, HTMLPAINT_ZORDER_BELOW_CONTENT);
    EXPECT_EQ(painters[0].info.lFlags, HTMLPAINTER_TRANSPARENT);

    Repaints repaints;
    // The listener is set through a static call and is a local, so it must be cleared before the
    // test returns. Only EXPECT checks stand between, as a failing ASSERT would leave early.
    html::BehaviorHost::SetListener(&repaints);
    EXPECT_EQ(grid->put_GridSize(10), S_OK);
    EXPECT_EQ(repaints.whole, 1);
    LONG size = 0;
    EXPECT_EQ(grid->get_GridSize(&size), S_OK);
    EXPECT_EQ(size, 10);
    VARIANT_BOOL removed = VARIANT_FALSE;
    EXPECT_EQ(body2->removeBehavior(cookie, &removed), S_OK);
    EXPECT_EQ(removed, VARIANT_TRUE);
    EXPECT_EQ(behaviors->count(), 0u);
    EXPECT_EQ(repaints.whole, 2);  // detaching takes the lines away
    html::BehaviorHost::SetListener(nullptr);
    EXPECT_EQ(grid->RefCount(), 3u);  // ours, the factory's and the variant's: the engine let go
}
