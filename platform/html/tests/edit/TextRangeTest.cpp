// Text ranges: text and markup in and out, search, moves, comparisons.
#include <limits>

#include "platform/html/edit/TextWalker.h"
#include "platform/html/tests/edit/EditFixture.h"

using namespace html;
using edittest::Doc;
using edittest::N;
using edittest::U;

namespace {

// Shows both ends of a range in the body's markup; a collapsed range gives a single "|".
std::string Marked(const Doc& d, const TextRange& r) {
    return d.Mark(r.start(), r.end());
}

}  // namespace

// Replacing text leaves the range collapsed after it, so a caller who wants the new text selected
// moves the start back by its length. The same three characters must be covered wherever the old
// range began and ended.
TEST(TextRange, ReplaceThenSelectCoversTheNewText) {
    // The new text goes where the old range started: in the second case it lands inside B although
    // the range ended outside. Deleting across two paragraphs does not join them here, so "d"
    // keeps its own.
    const std::pair<const char*, const char*> cases[] = {
        {"<p>a[bc]d</p>", "<P>a|XYZ|d</P>"},
        {"<p><b>a[b</b>c]d</p>", "<P><B>a|XYZ|</B>d</P>"},
        {"<p>[]</p>", "<P>|XYZ|</P>"},
        {"<p>a[b</p><p>c]d</p>", "<P>a|XYZ|</P><P>d</P>"},
    };
    for (auto [markup, expected] : cases) {
        SCOPED_TRACE(markup);
        Doc d(markup);
        auto r = d.Range();
        ASSERT_TRUE(r->put_text(u"XYZ"));
        EXPECT_TRUE(r->collapsed());
        // Moves return the signed number of units actually moved, so a full move back gives -3.
        EXPECT_EQ(r->moveStart(RangeUnit::Character, -3), -3);
        EXPECT_EQ(r->text(), u"XYZ");
        EXPECT_EQ(Marked(d, *r), expected);
        EXPECT_EQ(d.Check(), "");
        // Deleting the old text and putting in the new is one step.
        EXPECT_EQ(d.ctx->undo().undoCount(), 1u);
    }
    // Text never lands where only rows, cells or items may stand.
    Doc t("<table><tr><td>a</td><td>b</td></tr></table><ul><li>x</li></ul>");
    Element* row = AsElement(t.doc->GetElementsByTagName(u"tr")->item(0));
    Element* list = AsElement(t.doc->GetElementsByTagName(u"ul")->item(0));
    // Offset 1 in the row lies between the two cells, and the text goes to the start of the cell
    // that follows, giving "Tb".
    TextRange::Create(t.ctx, {row, 1}, {row, 1})->put_text(u"T");
    // Offset 1 in the list lies after its last item, so the content goes to the end of that item.
    TextRange::Create(t.ctx, {list, 1}, {list, 1})->pasteHTML(u"<b>P</b>");
    EXPECT_EQ(
        t.Body(),
        "<TABLE><TBODY><TR><TD>a</TD><TD>Tb</TD></TR></TBODY></TABLE><UL><LI>x<B>P</B></LI></UL>");
    // A row without cells: the text goes after the table.
    Doc bare("<table><tr><td>a</td></tr></table>");
    Element* tr = AsElement(bare.doc->GetElementsByTagName(u"tr")->item(0));
    // With its only cell gone, the row has no place left that may hold text.
    tr->RemoveChild(tr->firstChild());
    TextRange::Create(bare.ctx, {tr, 0}, {tr, 0})->put_text(u"T");
    EXPECT_EQ(bare.Body(), "<TABLE><TBODY><TR></TR></TBODY></TABLE>T");

    // An empty text deletes; markup characters stay text.
    Doc d("<p>a[bc]d</p>");
    auto r = d.Range();
    r->put_text(u"");
    EXPECT_EQ(d.Body(), "<P>ad</P>");
    // The range is still collapsed where "bc" was, so it can be used again without being placed
    // anew.
    r->put_text(u"<b>&");
    EXPECT_EQ(d.Body(), "<P>a&lt;b&gt;&amp;d</P>");
}

