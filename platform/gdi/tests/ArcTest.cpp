// Wide pens on whole points: round dots of even width, and curves stroked
// through the pixels of their thin digital outline.
#include "platform/gdi/tests/PixelFixture.h"

namespace {

using ArcTest = PixelTest;

TEST_F(ArcTest, EvenWidthRoundDotIsTheDiscOfTheBoxCorneredAtThePoint) {
    // The pixels whose centres (u, v) from the point have (|u| + 0.07)^2 +
    // (|v| + 0.07)^2 < (w / 2)^2: width 6 on (4,4) leaves out (2.5, 1.5),
    // width 16 on (10,10) (a one-unit pen at eight times the size) leaves
    // out (6.5, 4.5) but keeps (7.5, 2.5), as far from the point.
    struct Case {
        int width, size;
        const char* picture;
    } cases[] = {
        {6, 8, "........|...##...|..####..|.######.|.######.|..####..|...##...|........"},
        {16, 20,
         "....................|....................|.......######.......|......########......|"
         "....############....|....############....|...##############...|..################..|"
         "..################..|..################..|..################..|..################..|"
         "..################..|...##############...|....############....|....############....|"
         "......########......|.......######.......|....................|...................."},
    };
    for (const Case& c : cases) {
        Make(c.size, c.size);
        ScopedPen pen(dc_, PS_SOLID, c.width, RGB(0, 0, 0));
        const POINT dot[] = {{c.size / 2, c.size / 2}, {c.size / 2, c.size / 2}};
        ASSERT_TRUE(Polyline(dc_, dot, 2));
        EXPECT_EQ(Picture(), c.picture) << "width " << c.width;
    }
}

TEST_F(ArcTest, WideAngleArcStrokesThePixelsOfTheThinDigitalCircle) {
    // Centre (8,8), radius 6: the polyline runs from the rounded start (8,2)
    // through the pixels of the circle of radius 5.5 about the corner (8,8)
    // within the sweep (one per column or row in each octant) to the rounded
    // end (7,13).
    Make(16, 16);
    ScopedPen pen(dc_, PS_SOLID, 2, RGB(0, 0, 0));
    MoveToEx(dc_, 8, 2, nullptr);
    ASSERT_TRUE(AngleArc(dc_, 8, 8, 6, 90, 170));
    EXPECT_EQ(Picture(),
              "................|.....####.......|...######.......|..#####.........|"
              "..###...........|.###............|.###............|.##.............|"
              ".##.............|.###............|.###............|..####..........|"
              "..######........|....####........|................|................");
}

TEST_F(ArcTest, WideAngleArcLineEndsAtTheFirstPixelWhenTheCircleMissesTheStart) {
    // Centre (8,8), radius 6, from 45 degrees: the start rounded, (11,4), is
    // not a pixel of the thin circle, so the line from (1,12) runs straight
    // to the arc's first pixel, (10,4), not to (11,4) and back.
    Make(16, 16);
    ScopedPen pen(dc_, PS_SOLID, 2, RGB(0, 0, 0));
    MoveToEx(dc_, 1, 12, nullptr);
    ASSERT_TRUE(AngleArc(dc_, 8, 8, 6, 45, 40));
    EXPECT_EQ(Picture(),
              "................|.......###......|.......#####....|........####....|"
              "........####....|.......####.....|......####......|.....####.......|"
              "....####........|...####.........|..####..........|#####...........|"
              "####............|................|................|................");
}

TEST_F(ArcTest, AngleArcKeepsTheCircleOfItsRoundedBoxUnderANearlyWholeScale) {
    // A picture's frame maps it at a hair over twice or half its size: the
    // circle is that of its box rounded to whole device points, so it draws
    // as at the exact scale, thin (at half) or two pixels wide (at twice).
    struct Case {
        int window, viewport, size;
    } cases[] = {{10000, 20000, 48}, {10000, 20003, 48}, {20000, 10000, 12}, {20000, 10003, 12}};
    std::string pictures[4];
    for (int i = 0; i < 4; ++i) {
        const Case& c = cases[i];
        Make(c.size, c.size);
        SetMapMode(dc_, MM_ANISOTROPIC);
        SetWindowExtEx(dc_, c.window, c.window, nullptr);
        SetViewportExtEx(dc_, c.viewport, c.viewport, nullptr);
        ScopedPen pen(dc_, PS_SOLID, 1, RGB(0, 0, 0));
        MoveToEx(dc_, 2, 20, nullptr);
        ASSERT_TRUE(AngleArc(dc_, 12, 12, 9, 200, 250));
        pictures[i] = Picture();
    }
    EXPECT_EQ(pictures[1], pictures[0]);
    EXPECT_EQ(pictures[3], pictures[2]);
}

TEST_F(ArcTest, WideEllipseStrokesThePixelsOfItsThinDigitalOutline) {
    // Box [1, 11): the closed polyline through the whole points of the thin
    // circle of radius 4.5 about (6,6), not through points on the exact curve.
    Make(12, 12);
    ScopedPen pen(dc_, PS_SOLID, 2, RGB(0, 0, 0));
    HGDIOBJ oldBrush = SelectObject(dc_, GetStockObject(NULL_BRUSH));
    ASSERT_TRUE(Ellipse(dc_, 1, 1, 11, 11));
    EXPECT_EQ(Picture(),
              "...#####....|..#######...|.####.####..|####...####.|###.....###.|##.......##.|"
              "##.......##.|###.....###.|####...####.|.#########..|..#######...|............");
    SelectObject(dc_, oldBrush);
}

TEST_F(ArcTest, WideArcStrokesThePixelsOfItsThinArc) {
    // The same circle from the radial through (11,6) counter-clockwise to the
    // one through (6,1): the polyline through the arc's pixels only, from
    // (10,5) to (6,1).
    Make(12, 12);
    ScopedPen pen(dc_, PS_SOLID, 2, RGB(0, 0, 0));
    ASSERT_TRUE(Arc(dc_, 1, 1, 11, 11, 11, 6, 6, 1));
    EXPECT_EQ(Picture(),
              ".....###....|.....####...|......####..|.......####.|........###.|.........##.|"
              "............|............|............|............|............|............");
}

TEST_F(ArcTest, ThinArcPixelOnARadialBelongsToTheCounterClockwiseSweep) {
    // Box [0, 9): the circle of radius 4 about the centre of pixel (4,4);
    // angles are measured from (5,5), so pixel (5,0) lies on the radial
    // through (5,0). Counter-clockwise from it the arc starts there;
    // clockwise from it, at (6,1). Both end on the radial through (9,5), the
    // last pixel left out.
    const struct {
        int direction;
        const char* picture;
    } cases[] = {
        {AD_COUNTERCLOCKWISE,
         "...###....|.##.......|.#........|#.........|#.........|#.........|.#.....#..|"
         ".##...##..|...###....|.........."},
        {AD_CLOCKWISE,
         "..........|......##..|.......#..|........#.|..........|..........|..........|"
         "..........|..........|.........."},
    };
    for (const auto& c : cases) {
        Make(10, 10);
        SetArcDirection(dc_, c.direction);
        ASSERT_TRUE(Arc(dc_, 0, 0, 9, 9, 5, 0, 9, 5));
        EXPECT_EQ(Picture(), c.picture) << c.direction;
    }
}

TEST_F(ArcTest, ThinEllipseTakesTheInnerPixelWhereTwoAreAsNear) {
    // Box [0, 26): the thin circle of radius 12.5 about (13, 13) passes
    // exactly between two pixel centres on rows 9 and 16 and columns 9 and
    // 16 (12.5^2 - 3.5^2 = 12^2). Either side takes the inner pixel, so the
    // circle is symmetric: row 9 holds x = 1 and x = 24, not 25.
    Make(26, 26);
    SelectObject(dc_, GetStockObject(NULL_BRUSH));
    ASSERT_TRUE(Ellipse(dc_, 0, 0, 26, 26));
    EXPECT_EQ(At(24, 9), RGB(0, 0, 0));
    EXPECT_EQ(At(25, 9), RGB(255, 255, 255));
    EXPECT_EQ(At(9, 24), RGB(0, 0, 0));
    for (int y = 0; y < 26; ++y)
        for (int x = 0; x < 26; ++x) {
            ASSERT_EQ(At(x, y), At(25 - x, y)) << x << "," << y;
            ASSERT_EQ(At(x, y), At(x, 25 - y)) << x << "," << y;
        }
}

TEST_F(ArcTest, WideRoundRectLeavesTheMiddleOfAnOddCornerToNeitherQuarter) {
    // Corners 3 x 8: the middle column of the corner ellipse is centred on
    // the line between its top quarters and belongs to neither, so the top
    // and bottom edges run level with the corners' other pixels and the
    // outline is as symmetric as its box.
    Make(20, 20);
    ScopedPen pen(dc_, PS_SOLID, 3, RGB(0, 0, 0));
    SelectObject(dc_, GetStockObject(NULL_BRUSH));
    ASSERT_TRUE(RoundRect(dc_, 3, 3, 17, 17, 3, 8));
    EXPECT_EQ(
        Picture(),
        "....................|....................|....................|...##############...|"
        "..################..|..################..|..###..........###..|..###..........###..|"
        "..###..........###..|..###..........###..|..###..........###..|..###..........###..|"
        "..###..........###..|..###..........###..|..################..|..################..|"
        "...##############...|....................|....................|....................");
}

TEST_F(ArcTest, WideClockwiseAngleArcLeavesOutAnEndOnItsEndRadial) {
    // Two pixels wide, clockwise from the left round to straight below the
    // centre (8,8): the thin pixels are measured at their inner corners and
    // the end (8,11) lies on the end radial, so the stroke stops at the pixel
    // before it and does not reach across to x = 7.
    Make(13, 13);
    ScopedPen pen(dc_, PS_SOLID, 2, RGB(0, 0, 0));
    MoveToEx(dc_, 1, 8, nullptr);
    ASSERT_TRUE(AngleArc(dc_, 8, 8, 4, 180, -270));
    EXPECT_EQ(Picture(),
              ".............|.............|.............|.....#####...|"
              "....#######..|...####.####.|...###...###.|#####.....##.|"
              "#####.....##.|.........###.|........####.|........###..|"
              ".............");
}

TEST_F(ArcTest, PieOfMoreThanHalfATurnMeetsAtTheBoxCentreRoundedDown) {
    // Box [1, 10] with its right and bottom edges (the advanced mode): centre
    // (5.5, 5.5). Three quarters of a turn from the radial through (6,1) to
    // the one through (10,6), drawn through the outline by a dotted pen and
    // through the thin pixels by a wide one: the radials meet at (5,5), as a
    // thin pie's do, not at (6,6).
    const struct {
        int style, width;
        const char* picture;
    } cases[] = {
        {PS_DOT, 1,
         "............|............|...##.......|..#..#......|"
         ".....#......|.....###....|........#...|..#.........|"
         "..#......#..|...#...##...|............|............"},
        {PS_SOLID, 2,
         "...####.....|.######.....|.######.....|###..##.....|"
         "###.###.....|##..######..|###..#####..|####..####..|"
         ".########...|..######....|............|............"},
    };
    for (const auto& c : cases) {
        Make(12, 12);
        SetGraphicsMode(dc_, GM_ADVANCED);
        SelectObject(dc_, GetStockObject(NULL_BRUSH));
        ScopedPen pen(dc_, c.style, c.width, RGB(0, 0, 0));
        ASSERT_TRUE(Pie(dc_, 1, 1, 10, 10, 6, 1, 10, 6));
        EXPECT_EQ(Picture(), c.picture) << c.style;
    }
}

TEST_F(ArcTest, ThinPieOfMoreThanHalfATurnIsItsDigitalOutlineFilledInsideTheSweep) {
    // Three quarters of a turn, from the radial through (1,1) round the
    // bottom to the one through (13,1): the thin arc's pixels and the two
    // radials from (7,7), as a smaller pie is drawn; the brush fills the gaps
    // between them that lie inside the sweep, so the notch at the top, which
    // rows 3 to 6 cross between the two radials, stays empty.
    Make(14, 14);
    SelectObject(dc_, GetStockObject(GRAY_BRUSH));
    ASSERT_TRUE(Pie(dc_, 1, 1, 13, 13, 1, 1, 13, 1));
    EXPECT_EQ(Picture(),
              "..............|..............|..............|..#........#..|"
              "..##......##..|.#??##...#??#.|.#????#?#???#.|.#?????#????#.|"
              ".#??????????#.|..#????????#..|..#????????#..|...##????##...|"
              ".....####.....|..............");
}

}  // namespace
