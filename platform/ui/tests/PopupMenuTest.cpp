// Popup menus as data, shown through the UI driver: the scripted driver
// picks what it was told and records what was shown; the Qt menu follows
// its items' states as each popup opens and lets its owner draw the items.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QTest>
#include <QTimer>

#include "platform/ui/PopupMenu.h"
#include "platform/ui/ScriptedUiDriver.h"

namespace {

// Items 2 and 3 sit one level down, so Find on the top menu has to look into submenus. Item 3
// starts out disabled, which the tests use as the pick that must be refused.
ui::Menu Sample() {
    ui::Menu menu;
    menu.Add(1, "One");
    menu.AddSeparator();
    // The reference is to the popup held inside the menu, so what is added through it becomes part
    // of the menu returned.
    ui::Menu& sub = menu.AddPopup("More");
    sub.Add(2, "Two");
    sub.Add(3, "Three").enabled = false;
    return menu;
}

TEST(PopupMenu, TheScriptedDriverPicksWhatItIsToldAndRecordsEveryMenu) {
    ui::ScopedScriptedDriver driver;
    ui::Menu menu = Sample();
    int opened = 0;
    auto init = [&opened](ui::Menu& popup) {
        ++opened;
        // The callback gets one popup at a time, and a popup need not hold item 2, hence the null
        // check.
        if (ui::MenuItem* two = popup.Find(2)) two->checked = true;
    };
    EXPECT_EQ(ui::TrackPopupMenu(nullptr, menu, QPoint(10, 20), nullptr, init), 0u)
        << "unanswered: dismissed";
    EXPECT_EQ(opened, 2) << "the menu and its submenu, as if opened";

    // Each call below takes one queued pick, in order: 2 is enabled and comes back, while 3
    // (disabled) and 9 (absent) both give 0 and leave a line in Problems.
    driver->QueueMenuPick(2);
    driver->QueueMenuPick(3);
    driver->QueueMenuPick(9);
    EXPECT_EQ(ui::TrackPopupMenu(nullptr, menu, QPoint(1, 2), nullptr, init), 2u);
    EXPECT_EQ(ui::TrackPopupMenu(nullptr, menu, QPoint(1, 2)), 0u);
    EXPECT_EQ(ui::TrackPopupMenu(nullptr, menu, QPoint(1, 2)), 0u);
    EXPECT_EQ(driver->Problems(), (std::vector<std::string>{"popup menu item 3 is disabled",
                                                            "popup menu has no item 9"}));
    // Calls are recorded even when they end in 0: the unanswered one is at index 0 and the pick of
    // 2 at index 1.
    ASSERT_EQ(driver->Menus().size(), 4u);
    const ui::ShownMenu& first = driver->Menus()[0];
    EXPECT_EQ(first.at, QPoint(10, 20));
    EXPECT_TRUE(first.menu.Find(2)->checked) << "recorded as updated";
    EXPECT_EQ(driver->Menus()[1].picked, 2u);
}

// Draws every item as a bar of one colour per state, so the picture shows
// which items the menu drew and how.
class BarDrawer : public ui::MenuItemDrawer {
  public:
    // The two heights differ so that a menu which ignored the drawer could not pass the check for
    // 12 further down.
    QSize Measure(const ui::MenuItem& item) const override {
        return QSize(80, item.kind == ui::MenuItem::Kind::Separator ? 4 : 12);
    }
    // The order of the cases matters: a separator is black whatever its state, and an item both
    // disabled and checked is gray, not red.
    void Draw(QPainter& p, const QRect& rect, const ui::MenuItem& item, bool) const override {
        QColor c = item.kind == ui::MenuItem::Kind::Separator ? Qt::black
                   : !item.enabled                            ? Qt::gray
                   : item.checked                             ? Qt::red
                                                              : Qt::green;
        p.fillRect(rect, c);
    }
    void DrawPanel(QPainter& p, const QRect& rect) const override { p.fillRect(rect, Qt::blue); }
};

TEST(PopupMenu, TheQtMenuFollowsTheItemsAsItOpensAndItsOwnerDrawsThem) {
    ui::Menu menu = Sample();
    BarDrawer drawer;
    int opened = 0;
    // Item 1 is made checked and disabled at once, which exercises the order of the drawer's
    // cases. The request holds bare pointers, so menu and drawer are declared before the QMenu and
    // outlive it.
    ui::PopupRequest request{&menu, QPoint(0, 0), &drawer, [&opened](ui::Menu& popup) {
                                 ++opened;
                                 if (ui::MenuItem* one = popup.Find(1)) one->checked = true;
                                 if (ui::MenuItem* one = popup.Find(1)) one->enabled = false;
                             }};
    std::unique_ptr<QMenu> qmenu = ui::MakeQMenu(request);
    QList<QAction*> actions = qmenu->actions();
    // The actions exist before the menu opens, each command's id kept as the action's data;
    // nothing has called the callback yet.
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0]->text(), "One");
    EXPECT_EQ(actions[0]->data().toUInt(), 1u);
    EXPECT_TRUE(actions[1]->isSeparator());
    ASSERT_TRUE(actions[2]->menu());
    EXPECT_EQ(actions[2]->menu()->actions()[1]->data().toUInt(), 3u);
    EXPECT_FALSE(actions[2]->menu()->actions()[1]->isEnabled());

    qmenu->popup(QPoint(0, 0));
    // Showing the popup needs the event loop to turn, so the picture is taken only after this
    // wait.
    QTest::qWait(20);
    // Just the top menu has opened; its submenu would report itself when shown. The scripted
    // driver counted 2 for the same menu.
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(actions[0]->isEnabled()) << "the update as it opened";
    EXPECT_TRUE(actions[0]->isChecked());
    QImage shot = qmenu->grab().toImage();
    qmenu->hide();
    // Action rectangles and the grabbed picture both use the menu's own coordinates, so an item's
    // centre can be looked up directly.
    auto at = [&](QAction* a) { return shot.pixelColor(qmenu->actionGeometry(a).center()); };
    EXPECT_EQ(at(actions[0]), QColor(Qt::gray)) << "disabled wins over checked";
    EXPECT_EQ(at(actions[1]), QColor(Qt::black));
    EXPECT_EQ(at(actions[2]), QColor(Qt::green));
    EXPECT_EQ(qmenu->actionGeometry(actions[0]).height(), 12) << "measured by the owner";
    // Pixel (1, 1) lies in the margin outside the items, where only the panel's fill shows.
    EXPECT_EQ(shot.pixelColor(1, 1), QColor(Qt::blue)) << "the panel";
}

