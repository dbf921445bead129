/*
 * Checks how rectangles are moved to the grid, first through the plain function on a table of
 * cases, then through the edit host interface, where the switch and the increment decide whether
 * anything moves.
 */
#include <gtest/gtest.h>

#include "host/Snap.h"

using SnapRectangle = RECT;

TEST(Snap, EdgesSnapToTheGridAsTheEngineMovesThem) {
    // The nearest grid line is (v + 25) / 50 * 50; left and top edges land 2 before it, right and
    // bottom edges 1 after. For a right edge at 126, 151 / 50 gives 3, so 150 and then 151.
    struct Case {
        // Picks the edges that move: 0 shifts the whole rectangle, 1 to 4 move one edge, 5 to 8
        // the two that meet in a corner.
        int corner;
        SnapRectangle before, after;
    } cases[] = {
        {2, {74, 10, 126, 60}, {48, 10, 126, 60}},  // a left edge at 74 goes to 48
        {2, {76, 10, 126, 60}, {98, 10, 126, 60}},  // at 76 to 98
        {4, {74, 10, 126, 60}, {74, 10, 151, 60}},  // a right edge at 126 to 151
        {0, {74, 30, 126, 60}, {48, 48, 100, 78}},  // moving keeps the size
        {1, {0, 24, 0, 0}, {0, -2, 0, 0}},         {3, {0, 0, 0, 24}, {0, 0, 0, 1}},
        {5, {30, 30, 90, 90}, {48, 48, 90, 90}},   {6, {30, 30, 90, 90}, {30, 48, 101, 90}},
        {7, {30, 30, 90, 90}, {48, 30, 90, 101}},  {8, {30, 30, 90, 90}, {30, 30, 101, 101}},
        {9, {30, 30, 90, 90}, {30, 30, 90, 90}},  // no such corner
        {2, {-74, 0, 0, 0}, {-2, 0, 0, 0}},       // (-74 + 25) / 50 truncates to 0
    };
    for (const Case& c : cases) {
        SnapRectangle r = c.before;
        host::SnapToGrid(50, c.corner, r);
        EXPECT_EQ(r.left, c.after.left) << c.corner;
        EXPECT_EQ(r.top, c.after.top) << c.corner;
        EXPECT_EQ(r.right, c.after.right) << c.corner;
        EXPECT_EQ(r.bottom, c.after.bottom) << c.corner;
    }
}

TEST(Snap, OnlyWhenSwitchedOn) {
    ComPtr<host::Snap> snap = com::MakeCom<host::Snap>();
    ComPtr<IHTMLEditHost> host;  // as the engine holds it
    ASSERT_EQ(snap->QueryInterface(IID_PPV_ARGS(host.put())), S_OK);
    SnapRectangle r{74, 0, 0, 0};
    EXPECT_EQ(host->SnapRect(nullptr, &r, ELEMENT_CORNER_LEFT), S_OK);
    EXPECT_EQ(r.left, 74);
    snap->put_SnapIncrement(50);
    snap->put_SnapOn(1);
    EXPECT_EQ(host->SnapRect(nullptr, &r, ELEMENT_CORNER_LEFT), S_OK);
    EXPECT_EQ(r.left, 48);
    snap->put_SnapIncrement(0);  // no grid: nothing moves, nothing divides by zero
    EXPECT_EQ(host->SnapRect(nullptr, &r, ELEMENT_CORNER_LEFT), S_OK);
    EXPECT_EQ(r.left, 48);
    EXPECT_EQ(host->SnapRect(nullptr, nullptr, ELEMENT_CORNER_LEFT), S_OK);
}
