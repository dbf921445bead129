/*
 * Checks window messages, handles, control identifiers, timers and the wait cursor on top of Qt
 * widgets. A recording widget stores each message it receives, so tests can tell immediate
 * delivery from delivery through the event loop. Posted messages and timer ticks arrive only while
 * events are processed, which is why the tests call processEvents or wait before looking at the
 * record.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <QWidget>
#include <memory>
#include <vector>

#include "platform/ui/MessageHandler.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Timers.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/Window.h"

namespace {

struct Received {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

class Recorder : public QWidget, public ui::MessageHandler {
  public:
    // Returns the message number plus one, so a sender can tell this handler's result from the 0
    // that an ignored message gives.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        got.push_back({message, wParam, lParam});
        return static_cast<LRESULT>(message) + 1;
    }
    std::vector<Received> got;
};

constexpr UINT kFirst = WM_USER + 0xFF;  // 0x04FF

TEST(Messages, SendRunsTheHandlerAtOncePostWaitsForTheLoopInOrder) {
    Recorder window;
    HWND hwnd = ui::HwndOf(&window);
    EXPECT_EQ(kFirst, 0x04FFu);
    // MAKELPARAM puts 10 in the low word and 20 in the high word, which the two macros below read
    // back as x and y.
    EXPECT_EQ(SendMessage(hwnd, kFirst + 1, 3, MAKELPARAM(10, 20)), LRESULT(kFirst + 2));
    ASSERT_EQ(window.got.size(), 1u);
    EXPECT_EQ(GET_X_LPARAM(window.got[0].lParam), 10);
    EXPECT_EQ(GET_Y_LPARAM(window.got[0].lParam), 20);

    window.got.clear();
    EXPECT_TRUE(PostMessage(hwnd, kFirst, 1, 0));
    // The -1 shows that a negative lParam keeps its sign on the way through the queue.
    EXPECT_TRUE(PostMessage(hwnd, kFirst + 4, 2, -1));
    EXPECT_TRUE(window.got.empty()) << "posting must not run the handler";
    QCoreApplication::processEvents();
    ASSERT_EQ(window.got.size(), 2u);
    EXPECT_EQ(window.got[0].wParam, 1u);
    EXPECT_EQ(window.got[1].message, kFirst + 4);
    EXPECT_EQ(window.got[1].lParam, -1);
}

TEST(Messages, AHandleOutlivingItsWindowNamesNothing) {
    auto window = std::make_unique<Recorder>();
    HWND hwnd = ui::HwndOf(window.get());
    EXPECT_EQ(ui::HwndOf(window.get()), hwnd) << "one handle per widget";
    EXPECT_TRUE(PostMessage(hwnd, kFirst, 0, 0));
    window.reset();  // the posted message must be dropped, not delivered to freed memory
    QCoreApplication::processEvents();
    EXPECT_FALSE(IsWindow(hwnd));
    // A live recorder would have returned kFirst + 1, so 0 shows that no handler ran.
    EXPECT_EQ(SendMessage(hwnd, kFirst, 0, 0), 0);
    EXPECT_FALSE(PostMessage(hwnd, kFirst, 0, 0));

    Recorder next;
    EXPECT_NE(ui::HwndOf(&next), hwnd) << "handles are never reused";
}

TEST(Messages, AnInstalledHandlerTakesThePlaceOfTheWidgetsOwn) {
    struct Counter : ui::MessageHandler {
        // Returns the running call count, so the 1 expected below means this handler ran exactly
        // once.
        LRESULT WindowProc(UINT, WPARAM, LPARAM) override { return ++calls; }
        int calls = 0;
    } counter;
    QWidget plain;
    HWND hwnd = ui::HwndOf(&plain);
    EXPECT_EQ(SendMessage(hwnd, kFirst, 0, 0), 0) << "a widget without a handler ignores messages";
    ui::SetMessageHandler(hwnd, &counter);
    EXPECT_EQ(SendMessage(hwnd, kFirst, 0, 0), 1);
    // Null removes the installed handler, and the plain widget ignores messages again. The counter
    // is declared before the widget, so it outlives it.
    ui::SetMessageHandler(hwnd, nullptr);
    EXPECT_EQ(SendMessage(hwnd, kFirst, 0, 0), 0);
}

TEST(Messages, ControlIdentifiersAreObjectNames) {
    QWidget parent;
    auto* child = new QWidget(&parent);
    auto* grandchild = new QWidget(child);
    HWND hchild = ui::HwndOf(child);
    SetDlgCtrlID(hchild, 556);
    SetDlgCtrlID(ui::HwndOf(grandchild), 555);
    EXPECT_EQ(child->objectName(), "556");
    EXPECT_EQ(GetDlgCtrlID(hchild), 556);
    EXPECT_EQ(GetDlgItem(ui::HwndOf(&parent), 556), hchild);
    EXPECT_EQ(GetDlgItem(ui::HwndOf(&parent), 555), nullptr) << "direct children only";
    EXPECT_EQ(GetParent(hchild), ui::HwndOf(&parent));
}

TEST(Timers, TimerZeroTicksUntilKilledAndGoesWithItsWindow) {
    auto window = std::make_unique<Recorder>();
    HWND hwnd = ui::HwndOf(window.get());
    EXPECT_NE(SetTimer(hwnd, 0, 20), 0u);
    // 130 ms has room for about six ticks of 20 ms; requiring only two keeps the test passing on a
    // slow machine.
    QTest::qWait(130);
    size_t ticks = window->got.size();
    EXPECT_GE(ticks, 2u);
    for (const Received& r : window->got) {
        EXPECT_EQ(r.message, WM_TIMER);
        EXPECT_EQ(r.wParam, 0u);
    }
    EXPECT_TRUE(KillTimer(hwnd, 0));
    // The first call already removed the timer, so a second one finds nothing and reports false.
    EXPECT_FALSE(KillTimer(hwnd, 0));
    window->got.clear();
    QTest::qWait(60);
    EXPECT_TRUE(window->got.empty());

    EXPECT_NE(SetTimer(hwnd, 7, 10), 0u);
    window.reset();
    QTest::qWait(30);  // a timer of a destroyed window must not fire
    // A nonzero result means a timer was started; for a handle whose window is gone it is 0.
    EXPECT_EQ(SetTimer(hwnd, 7, 10), 0u);
    EXPECT_FALSE(KillTimer(hwnd, 7));
}

TEST(Timers, SettingARunningIdentifierAgainRestartsItWithTheNewPeriod) {
    Recorder window;
    HWND hwnd = ui::HwndOf(&window);
    SetTimer(hwnd, 3, 5000);
    // The 5000 ms period could not tick within the 80 ms wait, so two ticks prove that the new
    // period replaced it.
    SetTimer(hwnd, 3, 10);
    QTest::qWait(80);
    EXPECT_GE(window.got.size(), 2u);
    KillTimer(hwnd, 3);
}

TEST(WaitCursor, ScopesNestAndTheBusyFlagPushesOnce) {
    EXPECT_FALSE(ui::IsWaitCursorShown());
    {
        ui::WaitCursor outer;
        {
            ui::WaitCursor inner;
            EXPECT_TRUE(ui::IsWaitCursorShown());
        }
        EXPECT_TRUE(ui::IsWaitCursorShown());
        // Gives up the outer scope's cursor early, while the object still exists.
        outer.Restore();
        EXPECT_FALSE(ui::IsWaitCursorShown());
    }
    EXPECT_FALSE(ui::IsWaitCursorShown()) << "Restore then the destructor must pop once";
    ui::SetBusyCursor(true);
    // Setting the flag again must not add a second cursor, or the single false below would leave
    // one showing.
    ui::SetBusyCursor(true);
    EXPECT_TRUE(ui::IsWaitCursorShown());
    ui::SetBusyCursor(false);
    EXPECT_FALSE(ui::IsWaitCursorShown());
}

}  // namespace
