// The selection, control ranges, display pointers and the caret.
#include "platform/html/dom/Markup.h"
#include "platform/html/edit/ControlRange.h"
#include "platform/html/edit/DisplayPointer.h"
#include "platform/html/edit/LayoutService.h"
#include "platform/html/tests/edit/EditFixture.h"

using namespace html;
using edittest::Doc;
using edittest::U;

// Walks one selection through its three kinds. With nothing selected there is still a text range,
// collapsed at the caret; with a control selected there is none.
TEST(Selection, TypesAndRanges) {
    Doc d(
        "<p>a[b]c<img id=i src=x><span id=s style=\"position: absolute\">s</span></p>"
        "<table id=t><tr><td>1</td></tr></table>");
    Selection& s = d.ctx->selection();
    EXPECT_EQ(s.kind(), html::Selection::Kind::None);
    auto caret = SelectionTextRange(d.ctx);
    ASSERT_TRUE(caret);
    EXPECT_TRUE(caret->collapsed());

    d.Range()->select();
    EXPECT_EQ(s.kind(), html::Selection::Kind::Text);
    EXPECT_EQ(SelectionTextRange(d.ctx)->text(), u"b");

    // A range over exactly an image, a table or a positioned element
    // selects it as a control: then there is no text range.
    for (const char* id : {"i", "t", "s"}) {
        SCOPED_TRACE(id);
        Element* e = d.doc->GetElementById(U(id));
        // The range runs from just before the element to just after it, so it holds that element
        // and nothing else, and select() turns it into a control selection.
        auto r = TextRange::Create(d.ctx, Position::Before(e), Position::After(e));
        r->select();
        EXPECT_EQ(s.kind(), html::Selection::Kind::Control);
        EXPECT_FALSE(SelectionTextRange(d.ctx));
        ASSERT_EQ(s.controls().size(), 1u);
        EXPECT_EQ(s.controls()[0].get(), e);
    }
    s.Empty();
    EXPECT_EQ(s.kind(), html::Selection::Kind::None);
    // Emptying the selection makes a text range available again.
    EXPECT_TRUE(SelectionTextRange(d.ctx));
}

// Covers deletion of a text selection and of a control selection, then undoes both in reverse
// order.
TEST(Selection, ClearDeletesAsOneStep) {
    Doc d("<p>a[bc]d<img id=i src=x></p>");
    Selection& s = d.ctx->selection();
    EXPECT_FALSE(s.Clear());  // nothing selected
    s.SelectText(d.open, d.close);
    ASSERT_TRUE(s.Clear());
    EXPECT_EQ(d.Body(), "<P>ad<IMG id=\"i\" src=\"x\"></P>");
    EXPECT_EQ(s.kind(), html::Selection::Kind::None);

    ControlRange cr(d.ctx);
    // A control range with nothing in it cannot be selected.
    EXPECT_FALSE(cr.select());
    Element* img = d.doc->GetElementById(u"i");
    ASSERT_TRUE(cr.add(img));
    // An element already in the range is refused, as is the body, so the length stays 1. An index
    // past the end gives null.
    EXPECT_FALSE(cr.add(img));
    EXPECT_FALSE(cr.add(d.body()));
    EXPECT_EQ(cr.length(), 1u);
    EXPECT_EQ(cr.item(0), img);
    EXPECT_EQ(cr.item(1), nullptr);
    ASSERT_TRUE(cr.select());
    ASSERT_TRUE(s.Clear());
    EXPECT_EQ(d.Body(), "<P>ad</P>");
    ASSERT_TRUE(d.ctx->undo().Undo());
    EXPECT_EQ(d.Body(), "<P>ad<IMG id=\"i\" src=\"x\"></P>");
    // Undo restores the selection that was deleted along with the content: first the image as a
    // control, then "bc" as text.
    EXPECT_EQ(s.kind(), html::Selection::Kind::Control);
    ASSERT_TRUE(d.ctx->undo().Undo());
    EXPECT_EQ(d.Body(), "<P>abcd<IMG id=\"i\" src=\"x\"></P>");
    EXPECT_EQ(s.kind(), html::Selection::Kind::Text);

    Doc other("<p><b id=o>x</b></p>");
    // Elements of another document are refused.
    EXPECT_FALSE(cr.add(other.doc->GetElementById(u"o")));
}

