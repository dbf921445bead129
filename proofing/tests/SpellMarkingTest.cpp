// Spell marking: "Check spelling on the fly" wraps each misspelt word in a
// mark and takes the marks out again; the view switches strip and remark.
#include "frame/CViewTabs.h"
#include "proofing/CheckedWords.h"
#include "proofing/SpellMarker.h"
#include "proofing/tests/ProofingFixture.h"
#include "resources/ModuleImages.h"

namespace {

using proofing::SpellMarkId;

class SpellMarking : public ProofingTest {
  protected:
    // The body with each mark's start tag shown as "[" and its end as "]".
    std::string Marked() {
        // The tag is matched exactly, case included, so another span, even one whose identifier
        // differs from a mark's by case, stays in the output as it is.
        const std::string open = "<SPAN ID=\"" + base::Utf16ToUtf8(SpellMarkId) + "\"";
        std::string body = Body(), out;
        for (size_t at = 0;;) {
            size_t mark = body.find(open, at);
            // Without a further mark, or with one that has no end tag, `end` is npos and the rest
            // of the body is returned unchanged. The first end tag found is taken as the mark's
            // own, so a mark must not hold another span.
            size_t end = mark == std::string::npos ? mark : body.find("</SPAN>", mark);
            if (end == std::string::npos) return out + body.substr(at);
            size_t text = body.find('>', mark) + 1;
            out += body.substr(at, mark - at) + "[" + body.substr(text, end - text) + "]";
            // 7 is the length of "</SPAN>". A marked "shrt" in "<P>a shrt text</P>" thus comes out
            // as "<P>a [shrt] text</P>", and the scan goes on from the space after it.
            at = end + 7;
        }
    }
};

// The list and the marks are compared separately: a word that is listed but carries no mark shows
// that the search for it lost its place in the document.
TEST_F(SpellMarking, EachMisspeltWholeWordIsMarkedInDocumentOrder) {
    struct Case {
        const char16_t* markup;
        const char* listed;  // what the word processor found
        const char* marked;
    } cases[] = {
        {u"<p>This is a short text.</p>", "", "<P>This is a short text.</P>"},
        {u"<p>Ths is a shrt text.</p>", "Ths shrt", "<P>[Ths] is a [shrt] text.</P>"},
        {u"<p>teh cat, <b>teh</b> dog and teh</p>", "teh teh teh",
         "<P>[teh] cat, <B>[teh]</B> dog and [teh]</P>"},
        // Only inside a longer word; in capitals, not checked.
        {u"<p>Tehran</p><p>TEH</p>", "", "<P>Tehran</P><P>TEH</P>"},
        // Neither the title's words (not in the body) nor a misspelling the
        // search sees as part of a longer word are listed: marking would
        // find a later occurrence and pass over every word in between.
        {u"<title>teh guide</title><p>A shrt note on teh guide</p>", "shrt teh",
         "<P>A [shrt] note on [teh] guide</P>"},
        {u"<p>BZ2_bzerror gives shrt and bzerror</p>", "shrt bzerror",
         "<P>BZ2_bzerror gives [shrt] and [bzerror]</P>"},
        // Cut at the tag, the first "fflush" is not a word of the document:
        // its search goes no further than the text says, so it does not
        // take the last one and pass over "shrt".
        {u"<p><code>fflush</code>ing it. FILLER shrt: fflush</p>", "fflush ing shrt fflush",
         "<P><CODE>fflush</CODE>ing it. FILLER [shrt]: [fflush]</P>"},
    };
    // Forty times ten characters, less the last space, make 399. They put a long stretch between
    // the first "fflush" and the last, so that a search limited by the place in the text can be
    // told from one that runs on to the next match.
    std::string filler;
    for (int i = 0; i < 40; ++i) filler += "and so on ";
    filler.pop_back();
    auto fill = [&](std::string text) {
        size_t at = text.find("FILLER");
        return at == std::string::npos ? text : text.replace(at, 6, filler);
    };
    for (const Case& c : cases) {
        // The filler is put in as UTF-8, hence the conversion there and back. The expected text
        // goes through the same fill, so both sides grow alike.
        Open(base::Utf8ToUtf16(fill(base::Utf16ToUtf8(c.markup))));
        Command(kSpellMarking);
        std::string listed;
        for (const proofing::CheckedWord& w : Tools().Marker().MisspelledWords())
            listed += (listed.empty() ? "" : " ") + w.text;
        EXPECT_EQ(listed, c.listed);
        EXPECT_EQ(Marked(), fill(c.marked)) << base::Utf16ToUtf8(c.markup);
        EXPECT_TRUE(frame->Settings().spellMarking);
        // The same command switches marking off again, so both directions of the setting are
        // checked in each case.
        Command(kSpellMarking);
        EXPECT_FALSE(frame->Settings().spellMarking);
        frame.reset();  // the next case makes its own
    }
    EXPECT_TRUE(driver->Boxes().empty()) << "marking shows nothing";
}

TEST(CheckedWords, OnlyErrorsStandingAsWholeWordsAreKeptWithTheirPlaces) {
    using proofing::CheckedWord;
    using W = std::vector<CheckedWord>;
    struct Case {
        const char* piece;
        std::vector<std::string> errors;
        W kept;
    } cases[] = {
        {"teh,", {"teh"}, {{"teh", 10}}},
        {"BZ2_bzerror", {"bzerror"}, {}},
        {"Curat\u2122", {"Curat"}, {}},  // the engine takes the sign for a letter
        {"(teh)", {"teh"}, {{"teh", 11}}},
        {"teh-shrt", {"teh-shrt"}, {{"teh-shrt", 10}}},
        {"xab,ab;ab", {"ab", "ab"}, {{"ab", 14}, {"ab", 17}}},
        {"ab,xab", {"ab", "ab"}, {{"ab", 10}}},
        {"\u00e9t\u00e9,teh", {"teh"}, {{"teh", 16}}},  // places in bytes
    };
    // The piece is said to begin at 10, so a kept place is 10 plus the byte offset in it: in
    // "xab,ab;ab" the "ab" at offset 1 follows a letter and is dropped, while those at 4 and 7
    // give 14 and 17. In the last case each accented letter takes two bytes, which puts "teh" at
    // offset 6, place 16.
    for (const Case& c : cases)
        EXPECT_EQ(proofing::WholeWordErrors({c.piece, 10}, c.errors), c.kept) << c.piece;
    // Spaces divide the text, while a "&nbsp;" or a carriage return directly after a word stays
    // part of it. The "&nbsp;" standing alone at 16 is not listed, but its bytes still count, so
    // "three" is at 23.
    EXPECT_EQ(proofing::SplitCheckedWords(" one  two&nbsp; &nbsp; three\r four"),
              (W{{"one", 1}, {"two&nbsp;", 6}, {"three\r", 23}, {"four", 30}}));
}

TEST_F(SpellMarking, AMarkCarriesTheIdentifierAndTheWaveAlongItsBottom) {
    Open(u"<p>a shrt text</p>");
    Command(kSpellMarking);
    ComPtr<IHTMLElement> mark;
    // The identifier is looked up as any element's would be. The mark's full markup is then
    // compared, since the picture path and each style property are part of what marking writes.
    ASSERT_EQ(document->getElementById(Bstr(SpellMarkId).get(), mark.put()), S_OK);
    ASSERT_TRUE(mark);
    Bstr html;
    mark->get_outerHTML(html.put());
    EXPECT_EQ(html.Utf8(), "<SPAN ID=\"" + base::Utf16ToUtf8(SpellMarkId) +
                               "\" STYLE=\"BACKGROUND-IMAGE:url(" + resources::WaveImagePath() +
                               ");BACKGROUND-POSITION: left bottom;BACKGROUND-REPEAT:repeat-x;\">"
                               "shrt</SPAN>");
    EXPECT_EQ(SpellMarkId.size(), 36u);
    // A folder's name cannot end the attribute or add one.
    EXPECT_EQ(proofing::SpellMarkAttributes("/a\"b&c/bwave.png"),
              u"ID=" + std::u16string(SpellMarkId) +
                  u" STYLE=\"BACKGROUND-IMAGE:url(/a&quot;b&amp;c/bwave.png);BACKGROUND-"
                  u"POSITION: left bottom;BACKGROUND-REPEAT:repeat-x;\"");
}

TEST_F(SpellMarking, SwitchingOffTakesOutOnlyTheMarksAsOneStep) {
    // The user's own span has a lower-case identifier, and taking out the marks compares
    // identifiers exactly. An inexact comparison would remove markup that belongs to the document.
    std::u16string lower = base::Utf8ToUtf16(
        "<p>teh <span id=\"5c1b7e42-9a3d-4f06-b8e1-2d7a6c903f15\">kept</span> shrt</p>");
    Open(lower);
    const std::string before = Body();
    Command(kSpellMarking);
    EXPECT_NE(Body(), before);
    EXPECT_EQ(Marked(),
              "<P>[teh] <SPAN id=\"5c1b7e42-9a3d-4f06-b8e1-2d7a6c903f15\">kept</SPAN> [shrt]</P>");
    Command(kSpellMarking);
    EXPECT_EQ(Body(), before) << "the span whose identifier differs by case stays";
    // Taking the marks out is grouped into one undo step, unlike putting them in, where each mark
    // is a step of its own.
    Undo();
    EXPECT_EQ(Marked(),
              "<P>[teh] <SPAN id=\"5c1b7e42-9a3d-4f06-b8e1-2d7a6c903f15\">kept</SPAN> [shrt]</P>")
        << "one undo puts every mark back";
}

TEST_F(SpellMarking, EachMarkIsOneUndoStepAndTheCaretStaysInTheLast) {
    Open(u"<p>teh cat and teh dog</p>");
    Command(kSpellMarking);
    EXPECT_EQ(Marked(), "<P>[teh] cat and [teh] dog</P>");
    // The caret stands inside the last mark, after its word.
    ComPtr<IHTMLTxtRange> caret;
    ASSERT_EQ(host::GetSelectionRange(&caret), S_OK);
    ComPtr<IHTMLElement> scope;
    Bstr id, rest;
    LONG moved = 0;
    caret->parentElement(scope.put());
    ASSERT_TRUE(scope);
    scope->get_id(id.put());
    EXPECT_EQ(id.View(), SpellMarkId);
    // The start of the range stays at the caret while its end goes to the end of the body, so its
    // text is whatever follows the caret. " dog" puts the caret after the marked word; before it,
    // the text would be "teh dog".
    caret->moveEnd(Bstr(u"textedit").get(), 1, &moved);
    caret->get_text(rest.put());
    EXPECT_EQ(rest.Utf8(), " dog");
    // Undo takes the marks back from the last to the first, so two marks need two steps.
    Undo();
    EXPECT_EQ(Marked(), "<P>[teh] cat and teh dog</P>") << "the last mark only";
    Undo();
    EXPECT_EQ(Body(), "<P>teh cat and teh dog</P>");
}

TEST_F(SpellMarking, TheViewSwitchesStripAndMarkAgain) {
    Open(u"<p>a shrt text</p>");
    Command(kSpellMarking);
    // Stripping and marking are called directly here, as the view switches do, and neither touches
    // the setting. That is how marking can come back when the Design view returns.
    proofing::StripSpellMarks();  // entering the Source view
    EXPECT_EQ(Body(), "<P>a shrt text</P>");
    EXPECT_TRUE(frame->Settings().spellMarking) << "the setting stays on";
    proofing::MarkMisspelledWords();  // back to Design
    EXPECT_EQ(Marked(), "<P>a [shrt] text</P>");
    proofing::StripSpellMarks();
    // A second strip finds no marks and leaves the body as it was.
    proofing::StripSpellMarks();
    EXPECT_EQ(Body(), "<P>a shrt text</P>");
}

TEST_F(SpellMarking, WithoutAWordProcessorNothingIsMarked) {
    Open(u"<p>a shrt text</p>", false);
    Command(kSpellMarking);
    EXPECT_EQ(Body(), "<P>a shrt text</P>");
    // The setting records what the user asked for, not whether anything could be marked, so it
    // goes on even though no word was checked, and no message is shown.
    EXPECT_TRUE(frame->Settings().spellMarking);
    EXPECT_TRUE(driver->Boxes().empty());
}

TEST_F(SpellMarking, TagGlyphsAreDroppedWhileMarkingIsOn) {
    Open(u"<p>a shrt text</p>");
    target = com::MakeCom<FakeCommandTarget>();
    // A fake target takes the engine's place to record the commands sent to it; the test keeps its
    // own pointer so that it can read them afterwards.
    host::Engine().commandTarget = ComPtr<IOleCommandTarget>(target.get());
    Command(kSpellMarking);
    Command(kSpellMarking);
    frame->Settings().showTags = 0;
    Command(kSpellMarking);
    Command(kSpellMarking);
    // Switching on sends 2336 both times. Switching off sends 2337 the first time, but 2336 again
    // once showTags is 0, so that tags the user has hidden do not come back with the end of
    // marking.
    EXPECT_EQ(target->execs, (std::vector<std::string>{"engine:2336/0", "engine:2337/0",
                                                       "engine:2336/0", "engine:2336/0"}));
}

TEST_F(SpellMarking, BothSpellingCommandsNeedTheDesignViewOfAnIdleFrame) {
    Open(u"<p>text</p>");
    // The first value tells whether the command is enabled, the second whether it carries a check
    // mark.
    for (unsigned id : {kCheckSpelling, kSpellMarking})
        EXPECT_EQ(StateOf(id), (CommandState{true, false})) << id;
    Command(kSpellMarking);
    EXPECT_EQ(StateOf(kSpellMarking), (CommandState{true, true}));
    frame->Settings().busy = 1;
    EXPECT_FALSE(StateOf(kCheckSpelling).enabled);
    EXPECT_EQ(StateOf(kSpellMarking), (CommandState{false, true})) << "the check mark stays";
    // Each condition is put right before the next is tried, so that a disabled command is due to
    // that one condition alone.
    frame->Settings().busy = 0;
    frame->ViewTabs()->SetCurSel(CViewTabs::kSource);
    EXPECT_FALSE(StateOf(kCheckSpelling).enabled);
    EXPECT_FALSE(StateOf(kSpellMarking).enabled);
    frame->ViewTabs()->SetCurSel(CViewTabs::kDesign);
    document->put_designMode(Bstr("Off").get());
    EXPECT_FALSE(StateOf(kCheckSpelling).enabled);
    EXPECT_FALSE(StateOf(kSpellMarking).enabled);
}

TEST_F(SpellMarking, CommandsDoNothingWithoutAnEngine) {
    Open(u"<p>a shrt text</p>");
    host::ClearEngine();
    // Command() requires the route to succeed, so the commands are still handled without an engine
    // and just have no effect. Unlike a lacking word processor, a lacking engine leaves the
    // marking setting off.
    for (unsigned id : {kFind, kCheckSpelling, kSpellMarking}) Command(id);
    EXPECT_FALSE(frame->Settings().spellMarking);
    EXPECT_FALSE(Tools().SpellCheck().isVisible());
    EXPECT_FALSE(Tools().FindReplace().isVisible());
    EXPECT_TRUE(driver->Boxes().empty());
}

}  // namespace
