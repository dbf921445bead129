// The colour vocabulary, the palette and the colour picker popup: which view
// it opens on, how keys, the mouse and the system chooser pick, and what it
// answers when it is only closed.
#include <gtest/gtest.h>

#include <QDir>
#include <QListWidget>
#include <QScreen>
#include <QTabBar>
#include <QTest>

#include "editing/CColorPopup.h"
#include "editing/ColorVocabulary.h"
#include "editing/SystemColors.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ScriptedUiDriver.h"

namespace {

constexpr COLORREF kOrange = RGB(0xff, 0x80, 0x00);
constexpr COLORREF kWhite = RGB(0xff, 0xff, 0xff);
// Neither this colour nor the next is in the system list or the fixed cells, so opening the popup
// on one of them makes it take a custom cell.
constexpr COLORREF kNowhere = RGB(0x12, 0x34, 0x56);
constexpr COLORREF kElsewhere = RGB(0x65, 0x43, 0x21);

TEST(ColorVocabulary, HexValuesAreLowerCaseRedGreenBlue) {
    // Each part is padded to two digits: RGB(1, 2, 3) gives #010203, and 0 still gives six digits.
    const std::pair<COLORREF, const char*> cases[] = {
        {kOrange, "#ff8000"},  // red is the low byte of the stored value
        {RGB(1, 2, 3), "#010203"},
        {RGB(0xAB, 0xCD, 0xEF), "#abcdef"},
        {0, "#000000"},
    };
    for (auto [color, text] : cases) EXPECT_EQ(HexColorValue(color), text);
}

TEST(ColorVocabulary, TheSixteenNamesComeInTheirResourceOrder) {
    const auto& names = ColorNames();
    // The loop indexes this list up to kColorNameCount, so it has to hold that many names, in
    // alphabetical order.
    const char* expected[] = {"aqua",   "black",  "blue",  "fuchsia", "gray",   "green",
                              "lime",   "maroon", "navy",  "olive",   "purple", "red",
                              "silver", "teal",   "white", "yellow"};
    for (size_t i = 0; i < kColorNameCount; ++i) EXPECT_EQ(names[i], expected[i]) << i;
}

TEST(ColorPalette, FixedRowsAndCustomCellsFilledFromTheFirstWhiteOne) {
    // The grid has 64 cells in rows of 8: 0 to 47 are fixed, 48 to 63 are custom and start out
    // white. A white custom cell therefore counts as free.
    ColorPalette palette;
    EXPECT_EQ(palette.Cell(0), kWhite);
    EXPECT_EQ(palette.Cell(18), kOrange);
    EXPECT_EQ(palette.Cell(9), RGB(0xff, 0x80, 0x80));
    EXPECT_EQ(palette.Cell(47), RGB(0x40, 0x00, 0x40));
    EXPECT_EQ(palette.Find(kOrange), 18);
    EXPECT_EQ(palette.Find(kWhite), 0) << "the first equal cell";
    EXPECT_EQ(palette.PlaceCustom(kNowhere), 48);
    EXPECT_EQ(palette.PlaceCustom(kElsewhere), 49);
    EXPECT_EQ(palette.Custom()[1], kElsewhere) << "the chooser's custom colours are the cells";
    // Cells 48 and 49 are taken, so these fourteen colours fill 50 to 63. The next colour finds no
    // free cell and replaces the one in 63.
    for (int i = 50; i < 64; ++i) palette.PlaceCustom(RGB(i, 0, 0));
    EXPECT_EQ(palette.PlaceCustom(kOrange), 63) << "no white custom cell left: the last one";
    EXPECT_EQ(palette.Cell(63), kOrange);
}

class ColorPopupTest : public ::testing::Test {
  protected:
    // A popup for `initial`, set up as showing it would set it up.
    struct Opened : CColorPopup {
        Opened(COLORREF initial, ColorPalette& palette, QPoint at = {40, 40})
            : CColorPopup(nullptr, at.x(), at.y(), initial, palette) {
            // The set-up is called directly, so a test can send events to the popup and read its
            // state without a modal loop. Tests that depend on real geometry or clicks on the list
            // call show() themselves.
            OnInitDialog();
        }
        int SystemRow() const { return CurSel(kListId); }
        QListWidget* List() const { return qobject_cast<QListWidget*>(Control(kListId)); }
    };

