// Curves drawn outside a path under a mapping: halved in logical units, their
// vertices rounded to whole logical points and mapped to the device afterwards.
#include <vector>

#include "platform/gdi/tests/PixelFixture.h"

namespace {

using LogicalCurveTest = PixelTest;

TEST_F(LogicalCurveTest, ScaledCurveHalvesItsLogicalPointsBeforeTheMapping) {
    // Eight logical units to a pixel. Rounding the control points to the
    // device first would give (1,1) (1,7) (7,7) (7,1) and a crest on row 6;
    // the logical halving, its vertices on whole logical points, crests on
    // row 5 (the last point is not drawn).
    SetMapMode(dc_, MM_ANISOTROPIC);
    SetWindowExtEx(dc_, 8, 8, nullptr);
    SetViewportExtEx(dc_, 1, 1, nullptr);
    const POINT pts[] = {{4, 4}, {4, 52}, {52, 52}, {52, 4}};
    ASSERT_TRUE(PolyBezier(dc_, pts, 4));
    EXPECT_EQ(Picture(),
              "........|"
              ".#......|"
              ".#....#.|"
              ".#....#.|"
              "..#...#.|"
              "..####..|"
              "........|"
              "........");
}

TEST_F(LogicalCurveTest, VerticesAreWholeLogicalPointsBeforeTheMapping) {
    // At twice the size each vertex is a whole logical point doubled: the
    // outline at 2x passes only through even device points, as the same curve
    // drawn at 1x and scaled would. Halving points kept in sixteenths of a
    // unit would land on odd ones too.
    const POINT pts[] = {{1, 2}, {3, 17}, {16, 18}, {18, 3}};
    // The flattened vertices, as the path of the same curve at 1x reports them.
    Make(40, 40);
    BeginPath(dc_);
    MoveToEx(dc_, pts[0].x, pts[0].y, nullptr);
    PolyBezierTo(dc_, pts + 1, 3);
    EndPath(dc_);
    FlattenPath(dc_);
    const int n = GetPath(dc_, nullptr, nullptr, 0);
    ASSERT_GT(n, 4);
    std::vector<POINT> flat(static_cast<size_t>(n));
    std::vector<BYTE> types(static_cast<size_t>(n));
    GetPath(dc_, flat.data(), types.data(), n);
    // The curve at twice the size, a thin pen: every vertex doubled is on it.
    Make(40, 40);
    SetMapMode(dc_, MM_ANISOTROPIC);
    SetWindowExtEx(dc_, 1, 1, nullptr);
    SetViewportExtEx(dc_, 2, 2, nullptr);
    ScopedPen pen(dc_, PS_SOLID, 0, RGB(0, 0, 0));
    ASSERT_TRUE(PolyBezier(dc_, pts, 4));
    for (size_t i = 0; i + 1 < flat.size(); ++i)
        EXPECT_EQ(At(2 * flat[i].x, 2 * flat[i].y), RGB(0, 0, 0)) << flat[i].x << "," << flat[i].y;
}

TEST_F(LogicalCurveTest, CurveFarFromTheOriginHalvesLikeTheSameCurveNearIt) {
    // 4,000,000 logical units away (the viewport origin brings it back) the
    // sixteenths no longer fit 32 bits; the halving must not notice.
    const POINT curve[] = {{1, 1}, {1, 9}, {7, 9}, {7, 1}};
    std::string nearby;
    for (int offset : {0, 4000000}) {
        Make(8, 8);
        SetViewportOrgEx(dc_, -offset, -offset, nullptr);
        POINT pts[4];
        for (int i = 0; i < 4; ++i) pts[i] = {curve[i].x + offset, curve[i].y + offset};
        ASSERT_TRUE(PolyBezier(dc_, pts, 4));
        if (offset == 0)
            nearby = Picture();
        else
            EXPECT_EQ(Picture(), nearby);
    }
    EXPECT_EQ(nearby, "........|.#......|.#.....#|.#.....#|..#...#.|..#...#.|..##.##.|....#...");
}

}  // namespace
