// "Find": the "Find / Replace" window searching and replacing in the
// document, one match at a time or all at once.
#include "proofing/tests/ProofingFixture.h"

namespace {

using proofing::FindReplaceDialog;

// The helpers below check with ASSERT, which on failure leaves the helper alone: the test that
// called it runs on, so the first failure reported is the one to read. Window() asks the tools of
// the present frame, so it must not be called between frame.reset() and the next Open.
class FindReplace : public ProofingTest {
  protected:
    FindReplaceDialog& Window() { return Tools().FindReplace(); }
    // Opens the window with these texts (the check boxes and the direction
    // as the window has them).
    void Find(const std::string& find, const std::string& replace = "") {
        Command(kFind);
        ASSERT_TRUE(Window().IsOpen());
        ASSERT_TRUE(Window().SetField(FindReplaceDialog::kFindText, find));
        ASSERT_TRUE(Window().SetField(FindReplaceDialog::kReplaceText, replace));
    }
    void Press(int id) { ASSERT_TRUE(Window().Press(id)) << id; }
    // Puts the caret before the `n`-th character of the body's text.
    void CaretAt(LONG n) {
        ComPtr<IHTMLTxtRange> range;
        ASSERT_EQ(host::GetSelectionRange(&range), S_OK);
        // The move by "textedit" brings the range to the start of the body wherever the selection
        // stood, so `n` counts from there. A move also collapses the range, which is why select()
        // leaves a caret and not a selection.
        LONG moved = 0;
        range->move(Bstr(u"textedit").get(), -1, &moved);
        range->move(Bstr(u"character").get(), n, &moved);
        range->select();
    }
};

// Replace acts on the match that Find Next has just selected, so two searches before it leave the
// first "cat" alone.
TEST_F(FindReplace, FindNextSelectsEachOccurrenceInTurnAndReplaceTakesTheLast) {
    Open(u"<p>cat and cat and cat</p>");
    Find("cat", "dog");
    Press(FindReplaceDialog::kFindNext);
    EXPECT_EQ(Selected(), "cat");
    Press(FindReplaceDialog::kFindNext);
    Press(FindReplaceDialog::kReplace);
    EXPECT_EQ(Body(), "<P>cat and dog and cat</P>") << "the second occurrence was selected";

    // Up from there: the one before the replaced word.
    Window().SetField(FindReplaceDialog::kUp, true);
    Press(FindReplaceDialog::kFindNext);
    Press(FindReplaceDialog::kReplace);
    EXPECT_EQ(Body(), "<P>dog and dog and cat</P>");
    // One "cat" still stands below the selection, so the message shows that an upward search stops
    // at the top and does not wrap round.
    Press(FindReplaceDialog::kFindNext);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Can't find text"});
}

TEST_F(FindReplace, ReplaceFindsFirstThenReplacesThenFindsTheNext) {
    Open(u"<p>a cat, a cat, a cat</p>");
    Find("cat", "cow");
    // The body after each press in turn. Presses one and three change nothing because they only
    // select a match; two and four replace it.
    const char* after[] = {
        "<P>a cat, a cat, a cat</P>",  // found and selected
        "<P>a cow, a cat, a cat</P>",  // replaced
        "<P>a cow, a cat, a cat</P>",  // the next found
        "<P>a cow, a cow, a cat</P>",
    };
    for (const char* body : after) {
        Press(FindReplaceDialog::kReplace);
        EXPECT_EQ(Body(), body);
    }
    // A replacement stays selected and the search does not run on by itself: the third "cat" waits
    // for another press.
    EXPECT_EQ(Selected(), "cow");
    EXPECT_TRUE(driver->Boxes().empty());
}

TEST_F(FindReplace, ReplaceAllReplacesAfterAndBeforeTheSelectionAsOneStep) {
    // The carets put matches on both sides: 5 in "x ab y ab" stands before the "y", with one "ab"
    // behind it and two ahead. "cats" and "aa" contain the text sought, so a search that read its
    // own replacements again would not give these bodies: three letters "a" must become exactly
    // six.
    struct Case {
        const char16_t* markup;
        LONG caret;
        std::string find, replace;
        const char* body;
    } cases[] = {
        {u"<p>x ab y ab</p><p>ab z</p>", 5, "ab", "", "<P>x  y </P><P> z</P>"},
        {u"<p>cat cat</p><p>cat</p>", 4, "cat", "cats", "<P>cats cats</P><P>cats</P>"},
        {u"<p>aaa</p>", 1, "a", "aa", "<P>aaaaaa</P>"},
        {u"<p>Cat cat CAT</p>", 0, "cat", "dog", "<P>dog dog dog</P>"},
        {u"<p>none here</p>", 0, "cat", "dog", "<P>none here</P>"},
    };
    for (const Case& c : cases) {
        Open(c.markup);
        const std::string before = Body();
        CaretAt(c.caret);
        Find(c.find, c.replace);
        Press(FindReplaceDialog::kReplaceAll);
        EXPECT_EQ(Body(), c.body) << c.find << " -> " << c.replace;
        // The driver keeps the boxes of the earlier cases, so the last one is this case's. The
        // message also comes when nothing was found.
        EXPECT_EQ(Boxes().back(), "Search and replace is finished !");
        // The case without a match leaves no replacement to take back, so it is not undone.
        if (Body() != before) {
            Undo();
            EXPECT_EQ(Body(), before) << "one undo takes back every replacement";
        }
        frame.reset();
    }
}

TEST_F(FindReplace, ReplaceAllUsesTheOptionsLastTakenNotTheBoxesJustTicked) {
    Open(u"<p>Cat cat</p>");
    Find("cat", "dog");
    Window().SetField(FindReplaceDialog::kMatchCase, true);
    Press(FindReplaceDialog::kReplaceAll);
    EXPECT_EQ(Body(), "<P>dog dog</P>");

    // A new document under the same frame keeps the window and its tick, which the first Replace
    // All left unused.
    UseDocument(u"<p>Cat cat</p>");
    Press(FindReplaceDialog::kFindNext);  // takes the tick
    // With the tick taken, the search passes over "Cat", and Replace All then leaves that word
    // too.
    EXPECT_EQ(Selected(), "cat");
    Press(FindReplaceDialog::kReplaceAll);
    EXPECT_EQ(Body(), "<P>Cat dog</P>");
}

TEST_F(FindReplace, WholeWordsOnlyFindNothingInsideLongerWords) {
    Open(u"<p>category concat</p>");
    Find("cat");
    Window().SetField(FindReplaceDialog::kWholeWord, true);
    Press(FindReplaceDialog::kFindNext);
    // With no match pending, Replace searches first and so gives the same message as Find Next.
    Press(FindReplaceDialog::kReplace);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"Can't find text", "Can't find text"}));
    Window().SetField(FindReplaceDialog::kWholeWord, false);
    Press(FindReplaceDialog::kFindNext);
    EXPECT_EQ(Selected(), "cat");
}

