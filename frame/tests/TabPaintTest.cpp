/*
 * Paints view tabs into small off-screen images and compares single pixels with the colours
 * expected there, so a change in slant, outline or fill shows up as a named coordinate. A palette
 * guard has to be alive before a tab is drawn, because the expected shades are the ones it
 * installs. The last test drives a whole frame instead and writes two pictures to disk; it checks
 * that they were saved, not what they show.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPalette>

#include "frame/CViewTabs.h"
#include "frame/tests/FrameFixture.h"
#include "platform/ui/Color.h"

namespace {

// Fixed system colours, so pixels can be named.
class FixedColours {
  public:
    // The palette belongs to the whole application, so the old one is kept here and put back by
    // the destructor; other tests then see their usual colours.
    FixedColours() : saved_(QApplication::palette()) {
        QPalette p = saved_;
        p.setColor(QPalette::Button, QColor(212, 208, 200));
        p.setColor(QPalette::Dark, QColor(128, 128, 128));
        p.setColor(QPalette::Midlight, QColor(240, 240, 240));
        QApplication::setPalette(p);
    }
    ~FixedColours() { QApplication::setPalette(saved_); }

  private:
    QPalette saved_;
};

// QImage::pixel() gives RGB32 pixels an alpha of 0xFF, so these constants carry it too. kShadow is
// the palette's Dark, 128 = 0x80, and kLight its Midlight, 240 = 0xF0.
constexpr QRgb kPage = 0xFFFFFFFF;
constexpr QRgb kShadow = 0xFF808080;
constexpr QRgb kLight = 0xFFF0F0F0;
constexpr QRgb kBlack = 0xFF000000;

// One tab of item rectangle (10, 0) 20 x 14 on a white page: its bottom is
// raised to 12, so the fill's slant is 12 / 3 = 4 and the outline's 12 / 4 = 3.
QImage Tab(bool first, bool selected) {
    QImage image(40, 16, QImage::Format_RGB32);
    image.fill(kPage);
    QPainter p(&image);
    // The empty text keeps glyphs from covering the sampled pixels.
    CViewTabs::DrawTab(p, QRect(10, 0, 20, 14), first, selected, QString(), QFont(), QFont());
    return image;
}

TEST(TabPaint, ATabIsASlantedShapeWithAnOutlineOpenAtTheTop) {
    FixedColours colours;
    QImage tab = Tab(false, false);
    struct Pixel {
        int x, y;
        QRgb rgb;
        const char* what;
    } pixels[] = {
        {20, 5, kShadow, "inside, an unselected tab's shadow colour"},
        {6, 0, kShadow, "the fill reaches left - e at the top"},
        {7, 0, kBlack, "the outline, slanted less, starts at left - e/4"},
        {32, 0, kShadow, "the fill's last pixel before the outline"},
        {33, 0, kBlack, "which ends at right + e/4"},
        {5, 0, kPage, "nothing left of the shape"},
        {34, 0, kPage, "nothing right of it"},
        {20, 11, kShadow, "the last filled row"},
        {20, 12, kBlack, "the outline's bottom edge"},
        {13, 12, kBlack, "which runs from left + e/4"},
        {26, 12, kBlack, "to right - e/4"},
        {20, 13, kPage, "the two raised pixels stay clear"},
        {10, 6, kBlack, "the left side, slanted by e/4"},
        {30, 6, kBlack, "the right side"},
        {12, 6, kShadow, "fill inside the left side"},
        {29, 6, kShadow, "fill inside the right side"},
        {20, 0, kShadow, "the top edge stays open"},
    };
    for (const Pixel& px : pixels)
        EXPECT_EQ(tab.pixel(px.x, px.y), px.rgb) << px.x << "," << px.y << ": " << px.what;

    EXPECT_EQ(Tab(false, true).pixel(20, 5), kLight) << "the selected tab is 3-D light";
}

TEST(TabPaint, TheFirstTabStartsAtTheLeftEdge) {
    FixedColours colours;
    QImage tab = Tab(true, false);
    EXPECT_EQ(tab.pixel(0, 0), kBlack) << "the outline starts at x 0";
    EXPECT_EQ(tab.pixel(1, 0), kShadow) << "so does the fill";
    // The fill's corner is 10 + 1.5 * 4 = 16 at row 12, and the outline's 10 + 1.5 * 3 = 14.5,
    // drawn at 14. One row higher, x 14 therefore lies between the two.
    EXPECT_EQ(tab.pixel(15, 11), kShadow) << "the fill's lower corner is left + 1.5 e";
    EXPECT_EQ(tab.pixel(14, 11), kPage) << "between the fill and the less slanted outline";
    EXPECT_EQ(tab.pixel(14, 12), kBlack) << "the outline's lower corner is left + 1.5 e/4";
    EXPECT_EQ(tab.pixel(33, 0), kBlack) << "the right side is as other tabs'";
}

TEST_F(FrameTest, ScreenshotOfTheFrameAndItsTabs) {
    Make();
    Settle();
    QDir().mkpath(CURAT_SHOTS_DIR);
    QImage shot = host.grab().toImage();
    EXPECT_TRUE(shot.save(CURAT_SHOTS_DIR "frame.png"));
    CViewTabs* tabs = frame->ViewTabs();
    tabs->SetCurSel(1);
    QRect strip(0, tabs->DisplayRect().bottom() - 4, 320,
                tabs->height() - tabs->DisplayRect().height() + 4);
    // The default scaling is the fast one, without smoothing, so each pixel becomes a 4 x 4 block.
    QImage tabShot = tabs->grab(strip).toImage().scaled(strip.size() * 4);
    EXPECT_TRUE(tabShot.save(CURAT_SHOTS_DIR "tabs.png"));
}

}  // namespace