// Checks which block a display pointer reports and that a caret placed through it can be read back
// at the same position.
TEST(Caret, FlowElementAndPlacement) {
    Doc d("<div><table><tr><td><b>c[ell</b></td></tr></table><p>pa]ra</p></div>");
    DisplayPointer dp(d.ctx);
    MarkupPointer mp(d.ctx->pointers(), d.open);
    ASSERT_TRUE(dp.MoveToMarkupPointer(mp));
    // The position is inside B, but the flow element is the cell around it, not the inline
    // element.
    EXPECT_TRUE(dp.GetFlowElement()->Is(TAGID_TD));
    mp.MoveTo(d.close);
    dp.MoveToMarkupPointer(mp);
    EXPECT_TRUE(dp.GetFlowElement()->Is(TAGID_P));

    // Caret into the cell, then read back through pointers.
    d.ctx->selection().SelectText(d.open, d.close);
    // The target is the start of the cell, before the B.
    mp.MoveAdjacentToElement(AsElement(d.doc->GetElementsByTagName(u"td")->item(0)),
                             Adjacency::AfterBegin);
    dp.MoveToMarkupPointer(mp);
    ASSERT_TRUE(dp.PlaceCaret(true));
    // Placing the caret ends the text selection made above.
    EXPECT_EQ(d.ctx->selection().kind(), html::Selection::Kind::None);
    DisplayPointer atCaret(d.ctx);
    ASSERT_TRUE(atCaret.MoveToCaret());
    EXPECT_TRUE(atCaret.GetFlowElement()->Is(TAGID_TD));
    // Starts unplaced; PositionMarkupPointer gives it the caret's position, so comparing it with
    // mp closes the circle.
    MarkupPointer back(d.ctx->pointers());
    ASSERT_TRUE(atCaret.PositionMarkupPointer(back));
    EXPECT_EQ(back.Compare(mp), 0);

    Doc other("<p>x</p>");
    MarkupPointer foreign(other.ctx->pointers(), Position::StartOf(other.body()));
    // Pointers that belong to another document are refused both as a source and as a target.
    EXPECT_FALSE(dp.MoveToMarkupPointer(foreign));
    EXPECT_FALSE(atCaret.PositionMarkupPointer(foreign));
}

TEST(Caret, PointsGoThroughTheLayoutService) {
    struct Fixed : LayoutService {
        Position at;
        int scrolled = 0;
        bool PositionFromPoint(int32_t x, int32_t, Position* out) override {
            if (x < 0) return false;
            *out = at;
            return true;
        }
        void ScrollIntoView(Position) override { ++scrolled; }
    } layout;
    Doc d("<p>ab[cd</p>");
    layout.at = d.open;
    d.ctx->set_layout(&layout);
    DisplayPointer dp(d.ctx);
    ASSERT_TRUE(dp.MoveToPoint(5, 5));
    EXPECT_FALSE(dp.MoveToPoint(-1, 0));
    // The failed move to (-1, 0) has left the pointer where the move before it put it.
    EXPECT_EQ(d.Mark(dp.position()), "<P>ab|cd</P>");
    dp.PlaceCaret(true);
    // Placing the caret asks the layout to bring it into view, once.
    EXPECT_EQ(layout.scrolled, 1);
    auto r = TextRange::Create(d.ctx);
    // A text range finds its point through the same service, so other coordinates give the same
    // fixed position.
    ASSERT_TRUE(r->moveToPoint(7, 7));
    EXPECT_EQ(d.Mark(r->start()), "<P>ab|cd</P>");
    // The layout is detached before the test ends, so the context does not keep a pointer to it.
    d.ctx->set_layout(nullptr);
}

TEST(Selection, AControlSelectionEndsWhenItsElementLeaves) {
    Doc d("<p>a<img id=i src=x.png>b</p>");
    html::Element* img = d.doc->GetElementById(u"i");
    ASSERT_TRUE(d.ctx->selection().SelectControls({img}));
    EXPECT_EQ(d.ctx->selection().kind(), html::Selection::Kind::Control);
    // The image is removed directly from the tree, with no call on the selection, which has to
    // notice by itself.
    img->Remove();
    // Commands asking for the selected element must not reach one outside
    // the document, where their changes could not be undone.
    EXPECT_EQ(d.ctx->selection().kind(), html::Selection::Kind::None);
}