TEST_F(FindReplace, TheWindowIsReusedAndKeepsItsTextsAndOptions) {
    Open(u"<p>one two</p>");
    Find("two", "three");
    Window().SetField(FindReplaceDialog::kMatchCase, true);
    Window().SetField(FindReplaceDialog::kUp, true);
    Press(FindReplaceDialog::kFindNext);
    Command(kFind);  // while open: the same window, as it was
    EXPECT_EQ(Window().Text(FindReplaceDialog::kFindText), "two");
    Press(IDCANCEL);
    EXPECT_FALSE(Window().IsOpen());
    Command(kFind);
    EXPECT_EQ(Window().Text(FindReplaceDialog::kFindText), "two");
    EXPECT_EQ(Window().Text(FindReplaceDialog::kReplaceText), "three");
    EXPECT_TRUE(Window().IsChecked(FindReplaceDialog::kMatchCase));
    EXPECT_TRUE(Window().IsChecked(FindReplaceDialog::kUp));
    EXPECT_FALSE(Window().MatchPending()) << "a new window finds before it replaces";
    // The Find command ran three times but two windows are recorded: the one given while the
    // window was open showed no new one.
    EXPECT_EQ(driver->Dialogs(), (std::vector<std::string>{"Find / Replace", "Find / Replace"}));
    Shoot(Window(), "find-replace.png");
}

}  // namespace