    void Key(QWidget* w, Qt::Key key) { QTest::keyClick(w, key); }
    QPoint Centre(Opened& popup, int cell) { return popup.Palette()->CellRect(cell).center(); }

    // Popups of one test share this palette, so a custom cell filled by one is still filled for
    // the next. Each test starts with a fresh palette.
    ColorPalette palette;
    ui::ScopedScriptedDriver driver;
};

TEST_F(ColorPopupTest, OpensOnTheSystemColourPaletteCellOrNewCustomCellOfTheColour) {
    // Which system colours are white depends on the platform, so the expected row is searched for.
    // The first match counts, as several entries may be white.
    int firstWhite = -1;
    for (size_t i = 0; i < SystemColors().size() && firstWhite < 0; ++i)
        if (SystemColors()[i].Value() == kWhite) firstWhite = static_cast<int>(i);
    ASSERT_GE(firstWhite, 0) << "some system colour is white here";
    // White is also palette cell 0, so this shows that the system list is preferred to the
    // palette.
    Opened white(kWhite, palette);
    EXPECT_EQ(white.CurrentTab(), CColorPopup::kSystemTab);
    EXPECT_EQ(white.SystemRow(), firstWhite);
    // The popup is not shown here, so isVisible() would be false for both views; isVisibleTo()
    // tells which one would appear with it.
    EXPECT_TRUE(white.List()->isVisibleTo(&white));
    EXPECT_FALSE(white.Palette()->isVisibleTo(&white));

    Opened orange(kOrange, palette);
    EXPECT_EQ(orange.CurrentTab(), CColorPopup::kPaletteTab);
    EXPECT_EQ(orange.Palette()->Selected(), 18);
    EXPECT_EQ(orange.SystemRow(), -1);

    Opened nowhere(kNowhere, palette);
    EXPECT_EQ(nowhere.Palette()->Selected(), 48);
    Opened elsewhere(kElsewhere, palette);
    EXPECT_EQ(elsewhere.Palette()->Selected(), 49) << "the first custom cell keeps its colour";
    // If the popup did not search the custom cells first, this would take a third cell, 50, for a
    // colour already in 48.
    Opened again(kNowhere, palette);
    EXPECT_EQ(again.Palette()->Selected(), 48) << "found in its cell now";
}

TEST_F(ColorPopupTest, ArrowsMoveTheSelectionInsideTheGridEnterPicksEscapeKeeps) {
    // Up and down move by 8, left and right by 1, and the result is held within 0 to 63. From 60,
    // down would give 68 and ends at 63; from 5, up would give -3 and ends at 0; from 10, up gives
    // 2.
    struct Case {
        int from;
        Qt::Key key;
        int to;
    } cases[] = {
        {60, Qt::Key_Down, 63},  {5, Qt::Key_Up, 0},      {0, Qt::Key_Left, 0},
        {63, Qt::Key_Right, 63}, {10, Qt::Key_Right, 11}, {10, Qt::Key_Up, 2},
    };
    for (const Case& c : cases) {
        Opened popup(kOrange, palette);
        popup.Palette()->Select(c.from);
        Key(popup.Palette(), c.key);
        EXPECT_EQ(popup.Palette()->Selected(), c.to) << c.from << " key " << c.key;
        EXPECT_FALSE(popup.IsEnded());
        EXPECT_EQ(popup.Result(), kOrange) << "moving the selection picks nothing";
    }

    // The popup opens on cell 18, so one step down selects 26, and Return makes that cell's colour
    // the result.
    Opened enter(kOrange, palette);
    Key(enter.Palette(), Qt::Key_Down);
    Key(enter.Palette(), Qt::Key_Return);
    EXPECT_TRUE(enter.IsEnded());
    EXPECT_EQ(enter.Result(), palette.Cell(26));

    Opened escape(kOrange, palette);
    Key(escape.Palette(), Qt::Key_Down);
    Key(escape.Palette(), Qt::Key_Escape);
    EXPECT_TRUE(escape.IsEnded());
    EXPECT_EQ(escape.Result(), kOrange);

    // White opens the System tab, so the click has a switch to make. The tab bar is found by its
    // object name, which is the control id as text.
    Opened clicked(kWhite, palette);
    clicked.show();
    auto* tabs = clicked.findChild<QTabBar*>(QString::number(CColorPopup::kTabId));
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(CColorPopup::kPaletteTab).center());
    EXPECT_EQ(clicked.CurrentTab(), CColorPopup::kPaletteTab) << "a click on the tab";