TEST(TextRange, FindText) {
    struct Case {
        const char* markup;  // the range is "[" .. "]" (collapsed at "[" alone)
        const char* needle;
        // The sign gives the direction and the size limits how far the search goes. In "abc cat" a
        // limit of 5 ends inside the word, while 7 just reaches its end. Zero finds a match as
        // well, so it does not mean an empty search.
        int64_t count;
        // As the cases show, 4 makes upper and lower case differ, so "two" skips "Two", and 2
        // accepts whole words only, so "cat" skips "bigcat".
        int32_t flags;
        const char* expected;  // null: not found, range unchanged
    };
    // Matches may run through inline elements but not from one block to the next, and script text
    // is not searched. The smallest int64_t has no positive counterpart, so a backward search
    // cannot simply negate its count.
    const Case cases[] = {
        {"<p>[one Two two</p>", "two", 1000, 0, "<P>one |Two| two</P>"},
        {"<p>[one Two two</p>", "two", 1000, 4, "<P>one Two |two|</P>"},
        {"<p>[bigcat cat</p>", "cat", 1000, 2, "<P>bigcat |cat|</P>"},
        {"<p>[bigcat</p>", "cat", 1000, 2, nullptr},
        {"<p>[a<b>bc</b>d</p>", "abcd", 1000, 0, "<P>|a<B>bc</B>d|</P>"},
        {"<p>[ab</p><p>cd</p>", "bc", 1000, 0, nullptr},  // not across blocks
        {"<p>[abc cat</p>", "cat", 5, 0, nullptr},        // count bounds the search
        {"<p>[abc cat</p>", "cat", 7, 0, "<P>abc |cat|</P>"},
        {"<p>cat cat[</p>", "cat", -1000, 0, "<P>cat |cat|</P>"},
        {"<p>cat [cat]</p>", "cat", -1000, 0, "<P>cat |cat|</P>"},  // the range's own text
        {"<p>[cat cat</p>", "cat", -1000, 0, nullptr},
        {"<p>[cat] cat</p>", "cat", 1000, 0, "<P>|cat| cat</P>"},  // the range's own text
        {"<p>[one two cat]</p>", "cat", 1000, 0, "<P>one two |cat|</P>"},
        {"<p>[x</p><script>cat</script><p>y</p>", "cat", 1000, 0, nullptr},
        {"<p>[ÄBC</p>", "äbc", 1000, 0, "<P>|ÄBC|</P>"},
        {"<p>[abc</p>", "", 1000, 0, nullptr},
        {"<p>[abc</p>", "abc", 0, 0, "<P>|abc|</P>"},
        {"<p>[abc</p>", "abc", std::numeric_limits<int64_t>::max(), 0, "<P>|abc|</P>"},
        {"<p>abc[</p>", "abc", std::numeric_limits<int64_t>::min(), 0, "<P>|abc|</P>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.markup) + " / " + c.needle);
        Doc d(c.markup);
        auto r = d.Range();
        // Printed before the search, because a search that finds nothing must leave both ends
        // where they were.
        std::string before = Marked(d, *r);
        bool found = r->findText(U(c.needle), c.count, c.flags);
        EXPECT_EQ(found, c.expected != nullptr);
        EXPECT_EQ(Marked(d, *r), c.expected ? c.expected : before);
    }
}

// A replacement that contains the searched text must not be found again, or the loop would go on
// for ever.
TEST(TextRange, FindAndReplaceAllTerminates) {
    Doc d("<p>[a a</p><p>a</p>");
    auto r = d.Range();
    int replaced = 0;
    // The limit of 10 ends the loop if the range stops advancing; the count check below then fails
    // instead of the test hanging.
    while (r->findText(u"a", 100000, 0) && replaced < 10) {
        r->put_text(u"aa");
        // Selects the "aa" just written. Collapsing to its end then puts the next search behind
        // it, so the three original letters give three rounds.
        r->moveStart(RangeUnit::Character, -2);
        r->collapse(false);  // go on after the replacement, so "aa" is not found again
        ++replaced;
    }
    EXPECT_EQ(replaced, 3);
    EXPECT_EQ(d.Body(), "<P>aa aa</P><P>aa</P>");
}

TEST(TextRange, MovesByCharactersAndWords) {
    struct Case {
        const char* markup;
        RangeUnit unit;
        // Negative counts go towards the start of the document.
        int64_t count;
        bool start;  // moveStart or moveEnd
        // What the call returns: the signed distance really covered, which is smaller than the
        // request when the text runs out.
        int64_t moved;
        const char* expected;
    };
    // Tags take up no characters: three steps from the start of "ab<b>cd" pass a, b and c. A
    // paragraph boundary adds none either, so 99 steps over "ab" and "cd" cover 4. A word takes
    // its trailing space along, and a comma counts as a word: "one ", "two" and ", " are three.
    const Case cases[] = {
        {"<p>[ab<b>cd</b>ef</p>", RangeUnit::Character, 3, false, 3, "<P>|ab<B>c|d</B>ef</P>"},
        {"<p>ab<b>cd</b>ef[</p>", RangeUnit::Character, -3, true, -3, "<P>ab<B>c|d</B>ef|</P>"},
        {"<p>[ab</p><p>cd</p>", RangeUnit::Character, 99, false, 4, "<P>|ab</P><P>cd|</P>"},
        // The line breaks among blocks are no characters; a PRE's are.
        {"<p>[ab</p>\n<ul>\n<li>cd</li>\n</ul>\n", RangeUnit::Character, 99, false, 4,
         "<P>|ab</P>\n<UL>\n<LI>cd|</LI>\n</UL>\n"},
        {"<pre>[a\n\nb</pre>", RangeUnit::Character, 99, false, 4, "<PRE>|a\n\nb|</PRE>"},
        {"<p>[ab</p>", RangeUnit::Character, std::numeric_limits<int64_t>::min(), true, 0,
         "<P>|ab</P>"},
        {"<p>[one two, three</p>", RangeUnit::Word, 1, false, 1, "<P>|one |two, three</P>"},
        {"<p>[one two, three</p>", RangeUnit::Word, 3, false, 3, "<P>|one two, |three</P>"},
        {"<p>one two[</p>", RangeUnit::Word, -1, true, -1, "<P>one |two|</P>"},
        {"<p>[one</p><p>two</p>", RangeUnit::Word, 1, false, 1, "<P>|one</P><P>|two</P>"},
        // The start moving past the end takes the end with it.
        {"<p>a[b]cd</p>", RangeUnit::Character, 2, true, 2, "<P>abc|d</P>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        Doc d(c.markup);
        auto r = d.Range();
        int64_t moved = c.start ? r->moveStart(c.unit, c.count) : r->moveEnd(c.unit, c.count);
        EXPECT_EQ(moved, c.moved);
        EXPECT_EQ(Marked(d, *r), c.expected);
    }
    Doc d("<p>[hello world</p>");
    auto r = d.Range();
    // Moves the range to a collapsed place before "world"; expanding then takes in the word around
    // that place, and TextEdit the whole text.
    EXPECT_EQ(r->move(RangeUnit::Word, 1), 1);
    EXPECT_TRUE(r->expand(RangeUnit::Word));
    EXPECT_EQ(r->text(), u"world");
    EXPECT_TRUE(r->expand(RangeUnit::TextEdit));
    EXPECT_EQ(r->text(), u"hello world");
    // A move by sentence reports 0, meaning nothing moved.
    EXPECT_EQ(r->move(RangeUnit::Sentence, 1), 0);
}

// Inline markup goes in at the range without splitting anything; a pasted block has to split both
// the paragraph and the B around it, giving each half its own copy.
TEST(TextRange, PasteHtml) {
    const std::pair<const char*, const char*> cases[] = {
        {"<p>a[bc]d</p>", "<P>a<I>x</I>d</P>"},
        {"<p><b>a[b]c</b></p>", "<P><B>a<I>x</I>c</B></P>"},
    };
    for (auto [markup, expected] : cases) {
        Doc d(markup);
        d.Range()->pasteHTML(u"<i>x</i>");
        EXPECT_EQ(d.Body(), expected);
    }
    // Blocks split the paragraph and inline elements around the place.
    Doc d("<p><b>a[b]c</b></p>");
    auto r = d.Range();
    ASSERT_TRUE(r->pasteHTML(u"<p>new</p>"));
    EXPECT_EQ(d.Body(), "<P><B>a</B></P><P>new</P><P><B>c</B></P>");
    EXPECT_EQ(d.Check(), "");
    // After the paste the range stands behind the new paragraph, and three characters back from
    // there cover "new" although a block boundary lies between.
    EXPECT_EQ(r->moveStart(RangeUnit::Character, -3), -3);
    EXPECT_EQ(r->text(), u"new");
    ASSERT_TRUE(d.ctx->undo().Undo());
    EXPECT_EQ(d.Body(), "<P><B>abc</B></P>");

    // Arbitrary bytes: still a tree, still undoable.
    const std::u16string junk[] = {u"<",
                                   u"</p></body></html><frameset>",
                                   u"\xD800\xFFFF\x0001<tr><td>",
                                   u"<table><p>x",
                                   u"<!--",
                                   u"<script>"};
    for (const std::u16string& j : junk) {
        Doc e("<p>a[b]c</p><table><tr><td>t</td></tr></table>");
        // Taken from the root's content, so changes to the head or to the following table would
        // show as well.
        std::string before = e.Whole();
        e.Range()->pasteHTML(j);
        EXPECT_EQ(e.Check(), "");
        // The undo must succeed for each of these strings, and a single one has to bring back the
        // original content.
        ASSERT_TRUE(e.ctx->undo().Undo());
        EXPECT_EQ(e.Whole(), before);
    }
}

TEST(TextRange, MarkupTextAndParent) {
    Doc d("<p id=p>a<b id=b>b[c</b>d]e</p>");
    auto r = d.Range();
    // The B is cut by the range, so its markup holds the "c" alone but keeps the tag and its id.
    EXPECT_EQ(N(r->htmlText()), "<B id=\"b\">c</B>d");
    EXPECT_EQ(r->text(), u"cd");
    // The ends lie in different elements, so the parent is the nearest one that holds both, the
    // paragraph. Once the range covers just the content of B, it is B itself.
    EXPECT_EQ(r->parentElement()->id(), u"p");
    Element* b = d.doc->GetElementById(u"b");
    ASSERT_TRUE(r->moveToElementText(b));
    EXPECT_EQ(r->parentElement(), b);
    EXPECT_EQ(r->text(), u"bc");

    Doc blocks("<p>[ab</p><p>cd]</p>");
    // A boundary between blocks reads as CR LF in the text, although moves by character do not
    // count it.
    EXPECT_EQ(blocks.Range()->text(), u"ab\r\ncd");
}

TEST(TextRange, ComparesAndSetsEndPoints) {
    Doc d("<p>a[bc]d</p>");
    auto r = d.Range();
    // The copy has ends of its own, so expanding it leaves r as it was.
    auto whole = r->duplicate();
    whole->expand(RangeUnit::TextEdit);
    bool ok = false;
    EXPECT_TRUE(whole->inRange(*r));
    EXPECT_FALSE(r->inRange(*whole));
    // The result is 1 when the first-named end of this range lies after the second-named end of
    // the other, and -1 when it lies before. Here r starts after "a" while the other starts before
    // it.
    EXPECT_EQ(r->compareEndPoints(EndPoints::StartToStart, *whole, &ok), 1);
    EXPECT_TRUE(ok);
    EXPECT_EQ(r->compareEndPoints(EndPoints::EndToEnd, *whole, &ok), -1);
    // Compared with itself, the start of r lies before its end, so StartToEnd gives -1 and
    // EndToStart gives 1.
    EXPECT_EQ(r->compareEndPoints(EndPoints::StartToEnd, *r, &ok), -1);
    EXPECT_EQ(r->compareEndPoints(EndPoints::EndToStart, *r, &ok), 1);
    // The end named first, here the end of r, moves; its start stays after "a", which leaves
    // "bcd".
    ASSERT_TRUE(r->setEndPoint(EndPoints::EndToEnd, *whole));
    EXPECT_EQ(r->text(), u"bcd");
    // Setting the end before the start collapses there.
    auto first = whole->duplicate();
    first->collapse(true);
    ASSERT_TRUE(r->setEndPoint(EndPoints::EndToStart, *first));
    EXPECT_TRUE(r->collapsed());
    EXPECT_TRUE(r->isEqual(*first));
    Doc other("<p>x</p>");
    EXPECT_FALSE(r->setEndPoint(EndPoints::EndToEnd, *other.Range()));
    // Positions in two documents have no order. The failure is reported through ok, so a caller
    // must look there and not at the result.
    r->compareEndPoints(EndPoints::EndToEnd, *other.Range(), &ok);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(r->isEqual(*other.Range()));
}

// With no layout set, a point cannot be turned into a position, except for (0, 0), which stands
// for the start of the body.
TEST(TextRange, MoveToPointWithoutLayoutKnowsOnlyTheOrigin) {
    Doc d("<p>ab[c</p>");
    auto r = d.Range();
    EXPECT_FALSE(r->moveToPoint(10, 10));
    ASSERT_TRUE(r->moveToPoint(0, 0));
    EXPECT_EQ(Marked(d, *r), "|<P>abc</P>");
    // The range starts outside the paragraph; one step takes the end into it and past the "a".
    EXPECT_EQ(r->moveEnd(RangeUnit::Character, 1), 1);
    EXPECT_EQ(r->text(), u"a");
}

// A range outlives the nodes it stood in. When they go it collapses to the place they left, and it
// can still take text there.
TEST(TextRange, SurvivesRemovalOfItsContent) {
    Doc d("<p>x</p><div id=d><p>a[b]c</p></div><p>y</p>");
    auto r = d.Range();
    d.doc->GetElementById(u"d")->Remove();
    EXPECT_TRUE(r->collapsed());
    // The div stood between the two paragraphs, so the range now stands directly in the body, and
    // text put into it gets no paragraph.
    EXPECT_EQ(Marked(d, *r), "<P>x</P>|<P>y</P>");
    EXPECT_TRUE(r->put_text(u"T"));
    EXPECT_EQ(d.Body(), "<P>x</P>T<P>y</P>");
    // Writing the document replaces the whole content; the range must be empty and usable again
    // afterwards.
    d.doc->Write(u"<p>z</p>");
    EXPECT_EQ(r->text(), u"");
    EXPECT_TRUE(r->put_text(u"Q"));
    EXPECT_EQ(d.Check(), "");
}

TEST(TextRange, PastedContentOfAVoidElementFollowsIt) {
    // The parsing library nests what follows NEXTID or SPACER inside it.
    Doc d("<ul><li>y[</li></ul>");
    ASSERT_TRUE(d.Range()->pasteHTML(u"<NEXTID x><b>b</b><spacer>s"));
    EXPECT_EQ(d.Check(), "");
    // An attribute given without a value is written with an empty one, and everything pasted stays
    // inside the list item.
    EXPECT_EQ(d.Body(), "<UL><LI>y<NEXTID x=\"\"><B>b</B><SPACER>s</LI></UL>");
}
