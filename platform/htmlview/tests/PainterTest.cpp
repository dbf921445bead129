// Element painters drawn by the view: the device context's calls, pixel by
// pixel, and a grid-like painter under the content, on the body's bounds.
#include <QImage>
#include <QPainter>

#include "platform/html/behaviors/BehaviorHost.h"
#include "platform/html/com/Objects.h"
#include "platform/htmlview/BehaviorPainters.h"
#include "platform/htmlview/ViewDC.h"
#include "platform/htmlview/tests/ViewFixture.h"

namespace htmlview::test {
namespace {

using namespace viewdc;

// The pixels of a small white picture after `draw`, as rows of '.' (white),
// '#' (black) and '?' (anything else).
std::vector<std::string> Pixels(int w, int h, const std::function<void(HDC)>& draw,
                                QRect clip = QRect()) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        // The painter and the device context live in this inner block, so both are gone before the
        // pixels are read below. The handle given to `draw` is therefore dead once Pixels returns,
        // which RefusesDeadHandlesAndObjectsInUse relies on.
        QPainter p(&img);
        // A null `clip` stands for the whole picture.
        ViewDC dc(&p, clip.isNull() ? img.rect() : clip);
        draw(dc.handle());
    }
    std::vector<std::string> rows;
    for (int y = 0; y < h; ++y) {
        std::string row;
        for (int x = 0; x < w; ++x) {
            // The mask drops the top byte, which RGB32 keeps at 0xFF, so white compares as
            // 0xFFFFFF and black as 0.
            const QRgb c = img.pixel(x, y) & 0xFFFFFF;
            row += c == 0xFFFFFF ? '.' : c == 0 ? '#' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(ViewDC, DrawsAsThePlatformDrawsPixelForPixel) {
    struct Case {
        const char* name;
        std::function<void(HDC)> draw;
        std::vector<std::string> want;
        QRect clip = QRect();
    } cases[] = {
        {"a line leaves out its last pixel, the next one starts there",
         [](HDC dc) {
             // The first line colours x 1 to 5 on row 1. The second starts at (6, 1), colours rows
             // 1 and 2 and stops short of row 3, so row 1 comes out solid from 1 to 6.
             MoveToEx(dc, 1, 1, nullptr);
             LineTo(dc, 6, 1);
             LineTo(dc, 6, 3);
         },
         {"........", ".######.", "......#.", "........"}},
        {"a diagonal steps one pixel a row",
         [](HDC dc) {
             MoveToEx(dc, 0, 0, nullptr);
             LineTo(dc, 4, 4);
         },
         {"#.......", ".#......", "..#.....", "...#...."}},
        {"a dotted pen: three on, three off",
         [](HDC dc) {
             HPEN pen = CreatePen(PS_DOT, 1, RGB(0, 0, 0));
             HGDIOBJ old = SelectObject(dc, pen);
             MoveToEx(dc, 0, 0, nullptr);
             // Eight pixels, x 0 to 7: three on, three off, then two of the next three on, which
             // gives "###...##".
             LineTo(dc, 8, 0);
             // The old pen goes back first, because DeleteObject refuses a pen that is still
             // selected.
             SelectObject(dc, old);
             DeleteObject(pen);
         },
         {"###...##", "........", "........", "........"}},
        {"a wide dashed pen is solid",
         [](HDC dc) {
             HPEN pen = CreatePen(PS_DASH, 2, RGB(0, 0, 0));
             HGDIOBJ old = SelectObject(dc, pen);
             MoveToEx(dc, 0, 2, nullptr);
             LineTo(dc, 8, 2);
             // SelectObject returns the object it replaces, so putting the old pen back hands the
             // dashed one to DeleteObject in the same expression.
             DeleteObject(SelectObject(dc, old));
         },
         {"........", "........", "########", "........"}},
        {"a rectangle leaves out its right and bottom edges; the brush fills inside",
         [](HDC dc) {
             SelectObject(dc, GetStockObject(BLACK_BRUSH));
             SelectObject(dc, GetStockObject(NULL_PEN));
             // Without a pen the filled area loses one more column and row: (1, 0, 4, 3) fills x 1
             // to 2 on rows 0 and 1.
             Rectangle(dc, 1, 0, 4, 3);
             SelectObject(dc, GetStockObject(BLACK_PEN));
             SelectObject(dc, GetStockObject(NULL_BRUSH));
             // The black pen outlines x 4 to 7 and y 0 to 3. The null brush leaves the middle
             // alone, so the two inner rows read "#..#".
             Rectangle(dc, 4, 0, 8, 4);
         },
         {".##.####", ".##.#..#", "....#..#", "....####"}},
        {"FillRect, SetPixel, and nothing outside the clip",
         [](HDC dc) {
             const RECT r{0, 0, 3, 2};
             // The rectangle covers x 0 to 2 on rows 0 and 1. The clip begins at x 1 and takes
             // away column 0.
             FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
             SetPixel(dc, 6, 3, RGB(0, 0, 0));
             // The clip spans x 1 to 6, so the pixel set at 6 shows and this one does not.
             SetPixel(dc, 7, 3, RGB(0, 0, 0));
         },
         {".##.....", ".##.....", "........", "......#."},
         QRect(1, 0, 6, 4)},
    };
    for (const Case& c : cases) EXPECT_EQ(Pixels(8, 4, c.draw, c.clip), c.want) << c.name;
}

TEST(ViewDC, RefusesDeadHandlesAndObjectsInUse) {
    HDC stale = nullptr;
    // Made outside the drawing function, so that the pen outlives the device context it is
    // selected into.
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
    Pixels(2, 2, [&](HDC dc) {
        stale = dc;
        // A new device context starts with the stock black pen. A fatal failure here leaves the
        // lambda, not the test, so the checks after Pixels would still run.
        ASSERT_EQ(SelectObject(dc, pen), GetStockObject(BLACK_PEN));
        EXPECT_FALSE(DeleteObject(pen)) << "selected into a DC";
        EXPECT_EQ(SelectObject(dc, reinterpret_cast<HGDIOBJ>(dc)), nullptr) << "not an object";
    });
    EXPECT_FALSE(LineTo(stale, 1, 1)) << "the DC is gone";
    EXPECT_EQ(SelectObject(stale, GetStockObject(WHITE_PEN)), nullptr);
    EXPECT_TRUE(DeleteObject(pen)) << "free once its DC is gone";
    EXPECT_FALSE(DeleteObject(pen)) << "deleted once";
    // Deleting a stock object reports success yet does nothing: the next line still gets the
    // brush.
    EXPECT_TRUE(DeleteObject(GetStockObject(BLACK_BRUSH))) << "stock objects stay";
    EXPECT_NE(GetStockObject(BLACK_BRUSH), nullptr);
    EXPECT_EQ(GetStockObject(99), nullptr);
}

// Factory, behaviour and painter in one, drawing a dotted grid with the
// calls a grid painter makes.
class GridPainter final
    : public com::ComObject<GridPainter, IElementBehaviorFactory, IElementBehavior, IHTMLPainter> {
  public:
    // Handed out by GetPainterInfo. After changing it, a caller tells the site through
    // InvalidatePainterInfo.
    LONG zOrder = HTMLPAINT_ZORDER_BELOW_CONTENT;
    int step = 20;
    // One entry for each Draw call, in order; the test looks at the last.
    std::vector<RECT> bounds;
    ComPtr<IHTMLPaintSite> site;

    // The object is its own factory: it ignores the names asked for and returns itself through
    // QueryInterface, which also takes the caller's reference. Elements given this factory would
    // share one painter and its state.
    HRESULT FindBehavior(BSTR, BSTR, IElementBehaviorSite*, IElementBehavior** b) override {
        return QueryInterface(IID_PPV_ARGS(b));
    }
    // The element's site is asked for its painting side, and a refusal is passed back as Init's
    // own result.
    HRESULT Init(IElementBehaviorSite* s) override {
        return s->QueryInterface(IID_PPV_ARGS(site.put()));
    }
    HRESULT Notify(LONG, VARIANT*) override { return S_OK; }
    HRESULT Detach() override { return S_OK; }
    HRESULT Draw(RECT b, RECT, LONG, HDC dc, void*) override {
        bounds.push_back(b);
        HPEN pen = CreatePen(PS_DOT, 1, RGB(255, 153, 153));
        HGDIOBJ old = SelectObject(dc, pen);
        // The right edge is included in the loop. Bounds from 15 to 585 give lines at 15, 35 and
        // so on to 575, as 595 is past the edge.
        for (LONG x = b.left; x <= b.right; x += step) {
            MoveToEx(dc, x, b.top, nullptr);
            LineTo(dc, x, b.bottom);
        }
        // Here the last line falls on the bound itself: from 10 in steps of 20 it reaches 390, one
        // row below the box, whose last row is 389.
        for (LONG y = b.top; y <= b.bottom; y += step) {
            MoveToEx(dc, b.left, y, nullptr);
            LineTo(dc, b.right, y);
        }
        SelectObject(dc, old);
        DeleteObject(pen);
        return S_OK;
    }
    HRESULT OnResize(SIZE) override { return S_OK; }
    HRESULT GetPainterInfo(HTML_PAINTER_INFO* info) override {
        info->lFlags = HTMLPAINTER_TRANSPARENT;
        info->lZOrder = zOrder;
        return S_OK;
    }
    // The grid takes no mouse hits. `hit` is filled in although the call fails, so a caller that
    // reads it regardless finds FALSE.
    HRESULT HitTestPoint(POINT, BOOL* hit, LONG*) override {
        *hit = FALSE;
        return E_NOTIMPL;
    }
};

TEST(Painters, AGridBelowTheContentDrawsOnTheBodyUnderABlock) {
    // The 600 by 400 viewport less the margins leaves the body 15 to 585 across and 10 to 390
    // down. The paragraph covers rows 10 to 69 of that, so rows from 70 on show the grid with
    // nothing over it.
    Laid laid(
        "<body style=\"margin:10px 15px\"><p id=p style=\"background:#0000ff; "
        "height:60px; margin:0\">x</p></body>");
    ComPtr<html::DocumentObject> face = html::DocumentObject::Wrap(laid.doc.get());
    ComPtr<GridPainter> grid = com::MakeCom<GridPainter>();
    LONG cookie = 0;
    ASSERT_EQ(
        html::BehaviorHost::Of(laid.doc.get())->Attach(laid.doc->body(), u"", grid.get(), &cookie),
        S_OK);
    std::vector<QRect> repaints;
    // `&repaints` is both the key of this watch and the place its rectangles go, and Unwatch at
    // the end takes the same pointer.
    BehaviorPainters::Watch(&repaints, laid.layout.get(),
                            [&](const QRect& r) { repaints.push_back(r); });
    PaintOptions options;
    // This hook joins the two sides: the layout's paint passes its painter, clip and current
    // layer, and BehaviorPainters draws what belongs to that layer.
    options.layer = [&](QPainter& p, const QRect& clip, PaintLayer layer) {
        BehaviorPainters::Paint(*laid.layout, p, clip, layer);
    };
    const QColor pink(255, 153, 153), blue(0, 0, 255);
    QImage img = laid.paint(QRect(0, 0, 600, 400), options);
    ASSERT_FALSE(grid->bounds.empty());
    const RECT b = grid->bounds.back();
    EXPECT_EQ(std::vector<LONG>({b.left, b.top, b.right, b.bottom}),
              std::vector<LONG>({15, 10, 585, 390}))
        << "the body's box, from its margins";
    // The lines start at the body's corner, dotted three on, three off...
    EXPECT_EQ(img.pixelColor(35, 76), pink);
    // The vertical line at x 35 starts at y 10 and repeats every six pixels. Row 76 is 66 pixels
    // on, remainder 0, so it is coloured; row 79 is 69 on, remainder 3, so it falls in a gap.
    EXPECT_EQ(img.pixelColor(35, 79), Qt::white);
    EXPECT_EQ(img.pixelColor(15, 90), pink);
    // The horizontal line at y 90 starts at x 15, so x 18 is the first pixel of its first gap.
    EXPECT_EQ(img.pixelColor(18, 90), Qt::white);
    EXPECT_EQ(img.pixelColor(14, 90), Qt::white) << "nothing left of the body";
    // ...and under the paragraph's background.
    EXPECT_EQ(img.pixelColor(35, 16), blue);

    // Above the content the same lines cross the paragraph.
    grid->zOrder = HTMLPAINT_ZORDER_ABOVE_CONTENT;
    // Setting zOrder is not enough by itself: the host has to be told that GetPainterInfo now has
    // another answer.
    ASSERT_EQ(grid->site->InvalidatePainterInfo(), S_OK);
    img = laid.paint(QRect(0, 0, 600, 400), options);
    // Row 16 is six pixels below the line's start, so a dot falls here. It is the pixel that was
    // blue while the paragraph's background covered the grid.
    EXPECT_EQ(img.pixelColor(35, 16), pink);

    // What the painter asks to have drawn again reaches the view on the page.
    repaints.clear();
    // The rectangle is in the painter's own coordinates, so its corner (0, 0) comes back as (15,
    // 10) on the page.
    RECT part{0, 0, 10, 10};
    ASSERT_EQ(grid->site->InvalidateRect(&part), S_OK);
    // Null stands for the painter's whole area: 585 - 15 = 570 wide and 390 - 10 = 380 high.
    ASSERT_EQ(grid->site->InvalidateRect(nullptr), S_OK);
    EXPECT_EQ(repaints, (std::vector<QRect>{QRect(15, 10, 10, 10), QRect(15, 10, 570, 380)}));

    // Detached, it draws no more.
    ASSERT_TRUE(html::BehaviorHost::Of(laid.doc.get())->Remove(cookie));
    // The same options are used, so the layer hook still runs; with the painter removed, the dot
    // at (35, 76) is gone.
    img = laid.paint(QRect(0, 0, 600, 400), options);
    EXPECT_EQ(img.pixelColor(35, 76), Qt::white);
    BehaviorPainters::Unwatch(&repaints);
}

}  // namespace
}  // namespace htmlview::test
