// "Check spelling": the misspelt words collected through the word
// processor, then walked through in the "Check Spelling" window.
#include "proofing/tests/ProofingFixture.h"

namespace {

using proofing::SpellCheckDialog;
using proofing::SpellRecord;

// Press(IDOK) is the window's Change button. Both Change and Ignore move on to the next record, so
// the order of presses in a test is the order of the misspelt words in the document.
class SpellCheck : public ProofingTest {
  protected:
    SpellCheckDialog& Window() { return Tools().SpellCheck(); }
    void Press(int id) { ASSERT_TRUE(Window().Press(id)) << id; }
    std::string Error() { return Window().Text(SpellCheckDialog::kError); }
};

TEST_F(SpellCheck, AnEmptyBodyCompletesAtOnce) {
    // With no text there is nothing to ask of a word processor, so the outcome must be the same
    // with and without one.
    for (bool wordProcessor : {true, false}) {
        Open(u"", wordProcessor);
        Command(kCheckSpelling);
        EXPECT_FALSE(Window().IsOpen());
        ASSERT_EQ(driver->Boxes().size(), 1u);
        EXPECT_EQ(driver->Boxes()[0].text, "Spell check has completed.");
        EXPECT_EQ(driver->Boxes()[0].caption, "Check Spelling");
        EXPECT_EQ(driver->Dialogs(), std::vector<std::string>{"Check Spelling"})
            << "the window was shown first";
        // The checks above count boxes and dialogs exactly, so the second round needs a driver
        // with no record of the first. Assigning through the pointer empties the driver in place.
        frame.reset();
        *driver = ui::ScriptedUiDriver();
    }
}

TEST_F(SpellCheck, TheWalkSelectsEachWordAndChangesItToTheChosenSuggestion) {
    Open(u"<p>Ths is a <b>shrt</b> text; ths is all.</p>");
    Command(kCheckSpelling);
    ASSERT_TRUE(Window().IsOpen());
    ASSERT_EQ(Window().Records().size(), 3u);
    // The word stands inside a bold element, and its record holds the text without the tag.
    EXPECT_EQ(Window().Records()[1].word, "shrt");

    EXPECT_EQ(Error(), "Ths");
    EXPECT_EQ(Selected(), "Ths");
    std::vector<std::string> listed = Items(Window(), SpellCheckDialog::kSuggestions);
    // The record keeps the suggestions in the order they were given while the list box sorts them,
    // so a copy is sorted here, ignoring case, before the two are compared. An index into one is
    // therefore no index into the other, and the suggestion below is chosen by its text.
    std::vector<std::string> given = Window().Records()[0].suggestions;
    std::sort(given.begin(), given.end(), [](const std::string& a, const std::string& b) {
        return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) <
               0;
    });
    EXPECT_EQ(listed, given) << "in alphabetical order";
    ASSERT_TRUE(Window().SetField(SpellCheckDialog::kSuggestions, std::string("This")));
    EXPECT_EQ(Window().Text(SpellCheckDialog::kReplacement), "This");
    Press(IDOK);  // Change
    EXPECT_EQ(Body(), "<P>This is a <B>shrt</B> text; ths is all.</P>");

    EXPECT_EQ(Error(), "shrt");
    EXPECT_EQ(Selected(), "shrt");
    Press(SpellCheckDialog::kIgnore);
    EXPECT_EQ(Error(), "ths");
    EXPECT_EQ(Selected(), "ths");
    // The replacement "This" given for the first word must not linger, or Change could write it
    // over a later one.
    EXPECT_TRUE(Window().Text(SpellCheckDialog::kReplacement).empty());
    // Typed rather than chosen, through the driver as a script answers.
    driver->Queue({"Check Spelling",
                   std::map<int, ui::FieldValue>{{SpellCheckDialog::kReplacement, "this"}}, IDOK});
    // The queued answer has already been carried out on the open window. It dealt with the last
    // record, so the window closes, drops its records and reports completion in one box.
    EXPECT_EQ(Body(), "<P>This is a <B>shrt</B> text; this is all.</P>");
    EXPECT_FALSE(Window().IsOpen());
    EXPECT_TRUE(Window().Records().empty());
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Spell check has completed."});
    EXPECT_TRUE(driver->Problems().empty());
}

