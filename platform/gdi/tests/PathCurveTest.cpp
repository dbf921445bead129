// Curves in paths: stored and flattened in whole device points.
#include <vector>

#include "platform/gdi/tests/PixelFixture.h"

namespace {

using PathCurveTest = PixelTest;

struct PathPoints {
    std::vector<POINT> pts;
    std::vector<BYTE> types;
};

PathPoints ReadPath(HDC dc) {
    PathPoints p;
    int n = GetPath(dc, nullptr, nullptr, 0);
    if (n <= 0) return p;
    p.pts.resize(size_t(n));
    p.types.resize(size_t(n));
    GetPath(dc, p.pts.data(), p.types.data(), n);
    return p;
}

TEST_F(PathCurveTest, ArcCurvesFlattenFromTheWholePointsThePathReports) {
    // The curves of ellipses and arcs have fractional control points; the
    // path keeps them on whole device points, so flattening it gives what
    // flattening the points it reports gives.
    const RECT boxes[] = {{3, 2, 40, 29}, {1, 1, 24, 38}, {5, 7, 36, 18}};
    Make(48, 48);
    for (const RECT& b : boxes) {
        BeginPath(dc_);
        Ellipse(dc_, b.left, b.top, b.right, b.bottom);
        Arc(dc_, b.left, b.top, b.right, b.bottom, b.right, b.top, b.left, b.bottom + 3);
        EndPath(dc_);
        PathPoints curves = ReadPath(dc_);
        ASSERT_FALSE(curves.pts.empty());
        FlattenPath(dc_);
        PathPoints flat = ReadPath(dc_);
        AbortPath(dc_);

        BeginPath(dc_);
        MoveToEx(dc_, curves.pts[0].x, curves.pts[0].y, nullptr);
        PolyDraw(dc_, curves.pts.data(), curves.types.data(), int(curves.pts.size()));
        EndPath(dc_);
        FlattenPath(dc_);
        PathPoints again = ReadPath(dc_);
        AbortPath(dc_);

        ASSERT_EQ(flat.pts.size(), again.pts.size()) << b.right;
        for (size_t i = 0; i < flat.pts.size(); ++i) {
            EXPECT_EQ(flat.pts[i].x, again.pts[i].x) << b.right << " point " << i;
            EXPECT_EQ(flat.pts[i].y, again.pts[i].y) << b.right << " point " << i;
        }
    }
}

TEST_F(PathCurveTest, CurveWithin93HundredthsOfAPixelOfItsChordDrawsAsItsChord) {
    // Chord (12, 5), 13 long: control points 12/13 = 0.92 pixel off it leave
    // the curve one straight segment; with chord (13, 5) the same offset of
    // 13 / 13.93 = 0.933 pixel halves it.
    struct Case {
        POINT pts[4];
        bool straight;
    };
    const Case cases[] = {
        {{{1, 1}, {1, 2}, {13, 7}, {13, 6}}, true},
        {{{1, 1}, {1, 2}, {14, 7}, {14, 6}}, false},
    };
    for (const Case& c : cases) {
        Make(16, 8);
        MoveToEx(dc_, c.pts[0].x, c.pts[0].y, nullptr);
        LineTo(dc_, c.pts[3].x, c.pts[3].y);
        std::string chord = Picture();
        Make(16, 8);
        PolyBezier(dc_, c.pts, 4);
        EXPECT_EQ(c.straight, Picture() == chord) << c.pts[3].x;
    }
}

}  // namespace
