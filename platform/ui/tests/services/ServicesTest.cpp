/*
 * Exercises the Qt versions of the services an HTML engine asks of its host: an event loop, a
 * clipboard and prompts. The loop and clipboard tests use Qt directly. The prompt tests run real
 * dialogs against a scripted driver: answers are queued by dialog title, the prompt is called, and
 * the caller's choice structure is then compared. A prompt with no queued answer takes the default
 * button or counts as cancelled.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <thread>

#include "platform/ui/MessageBox.h"
#include "platform/ui/ScriptedUiDriver.h"
#include "platform/ui/services/ImagePromptDialog.h"
#include "platform/ui/services/QtClipboard.h"
#include "platform/ui/services/QtEventLoop.h"
#include "platform/ui/services/UiPromptService.h"

namespace {

// Task 1 is posted before the worker starts and the worker posts 2 to 4 in turn, so only one order
// is right.
TEST(QtEventLoop, TasksFromAnyThreadRunOnTheUiThreadInOrderAfterPost) {
    ui::QtEventLoop loop;
    std::vector<int> ran;
    QThread* ui = QThread::currentThread();
    bool onUi = true;
    loop.Post([&] { ran.push_back(1); });
    EXPECT_TRUE(ran.empty()) << "never inside Post";
    std::thread worker([&] {
        for (int i = 2; i <= 4; ++i)
            loop.Post([&, i] {
                // The vector and the flag need no lock, because every task runs on the thread that
                // calls Run.
                onUi = onUi && QThread::currentThread() == ui;
                ran.push_back(i);
            });
    });
    // Joining first means all four tasks are waiting before the loop starts, whatever the worker's
    // speed.
    worker.join();
    EXPECT_TRUE(loop.Run(2000, [&] { return ran.size() == 4; }));
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(onUi);
}

TEST(QtEventLoop, TimersRunOnceOrRepeatAndMayStopThemselves) {
    ui::QtEventLoop loop;
    int once = 0, repeats = 0;
    loop.StartTimer(10, false, [&] { ++once; });
    // Declared ahead of the timer because the callback captures it by reference. The id is
    // assigned before Run lets the callback fire, so StopTimer gets the real one.
    html::EventLoop::TimerId self = 0;
    self = loop.StartTimer(5, true, [&] {
        // Stops the timer from inside its own callback; 150 ms at 5 ms would otherwise allow far
        // more than 3 repeats.
        if (++repeats == 3) loop.StopTimer(self);
    });
    EXPECT_NE(self, 0u);
    loop.Run(150);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeats, 3);
    loop.StopTimer(self);  // finished: ignored
    // An id that no timer here was given is ignored as well.
    loop.StopTimer(12345);

    int stopped = 0;
    // Stopped before the loop has run, so not even the first tick may arrive.
    html::EventLoop::TimerId id = loop.StartTimer(5, true, [&] { ++stopped; });
    loop.StopTimer(id);
    loop.Run(40);
    EXPECT_EQ(stopped, 0);
}

TEST(QtEventLoop, RunEndsWhenDoneOrAtItsDeadline) {
    ui::QtEventLoop loop;
    // The condition is tested before any waiting, so a Run that is already done returns true at
    // once.
    EXPECT_TRUE(loop.Run(1000, [] { return true; })) << "done before anything runs";
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(loop.Run(60, [] { return false; }));
    // The lower bound shows that Run really waits out its time; the upper one is loose to allow
    // for a slow machine.
    EXPECT_GE(clock.elapsed(), 60);
    EXPECT_LT(clock.elapsed(), 1000);

    bool posted = false;
    loop.Post([&] { posted = true; });
    EXPECT_TRUE(loop.Run(0, [&] { return posted; })) << "0 runs what is ready";

    bool inner = false;
    // The task runs a loop of its own for 20 ms inside the outer Run, which must carry on
    // afterwards and notice the flag.
    loop.Post([&] {
        loop.Run(20);
        inner = true;
    });
    EXPECT_TRUE(loop.Run(1000, [&] { return inner; })) << "runs nest";
}

TEST(QtClipboard, ACopyOffersMarkupAndTextAndAPasteTakesBoth) {
    ui::QtClipboard clipboard;
    ASSERT_TRUE(clipboard.Write({u"<B>bold</B> \u00e9", u"bold \u00e9"}));
    html::ClipboardData read = clipboard.Read();
    EXPECT_EQ(read.html, u"<B>bold</B> \u00e9");
    EXPECT_EQ(read.text, u"bold \u00e9");
    // With no markup to offer, the next read must give none, not what the previous copy left
    // behind.
    ASSERT_TRUE(clipboard.Write({u"", u"plain"}));
    read = clipboard.Read();
    EXPECT_TRUE(read.html.empty());
    EXPECT_EQ(read.text, u"plain");
}

TEST(QtClipboard, OnlyTheCopiedFragmentOfAnotherProgramsMarkupIsTaken) {
    // In turn: fragment marks, a body element with attributes, a leading meta tag, plain markup,
    // and marks in the wrong order. The last two come back unchanged.
    const std::pair<std::u16string, std::u16string> cases[] = {
        {u"<html><body><!--StartFragment--><i>x</i><!--EndFragment--></body></html>", u"<i>x</i>"},
        {u"<HTML><HEAD><TITLE>t</TITLE></HEAD><BODY class=a>\n<p>y</p>\n</BODY></HTML>",
         u"\n<p>y</p>\n"},
        {u"<meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\"><b>z</b>",
         u"<b>z</b>"},
        {u"<b>as it is</b>", u"<b>as it is</b>"},
        {u"<!--EndFragment--> backwards <!--StartFragment-->",
         u"<!--EndFragment--> backwards <!--StartFragment-->"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(ui::QtClipboard::Fragment(in), out)
            << QString::fromStdU16String(in).toStdString();
}

// Each test gets a fresh scripted driver, so queued answers and recorded boxes do not carry over.
class Prompts : public ::testing::Test {
  protected:
    ui::ScopedScriptedDriver driver;
    ui::UiPromptService prompts;
};

TEST_F(Prompts, MessagesAreBoxesOfTheDriver) {
    // An answer is a title, the fields to fill in and the button to press; a message box has no
    // fields to fill.
    driver->Queue({"Message from webpage", {}, IDNO});
    EXPECT_EQ(prompts.Message(u"Message from webpage", u"Go on?", html::MessageButtons::YesNo,
                              html::MessageIcon::Question),
              html::MessageAnswer::No);
    EXPECT_EQ(
        prompts.Message(u"c", u"t", html::MessageButtons::RetryCancel, html::MessageIcon::Stop),
        html::MessageAnswer::Retry)
        << "unanswered: the default button";
    ASSERT_EQ(driver->Boxes().size(), 2u);
    EXPECT_EQ(driver->Boxes()[0].text, "Go on?");
    // The type combines the button set and the icon, so both mappings are checked in one value.
    EXPECT_EQ(driver->Boxes()[0].type, UINT(MB_YESNO | MB_ICONQUESTION));
    EXPECT_EQ(driver->Boxes()[1].type, UINT(MB_RETRYCANCEL | MB_ICONSTOP));
}

TEST_F(Prompts, TheImageDialogShowsTheChoiceAndGivesBackWhatWasEntered) {
    // In order: source, alternative text, alignment, border, horizontal and vertical spacing. The
    // horizontal spacing starts unset.
    html::ImageChoice choice{u"old.gif", u"Old", u"right", 2, std::nullopt, 4};
    // Covers each conversion back: "Not Set" becomes an empty alignment, an empty border becomes
    // no value, and "7" becomes the number 7.
    driver->Queue({ui::ImagePromptDialog::kTitle,
                   {{ui::ImagePromptDialog::kSource, std::string("pic \u00e9.png")},
                    {ui::ImagePromptDialog::kAlign, std::string("Not Set")},
                    {ui::ImagePromptDialog::kBorder, std::string("")},
                    {ui::ImagePromptDialog::kHSpace, std::string("7")}},
                   IDOK});
    ASSERT_TRUE(prompts.ImageDialog(&choice));
    EXPECT_EQ(choice.src, u"pic \u00e9.png");
    EXPECT_EQ(choice.alt, u"Old") << "untouched fields keep what was shown";
    EXPECT_EQ(choice.align, u"");
    EXPECT_EQ(choice.border, std::nullopt);
    EXPECT_EQ(choice.hspace, 7);
    EXPECT_EQ(choice.vspace, 4);

    // 99999999999 does not fit in a 32-bit int. OK is refused with one message box, the dialog
    // never ends with OK, and the choice is left alone.
    driver->Queue({ui::ImagePromptDialog::kTitle,
                   {{ui::ImagePromptDialog::kVSpace, std::string("99999999999")}},
                   IDOK});
    html::ImageChoice kept = choice;
    EXPECT_FALSE(prompts.ImageDialog(&choice)) << "a number out of range keeps it open";
    EXPECT_EQ(choice.vspace, kept.vspace);
    ASSERT_EQ(driver->Boxes().size(), 1u);
    EXPECT_FALSE(prompts.ImageDialog(&choice)) << "unanswered: cancelled";
}

// Presses Browse, then OK, in every dialog; the file dialog Browse opens is
// answered from the queue.
struct BrowsingDriver : ui::ScriptedUiDriver {
    // Pressing through the dialog's own handlers opens the file dialog from inside this one. The
    // code returned is whatever pressing OK ended the dialog with.
    int RunDialog(ui::Dialog& dialog) override {
        EXPECT_TRUE(dialog.Press(ui::ImagePromptDialog::kBrowse));
        EXPECT_TRUE(dialog.Press(IDOK));
        return dialog.EndCode();
    }
};

TEST(ImagePromptDialog, BrowseFillsTheSourceWithTheChosenFile) {
    // Ownership goes to InstallDriver; the raw pointer is good only until another driver is
    // installed, as the last line of the test does.
    auto* driver =
        static_cast<BrowsingDriver*>(ui::InstallDriver(std::make_unique<BrowsingDriver>()));
    driver->Queue({ui::ImagePromptDialog::kBrowseTitle,
                   {{ui::kFileNameField, std::string("/pictures/logo.png")}},
                   IDOK});
    ui::UiPromptService prompts;
    html::ImageChoice choice{u"old.gif", u"Logo", u"", std::nullopt, std::nullopt, std::nullopt};
    EXPECT_TRUE(prompts.ImageDialog(&choice));
    EXPECT_EQ(choice.src, u"/pictures/logo.png");
    EXPECT_EQ(choice.alt, u"Logo");
    // A cancelled file dialog leaves the source as it was.
    EXPECT_TRUE(prompts.ImageDialog(&choice));
    EXPECT_EQ(choice.src, u"/pictures/logo.png");
    // One entry per press of Browse, the cancelled one included; the RunDialog override adds none
    // itself.
    EXPECT_EQ(driver->Dialogs(), (std::vector<std::string>{"Picture Source", "Picture Source"}));
    ui::InstallDriver(nullptr);
}

TEST_F(Prompts, TheFontDialogShowsSizesAsPoints) {
    EXPECT_EQ(ui::UiPromptService::PointsOfSize(3), 12);
    // Points between two steps take a neighbouring size: 9 gives 1 and 11 gives 2. The ends are
    // clamped, so 1 point still gives size 1, and 72 gives 7 just as 36 does.
    const std::pair<int, int> sizes[] = {{1, 1},  {8, 1},  {9, 1},  {11, 2}, {16, 4},
                                         {21, 5}, {30, 6}, {36, 7}, {72, 7}};
    for (auto [points, size] : sizes)
        EXPECT_EQ(ui::UiPromptService::SizeOfPoints(points), size) << points;

    // The face is not among the answers, so it must come back as shown; 24 points is converted to
    // size 6.
    driver->Queue({ui::kFontDialogTitle,
                   {{ui::kFontSizeField, std::string("24")}, {ui::kFontBoldField, true}},
                   IDOK});
    html::FontChoice choice;
    choice.face = u"Arial";
    choice.size = 2;
    ASSERT_TRUE(prompts.FontDialog(&choice));
    EXPECT_EQ(choice.face, u"Arial");
    EXPECT_EQ(choice.size, 6);
    EXPECT_EQ(choice.bold, true);
    EXPECT_EQ(choice.italic, false);
    EXPECT_FALSE(prompts.FontDialog(&choice));
}

TEST_F(Prompts, FileDialogsOpenAndSaveWithTheirExtension) {
    html::FileChoice save;
    save.mode = html::FileChoice::Mode::Save;
    // Given without a dot. The name entered has no extension, so "/tmp/page" becomes
    // "/tmp/page.htm".
    save.defaultExtension = u"htm";
    save.filters = {{u"HTML files", u"*.htm;*.html"}};
    driver->Queue({ui::kSaveDialogTitle, {{ui::kFileNameField, std::string("/tmp/page")}}, IDOK});
    ASSERT_TRUE(prompts.FileDialog(&save));
    EXPECT_EQ(save.path, u"/tmp/page.htm");

    html::FileChoice open;
    // A title in the choice replaces the standard one, and the queued answer has to be addressed
    // to it.
    open.title = u"Open page";
    driver->Queue({"Open page", {{ui::kFileNameField, std::string("/tmp/a.html")}}, IDOK});
    ASSERT_TRUE(prompts.FileDialog(&open));
    EXPECT_EQ(open.path, u"/tmp/a.html");
    EXPECT_FALSE(prompts.FileDialog(&open));
    EXPECT_EQ(open.path, u"/tmp/a.html") << "a cancelled dialog changes nothing";
}

}  // namespace
