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

TEST_F(PathCurveTest, FlatCurvesFlattenToTheirChord) {
    // A curve is one straight segment when both inner control points lie
    // between its ends along the chord's longer axis and within a pixel,
    // across it, of the chord stepped in whole pixels at a slope truncated
    // to sixteenths of a pixel per pixel.
    struct Case {
        const char* what;
        POINT pts[4];
        bool straight;
    };
    const Case cases[] = {
        {"a pixel off the chord", {{1, 1}, {5, 2}, {9, 2}, {13, 1}}, true},
        {"two pixels off", {{1, 1}, {5, 2}, {9, 3}, {13, 1}}, false},
        {"on the line but behind the start", {{2, 1}, {1, 1}, {13, 1}, {13, 1}}, false},
        {"on the line but past the end", {{1, 1}, {14, 1}, {13, 1}, {13, 1}}, false},
        {"steep, a pixel off", {{1, 1}, {2, 5}, {2, 9}, {1, 13}}, true},
        // Chord (29, 28): the slope is 448 / 29 = 15 sixteenths per pixel, so
        // (29, 29), 0.7 pixel off the exact chord, is 1.75 pixels off the
        // stepped one.
        {"off the stepped chord only", {{1, 1}, {2, 2}, {29, 29}, {30, 29}}, false},
        {"on the stepped chord", {{1, 1}, {2, 2}, {29, 28}, {30, 29}}, true},
        // Ends that meet give no slope to step along.
        {"a spike out and back", {{1, 1}, {1, 20}, {1, 20}, {1, 1}}, false},
        {"a loop within a pixel of its ends", {{1, 1}, {1, 2}, {1, 2}, {1, 1}}, true},
    };
    for (const Case& c : cases) {
        BeginPath(dc_);
        MoveToEx(dc_, c.pts[0].x, c.pts[0].y, nullptr);
        PolyBezierTo(dc_, c.pts + 1, 3);
        EndPath(dc_);
        FlattenPath(dc_);
        EXPECT_EQ(c.straight, ReadPath(dc_).pts.size() == 2) << c.what;
        AbortPath(dc_);
    }
}

}  // namespace
