// Device context state: the save stack, mapping modes and transforms.
#include "platform/gdi/tests/PixelFixture.h"

namespace {

using DcTest = PixelTest;

// SaveDC returns the new depth of the stack. RestoreDC takes that number, or a negative count back
// from the top, and drops the level it restores with all those above it: with three saved, -2
// means level 2 and leaves only level 1.
TEST_F(DcTest, SaveAndRestoreByAbsoluteAndRelativeLevel) {
    SetBkColor(dc_, RGB(1, 1, 1));
    EXPECT_EQ(SaveDC(dc_), 1);
    SetBkColor(dc_, RGB(2, 2, 2));
    EXPECT_EQ(SaveDC(dc_), 2);
    SetBkColor(dc_, RGB(3, 3, 3));
    EXPECT_EQ(SaveDC(dc_), 3);
    EXPECT_TRUE(RestoreDC(dc_, -2));  // back to what level 2 saved
    EXPECT_EQ(GetBkColor(dc_), RGB(2, 2, 2));
    EXPECT_FALSE(RestoreDC(dc_, 2));  // level 2 is gone with the restore
    EXPECT_TRUE(RestoreDC(dc_, 1));
    EXPECT_EQ(GetBkColor(dc_), RGB(1, 1, 1));
    // The stack is empty by now, so a relative level finds nothing; 0 names no level at all.
    EXPECT_FALSE(RestoreDC(dc_, -1));
    EXPECT_FALSE(RestoreDC(dc_, 0));
}

TEST_F(DcTest, SaveNestingIsBounded) {
    int last = 0;
    // Stops at the first refused save; ending with `last` at 0 shows the limit was met within
    // 100000 levels.
    for (int i = 0; i < 100000 && (last = SaveDC(dc_)) != 0; ++i) {
    }
    EXPECT_EQ(last, 0);
    // Restoring level 1 empties the whole stack, so numbering starts again at 1.
    EXPECT_TRUE(RestoreDC(dc_, 1));
    EXPECT_EQ(SaveDC(dc_), 1);
}

TEST_F(DcTest, RestoreKeepsTheCurrentObjectWhenTheSavedOneWasDeleted) {
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    SelectObject(dc_, red);
    SaveDC(dc_);
    SelectObject(dc_, blue);
    // Red is held only by the saved state here, so the restore has no live brush to go back to and
    // blue stays selected.
    DeleteObject(red);
    RestoreDC(dc_, -1);
    EXPECT_EQ(GetCurrentObject(dc_, OBJ_BRUSH), blue);
    SelectObject(dc_, GetStockObject(WHITE_BRUSH));
    DeleteObject(blue);
}

TEST_F(DcTest, MappingModesScaleAndFlip) {
    // The metric, English and twips inputs are each one inch, so about 96 pixels, give or take
    // one. All three have y pointing up, which is why -1440 twips comes out positive.
    struct Case {
        int mode;
        POINT in;
        POINT out;
    } cases[] = {
        {MM_TEXT, {10, 20}, {10, 20}},
        {MM_LOMETRIC, {254, 254}, {96, -96}},  // 0.1 mm units, y up, 96 dpi screen
        {MM_HIENGLISH, {1000, 0}, {97, 0}},
        {MM_TWIPS, {1440, -1440}, {97, 96}},
    };
    for (const Case& c : cases) {
        SetMapMode(dc_, c.mode);
        POINT p = c.in;
        LPtoDP(dc_, &p, 1);
        EXPECT_NEAR(p.x, c.out.x, 1) << c.mode;
        EXPECT_NEAR(p.y, c.out.y, 1) << c.mode;
    }
    // Isotropic mode gives way on the axis that would scale more.
    SetMapMode(dc_, MM_ISOTROPIC);
    // The window extent goes first because the viewport is fitted to it: 200/100 and 50/100 give
    // scales of 2 and 0.5, so x drops to 0.5 and its extent to 50.
    SetWindowExtEx(dc_, 100, 100, nullptr);
    SetViewportExtEx(dc_, 200, 50, nullptr);
    SIZE v;
    GetViewportExtEx(dc_, &v);
    EXPECT_NEAR(v.cx, 50, 1);
    EXPECT_EQ(v.cy, 50);
    // Zero extents are refused and leave the mapping usable.
    EXPECT_FALSE(SetWindowExtEx(dc_, 0, 10, nullptr));
    SIZE w;
    GetWindowExtEx(dc_, &w);
    EXPECT_EQ(w.cx, 100);
}

TEST_F(DcTest, WorldTransformsNeedAdvancedModeAndAnInvertibleMatrix) {
    XFORM shift{1, 0, 0, 1, 3, 0};
    EXPECT_FALSE(SetWorldTransform(dc_, &shift));
    SetGraphicsMode(dc_, GM_ADVANCED);
    EXPECT_TRUE(SetWorldTransform(dc_, &shift));
    // Its determinant is 1 * 4 - 2 * 2 = 0. The refusal must leave the shift in force, as the
    // point below relies on it.
    XFORM singular{1, 2, 2, 4, 0, 0};
    EXPECT_FALSE(SetWorldTransform(dc_, &singular));
    XFORM twice{2, 0, 0, 2, 0, 0};
    EXPECT_TRUE(ModifyWorldTransform(dc_, &twice, MWT_RIGHTMULTIPLY));  // shift, then scale
    POINT p{1, 1};
    LPtoDP(dc_, &p, 1);
    // (1 + 3) * 2 = 8; scaling before shifting would give 5.
    EXPECT_EQ(p.x, 8);
    EXPECT_EQ(p.y, 2);
    EXPECT_EQ(SetGraphicsMode(dc_, GM_COMPATIBLE), 0);  // not while transformed
    ModifyWorldTransform(dc_, nullptr, MWT_IDENTITY);
    EXPECT_EQ(SetGraphicsMode(dc_, GM_COMPATIBLE), GM_ADVANCED);
}

TEST_F(DcTest, GiganticCoordinatesAreClampedNotOverflowed) {
    // The ends are 4000000000 apart on each axis, more than 32 bits signed can hold, yet the
    // diagonal must still pass through (3,3).
    MoveToEx(dc_, -2000000000, -2000000000, nullptr);
    LineTo(dc_, 2000000000, 2000000000);
    EXPECT_EQ(At(3, 3), RGB(0, 0, 0));
    SelectObject(dc_, GetStockObject(BLACK_BRUSH));
    POINT huge[3] = {{-2147483647, 0}, {2147483647, 0}, {0, 2147483647}};
    EXPECT_TRUE(Polygon(dc_, huge, 3));
    // This pixel lies off the diagonal drawn above, so only the polygon's fill can have blackened
    // it.
    EXPECT_EQ(At(4, 7), RGB(0, 0, 0));
    // A wide pen on an enormous ellipse only builds what the bitmap shows.
    HPEN wide = CreatePen(PS_SOLID, 50000, RGB(255, 255, 255));
    SelectObject(dc_, wide);
    EXPECT_TRUE(Ellipse(dc_, -100000000, -100000000, 100000000, 100000000));
    SelectObject(dc_, GetStockObject(BLACK_PEN));
    DeleteObject(wide);
}

}  // namespace
