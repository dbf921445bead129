/*
 * Drives the docking frame, its toolbars, the tooltip control and the tab control as live Qt
 * widgets, mostly through synthesized mouse events. The docking tests share a frame with two
 * docked bars; each test moves, floats or reloads a bar and reads back item widgets, dock areas
 * and result codes. A layout travels from SaveLayout to RestoreLayout as a byte array, or through
 * the profile with SaveBarState and LoadBarState once the registry key and profile name are set.
 * The tab tests share a control with three items and a page, and compare its rectangles, hit tests
 * and selection signals.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStyleOptionToolBar>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QWidgetAction>
#include <random>

#include "platform/registry/tests/TempRegistry.h"
#include "platform/ui/AppProfile.h"
#include "platform/ui/Color.h"
#include "platform/ui/DockingFrame.h"
#include "platform/ui/FloatingBarStyle.h"
#include "platform/ui/TabControl.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/ToolTipControl.h"
#include "platform/ui/tests/FloatByDragging.h"

namespace {

// Id 0 marks a separator in the id lists. Separators use up no image, so the four ids {32768,
// 32774, S, 32769} go with a strip of three images.
constexpr unsigned S = 0;

// A strip of `n` 4 x 4 images: image i is filled with grey level 10 * (i + 1),
// and its top-left pixel is the transparent light grey.
QImage Strip(int n) {
    // The level is in the red channel alone: Strip(3) is 12 pixels wide, with reds 10, 20 and 30.
    QImage strip(4 * n, 4, QImage::Format_RGB32);
    for (int i = 0; i < n; ++i) {
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) strip.setPixel(4 * i + x, y, qRgb(10 * (i + 1), 0, 0));
        // Must follow the fill loops, which also cover this pixel and would overwrite the
        // transparent colour.
        strip.setPixel(4 * i, 0, qRgb(0xC0, 0xC0, 0xC0));
    }
    return strip;
}

// Each test starts with both bars docked, general first, on a frame that is already on screen.
class Docking : public ::testing::Test {
  protected:
    Docking() {
        frame.resize(640, 480);
        frame.setCentralWidget(new QWidget);
        general = new ui::ToolBar("General tools", 0xE800, &frame);
        const unsigned g[] = {32768, 32774, S, 32769};
        general->LoadButtons(g, Strip(3), QSize(4, 4));
        table = new ui::ToolBar("Table tools", 0xE802, &frame);
        const unsigned t[] = {32851, S, 32827};
        table->LoadButtons(t, Strip(2), QSize(4, 4));
        frame.DockControlBar(general);
        frame.DockControlBar(table);
        frame.show();
        // Tests read positions and click at coordinates, so the frame has to be laid out and
        // exposed before a test body runs.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&frame));
    }
    // Parent of both bars and so their owner: the raw pointers below are valid as long as the
    // frame is and must not be deleted by a test.
    ui::DockingFrame frame;
    ui::ToolBar* general;
    ui::ToolBar* table;
};

TEST_F(Docking, ButtonsCarryTheirCommandsAndImagesInResourceOrder) {
    EXPECT_EQ(general->Items(), (std::vector<unsigned>{32768, 32774, S, 32769}));
    EXPECT_EQ(general->objectName(), QString::number(0xE800));
    EXPECT_EQ(general->windowTitle(), "General tools");
    // Indexes count separators: 32769 is the third command but stands at index 3, behind the
    // separator at index 2.
    EXPECT_EQ(general->CommandToIndex(32769), 3);
    EXPECT_EQ(general->CommandToIndex(0), -1) << "a separator is no command";

    // Button 32774 is the second item, so its picture is image 1 with red 10 * 2 = 20. The
    // conversion to ARGB32 makes the transparency readable through qAlpha.
    QImage second = general->ActionOf(32774)->icon().pixmap(4, 4).toImage().convertToFormat(
        QImage::Format_ARGB32);
    EXPECT_EQ(qRed(second.pixel(2, 2)), 20) << "the second button shows the second image";
    EXPECT_EQ(qAlpha(second.pixel(0, 0)), 0) << "light grey is transparent";
    // The neighbour of the transparent corner stays opaque, so only pixels of the key colour are
    // cleared.
    EXPECT_EQ(qAlpha(second.pixel(1, 0)), 255);

    QSignalSpy commands(general, &ui::ToolBar::Command);
    QTest::mouseClick(general->ItemWidget(32774), Qt::LeftButton);
    ASSERT_EQ(commands.count(), 1);
    EXPECT_EQ(commands[0][0].toUInt(), 32774u);
}

TEST_F(Docking, ADropDownArrowReportsTheArrowNotTheCommand) {
    table->SetDropDown(32851, true);
    EXPECT_TRUE(table->IsDropDown(32851));
    EXPECT_FALSE(table->IsDropDown(32827));
    auto* button = qobject_cast<QToolButton*>(table->ItemWidget(32851));
    ASSERT_TRUE(button);
    QCoreApplication::processEvents();  // the toolbar makes room for the arrow
    EXPECT_GT(button->width(), table->ItemWidget(32827)->width());
    QSignalSpy commands(table, &ui::ToolBar::Command);
    QSignalSpy drops(table, &ui::ToolBar::DropDown);
    // Three pixels from the right edge falls on the arrow; the later click at x = 3 falls on the
    // button part of the same widget.
    QTest::mouseClick(button, Qt::LeftButton, {},
                      QPoint(button->width() - 3, button->height() / 2));
    EXPECT_EQ(commands.count(), 0);
    ASSERT_EQ(drops.count(), 1);
    EXPECT_EQ(drops[0][0].toUInt(), 32851u);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(3, button->height() / 2));
    EXPECT_EQ(commands.count(), 1) << "the button part still sends the command";

    // The reload passes plain ids with no drop-down mark, so the flag can only come from what the
    // bar remembered for 32851.
    const unsigned again[] = {32851, S, 32827};
    table->LoadButtons(again, Strip(2), QSize(4, 4));
    EXPECT_TRUE(table->IsDropDown(32851)) << "reloading keeps drop-down buttons";
}

TEST_F(Docking, AWidenedSeparatorHoldsAWidgetUnderTheItemsCommand) {
    // A QWidgetAction owns its default widget, so the combo box belongs to the holder and not to
    // the bar that shows it.
    auto* holder = new QWidgetAction(&frame);
    holder->setDefaultWidget(new QComboBox);
    // The position is an index into Items(): index 1 is command 32774, and looking up that id must
    // then return the combo box while the id list stays as it was.
    ASSERT_TRUE(general->SetItemWidget(1, holder, 130));
    EXPECT_EQ(general->Items(), (std::vector<unsigned>{32768, 32774, S, 32769}));
    EXPECT_EQ(general->ItemWidget(32774), holder->defaultWidget());
    EXPECT_EQ(holder->defaultWidget()->width(), 130);
    // Index 9 is past the four items, so the call reports failure.
    EXPECT_FALSE(general->SetItemWidget(9, holder, 10));

    // Reloading takes the widget out but leaves it to its holder, intact.
    const unsigned g[] = {32768, 32774, S, 32769};
    general->LoadButtons(g, Strip(3), QSize(4, 4));
    EXPECT_NE(general->ItemWidget(32774), holder->defaultWidget());
    ASSERT_TRUE(holder->defaultWidget());
    EXPECT_FALSE(holder->defaultWidget()->isVisible());
}

TEST_F(Docking, BarsDockedWithoutAPlaceEachTakeANewRowAndDockOnEverySide) {
    EXPECT_EQ(frame.toolBarArea(general), Qt::TopToolBarArea);
    EXPECT_EQ(frame.toolBarArea(table), Qt::TopToolBarArea);
    EXPECT_GT(table->y(), general->y()) << "a row each";
    EXPECT_EQ(general->x(), 0);
    EXPECT_EQ(table->allowedAreas(), Qt::AllToolBarAreas);
    EXPECT_EQ(frame.ControlBar(0xE802), table);
    // An id that no docked bar has yields null, so callers must check the result.
    EXPECT_EQ(frame.ControlBar(0xE8FF), nullptr);
}

// Every item of the bar stands inside it below the caption strip.
bool ItemsBelowCaption(const ui::ToolBar* bar) {
    // Counted so that a bar without commands fails the check; otherwise an empty loop would pass.
    int items = 0;
    for (unsigned id : bar->Items()) {
        if (id == 0) continue;
        const QRect r = bar->ItemWidget(id)->geometry();
        // QRect::bottom() is the last row inside the rectangle, so an item in a bar 40 high may
        // reach row 39 at most.
        if (r.top() < ui::FloatingBarStyle::kCaptionHeight || r.bottom() >= bar->height())
            return false;
        ++items;
    }
    return items > 0;
}

TEST_F(Docking, AFloatingBarShowsItsTitleAboveItsItemsAndCannotBeClosed) {
    FloatByDragging(general);
    ASSERT_TRUE(general->isFloating());
    // The bar floats as a frameless tool window, which gets no title bar from the window manager;
    // the caption checked below is painted by the bar itself.
    Qt::WindowFlags flags = general->windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(flags & Qt::FramelessWindowHint);
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowSystemMenuHint);
    EXPECT_EQ(general->windowTitle(), "General tools");
    EXPECT_TRUE(ItemsBelowCaption(general));
    const QImage look = general->grab().toImage();
    const QColor caption = ui::SysColor(COLOR_ACTIVECAPTION);
    // This pixel and the next, at the right end of the caption's last row, lie near opposite
    // corners, so together they show the strip covers the full width and height.
    EXPECT_EQ(look.pixelColor(1, 1), caption);
    EXPECT_EQ(look.pixelColor(look.width() - 2, ui::FloatingBarStyle::kCaptionHeight - 1), caption);
    // QWidget::close() returns false when the widget ignores the close event.
    EXPECT_FALSE(general->close()) << "a close the window manager asks for is refused";
    EXPECT_TRUE(general->isVisible());

    // Docked it has no caption; floated again by a restored layout, it has.
    const QByteArray saved = frame.SaveLayout();
    frame.addToolBar(Qt::TopToolBarArea, general);
    QCoreApplication::processEvents();  // the frame shows it there later
    ASSERT_FALSE(general->isFloating());
    EXPECT_EQ(general->contentsMargins().top(), 0);
    EXPECT_LT(general->ItemWidget(32768)->y(), ui::FloatingBarStyle::kCaptionHeight);
    // The record was taken while the bar floated. Restoring floats it without any drag, so the
    // caption and the refused close are checked again for this second way in.
    ASSERT_EQ(frame.RestoreLayout(saved), ui::LayoutResult::Restored);
    QCoreApplication::processEvents();
    ASSERT_TRUE(general->isFloating());
    EXPECT_TRUE(ItemsBelowCaption(general));
    EXPECT_FALSE(general->close());

    // The caption is where the bar is dragged from, back onto the frame.
    const QPoint from(general->width() / 2, ui::FloatingBarStyle::kCaptionHeight / 2);
    // Two pixels below the frame's top edge, inside the area where the top toolbars dock.
    const QPoint to = frame.mapToGlobal(QPoint(frame.width() / 2, 2));
    QTest::mousePress(general, Qt::LeftButton, {}, from);
    // The bar moves along with the drag, so each step starts from where the grab point is now. At
    // i = 10 the pointer goes halfway from there to the target; at i = 20 it is exactly on the
    // target.
    for (int i = 1; i <= 20; ++i) {
        const QPoint global =
            general->mapToGlobal(from) + (to - general->mapToGlobal(from)) * i / 20;
        // Built by hand so that the move reports the left button as held, which marks it as part
        // of a drag.
        QMouseEvent move(QEvent::MouseMove, general->mapFromGlobal(global), global, Qt::NoButton,
                         Qt::LeftButton, {});
        QApplication::sendEvent(general, &move);
    }
    QTest::mouseRelease(general, Qt::LeftButton, {}, general->mapFromGlobal(to));
    EXPECT_FALSE(general->isFloating());
    EXPECT_EQ(frame.toolBarArea(general), Qt::TopToolBarArea);
}

TEST_F(Docking, ALayoutRestoresDockingSideFloatingAndVisibility) {
    frame.addToolBar(Qt::LeftToolBarArea, table);
    general->hide();
    QByteArray saved = frame.SaveLayout();

    // Both bars are moved away from the saved state first; otherwise the checks would pass even if
    // restoring did nothing.
    frame.addToolBar(Qt::BottomToolBarArea, table);
    general->show();
    ASSERT_EQ(frame.RestoreLayout(saved), ui::LayoutResult::Restored);
    EXPECT_EQ(frame.toolBarArea(table), Qt::LeftToolBarArea);
    EXPECT_TRUE(general->isHidden());

    // The restored layout left the bar hidden, and it has to be visible again before its handle
    // can be dragged.
    general->show();
    FloatByDragging(general);
    ASSERT_TRUE(general->isFloating());
    saved = frame.SaveLayout();
    frame.addToolBar(Qt::TopToolBarArea, general);
    ASSERT_FALSE(general->isFloating());
    ASSERT_EQ(frame.RestoreLayout(saved), ui::LayoutResult::Restored);
    EXPECT_TRUE(general->isFloating());
}

TEST_F(Docking, ARecordThatIsDamagedOrNamesOtherBarsChangesNothing) {
    frame.addToolBar(Qt::LeftToolBarArea, table);
    QByteArray good = frame.SaveLayout();
    // The good record says left while the bar now stands on the right, so a refused record that
    // was applied in part would show up in the final side check.
    frame.addToolBar(Qt::RightToolBarArea, table);

    // A record from a frame that had one more bar.
    ui::DockingFrame bigger;
    bigger.DockControlBar(new ui::ToolBar("General tools", 0xE800, &bigger));
    bigger.DockControlBar(new ui::ToolBar("Table tools", 0xE802, &bigger));
    bigger.DockControlBar(new ui::ToolBar("Gone tools", 0xE8F0, &bigger));
    // The record itself is well formed and two of its three bars exist here; the one extra id,
    // 0xE8F0, is enough to refuse it all, with a code distinct from Damaged.
    EXPECT_EQ(frame.RestoreLayout(bigger.SaveLayout()), ui::LayoutResult::UnknownBar);

    // The fixed seed gives the same noise on every run, so a failure can be repeated.
    std::mt19937 random(7);
    QByteArray noise(200, 0);
    for (char& c : noise) c = static_cast<char>(random());
    EXPECT_EQ(frame.RestoreLayout(noise), ui::LayoutResult::Damaged);
    EXPECT_EQ(frame.RestoreLayout(QByteArray()), ui::LayoutResult::Damaged);
    // Cuts near the start, a little further in, and one byte short of the end: even the last byte
    // counts.
    for (qsizetype cut : {qsizetype(8), qsizetype(20), good.size() - 1})
        EXPECT_EQ(frame.RestoreLayout(good.left(cut)), ui::LayoutResult::Damaged) << cut;
    QByteArray tail = good;
    // The length stays the same and XOR with a nonzero value always changes the byte. Either
    // refusal code will do here, as long as the record is not restored.
    tail[tail.size() - 3] = static_cast<char>(tail[tail.size() - 3] ^ 0x55);
    EXPECT_NE(frame.RestoreLayout(tail), ui::LayoutResult::Restored);

    EXPECT_EQ(frame.toolBarArea(table), Qt::RightToolBarArea) << "nothing applied";
    // The intact record still works after all the refusals, so those came from the records and not
    // from the state of the frame.
    EXPECT_EQ(frame.RestoreLayout(good), ui::LayoutResult::Restored);
    EXPECT_EQ(frame.toolBarArea(table), Qt::LeftToolBarArea);
}

TEST_F(Docking, TheLayoutIsKeptInTheProfile) {
    TempRegistry registry;
    ui::SetRegistryKey("Curat");
    ui::SetProfileName("Curator");
    // Nothing has been saved yet, which is reported as Missing and not as Damaged.
    EXPECT_EQ(frame.LoadBarState("BarState"), ui::LayoutResult::Missing);
    frame.addToolBar(Qt::BottomToolBarArea, general);
    ASSERT_TRUE(frame.SaveBarState("BarState"));
    frame.addToolBar(Qt::TopToolBarArea, general);
    EXPECT_EQ(frame.LoadBarState("BarState"), ui::LayoutResult::Restored);
    EXPECT_EQ(frame.toolBarArea(general), Qt::BottomToolBarArea);
    ui::SetRegistryKey("");
}

TEST(ToolTips, RegisteredTextShowsOnlyOnceActive) {
    QWidget window;
    auto* button = new QToolButton(&window);
    // Present so the test can tell that the control keeps Qt's own tooltip from showing while it
    // is inactive.
    button->setToolTip("Qt's own text");
    auto* other = new QToolButton(&window);
    window.show();
    ui::ToolTipControl tips;
    tips.AddTool(button, 32768, "Cut");
    EXPECT_EQ(tips.IdOf(button), 32768u);
    EXPECT_EQ(tips.TextOf(other), "");

    // Sends the help event that hovering would cause and returns the text on show, or an empty
    // string when there is no tip.
    auto ask = [](QWidget* w) {
        QToolTip::hideText();
        QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), w->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(w, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(ask(button), "") << "nothing before activation";
    tips.Activate(true);
    EXPECT_EQ(ask(button), "Cut");
    tips.AddTool(button, 32768, "Cut it");
    EXPECT_EQ(ask(button), "Cut it") << "registering again replaces the text";
    EXPECT_EQ(tips.ToolCount(), 1);
    // Nobody tells the control about the deletion; it has to drop the entry by itself, or it would
    // keep a dangling widget.
    delete button;
    EXPECT_EQ(tips.ToolCount(), 0);
}

class Tabs : public ::testing::Test {
  protected:
    Tabs() {
        tabs.resize(300, 200);
        tabs.InsertItem(0, "   Design   ");
        tabs.InsertItem(1, "   Source   ");
        tabs.InsertItem(2, "   Quick View   ");
        page = new QWidget(&tabs);
        tabs.SetPage(page);
        tabs.show();
    }
    ui::TabControl tabs;
    QWidget* page;
};

TEST_F(Tabs, ItemsSitSideBySideAlongTheBottomUnderThePage) {
    QRect a = tabs.ItemRect(0), b = tabs.ItemRect(1), c = tabs.ItemRect(2);
    // QRect::right() is the last column inside the rectangle, so a neighbour without a gap starts
    // at right() + 1.
    EXPECT_EQ(a.right() + 1, b.left());
    EXPECT_EQ(b.right() + 1, c.left());
    EXPECT_GT(c.width(), b.width());
    // In a control 200 high the items end at row 197, leaving rows 198 and 199 below them.
    EXPECT_EQ(a.bottom(), tabs.height() - 3);
    EXPECT_EQ(page->geometry(), tabs.DisplayRect());
    EXPECT_EQ(tabs.DisplayRect().bottom() + 1, a.top());
    EXPECT_EQ(tabs.HitTest(b.center()), 1);
    // This point lies on the page, and a point on no item gives -1.
    EXPECT_EQ(tabs.HitTest(QPoint(1, 1)), -1);
    EXPECT_EQ(tabs.focusPolicy(), Qt::NoFocus);
    tabs.resize(300, 300);
    EXPECT_EQ(page->geometry(), tabs.DisplayRect()) << "the page follows a resize";
}

TEST_F(Tabs, AClickAsksThenSelectsCodeSelectsSilently) {
    QSignalSpy changed(&tabs, &ui::TabControl::SelChange);
    bool refuse = true;
    // The slot runs during the click, so the flag it writes through the pointer is known before
    // the selection changes. The current item is 0 on both clicks because the first one is
    // refused.
    QObject::connect(&tabs, &ui::TabControl::SelChanging, [&](int current, bool* r) {
        EXPECT_EQ(current, 0);
        *r = refuse;
    });
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.ItemRect(1).center());
    EXPECT_EQ(tabs.CurSel(), 0) << "refused";
    refuse = false;
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.ItemRect(1).center());
    EXPECT_EQ(tabs.CurSel(), 1);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toInt(), 1);
    // The return value is the item selected before the call, here 1 from the click. Index 3 is out
    // of range for three items and gives -1.
    EXPECT_EQ(tabs.SetCurSel(2), 1);
    EXPECT_EQ(tabs.SetCurSel(3), -1);
    EXPECT_EQ(changed.count(), 1) << "selecting from code reports nothing";
}

}  // namespace