TEST(PopupMenu, TheDefaultDriverRunsTheQtMenuAndReportsThePick) {
    ui::Menu menu = Sample();
    int opened = 0;
    QImage shot;
    // TrackPopupMenu does not return until the menu has closed, so the input is scheduled first
    // and delivered by the loop that the menu runs.
    QTimer::singleShot(50, [&shot] {
        auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // A failed assertion leaves only this lambda, not the test around it.
        ASSERT_TRUE(open);
        shot = open->grab().toImage();
        // Down moves to the first item, One, and Return triggers it, which is why the pick is 1.
        QTest::keyClick(open, Qt::Key_Down);
        QTest::keyClick(open, Qt::Key_Return);
    });
    BarDrawer drawer;
    unsigned picked =
        ui::TrackPopupMenu(nullptr, menu, QPoint(30, 40), &drawer, [&](ui::Menu&) { ++opened; });
    EXPECT_EQ(picked, 1u);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(shot.pixelColor(1, 1), QColor(Qt::blue)) << "drawn by its owner";

    // The second menu is closed with nothing triggered, the other way out of the loop, and reports
    // 0.
    QTimer::singleShot(50, [] {
        if (QWidget* open = QApplication::activePopupWidget()) open->close();
    });
    EXPECT_EQ(ui::TrackPopupMenu(nullptr, menu, QPoint(30, 40)), 0u) << "dismissed";
}

}  // namespace
