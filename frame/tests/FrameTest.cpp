/*
 * Builds real frames through the fixture and checks what they show and keep: toolbars, lists,
 * tooltips, view tabs, messages, the wait cursor, the process-wide frame pointer and stored
 * settings. Make creates the frame and Settle runs the first layout it posted, so tests that read
 * positions or saved layout call both in that order. Input goes in as window messages, toolbar
 * moves or clicks, and results are read from the frame's getters or from the fixture's log and
 * loadCompletes counter. Tests of kept settings destroy the frame before reading the profile,
 * because the saving happens on its way out.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QWidgetAction>

#include "frame/CViewContainer.h"
#include "frame/CViewTabs.h"
#include "frame/FrameMessages.h"
#include "frame/tests/FrameFixture.h"
#include "platform/ui/AppProfile.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/Window.h"

namespace {

// Items() reports a 0 between groups of commands, so the gaps are compared along with the buttons;
// loops that look up a widget have to skip it.
constexpr unsigned S = 0;
using Items = std::vector<unsigned>;

struct BarCase {
    int id;
    const char* title;
    Items items;
};

// The order matters: the first test walks this table and expects each bar to start lower than the
// one before. Bars 0xE808 and 0xE80A are left out because they start hidden. Command 32851 stands
// on two bars, so a command id alone does not name one button. Entry 1 must stay the Format
// toolbar, since the docking test reads its full list from there.
const BarCase kBars[] = {
    {0xE800,
     "General tools",
     {32768, 32774, 32775, S, 32769, 32770, S, 32771, S, 32776, 32777, S, 32772, 32773}},
    {0xE801, "Format tools", {32884, 32873, 32874, S,     57696, S,     32848, 32849, S,
                              32845, 32844, 32846, S,     32850, 32856, 32853, S,     32858,
                              32855, S,     32852, 32854, S,     32783, 32784}},
    {0xE802, "Table tools", {32851, 32865, S,     32827, 32828, 32859, S,     32829,
                             32830, 32861, S,     32831, 32832, 32833, 32834, S,
                             32835, 32836, 32838, 32837, S,     32839, 32840}},
    {0xE803, "\"View as ...\" tools", {32863, 32864, S, 32869, 32857, 32894}},
    {0xE804,
     "Position tools",
     {32866, 32779, S, 32778, 32867, S, 32875, 32876, 32877, 32878, 32879, 32880, 32881}},
    {0xE805,
     "File tools",
     {32886, S, 32887, 32888, S, 32892, 32893, S, 32889, 32841, S, 32842, S, 32780, S, 32781}},
    {0xE806, "Element tools", {32843, 32860, S, 32847, 32862, 32851, S, 32883, 32885}},
    {0xE807, "Special tools", {32785, 32786, 32787, 32788, 32789, 32790}},
    {0xE809,
     "Forms tools",
     {32816, 32821, 32817, 32823, 32824, 32819, 32818, 32825, 32822, 32826, S, 32820}},
};

// The Format list without its three combo boxes (32884, 32873, 32874) and without the gaps: 25
// entries less 3 lists and 7 zeros leave these 15.
const Items kCompactFormat = {57696, 32848, 32849, 32845, 32844, 32846, 32850, 32856,
                              32853, 32858, 32855, 32852, 32854, 32783, 32784};

// An x of 0 together with a growing y shows that the bars have one row apiece. previousY starts at
// -1 so that a first bar at y 0 still passes.
TEST_F(FrameTest, TheNineToolbarsHaveTheirTitlesIdsAndButtonsDockedAtTheTopInOrder) {
    Make();
    Settle();
    int previousY = -1;
    for (const BarCase& c : kBars) {
        CFrameToolBar* bar = frame->Bar(c.id);
        ASSERT_TRUE(bar) << c.title;
        EXPECT_EQ(bar->windowTitle(), c.title);
        EXPECT_EQ(frame->BarByTitle(c.title), bar);
        EXPECT_EQ(bar->Items(), c.items) << c.title;
        EXPECT_EQ(frame->toolBarArea(bar), Qt::TopToolBarArea);
        EXPECT_EQ(bar->allowedAreas(), Qt::AllToolBarAreas);
        EXPECT_TRUE(bar->isVisible()) << c.title;
        EXPECT_GT(bar->y(), previousY) << c.title << " starts a row below the one before";
        EXPECT_EQ(bar->x(), 0) << c.title;
        previousY = bar->y();
    }
    CFrameToolBar* symbols = frame->Bar(0xE808);
    ASSERT_TRUE(symbols);
    Items expected;
    // 24 commands in an unbroken run, with no gaps between groups.
    for (unsigned id = 32791; id <= 32814; ++id) expected.push_back(id);
    EXPECT_EQ(symbols->Items(), expected);
    EXPECT_FALSE(symbols->isVisible());
    EXPECT_FALSE(symbols->isMovable()) << "the symbol bar is never docked";
    CFrameToolBar* user = frame->BarByTitle("User tools");
    ASSERT_TRUE(user);
    EXPECT_EQ(user->BarId(), 0xE80A);
    EXPECT_TRUE(user->Items().empty());
    EXPECT_FALSE(user->isVisible());
}

// There is no Settle here: the lists must have their widths and entries by the time Make returns.
TEST_F(FrameTest, DropDownsAndListsStandWhereTheirToolbarsPutThem) {
    Make();
    const std::pair<int, unsigned> drops[] = {
        {0xE801, 32848}, {0xE801, 32849}, {0xE806, 32851}, {0xE807, 32789}};
    for (auto [bar, id] : drops) EXPECT_TRUE(frame->Bar(bar)->IsDropDown(id)) << id;
    // Command 32851 is on the Table toolbar too, but the arrow belongs to the button on one bar,
    // not to the command.
    EXPECT_FALSE(frame->Bar(0xE802)->IsDropDown(32851)) << "only the Element toolbar's";
    EXPECT_FALSE(frame->Bar(0xE801)->IsDropDown(32845));

    // A count of -1 leaves the number of entries unchecked. A maxLength of 32767 is QLineEdit's
    // own default, while 4 limits what can be typed to four characters.
    struct ComboCase {
        int bar;
        unsigned id;
        int width;
        int count;
        int maxLength;
    } combos[] = {
        {0xE801, 32884, 100, 0, 32767},
        {0xE801, 32873, 130, -1, 32767},  // the font list: see the combo tests
        {0xE801, 32874, 30, 7, 4},
        {0xE807, 32790, 40, 99, 4},
    };
    for (const ComboCase& c : combos) {
        QComboBox* combo = frame->Combo(c.id);
        ASSERT_TRUE(combo) << c.id;
        EXPECT_EQ(frame->Bar(c.bar)->ItemWidget(c.id), combo);
        EXPECT_EQ(combo->width(), c.width) << c.id;
        if (c.count >= 0) {
            EXPECT_EQ(combo->count(), c.count) << c.id;
        }
        EXPECT_TRUE(combo->isEditable());
        EXPECT_EQ(combo->lineEdit()->maxLength(), c.maxLength) << c.id;
        // QComboBox selects an entry by itself when an empty list is first filled, so for the size
        // and symbol lists -1 has to be set on purpose.
        EXPECT_EQ(combo->currentIndex(), -1);
        EXPECT_EQ(combo->font().family(), "Tahoma");
    }
    // The size is carried both as text and as item data, one more than the index: index 2 shows
    // "3" and holds 3.
    QComboBox* size = frame->Combo(32874);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(size->itemText(i), QString::number(i + 1));
        EXPECT_EQ(size->itemData(i).toInt(), i + 1);
    }
    // Here the item data is the index and not the character code: the last of the 99 entries shows
    // 0xA5 but holds 98.
    QComboBox* symbol = frame->Combo(32790);
    EXPECT_EQ(symbol->itemText(0), "\"") << "the quotation mark comes first";
    EXPECT_EQ(symbol->itemText(4), QString(QChar(0xC0))) << "then capital A with grave";
    EXPECT_EQ(symbol->itemText(98), QString(QChar(0xA5))) << "the yen sign last";
    EXPECT_EQ(symbol->itemData(98).toInt(), 98);
    EXPECT_EQ(symbol->findText(QString(QChar(0xA0))), -1) << "no non-breaking space";
}

TEST_F(FrameTest, EveryButtonAndListHasItsCommandsTooltip) {
    Make();
    ui::ToolTipControl& tips = frame->ToolTips();
    EXPECT_TRUE(tips.IsActive());
    int tools = 0;
    for (const BarCase& c : kBars)
        for (unsigned id : c.items)
            if (id) {
                ++tools;
                EXPECT_EQ(tips.IdOf(frame->Bar(c.id)->ItemWidget(id)), id);
            }
    // The total has to match exactly, so a tool registered twice, or one from a bar outside the
    // table such as the symbol bar, fails here. Command 32851 counts twice, once for each bar it
    // is on.
    EXPECT_EQ(tips.ToolCount(), tools);
    const std::pair<unsigned, const char*> texts[] = {
        {32768, "Cut"},
        {32874, "Selects current font size"},
        {32863, "Show or hide borders"},
        {32849, "Backgroud color"},
        {32790, ""},  // a status text only: no tooltip
        {32820, ""},
    };
    for (auto [id, text] : texts) {
        QWidget* tool = nullptr;
        // ItemWidget gives null on a bar without the command, so this stops at the first bar that
        // has it.
        for (const BarCase& c : kBars)
            if (!tool) tool = frame->Bar(c.id)->ItemWidget(id);
        EXPECT_EQ(tips.TextOf(tool), text) << id;
    }
}

// Control id 0xE900 goes with whichever widget is the central one: the tabs while they are shown,
// the container once they are hidden. The other widget then has a different id, 556 for the
// container or 0xE9FF for the tabs, so the two never answer to the same one.
TEST_F(FrameTest, TheViewTabsHoldTheContainerAndShowTabsMovesIt) {
    Make();
    Settle();
    CViewTabs* tabs = frame->ViewTabs();
    ASSERT_EQ(tabs->ItemCount(), 3);
    EXPECT_EQ(tabs->ItemText(0), "   Design   ");
    EXPECT_EQ(tabs->ItemText(1), "   Source   ");
    EXPECT_EQ(tabs->ItemText(2), "   Quick View   ");
    EXPECT_EQ(tabs->CurSel(), 0);
    CViewContainer* container = frame->ViewContainer();
    EXPECT_EQ(container->parentWidget(), tabs);
    EXPECT_EQ(GetDlgCtrlID(ui::HwndOf(container)), 556);
    EXPECT_EQ(GetDlgCtrlID(ui::HwndOf(tabs)), 0xE900);
    EXPECT_EQ(frame->centralWidget(), tabs);
    EXPECT_EQ(container->geometry(), tabs->DisplayRect());

    // QMainWindow deletes a central widget when another one is set over it. The tabs pointer is
    // used again below, so the frame has to take the tabs out before it puts the container in, and
    // keep them alive while hidden.
    frame->ShowTabs(false);
    EXPECT_FALSE(frame->TabsShown());
    EXPECT_FALSE(tabs->isVisible());
    EXPECT_EQ(GetDlgCtrlID(ui::HwndOf(tabs)), 0xE9FF);
    EXPECT_EQ(container->parentWidget(), frame.get());
    EXPECT_EQ(GetDlgCtrlID(ui::HwndOf(container)), 0xE900);
    EXPECT_TRUE(container->isVisible());
    EXPECT_EQ(frame->centralWidget(), container);
    // QRect::bottom() is the last row inside the rectangle, so in a frame 560 high it is 559. No
    // events are run first: the container must be laid out before ShowTabs returns.
    EXPECT_EQ(container->geometry().bottom(), frame->height() - 1) << "it fills to the bottom";

    frame->ShowTabs(true);
    EXPECT_TRUE(frame->TabsShown());
    EXPECT_TRUE(tabs->isVisible());
    EXPECT_EQ(container->parentWidget(), tabs);
    EXPECT_EQ(GetDlgCtrlID(ui::HwndOf(container)), 556);
    EXPECT_EQ(GetDlgCtrlID(ui::HwndOf(tabs)), 0xE900);
    // On the way back the container's size inside the tabs may wait for the event loop.
    QCoreApplication::processEvents();
    EXPECT_EQ(container->geometry(), tabs->DisplayRect());
}

TEST_F(FrameTest, TheFormatToolbarDropsItsListsOnASideAndTakesThemBack) {
    Make();
    Settle();
    CFrameToolBar* format = frame->Bar(0xE801);
    QComboBox* size = frame->Combo(32874);
    // Picks the entry "3" before the move, so that the check at the end can tell a kept list from
    // one that was filled anew.
    size->setCurrentIndex(2);

    // Adding a bar the window already has moves it to the new area. The frame rebuilds the buttons
    // in answer to that, which is why events are run before the checks.
    frame->addToolBar(Qt::LeftToolBarArea, format);
    QCoreApplication::processEvents();
    EXPECT_TRUE(frame->IsFormatCompact());
    EXPECT_EQ(format->Items(), kCompactFormat);
    // The list is off the bar but the pointer is still used, so rebuilding the buttons must not
    // delete the combo boxes.
    EXPECT_FALSE(size->isVisible());
    EXPECT_TRUE(format->IsDropDown(32848));
    EXPECT_EQ(frame->ToolTips().TextOf(format->ItemWidget(32845)), "Bold")
        << "the new buttons are registered again";

    frame->addToolBar(Qt::TopToolBarArea, format);
    QCoreApplication::processEvents();
    EXPECT_FALSE(frame->IsFormatCompact());
    EXPECT_EQ(format->Items(), kBars[1].items);
    EXPECT_TRUE(size->isVisible());
    EXPECT_EQ(format->ItemWidget(32874), size);
    EXPECT_EQ(size->width(), 30);
    EXPECT_EQ(frame->Combo(32873)->width(), 130);
    EXPECT_EQ(frame->Combo(32884)->width(), 100);
    EXPECT_EQ(size->currentText(), "3") << "the lists keep their selections";
    EXPECT_TRUE(format->IsDropDown(32849));
}

TEST_F(FrameTest, TheFirstLayoutAppliesThePropertiesThenFiresOnLoadCompleteOnce) {
    ControlProperties properties;
    properties.formatBar = 0;
    properties.formsBar = 0;
    // A value other than 0 or 1 still shows the toolbar.
    properties.mainBar = 2;
    properties.showTabs = 0;
    Make(properties);
    EXPECT_EQ(loadCompletes, 0) << "the first layout is posted, not run during creation";
    // The properties have not been applied yet: the Format toolbar stays visible until the posted
    // layout runs, although formatBar is 0.
    EXPECT_TRUE(frame->Bar(0xE801)->isVisible());
    Settle();
    EXPECT_EQ(loadCompletes, 1);
    EXPECT_FALSE(frame->Bar(NamedBar::Format)->isVisible());
    EXPECT_FALSE(frame->Bar(NamedBar::Forms)->isVisible());
    EXPECT_TRUE(frame->Bar(NamedBar::General)->isVisible());
    EXPECT_FALSE(frame->TabsShown());
    EXPECT_FALSE(frame->BarByTitle("User tools")->isVisible());
    // Gives anything else that was posted or timed the chance to fire the event a second time.
    QTest::qWait(50);
    EXPECT_EQ(loadCompletes, 1);
}

// The posted command-state message logs "combos" and runs the update handlers. The sent ones are
// handled before SendMessage returns, so the log shows them in the order of the calls.
TEST_F(FrameTest, MessagesReachTheirHandlers) {
    Make();
    Settle();
    UseDocument();
    Record(32845);
    int updates = 0;
    frame->Commands().OnUpdate(32845, [&updates](ui::CommandUI&) { ++updates; });
    HWND hwnd = frame->Hwnd();
    // The 100 ms tick updates the buttons too; a loaded machine could run one
    // in the same pass of the event loop.
    KillTimer(hwnd, CNSDIMenuFrameWnd::kTimerId);
    PostMessage(hwnd, WM_CURAT_COMMANDSTATE, 0, 0);
    EXPECT_EQ(updates, 0) << "posted: handled from the event loop";
    QCoreApplication::processEvents();
    EXPECT_EQ(updates, 1);
    SetTimer(hwnd, CNSDIMenuFrameWnd::kTimerId, CNSDIMenuFrameWnd::kTimerPeriod);
    SendMessage(hwnd, WM_CURAT_DOCUMENTCOMPLETE, 0, 0);
    SendMessage(hwnd, WM_CURAT_GOTOLINE, 7, 3);
    // The low word is the command and the high word the notification code, so this reaches the
    // handler recorded for 32845 with code 0.
    SendMessage(hwnd, WM_COMMAND, MAKEWPARAM(32845, 0), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"combos", "complete", "goto 7:3", "command 32845/0"}));

    log.clear();
    Record(32883);  // the design rule: enabled in design mode
    // Choosing from a list arrives with code 1, while a button click arrives with 0, so a handler
    // mapped without the code would not see it.
    Record(32874, 1);
    // A disabled button ignores clicks, so the states have to be brought up to date with the
    // document before the click below.
    frame->UpdateCommandUI();
    QTest::mouseClick(frame->Bar(NamedBar::Element)->ItemWidget(32883), Qt::LeftButton);
    QComboBox* size = frame->Combo(32874);
    size->setCurrentIndex(4);
    // setCurrentIndex does not emit activated, which Qt keeps for choices made by the user, so the
    // test emits it.
    emit size->activated(4);
    EXPECT_EQ(log, (std::vector<std::string>{"command 32883/0", "command 32874/1"}));

    int before = updates;
    // About three ticks fit in 350 ms; asking for two leaves room for a slow machine.
    QTest::qWait(350);
    EXPECT_GE(updates - before, 2) << "the 100 ms timer updates the buttons";
}

// x and y travel as the two message parameters, not packed into one. The cursor needs both a busy
// frame and a point inside it: 100000 lies far beyond the 760 pixel wide host.
TEST_F(FrameTest, MovingOverTheDocumentWhileBusyShowsTheWaitCursorUntilLoaded) {
    Make();
    Settle();
    HWND hwnd = frame->Hwnd();
    SendMessage(hwnd, WM_CURAT_MOUSEMOVE, 10, 10);
    EXPECT_FALSE(ui::IsWaitCursorShown()) << "not busy";
    frame->Settings().busy = 1;
    SendMessage(hwnd, WM_CURAT_MOUSEMOVE, 100000, 10);
    EXPECT_FALSE(ui::IsWaitCursorShown()) << "outside the frame";
    SendMessage(hwnd, WM_CURAT_MOUSEMOVE, 10, 10);
    EXPECT_TRUE(ui::IsWaitCursorShown());
    frame->Settings().busy = 0;
    // No further message is sent: the cursor has to be taken back while the event loop runs, and
    // 250 ms covers two periods of the frame's 100 ms timer.
    QTest::qWait(250);
    EXPECT_FALSE(ui::IsWaitCursorShown());
}

TEST_F(FrameTest, OneFrameIsTheProcesssFrameWhileItLives) {
    EXPECT_EQ(CNSDIMenuFrameWnd::Current(), nullptr);
    Make();
    EXPECT_EQ(CNSDIMenuFrameWnd::Current(), frame.get());
    HWND hwnd = frame->Hwnd();
    frame.reset();
    EXPECT_EQ(CNSDIMenuFrameWnd::Current(), nullptr);
    EXPECT_FALSE(IsWindow(hwnd));
    // Settle was never called, so the layout is still waiting when the frame dies. Running it now
    // would touch a destroyed frame and raise the counter.
    QCoreApplication::processEvents();  // its posted first layout goes with it
    EXPECT_EQ(loadCompletes, 0);
}

// The frames have to be tracked as a set still standing, not as one saved predecessor: when the
// older goes first, the newer one's end must lead to null and not back to a destroyed frame.
TEST_F(FrameTest, ANewerFrameTakesOverAndTheOlderComesBackWhenItGoes) {
    Make();
    // Moved out of the fixture because Make assigns to the same pointer and would destroy the
    // first frame.
    std::unique_ptr<CNSDIMenuFrameWnd> older = std::move(frame);
    Make();
    EXPECT_EQ(CNSDIMenuFrameWnd::Current(), frame.get());
    frame.reset();
    EXPECT_EQ(CNSDIMenuFrameWnd::Current(), older.get()) << "the frame still standing";
    Make();
    older.reset();  // the older going first leaves the newer in place
    EXPECT_EQ(CNSDIMenuFrameWnd::Current(), frame.get());
    frame.reset();
    EXPECT_EQ(CNSDIMenuFrameWnd::Current(), nullptr);
}

TEST_F(FrameTest, SettingsStartAtTheirDefaultsAndTheViewSettingsAreKept) {
    Make();
    // Refers into the frame, so it must not be used after the reset below; the second frame's
    // settings are fetched again.
    const FrameSettings& s = frame->Settings();
    EXPECT_EQ(s.busy, 0);
    EXPECT_EQ(s.designMode, 1);
    EXPECT_EQ(s.downloadControl, 0x70);
    EXPECT_EQ(s.showTags, 1);
    EXPECT_EQ(s.showZeroBorders, 1);
    EXPECT_EQ(s.grid + s.snap + s.absoluteMode + s.viewAsHtml + s.browseMode, 0);
    EXPECT_EQ(s.useTidy, 1);
    EXPECT_EQ(s.doTidyMode, 0);
    EXPECT_EQ(s.snapIncrement, 50);
    EXPECT_EQ(s.textColor, 0u);
    EXPECT_EQ(s.backColor, 0xFFFFFFu);

    frame->Settings().showTags = 0;
    frame->Settings().grid = 1;
    frame->Settings().snapIncrement = 10;  // not kept
    Settle();
    frame->Bar(NamedBar::Table)->hide();
    frame.reset();
    // The default of 9 tells a stored 0 from a missing value. showTags is stored under the name
    // "Details".
    EXPECT_EQ(ui::GetProfileInt("ButtonState", "Details", 9), 0u);
    EXPECT_EQ(ui::GetProfileInt("ButtonState", "Grid", 9), 1u);

    Make();
    EXPECT_EQ(frame->Settings().showTags, 0);
    EXPECT_EQ(frame->Settings().grid, 1);
    EXPECT_EQ(frame->Settings().snapIncrement, 50);
    Settle();
    EXPECT_TRUE(frame->Bar(NamedBar::Table)->isVisible()) << "the property wins over the layout";
}

TEST_F(FrameTest, ADamagedLayoutRecordResetsTheProfile) {
    // The profile is written before any frame exists, so the test has to choose the same key and
    // name as the frame does, or the frame would read a different profile.
    ui::SetRegistryKey("Curat");
    ui::SetProfileName("Curator");
    ui::WriteProfileInt("ButtonState", "Grid", 1);
    ui::WriteProfileBinary("BarState-Summary", "Layout", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    Make();
    EXPECT_EQ(frame->Settings().grid, 1) << "read before the layout";
    // The settings were read during creation, but the layout record is read here, in the first
    // layout, where its twelve meaningless bytes are rejected.
    Settle();
    EXPECT_EQ(loadCompletes, 1);
    // Grid was stored as 1, so getting the default 0 back means the value is gone.
    EXPECT_EQ(ui::GetProfileInt("ButtonState", "Grid", 0), 0u) << "the whole profile went";
    EXPECT_EQ(frame->Settings().grid, 1) << "and the setting keeps its value meanwhile";
    EXPECT_EQ(frame->toolBarArea(frame->Bar(NamedBar::General)), Qt::TopToolBarArea);
}

}  // namespace

namespace {

// The hook has to be in place before Make, which creates the container, and is removed straight
// after: it refers to a local variable and would outlive the test. QPointer turns null if the
// widget is deleted, so the check on it also shows that the child is alive.
TEST_F(FrameTest, CreationHooksGiveTheViewContainerChildrenThatFillIt) {
    QPointer<QWidget> made;
    int hook = CViewContainer::AddCreateHook([&made](CViewContainer& container) {
        made = new QWidget;
        made->setObjectName("555");
        container.AddFillingChild(made);
    });
    Make();
    CViewContainer::RemoveCreateHook(hook);
    Settle();
    ASSERT_TRUE(made);
    CViewContainer* container = frame->ViewContainer();
    EXPECT_EQ(made->parentWidget(), container);
    EXPECT_EQ(made->geometry(), container->contentsRect());
    host.resize(500, 400);
    // Resizing the host is not relied on to resize the frame, so the test does both.
    frame->resize(host.size());
    QCoreApplication::processEvents();
    EXPECT_EQ(made->geometry(), container->contentsRect()) << "it follows the container";
    // Hiding the tabs gives the container another parent and another size, and the child has to
    // follow that as well.
    frame->ShowTabs(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(made->geometry(), container->contentsRect());
}

}  // namespace