    Opened tab(kOrange, palette);
    // The key goes to the view that is up: the palette first, then the list. Tab switches between
    // the two and does not close the popup.
    Key(tab.Palette(), Qt::Key_Tab);
    EXPECT_EQ(tab.CurrentTab(), CColorPopup::kSystemTab);
    Key(tab.List(), Qt::Key_Tab);
    EXPECT_EQ(tab.CurrentTab(), CColorPopup::kPaletteTab);
    EXPECT_FALSE(tab.IsEnded());
}

TEST_F(ColorPopupTest, DraggingOverCellsTracksTheResultAndReleasingPicks) {
    Opened popup(kOrange, palette);
    CColorPaletteWnd* cells = popup.Palette();
    // The three steps use different cells to tell their effects apart: the press selects 3, the
    // drag makes 12 the result, and the release picks 20, the cell under the mouse at that moment.
    QTest::mousePress(cells, Qt::LeftButton, {}, Centre(popup, 3));
    EXPECT_EQ(cells->Selected(), 3);
    EXPECT_EQ(popup.Result(), kOrange) << "a press only selects";
    // The event names no button as its cause but the left one as held down, which makes it a drag
    // and not a plain move.
    QMouseEvent move(QEvent::MouseMove, Centre(popup, 12), cells->mapToGlobal(Centre(popup, 12)),
                     Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(cells, &move);
    EXPECT_EQ(popup.Result(), palette.Cell(12));
    EXPECT_FALSE(popup.IsEnded());
    QTest::mouseRelease(cells, Qt::LeftButton, {}, Centre(popup, 20));
    EXPECT_TRUE(popup.IsEnded());
    EXPECT_EQ(popup.Result(), palette.Cell(20));

    Opened outside(kOrange, palette);
    // This point is 3 pixels right of the grid, in the first row. Dividing by the cell size alone
    // would give column 8 and so cell 8, the first of the next row.
    const QPoint beyond(outside.Palette()->width() + 3, 3);
    QTest::mousePress(outside.Palette(), Qt::LeftButton, {}, Centre(outside, 1));
    QTest::mouseRelease(outside.Palette(), Qt::LeftButton, {}, beyond);
    EXPECT_FALSE(outside.IsEnded()) << "released outside the grid: nothing picked";
    EXPECT_EQ(outside.Palette()->HitTest(beyond), -1);
    // Integer division would round -1 to column 0, so the left side needs a check of its own.
    EXPECT_EQ(outside.Palette()->HitTest({-1, 5}), -1);
}

TEST_F(ColorPopupTest, ARightPressOnACustomCellAsksTheChooserAndCloses) {
    Opened fixed(kOrange, palette);
    // Cell 47 is the last fixed one, and 50, used below, is a custom one.
    QTest::mousePress(fixed.Palette(), Qt::RightButton, {}, Centre(fixed, 47));
    EXPECT_TRUE(driver->Dialogs().empty()) << "fixed cells have no chooser";

    // The answer has to be queued before the press, because the chooser runs and the popup ends
    // before the press returns.
    driver->Queue({ui::kColorDialogTitle, {{ui::kColorField, std::string("#102030")}}, IDOK});
    Opened chosen(kOrange, palette);
    QTest::mousePress(chosen.Palette(), Qt::RightButton, {}, Centre(chosen, 50));
    EXPECT_TRUE(chosen.IsEnded());
    EXPECT_EQ(chosen.Result(), RGB(0x10, 0x20, 0x30));

    // Cancelling the chooser closes the popup as well, but with the colour it was opened on.
    driver->Queue({ui::kColorDialogTitle, {}, IDCANCEL});
    Opened cancelled(kOrange, palette);
    QTest::mousePress(cancelled.Palette(), Qt::RightButton, {}, Centre(cancelled, 50));
    EXPECT_TRUE(cancelled.IsEnded());
    EXPECT_EQ(cancelled.Result(), kOrange);
    EXPECT_EQ(driver->Dialogs().size(), 2u);
}

TEST_F(ColorPopupTest, ASystemColourIsPickedAsSoonAsItIsSelectedOrClickedAgain) {
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    Opened keys(kOrange, palette);
    Key(keys.Palette(), Qt::Key_Tab);
    // Orange is no system colour, so no row is current yet and setting row 12 is a change, which
    // picks without a click.
    keys.List()->setCurrentRow(12);
    EXPECT_TRUE(keys.IsEnded()) << "selecting an item picks it";
    EXPECT_EQ(keys.Result(), SystemColors()[12].Value());

    Opened white(kWhite, palette);
    // This row is already current, so clicking it changes no selection and the click itself has to
    // pick. Item rectangles are in viewport coordinates, hence the click on the viewport.
    const int row = white.SystemRow();
    white.show();
    QTest::mouseClick(white.List()->viewport(), Qt::LeftButton, {},
                      white.List()->visualItemRect(white.List()->item(row)).center());
    EXPECT_TRUE(white.IsEnded()) << "a click on the selected item picks it too";
    EXPECT_EQ(white.Result(), SystemColors()[static_cast<size_t>(row)].Value());

    // Through the UI driver, as a script answers the popup.
    struct Case {
        // Fields are keyed by control id: the list takes an item's name, the palette a cell number
        // as text, the tab bar a tab's label. Cell 17 is the pure red one just before orange.
        std::map<int, ui::FieldValue> fields;
        int button;
        COLORREF result;
    } cases[] = {
        {{{CColorPopup::kListId, std::string("Highlight")}}, IDOK, highlight},
        {{{CColorPaletteWnd::kControlId, std::string("17")}}, IDOK, RGB(0xff, 0, 0)},
        {{{CColorPopup::kTabId, std::string("System")}}, IDOK, kOrange},  // nothing selected there
        {{}, IDOK, kOrange},  // Enter on the selected cell
        {{}, IDCANCEL, kOrange},
    };
    for (const Case& c : cases) {
        driver->Queue({CColorPopup::kTitle, c.fields, c.button});
        COLORREF result = 0;
        // A cancelled popup also returns S_OK and hands back the colour passed in, so callers
        // can't tell a cancel by the return value.
        EXPECT_EQ(ShowColorPopup(nullptr, 10, 10, kOrange, &result), S_OK);
        EXPECT_EQ(result, c.result);
    }
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(driver->Problems().empty()) << driver->Problems().front();
}

TEST_F(ColorPopupTest, AClickElsewhereClosesItWithTheCurrentResult) {
    Opened popup(kOrange, palette);
    popup.show();
    QTest::mousePress(popup.Palette(), Qt::LeftButton, {}, Centre(popup, 3));
    QMouseEvent move(QEvent::MouseMove, Centre(popup, 4),
                     popup.Palette()->mapToGlobal(Centre(popup, 4)), Qt::NoButton, Qt::LeftButton,
                     {});
    QApplication::sendEvent(popup.Palette(), &move);
    // The drag has made cell 4 the result. Releasing outside the grid picks nothing and leaves
    // both the popup open and that result in place.
    QTest::mouseRelease(popup.Palette(), Qt::LeftButton, {}, QPoint(-20, -20));
    // The click is sent to the popup at a point 30 pixels past its right edge, the way an open
    // popup receives clicks made elsewhere.
    QTest::mouseClick(&popup, Qt::LeftButton, {}, QPoint(popup.width() + 30, 5));
    EXPECT_TRUE(popup.IsEnded());
    EXPECT_EQ(popup.Result(), palette.Cell(4)) << "what the drag made the result stays";
}

TEST_F(ColorPopupTest, CellsAreSizedByTheWidestNameAndThePopupStaysOnTheScreen) {
    Opened popup(kOrange, palette);
    const int cell = popup.Palette()->CellSize();
    EXPECT_EQ(popup.Palette()->size(), QSize(8 * cell, 8 * cell));
    EXPECT_EQ(popup.List()->geometry(), popup.Palette()->geometry()) << "one display area";
    const QFontMetrics metrics(popup.font());
    // This leaves out the 4 pixels sizeHint() adds, 2 in the row height and 2 for the gap. The
    // palette's width is also a multiple of 8, so the check allows a tolerance.
    const int widest = metrics.horizontalAdvance("Inactive Title Bar Text") + metrics.height();
    EXPECT_NEAR(cell * 8, widest, 24) << "the palette is about as wide as the list's widest item";
    EXPECT_EQ(popup.pos(), QPoint(40, 40));

    // The height serves as the bottom edge, which holds for a screen whose top is at 0. On one
    // 1080 high, a popup 300 high asked for at 1070 ends up at 780.
    const int bottom = QGuiApplication::primaryScreen()->geometry().height();
    Opened low(kOrange, palette, QPoint(40, bottom - 10));
    EXPECT_EQ(low.pos(), QPoint(40, bottom - low.height()));
}

TEST_F(ColorPopupTest, TheSelectedCellIsRaisedTheOthersSunkenEachFilledInside) {
    Opened popup(kOrange, palette);
    // Image pixels match widget coordinates only at a device pixel ratio of 1, which the checks
    // below rely on.
    QImage image = popup.Palette()->grab().toImage();
    const QRect selected = popup.Palette()->CellRect(18), other = popup.Palette()->CellRect(17);
    EXPECT_EQ(image.pixelColor(selected.topLeft()), ui::SysColor(COLOR_3DLIGHT));
    EXPECT_EQ(image.pixelColor(selected.bottomRight()), ui::SysColor(COLOR_3DDKSHADOW));
    // The raised edge is two pixels deep at the top left, so the second pixel is still edge. The
    // sunken edge is one pixel deep, and there the fill starts at the same offset.
    EXPECT_EQ(image.pixelColor(selected.topLeft() + QPoint(1, 1)), ui::SysColor(COLOR_3DHILIGHT));
    EXPECT_EQ(image.pixelColor(other.topLeft()), ui::SysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(image.pixelColor(other.bottomRight()), ui::SysColor(COLOR_3DLIGHT));
    EXPECT_EQ(image.pixelColor(other.topLeft() + QPoint(1, 1)), QColor(0xff, 0, 0));
    EXPECT_EQ(image.pixelColor(selected.center()), QColor(0xff, 0x80, 0));

    // For looking at: both views.
    QDir().mkpath(CURAT_SHOTS_DIR);
    popup.show();
    EXPECT_TRUE(popup.grab().save(QString(CURAT_SHOTS_DIR) + "color-popup-palette.png"));
    Opened system(kWhite, palette);
    system.show();
    EXPECT_TRUE(system.grab().save(QString(CURAT_SHOTS_DIR) + "color-popup-system.png"));
}

}  // namespace