TEST_F(SpellCheck, AWordMisspeltTwiceIsFoundAgainAfterTheFirst) {
    Open(u"<p>teh cat, teh dog</p>");
    Command(kCheckSpelling);
    ASSERT_EQ(Window().Records().size(), 2u);
    // Different replacements show which occurrence a press changed: "one" must land on the first
    // "teh" and "two" on the second.
    Window().SetField(SpellCheckDialog::kReplacement, std::string("one"));
    Press(IDOK);
    Window().SetField(SpellCheckDialog::kReplacement, std::string("two"));
    Press(IDOK);
    EXPECT_EQ(Body(), "<P>one cat, two dog</P>");
}

TEST_F(SpellCheck, ChangeWithoutAReplacementMovesOnAndTheNextSuggestionsReplaceTheList) {
    Open(u"<p>teh shrt</p>");
    Command(kCheckSpelling);
    // A copy, so the comparisons below do not depend on what the window does with its own records
    // as the walk goes on.
    const std::vector<SpellRecord> records = Window().Records();
    ASSERT_EQ(records.size(), 2u);
    Press(IDOK);
    // An empty replacement means no change; it does not delete the word.
    EXPECT_EQ(Body(), "<P>teh shrt</P>");
    EXPECT_EQ(Error(), "shrt");
    // A list that kept the first word's suggestions would hold more items than the second record.
    // The last check makes sure the two words do not simply share their suggestions.
    EXPECT_EQ(Window().Count(SpellCheckDialog::kSuggestions),
              static_cast<int>(records[1].suggestions.size()));
    EXPECT_NE(records[1].suggestions, records[0].suggestions);
}

TEST_F(SpellCheck, AWordNoLongerInTheDocumentIsNotFoundAndCannotBeChanged) {
    Open(u"<title>Tset</title><p>a shrt text, teh end</p>");
    Command(kCheckSpelling);
    ASSERT_EQ(Window().Records().size(), 2u) << "the title is not checked";
    EXPECT_EQ(Error(), "shrt");
    // The user edits the document while the window is open.
    ASSERT_EQ(host::WriteMarkup(Bstr("<P>a short text, the end</P>").get(), true), S_OK);
    // The records were collected when the command ran and are not refreshed by the edit, so "teh"
    // still comes up although the new text has no such word.
    Press(SpellCheckDialog::kIgnore);
    EXPECT_EQ(Error(), "teh");
    EXPECT_FALSE(Window().Found());
    EXPECT_EQ(Selected(), "");
    // A replacement is filled in so that the unchanged body is due to the word not being found,
    // not to an empty field. Change still moves on, and this being the last record, the window
    // closes.
    Window().SetField(SpellCheckDialog::kReplacement, std::string("the"));
    Press(IDOK);
    EXPECT_EQ(Body(), "<P>a short text, the end</P>");
    EXPECT_FALSE(Window().IsOpen());
}

TEST_F(SpellCheck, AfterACompletedWalkTheNextStartsAtTheTop) {
    Open(u"<p>teh and teh</p>");
    Command(kCheckSpelling);
    Press(SpellCheckDialog::kIgnore);
    Press(SpellCheckDialog::kIgnore);
    ASSERT_FALSE(Window().IsOpen());
    Command(kCheckSpelling);
    // The first walk ended at the second "teh". The change landing on the first one shows that the
    // new walk does not go on from the old selection.
    Window().SetField(SpellCheckDialog::kReplacement, std::string("the"));
    Press(IDOK);
    EXPECT_EQ(Body(), "<P>the and teh</P>");
}

TEST_F(SpellCheck, CancelClosesTheWindowAndARepeatedCommandStartsOver) {
    Open(u"<p>teh and shrt</p>");
    Command(kCheckSpelling);
    Press(SpellCheckDialog::kIgnore);
    EXPECT_EQ(Error(), "shrt");
    Command(kCheckSpelling);
    EXPECT_TRUE(Window().IsOpen());
    EXPECT_EQ(Error(), "teh") << "a new walk from the top";
    EXPECT_EQ(Selected(), "teh");
    Press(IDCANCEL);
    EXPECT_FALSE(Window().IsOpen());
    EXPECT_TRUE(Window().Records().empty());
    // Cancelling drops the records without the completion message, which belongs to a walk that
    // reached its end.
    EXPECT_TRUE(driver->Boxes().empty());
}

TEST_F(SpellCheck, ScreenshotOfTheWindow) {
    Open(u"<p>Ths is a shrt text.</p>");
    Command(kCheckSpelling);
    Window().SetField(SpellCheckDialog::kSuggestions, std::string("This"));
    Shoot(Window(), "check-spelling.png");
}

}  // namespace
