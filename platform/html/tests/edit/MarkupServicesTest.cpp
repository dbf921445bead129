// Markup services: elements created, inserted around content, removed;
// pointers and ranges moved to each other.
#include "platform/html/dom/Markup.h"
#include "platform/html/edit/DisplayPointer.h"
#include "platform/html/edit/MarkupServices.h"
#include "platform/html/tests/edit/EditFixture.h"

using namespace html;
using edittest::Doc;
using edittest::U;

// Checks that an element put between two pointers leaves a proper tree even when the pointers sit
// at different depths, and that one undo takes everything back.
TEST(MarkupServices, InsertElementKeepsTheTreeNested) {
    struct Case {
        const char* markup;  // the new element spans "[" to "]"
        int32_t tag;
        const char* attributes;
        // When false, no end pointer is passed and the element stands empty at the start pointer.
        bool withEnd;
        const char* expected;
    };
    // In the second case the span starts inside B and ends outside it. B is split at the start,
    // and the part holding "b" moves into the new SUB: <B>a</B><SUB><B>b</B>c</SUB>. A FORM splits
    // paragraphs in the same way. IMG can hold nothing, so it stands before the "b" even though an
    // end is given.
    const Case cases[] = {
        {"<p>a[bc]d</p>", TAGID_SUP, "", true, "<P>a<SUP>bc</SUP>d</P>"},
        {"<p><b>a[b</b>c]d</p>", TAGID_SUB, "", true, "<P><B>a</B><SUB><B>b</B>c</SUB>d</P>"},
        {"<p><b>a[b</b><i>c]d</i></p>", TAGID_SUP, "", true,
         "<P><B>a</B><SUP><B>b</B><I>c</I></SUP><I>d</I></P>"},
        {"<p id=x>a[b</p><p>c]d</p>", TAGID_FORM, "", true,
         "<P id=\"x\">a</P><FORM><P>b</P><P>c</P></FORM><P>d</P>"},
        // A bookmark stands empty before the selected text, which stays.
        {"<p>a[bc]d</p>", TAGID_A, "ID=\"bm\" NAME=\"bm\"", false,
         "<P>a<A ID=\"bm\" NAME=\"bm\"></A>bcd</P>"},
        {"<p>[ab]</p>", TAGID_TABLE, "", false, "<P><TABLE></TABLE>ab</P>"},
        // An inline element never takes table rows apart.
        {"<table><tr><td>[a</td><td>b]</td></tr></table>", TAGID_SUP, "", true,
         "<SUP><TABLE><TBODY><TR><TD>a</TD><TD>b</TD></TR></TBODY></TABLE></SUP>"},
        {"<p>a[b]c</p>", TAGID_IMG, "src=\"x.png\"", true, "<P>a<IMG src=\"x.png\">bc</P>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        Doc d(c.markup);
        MarkupServices ms(d.ctx);
        Ref<Element> e = ms.CreateElement(c.tag, U(c.attributes));
        ASSERT_TRUE(e);
        auto start = ms.CreateMarkupPointer(), end = ms.CreateMarkupPointer();
        auto range = d.Range();
        // New pointers stand nowhere, and InsertElement refuses an unplaced one, so they are put
        // on the range first.
        ASSERT_EQ(ms.MovePointersToRange(*range, *start, *end), EditError::None);
        ASSERT_EQ(ms.InsertElement(e.get(), *start, c.withEnd ? end.get() : nullptr),
                  EditError::None);
        EXPECT_EQ(d.Body(), c.expected);
        EXPECT_EQ(d.Check(), "");
        // Splitting, moving and inserting count together as one step.
        EXPECT_EQ(d.ctx->undo().undoCount(), 1u);
        std::string after = d.Body();
        ASSERT_TRUE(d.ctx->undo().Undo());
        Doc fresh(c.markup);
        // A fresh parse of the same markup gives the state before the edit, with the markers
        // already cut out, so split halves left behind by the undo would show as a difference.
        EXPECT_EQ(d.Whole(), fresh.Whole());
    }
}

// Follows a whole editing command: wrap the selected text in a new element, then put the caret at
// the end of its content, inside one undo unit.
TEST(MarkupServices, SuperscriptWrapLeavesTheCaretBeforeTheEndTag) {
    Doc d("<p>x[yz]w</p>");
    d.ctx->selection().SelectText(d.open, d.close);
    MarkupServices ms(d.ctx);
    auto range = SelectionTextRange(d.ctx);
    ASSERT_TRUE(range);
    // The unit opens before the first change and closes after the caret is placed, so the single
    // undo below takes back the element and the caret move together.
    ms.BeginUndoUnit(u"12345");
    DisplayPointer dp(d.ctx);
    ASSERT_TRUE(dp.MoveToCaret());
    Ref<Element> sub = ms.CreateElement(TAGID_SUB, u"");
    auto start = ms.CreateMarkupPointer(), end = ms.CreateMarkupPointer();
    ms.MovePointersToRange(*range, *start, *end);
    ASSERT_EQ(ms.InsertElement(sub.get(), *start, end.get()), EditError::None);
    // The start pointer is reused to mark the place just inside the end tag, where text typed next
    // would join the new element.
    ASSERT_TRUE(start->MoveAdjacentToElement(sub.get(), Adjacency::BeforeEnd));
    ASSERT_TRUE(dp.MoveToMarkupPointer(*start));
    ASSERT_TRUE(dp.PlaceCaret(true));
    ASSERT_TRUE(ms.EndUndoUnit());
    EXPECT_EQ(d.Mark(d.ctx->selection().caret()), "<P>x<SUB>yz|</SUB>w</P>");
    // A caret counts as no selection, so the kind is None although a caret position exists.
    EXPECT_EQ(d.ctx->selection().kind(), html::Selection::Kind::None);
    ASSERT_TRUE(d.ctx->undo().Undo());
    EXPECT_EQ(d.Body(), "<P>xyzw</P>");
    // The undo brings back the text selection as it was before the command, not just the markup.
    EXPECT_EQ(d.Mark(d.ctx->selection().start(), d.ctx->selection().end()), "<P>x|yz|w</P>");
}

TEST(MarkupServices, HyperlinkTakesThePlaceOfTheSelectedWord) {
    Doc d("<p>see [word] here</p>");
    d.ctx->selection().SelectText(d.open, d.close);
    auto range = SelectionTextRange(d.ctx);
    MarkupServices ms(d.ctx);
    Ref<Element> a = ms.CreateElement(TAGID_A, u"HREF=\"https://example.org\"");
    auto start = ms.CreateMarkupPointer(), end = ms.CreateMarkupPointer();
    ms.MovePointersToRange(*range, *start, *end);
    // With no end pointer the link goes in empty before the selected word, which is still in the
    // document at this point.
    ASSERT_EQ(ms.InsertElement(a.get(), *start, nullptr), EditError::None);
    ASSERT_EQ(Markup::SetInnerText(a.get(), u"word"), DomError::None);
    // The range still covers just the old word, so emptying it leaves the new link alone. Until
    // this line "word" stands in the document twice.
    ASSERT_TRUE(range->put_text(u""));
    ASSERT_TRUE(start->MoveAdjacentToElement(a.get(), Adjacency::BeforeEnd));
    DisplayPointer dp(d.ctx);
    dp.MoveToMarkupPointer(*start);
    dp.PlaceCaret(true);
    EXPECT_EQ(d.Body(), "<P>see <A HREF=\"https://example.org\">word</A> here</P>");
    // The printer shows tag names without attributes, which is why HREF is missing here.
    EXPECT_EQ(d.Mark(d.ctx->selection().caret()), "<P>see <A>word|</A> here</P>");
}

TEST(MarkupServices, RemoveElementKeepsContentAndPointers) {
    Doc d("<p>a<a id=k name=k>b[c</a>d</p>");
    MarkupServices ms(d.ctx);
    // Placed between b and c inside the link, and expected to keep that place when the letters
    // move up into the paragraph.
    MarkupPointer inside(d.ctx->pointers(), d.open);
    Element* a = d.doc->GetElementById(u"k");
    ASSERT_EQ(ms.RemoveElement(a), EditError::None);
    EXPECT_EQ(d.Body(), "<P>abcd</P>");
    EXPECT_EQ(d.Mark(inside.position()), "<P>ab|cd</P>");
    EXPECT_FALSE(a->connected());
    // Once out of the tree, or the body itself: refused, nothing changes.
    EXPECT_EQ(ms.RemoveElement(a), EditError::NotAllowed);
    EXPECT_EQ(ms.RemoveElement(d.body()), EditError::NotAllowed);
    // A null element is an invalid argument, a different answer from an element that may not be
    // removed.
    EXPECT_EQ(ms.RemoveElement(nullptr), EditError::InvalidArg);
    EXPECT_EQ(d.Body(), "<P>abcd</P>");
}

TEST(MarkupServices, RefusesForeignAndUnplacedArguments) {
    Doc d("<p>a[b]c</p>");
    Doc other("<p>x</p>");
    MarkupServices ms(d.ctx), theirs(other.ctx);
    auto mine = ms.CreateMarkupPointer();
    auto foreign = theirs.CreateMarkupPointer();
    foreign->MoveTo(Position::StartOf(other.body()));
    Ref<Element> e = ms.CreateElement(TAGID_B, u"");
    // The pointer has not been placed yet, which is reported before anything is inserted.
    EXPECT_EQ(ms.InsertElement(e.get(), *mine, nullptr), EditError::NotPositioned);
    EXPECT_EQ(ms.InsertElement(e.get(), *foreign, nullptr), EditError::WrongDocument);
    Ref<Element> theirsElement = theirs.CreateElement(TAGID_B, u"");
    // Placed first, so that the foreign element is the one thing wrong with the next call.
    mine->MoveTo(d.open);
    EXPECT_EQ(ms.InsertElement(theirsElement.get(), *mine, nullptr), EditError::WrongDocument);
    EXPECT_EQ(ms.InsertElement(d.body(), *mine, nullptr), EditError::NotAllowed);
    // Nothing goes around or beside the body.
    auto outside = ms.CreateMarkupPointer();
    // A pointer may itself stand outside the body; it is the insertion there that is refused.
    ASSERT_TRUE(outside->MoveAdjacentToElement(d.body(), Adjacency::BeforeBegin));
    EXPECT_EQ(ms.InsertElement(e.get(), *outside, nullptr), EditError::NotAllowed);
    ASSERT_TRUE(mine->MoveAdjacentToElement(d.body(), Adjacency::AfterEnd));
    // From before the body to after it, the new element would wrap the body.
    EXPECT_EQ(ms.InsertElement(e.get(), *outside, mine.get()), EditError::NotAllowed);
    mine->MoveTo(d.open);
    auto range = d.Range();
    // The check works in both directions: a range cannot go to pointers of another document, nor
    // such pointers to this range.
    EXPECT_EQ(ms.MoveRangeToPointers(*foreign, *foreign, *range), EditError::WrongDocument);
    EXPECT_EQ(theirs.MovePointersToRange(*range, *foreign, *foreign), EditError::WrongDocument);
    EXPECT_FALSE(ms.CreateElement(0, u""));
    EXPECT_FALSE(ms.CreateElement(99999, u""));
    EXPECT_EQ(d.Body(), "<P>abc</P>");
    // Refused calls leave no step in the undo history.
    EXPECT_EQ(d.ctx->undo().undoCount(), 0u);

    // Round trip of pointers and ranges.
    auto s = ms.CreateMarkupPointer(), t = ms.CreateMarkupPointer();
    ASSERT_EQ(ms.MovePointersToRange(*range, *s, *t), EditError::None);
    // Made without positions; it gets its place from the two pointers and must then equal the
    // range they came from.
    auto r2 = TextRange::Create(d.ctx);
    ASSERT_EQ(ms.MoveRangeToPointers(*s, *t, *r2), EditError::None);
    EXPECT_TRUE(r2->isEqual(*range));
    EXPECT_EQ(r2->text(), u"b");
}
