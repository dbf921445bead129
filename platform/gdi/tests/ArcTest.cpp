// Wide pens on whole points: round dots of even width.
#include "platform/gdi/tests/PixelFixture.h"

namespace {

using ArcTest = PixelTest;

TEST_F(ArcTest, EvenWidthRoundDotCoversCentresCloserThanHalfTheWidthLessAnEighth) {
    // Width 6 on the pixel corner (4,4): the centres at (2.5, 1.5) from the
    // point lie inside the round outline but are left out.
    HPEN pen = CreatePen(PS_SOLID, 6, RGB(0, 0, 0));
    HGDIOBJ old = SelectObject(dc_, pen);
    const POINT dot[] = {{4, 4}, {4, 4}};
    ASSERT_TRUE(Polyline(dc_, dot, 2));
    EXPECT_EQ(Picture(), "........|...##...|..####..|.######.|.######.|..####..|...##...|........");
    SelectObject(dc_, old);
    DeleteObject(pen);
}

}  // namespace
