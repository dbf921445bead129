// The editing and formatting commands through a frame and the engine:
// markup in, command, markup out; the colour buttons and their picker, the
// font dialog and the three lists in step with the engine; superscript and
// subscript; and every command disabled with the Source tab current.
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "editing/CColorPopup.h"
#include "editing/tests/FormattingFixture.h"
#include "frame/CViewTabs.h"
#include "frame/EnablingRules.h"
#include "host/EngineOperations.h"

namespace {

constexpr unsigned kTextColor = 32848, kBackColor = 32849;

TEST_F(FormattingTest, EachPlainCommandIsOneExecWithoutPrompting) {
    Make();
    editing::MapFormattingCommands(*frame);
    UseTarget();
    // An expected string holds the command group, the number within that group and the exec
    // option, which is 2 throughout. The group matters: 15 stands for one command in the engine's
    // group (32774) and for another in the standard group (32776), so comparing numbers alone
    // would let the two be mixed up.
    const std::pair<unsigned, const char*> cases[] = {
        {32768, "engine:16/2"},      {32774, "engine:15/2"},   {32775, "engine:26/2"},
        {32769, "engine:31/2"},      {32770, "engine:17/2"},   {32776, "standard:15/2"},
        {32777, "engine:29/2"},      {32845, "engine:52/2"},   {32844, "engine:56/2"},
        {32846, "engine:63/2"},      {32850, "engine:59/2"},   {32856, "engine:57/2"},
        {32853, "engine:60/2"},      {32858, "engine:2186/2"}, {32855, "engine:2187/2"},
        {32852, "engine:2184/2"},    {32854, "engine:2185/2"}, {kTextColor, "engine:55/2"},
        {kBackColor, "engine:51/2"},
    };
    for (auto [id, exec] : cases) {
        // Emptied each round, so comparing the whole vector shows that the command made exactly
        // one exec, with no extra one before or after it.
        target->execs.clear();
        Command(id);
        EXPECT_EQ(target->execs, std::vector<std::string>{exec}) << id;
    }
    // From here the commands run with no engine. The drop-down is tried as well, because it could
    // open its picker before finding out that there is nothing to apply the colour to.
    host::ClearEngine();
    target->execs.clear();
    for (auto [id, exec] : cases) Command(id);
    frame->Commands().DropDown(kTextColor, QRect(10, 10, 20, 20));
    EXPECT_TRUE(target->execs.empty()) << "nothing without the engine";
    EXPECT_TRUE(driver->Dialogs().empty()) << "not even the picker";
}

TEST_F(FormattingTest, FormattingGoldenCases) {
    // The markup column is also what undo is compared with, so a new row must be written just as
    // the engine writes it back: upper-case tag names, quoted attributes. Lower-case tags would
    // load all right and then fail at the undo step.
    struct Case {
        const char16_t* markup;
        const char16_t* selected;
        unsigned command;
        const char* after;
    } cases[] = {
        {u"<P>one two</P>", u"two", 32845, "<P>one <B>two</B></P>"},
        {u"<P>one two</P>", u"one", 32844, "<P><I>one</I> two</P>"},
        {u"<P>one two</P>", u"two", 32846, "<P>one <U>two</U></P>"},
        {u"<P>one</P>", u"one", 32856, "<P align=\"center\">one</P>"},
        {u"<P>one</P>", u"one", 32852, "<OL><LI>one</LI></OL>"},
        {u"<P>one</P>", u"one", 32854, "<UL><LI>one</LI></UL>"},
        {u"<P>one</P>", u"one", 32858, "<BLOCKQUOTE><P>one</P></BLOCKQUOTE>"},
        {u"<P>one two</P>", u"two", 32770, "<P>one </P>"},
    };
    for (const Case& c : cases) {
        Open(c.markup);
        ASSERT_TRUE(Select(c.selected));
        frame->UpdateCommandUI();
        Command(c.command);
        EXPECT_EQ(Body(), c.after) << c.command;
        Command(32776);  // undo, in the standard group
        EXPECT_EQ(Body(), base::Utf16ToUtf8(c.markup)) << "undone: " << c.command;
        Command(32777);
        EXPECT_EQ(Body(), c.after) << "redone: " << c.command;
        // Gives up this frame before the next row opens its markup, so a row doesn't start from
        // the previous one's settings.
        frame.reset();
    }
}

TEST_F(FormattingTest, CutAndPasteMoveTheSelectionThroughTheClipboard) {
    Open(u"<P>one two</P>");
    // The trailing space belongs to the selection, which is why the cut leaves "two" and the later
    // paste gives "twoone " with the space at its end.
    ASSERT_TRUE(Select(u"one "));
    Command(32768);
    EXPECT_EQ(Body(), "<P>two</P>");
    ASSERT_TRUE(CaretAfter(u"two"));
    Command(32775);
    EXPECT_EQ(Body(), "<P>twoone </P>");
    // Select all, copy, delete, paste. The clipboard still holds "one " from the cut above, so if
    // the copy did nothing the last paste would leave only that; getting "twoone " back shows that
    // the copy replaced it.
    Command(32769);
    Command(32774);
    Command(32770);
    Command(32775);
    EXPECT_EQ(Body(), "<P>twoone </P>") << "copied before it was deleted";
}

TEST_F(FormattingTest, TheColourButtonsApplyTheirColourAndTheArrowPicksANewOne) {
    Open(u"<P>one two</P>");
    ASSERT_TRUE(Select(u"two"));
    Command(kTextColor);
    EXPECT_EQ(Body(), "<P>one <FONT color=\"#000000\">two</FONT></P>") << "black at start";

    // Palette entry 17 is red. A COLORREF keeps red in its lowest byte while markup writes it
    // first, so RGB(0xff, 0, 0) has to come out as "#ff0000"; red here and blue further down would
    // both show swapped bytes, which black or white would not.
    driver->Queue({CColorPopup::kTitle, {{CColorPaletteWnd::kControlId, std::string("17")}}, 1});
    frame->Commands().DropDown(kTextColor, QRect(100, 50, 23, 22));
    EXPECT_EQ(frame->Settings().textColor, RGB(0xff, 0, 0));
    // "two" is still selected from the first command, so the new colour replaces the one on the
    // existing FONT element and doesn't nest a second.
    EXPECT_EQ(Body(), "<P>one <FONT color=\"#ff0000\">two</FONT></P>") << "applied at once";

    // Closed without a choice: the same colour, applied again.
    ASSERT_TRUE(Select(u"one"));
    // The selection has moved to "one", which has no colour yet; otherwise applying the old red
    // again would leave the markup unchanged and the test could not see it.
    driver->Queue({CColorPopup::kTitle, {}, IDCANCEL});
    frame->Commands().DropDown(kTextColor, QRect(100, 50, 23, 22));
    EXPECT_EQ(frame->Settings().textColor, RGB(0xff, 0, 0));
    EXPECT_EQ(Body(),
              "<P><FONT color=\"#ff0000\">one</FONT> <FONT color=\"#ff0000\">two</FONT></P>");

    ASSERT_TRUE(Select(u"one"));
    EXPECT_EQ(frame->Settings().backColor, RGB(0xff, 0xff, 0xff)) << "white at start";
    driver->Queue({CColorPopup::kTitle, {{CColorPaletteWnd::kControlId, std::string("22")}}, 1});
    frame->Commands().DropDown(kBackColor, QRect(130, 50, 23, 22));
    EXPECT_EQ(frame->Settings().backColor, RGB(0, 0, 0xff));
    EXPECT_NE(Body().find("background-color: #0000ff"), std::string::npos) << Body();
    EXPECT_EQ(frame->Settings().textColor, RGB(0xff, 0, 0)) << "each button its own colour";
    // Three drop-downs, three pickers: the plain press of the text colour button at the top opened
    // none.
    EXPECT_EQ(driver->Dialogs(), (std::vector<std::string>(3, CColorPopup::kTitle)));
}

TEST_F(FormattingTest, TheListsApplyTheChosenItemOnlyAndTheSizeByItsNumber) {
    Open(u"<P>one two</P>");
    SendMessage(frame->Hwnd(), WM_CURAT_DOCUMENTCOMPLETE, 0, 0);
    QComboBox* size = frame->Combo(CNSDIMenuFrameWnd::kSizeCombo);
    QComboBox* font = frame->Combo(CNSDIMenuFrameWnd::kFontCombo);
    QComboBox* block = frame->Combo(CNSDIMenuFrameWnd::kBlockFormatCombo);
    ASSERT_TRUE(Select(u"two"));

    // setEditText changes the text in the field but not the list's current item, so the command
    // arrives with nothing chosen.
    size->setEditText("9");
    Command(CNSDIMenuFrameWnd::kSizeCombo, 1);
    EXPECT_EQ(Body(), "<P>one two</P>") << "no item chosen: nothing";
    // Index 4 is the fifth item and gives size="5": the number shown is applied, not the index.
    Choose(CNSDIMenuFrameWnd::kSizeCombo, 4);
    EXPECT_EQ(Body(), "<P>one <FONT size=\"5\">two</FONT></P>");

    ASSERT_EQ(font->itemText(0), "Arial, Microsoft Sans Serif");
    Choose(CNSDIMenuFrameWnd::kFontCombo, 0);
    EXPECT_EQ(Body(),
              "<P>one <FONT size=\"5\" face=\"Arial, Microsoft Sans Serif\">two</FONT></P>");

    const int heading = block->findText("Heading 1");
    ASSERT_GE(heading, 0);
    EXPECT_EQ(block->itemData(heading).toInt(), heading + 1) << "item data counts from 1";
    Choose(CNSDIMenuFrameWnd::kBlockFormatCombo, heading);
    // Eight characters cover "<H1>" and "one ". They show that the whole paragraph became a
    // heading though only "two" was selected, and leave the markup around "two" open.
    EXPECT_EQ(Body().substr(0, 8), "<H1>one ");

    // Typing into a list's field applies nothing.
    const std::string before = Body();
    frame->Combo(CNSDIMenuFrameWnd::kSizeCombo)->setFocus();
    // Sent as key events with Return at the end, since Return is how an editable QComboBox can
    // take typed text as a choice.
    QTest::keyClicks(size->lineEdit(), "2");
    QTest::keyClick(size->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(Body(), before);
}

TEST_F(FormattingTest, TheListsFollowTheEngineAndKeepTheirItemWhenItAnswersNothingTheyHave) {
    Open(
        u"<H2>head</H2><P><FONT face=\"Arial\" size=\"5\">big</FONT> <FONT "
        u"face=\"Courier\">mono</FONT></P>");
    SendMessage(frame->Hwnd(), WM_CURAT_DOCUMENTCOMPLETE, 0, 0);
    QComboBox* size = frame->Combo(CNSDIMenuFrameWnd::kSizeCombo);
    QComboBox* font = frame->Combo(CNSDIMenuFrameWnd::kFontCombo);
    QComboBox* block = frame->Combo(CNSDIMenuFrameWnd::kBlockFormatCombo);
    ASSERT_TRUE(CaretAfter(u"bi"));
    // The lists read the engine when this message arrives, so the caret has to be in place first
    // and the message repeated after each move.
    SendMessage(frame->Hwnd(), WM_CURAT_COMMANDSTATE, 0, 0);
    EXPECT_EQ(size->currentText(), "5");
    EXPECT_EQ(font->currentText(), "Arial, Microsoft Sans Serif") << "the first that begins so";
    EXPECT_EQ(block->currentText(), "Normal");
    EXPECT_EQ(log.back(), "combos") << "the frame's own hook still runs first";

    ASSERT_TRUE(CaretAfter(u"hea"));
    SendMessage(frame->Hwnd(), WM_CURAT_COMMANDSTATE, 0, 0);
    EXPECT_EQ(block->currentText(), "Heading 2");
    EXPECT_EQ(size->currentText(), "3") << "the engine's default size";

    ASSERT_TRUE(Select(u"big mono"));
    // Item 0 is the Arial one. Standing on item 1 beforehand makes an untouched list
    // distinguishable from one that was set to Arial or cleared.
    font->setCurrentIndex(1);
    SendMessage(frame->Hwnd(), WM_CURAT_COMMANDSTATE, 0, 0);
    EXPECT_EQ(font->currentIndex(), 1) << "mixed fonts: the list keeps its item";
    ASSERT_TRUE(CaretAfter(u"mon"));
    SendMessage(frame->Hwnd(), WM_CURAT_COMMANDSTATE, 0, 0);
    EXPECT_EQ(font->currentIndex(), 1) << "no item begins with Courier";

    // A second document: the block formats once each.
    const int count = block->count();
    SendMessage(frame->Hwnd(), WM_CURAT_DOCUMENTCOMPLETE, 0, 0);
    EXPECT_EQ(block->count(), count);
    // The default search respects case and MatchFixedString ignores it. The same index from both
    // means that no "Normal" in other capitals comes earlier in the list.
    EXPECT_EQ(block->findText("Normal"), block->findText("Normal", Qt::MatchFixedString));
    EXPECT_EQ(block->currentIndex(), -1);
}

TEST_F(FormattingTest, TheFirstSyncTakesTheEnginesColoursAndTheFontDialogUpdatesTheLists) {
    Open(u"<P><FONT color=\"#00ff00\" face=\"Arial\">green</FONT> plain</P>");
    ASSERT_TRUE(CaretAfter(u"gre"));
    frame->hooks().firstSync();
    EXPECT_EQ(frame->Settings().textColor, RGB(0, 0xff, 0));
    EXPECT_EQ(frame->Settings().backColor, RGB(0xff, 0xff, 0xff));
    EXPECT_EQ(frame->Combo(CNSDIMenuFrameWnd::kFontCombo)->currentText(),
              "Arial, Microsoft Sans Serif");

    ASSERT_TRUE(Select(u"plain"));
    driver->Queue(
        {ui::kFontDialogTitle,
         {{ui::kFontFaceField, std::string("Helvetica")}, {ui::kFontSizeField, std::string("24")}},
         IDOK});
    Command(57696);
    EXPECT_EQ(driver->Dialogs(), std::vector<std::string>{ui::kFontDialogTitle});
    EXPECT_NE(Body().find("face=\"Helvetica\""), std::string::npos) << Body();
    // No command-state message is sent after the dialog, so the command itself must bring the
    // lists up to date. The 24 points chosen appear as 6, the HTML size that corresponds to them.
    EXPECT_EQ(frame->Combo(CNSDIMenuFrameWnd::kFontCombo)->currentText(),
              "Helvetica, Verdana, Arial");
    EXPECT_EQ(frame->Combo(CNSDIMenuFrameWnd::kSizeCombo)->currentText(), "6");
}

TEST_F(FormattingTest, SubscriptWrapsTheSelectionAsOneStepWithTheCaretInsideItsEnd) {
    Open(u"<P>abcd</P>");
    ASSERT_TRUE(Select(u"bc"));
    EXPECT_EQ(StateOf(32784), (CommandState{true, false}));
    Command(32784);
    EXPECT_EQ(Body(), "<P>a<SUB>bc</SUB>d</P>");
    // Pasting is how the caret's place becomes visible: X would land after </SUB> if the caret had
    // been left outside the element.
    PasteHere(u"X");
    EXPECT_EQ(Body(), "<P>a<SUB>bcX</SUB>d</P>") << "the caret stood just before </SUB>";
    // The first undo takes back the pasted X, the second the wrap. Were the wrap recorded as
    // several steps, the second undo would leave part of it behind.
    Command(32776);
    Command(32776);
    EXPECT_EQ(Body(), "<P>abcd</P>") << "the wrap is one undo step";

    Open(u"<P>abcd</P>");
    ASSERT_TRUE(Select(u"bc"));
    frame->UpdateCommandUI();
    Command(32783);
    EXPECT_EQ(Body(), "<P>a<SUP>bc</SUP>d</P>");
    Command(32776);
    EXPECT_EQ(Body(), "<P>abcd</P>");
}

TEST_F(FormattingTest, BothEndsInsideCheckTheButtonAndEitherEndInsideTakesItOff) {
    Open(u"<P>a<SUB>bcd</SUB>ef</P>");
    ASSERT_TRUE(Select(u"c"));
    EXPECT_EQ(StateOf(32784), (CommandState{true, true}));
    EXPECT_EQ(StateOf(32783), (CommandState{true, false}));

    // "d" is inside the SUB and "e" after it. The button shows as checked only with both ends
    // inside, yet one end inside is enough for the command to remove, so an unchecked button can
    // still take subscript off: "bcd" shrinks to "bc" and "e" gains nothing.
    ASSERT_TRUE(Select(u"de"));
    EXPECT_EQ(StateOf(32784), (CommandState{true, false})) << "the end lies outside";
    Command(32784);
    EXPECT_EQ(Body(), "<P>a<SUB>bc</SUB>def</P>") << "removed through the engine, none added";

    // An image selected: no text range, nothing happens.
    Open(u"<P>a<IMG id=\"i\" src=\"x.gif\">b</P>");
    ASSERT_TRUE(SelectElement(u"i"));
    frame->UpdateCommandUI();
    Command(32783);
    Command(32784);
    EXPECT_EQ(Body(), "<P>a<IMG id=\"i\" src=\"x.gif\">b</P>");
}

TEST_F(FormattingTest, TheSourceTabDisablesEveryCommandHereWhateverTheEngineSays) {
    Open(u"<P>one</P>");
    ASSERT_TRUE(Select(u"one"));
    const unsigned ids[] = {32768, 32774, 32775, 32769, 32770, 32776, 32777, 32845, 32844,
                            32846, 32850, 32856, 32853, 32858, 32855, 32852, 32854, 32848,
                            32849, 57696, 32884, 32873, 32874, 32783, 32784};
    // Nothing to undo, redo or paste yet; the rest are enabled.
    for (unsigned id : ids)
        if (id != 32776 && id != 32777 && id != 32775) {
            // Checked before the tab changes; without it the loop below would also pass for
            // commands that were disabled all along.
            EXPECT_TRUE(StateOf(id).enabled) << id;
        }
    frame->ViewTabs()->SetCurSel(CViewTabs::kSource);
    // Undo, redo and paste, left out above, are included here.
    for (unsigned id : ids) EXPECT_FALSE(StateOf(id).enabled) << id;
    EXPECT_FALSE(frame->Combo(CNSDIMenuFrameWnd::kFontCombo)->isEnabled()) << "the list itself";
}

}  // namespace
