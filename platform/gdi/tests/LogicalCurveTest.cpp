// Curves drawn outside a path under a mapping: halved in logical units, their
// vertices mapped to the device afterwards.
#include "platform/gdi/tests/PixelFixture.h"

namespace {

using LogicalCurveTest = PixelTest;

TEST_F(LogicalCurveTest, ScaledCurveHalvesItsLogicalPointsBeforeTheMapping) {
    // Eight logical units to a pixel. Rounding the control points to the
    // device first would give (1,1) (1,7) (7,7) (7,1) and a crest on row 6;
    // the logical halving gives (1,1) (1,2) (1,4) (2,5) (4,5) (5,5) (6,4)
    // (6,2) (7,1), a crest on row 5 (the last point is not drawn).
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
              ".#....#.|"
              "..####..|"
              "........|"
              "........");
}

TEST_F(LogicalCurveTest, CurveFarFromTheOriginHalvesUntilItsChordEquationFits) {
    // The same curve drawn near the origin and 4,000,000 logical units away
    // (the viewport origin brings it back): far away, the pieces halve until
    // their chord's line equation fits 32 bits, two levels deeper here.
    struct Case {
        int offset;
        const char* picture;
    };
    const Case cases[] = {
        {0, "........|.#......|.#.....#|.#.....#|..#...#.|..#...#.|..##.##.|....#..."},
        {4000000, "........|.#......|.#.....#|.#.....#|.#.....#|.#....#.|..##.##.|....#..."},
    };
    const POINT curve[] = {{1, 1}, {1, 9}, {7, 9}, {7, 1}};
    for (const Case& c : cases) {
        Make(8, 8);
        SetViewportOrgEx(dc_, -c.offset, -c.offset, nullptr);
        POINT pts[4];
        for (int i = 0; i < 4; ++i) pts[i] = {curve[i].x + c.offset, curve[i].y + c.offset};
        ASSERT_TRUE(PolyBezier(dc_, pts, 4));
        EXPECT_EQ(Picture(), c.picture) << c.offset;
    }
}

}  // namespace