TEST(Selection, PastesAtTheSelectionFollowOneAnother) {
    // Each paste leaves the range, and the caret when the range was the
    // selection's, after what it put in, so insertions come out in order.
    // Blocks split the paragraph; the caret goes on at the start of its
    // other half, not between the blocks.
    struct Case {
        const char* markup;
        const char16_t* first;
        const char16_t* second;
        const char* expected;
    } cases[] = {
        {"<p>a[]b</p>", u"<i>1</i>", u"<b>2</b>", "<P>a<I>1</I><B>2</B>|b</P>"},
        {"<p>a[x]b</p>", u"<i>1</i>", u"<b>2</b>", "<P>a<I>1</I><B>2</B>|b</P>"},
        {"<p>[]</p>", u"<i>1</i>", u"<b>2</b>", "<P><I>1</I><B>2</B>|</P>"},
        {"<p>a[]b</p>", u"<p>1</p>", u"<b>2</b>", "<P>a</P><P>1</P><P><B>2</B>|b</P>"},
        {"<p>a[]b</p>", u"<hr>", u"<hr>", "<P>a</P><HR><HR><P>|b</P>"},
    };
    for (auto [markup, first, second, expected] : cases) {
        SCOPED_TRACE(markup);
        Doc d(markup);
        Selection& s = d.ctx->selection();
        // The pair "[]" gives two equal positions, so selecting between them leaves a caret.
        s.SelectText(d.open, d.close.IsNull() ? d.open : d.close);
        for (const char16_t* html : {first, second}) {
            // The range is asked for anew in each round, so the second paste starts from wherever
            // the first one left the selection. For "a[]b" with a pasted paragraph, the first
            // round gives <P>a</P><P>1</P><P>|b</P>, and the B of the second round then goes in
            // before the b.
            auto r = SelectionTextRange(d.ctx);
            ASSERT_TRUE(r->pasteHTML(html));
            EXPECT_TRUE(r->collapsed());
            EXPECT_EQ(r->start(), s.caret());
        }
        EXPECT_EQ(s.kind(), html::Selection::Kind::None);
        EXPECT_EQ(d.Mark(s.caret()), expected);
    }
    // Text put into the selection's range likewise.
    Doc t("<p>a[]b</p>");
    // Two separate insertions of "1" and "2" must read "12"; a caret left before the new text
    // would give "21".
    t.ctx->selection().CollapseTo(t.open);
    for (const char16_t* text : {u"1", u"2"})
        ASSERT_TRUE(SelectionTextRange(t.ctx)->put_text(text));
    EXPECT_EQ(t.Mark(t.ctx->selection().caret()), "<P>a12|b</P>");
    // A range of its own pastes without taking the caret along.
    Doc d("<p>a[b]c</p>");
    Selection& s = d.ctx->selection();
    // The caret is put at the start of the body, away from the range, so a paste that moved it
    // would show.
    s.CollapseTo(Position::StartOf(d.body()));
    auto r = d.Range();
    ASSERT_TRUE(r->pasteHTML(u"<i>x</i>"));
    EXPECT_EQ(d.Mark(r->start(), r->end()), "<P>a<I>x</I>|c</P>");
    EXPECT_EQ(d.Mark(s.caret()), "|<P>a<I>x</I>c</P>");
}

// Replaces the content around the caret in two ways, through the body's markup and by writing the
// whole document. Both remove the text the caret stood in.
TEST(Selection, ACaretStaysACaretWhenTheContentIsReplaced) {
    for (bool whole : {false, true}) {
        SCOPED_TRACE(whole ? "document write" : "body innerHTML");
        Doc d("<p>ab[]cd</p>");
        Selection& s = d.ctx->selection();
        s.CollapseTo(d.open);
        if (whole)
            d.doc->Write(u"<html><body><p>new</p><p>text</p></body></html>");
        else
            ASSERT_EQ(Markup::SetInnerHtml(d.body(), u"<p>new</p><p>text</p>"), DomError::None);
        EXPECT_EQ(s.kind(), html::Selection::Kind::None);
        // The caret falls back to the start of the body, without selecting the new content. The
        // fixture asks the document for its body at every call, so this holds after the document
        // write too.
        EXPECT_EQ(d.Mark(s.caret()), "|<P>new</P><P>text</P>");
    }
}
