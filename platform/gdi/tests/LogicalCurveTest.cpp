// Curves drawn outside a path under a mapping: halved in logical units, their
// vertices mapped to the device afterwards.
#include "platform/gdi/tests/PixelFixture.h"

namespace {

using LogicalCurveTest = PixelTest;

TEST_F(LogicalCurveTest, ScaledCurveHalvesItsLogicalPointsBeforeTheMapping) {
    // Eight logical units to a pixel. Rounding the control points to the
    // device first would give (1,1) (1,7) (7,7) (7,1) and a crest on row 6;
    // the logical halving gives (1,1) (1,2) (1,4) (2,4) (2,5) (4,5) (5,5)
    // (6,4) (6,3) (6,2) (7,1), a crest on row 5 (the last point is not drawn).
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
              ".##...#.|"
              "..####..|"
              "........|"
              "........");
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
