// Live markup pointers: where they end up after changes around them.
#include <functional>

#include "platform/html/dom/Markup.h"
#include "platform/html/edit/MarkupPointer.h"
#include "platform/html/tests/edit/EditFixture.h"

using namespace html;
using edittest::Doc;
using edittest::U;

namespace {

Element* ById(Doc& d, const char* id) {
    return d.doc->GetElementById(U(id));
}

}  // namespace

// Each case builds a fresh document, sets one pointer at the mark, runs one change and then looks
// at the pointer alone. The position must stay valid in every case, even where no exact place is
// expected.
TEST(MarkupPointer, FollowsChangesAroundIt) {
    struct Case {
        const char* markup;  // the pointer stands at "["
        // Decides the side when text is inserted exactly at the pointer. With "ab|cd" and "XY"
        // inserted at offset 2, Left stays before the new text and Right ends up after it.
        Gravity gravity;
        std::function<void(Doc&)> change;
        // Null means that only a consistent tree and a valid position are required.
        const char* expected;
    };
    // Deletions shift the offset or clamp it. Removing 1 character at 0 takes offset 2 to 1, and
    // removing 2 characters at 1 swallows the pointer's place, so it stops at 1, where the cut
    // began.
    const Case cases[] = {
        {"<p>ab[cd</p>", Gravity::Left,
         [](Doc& d) { static_cast<Text*>(d.open.node)->InsertData(2, u"XY"); }, "<P>ab|XYcd</P>"},
        {"<p>ab[cd</p>", Gravity::Right,
         [](Doc& d) { static_cast<Text*>(d.open.node)->InsertData(2, u"XY"); }, "<P>abXY|cd</P>"},
        {"<p>ab[cd</p>", Gravity::Left,
         [](Doc& d) { static_cast<Text*>(d.open.node)->DeleteData(0, 1); }, "<P>b|cd</P>"},
        {"<p>ab[cd</p>", Gravity::Left,
         [](Doc& d) { static_cast<Text*>(d.open.node)->DeleteData(1, 2); }, "<P>a|d</P>"},
        // The content holding it goes: it moves to where that content was.
        {"<p>x</p><div id=d><b>ab[cd</b></div><p>y</p>", Gravity::Left,
         [](Doc& d) { ById(d, "d")->Remove(); }, "<P>x</P>|<P>y</P>"},
        {"<div id=d><b>ab[cd</b></div>", Gravity::Left,
         [](Doc& d) { Markup::SetInnerHtml(ById(d, "d"), u"<i>new</i>"); },
         "<DIV>|<I>new</I></DIV>"},
        // A whole rewrite of the document leaves it in the tree.
        {"<p>ab[cd</p>", Gravity::Left, [](Doc& d) { d.doc->Write(u"<p>other</p>"); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        Doc d(c.markup);
        MarkupPointer p(d.ctx->pointers(), d.open);
        // Gravity has to be set before the change runs, since the insertion is what consults it.
        p.set_gravity(c.gravity);
        c.change(d);
        EXPECT_EQ(d.Check(), "");
        EXPECT_TRUE(p.position().IsValid());
        if (c.expected) {
            EXPECT_EQ(d.Mark(p.position()), c.expected);
        }
    }
}

TEST(MarkupPointer, AdjacencyScopeAndComparison) {
    Doc d("<p>a<b id=b>bc</b>d</p>");
    Element* b = ById(d, "b");
    MarkupPointer p(d.ctx->pointers());
    EXPECT_FALSE(p.IsPositioned());
    const std::pair<Adjacency, const char*> cases[] = {
        {Adjacency::BeforeBegin, "<P>a|<B>bc</B>d</P>"},
        {Adjacency::AfterBegin, "<P>a<B>|bc</B>d</P>"},
        {Adjacency::BeforeEnd, "<P>a<B>bc|</B>d</P>"},
        {Adjacency::AfterEnd, "<P>a<B>bc</B>|d</P>"},
    };
    for (auto [where, expected] : cases) {
        ASSERT_TRUE(p.MoveAdjacentToElement(b, where));
        EXPECT_EQ(d.Mark(p.position()), expected);
    }
    p.MoveAdjacentToElement(b, Adjacency::AfterBegin);
    EXPECT_EQ(p.CurrentScope(), b);
    p.MoveAdjacentToElement(b, Adjacency::AfterEnd);
    // Just after the end tag of b the pointer is a child position of the paragraph, so the scope
    // is the parent and no longer b.
    EXPECT_TRUE(p.CurrentScope()->Is(TAGID_P));

    MarkupPointer q(d.ctx->pointers());
    q.MoveAdjacentToElement(b, Adjacency::BeforeEnd);
    // Compare gives -1 when the pointer it is called on comes first. Here q is before the end tag
    // of b and p after it: no text lies between them, yet they are different places.
    EXPECT_EQ(q.Compare(p), -1);
    EXPECT_EQ(p.Compare(q), 1);
    ASSERT_TRUE(q.MoveToPointer(p));
    EXPECT_EQ(q.Compare(p), 0);

    // Refused: elements of another document or outside the tree.
    Doc other("<p id=o>x</p>");
    EXPECT_FALSE(p.MoveAdjacentToElement(ById(other, "o"), Adjacency::AfterBegin));
    Ref<Element> loose = d.doc->CreateElement(u"span");
    EXPECT_FALSE(p.MoveAdjacentToElement(loose.get(), Adjacency::AfterBegin));
    EXPECT_FALSE(p.MoveTo({other.body(), 0}));
    // The body has a single child, so index 99 is out of range and is refused, not clamped.
    EXPECT_FALSE(p.MoveTo({d.body(), 99}));
    // A refused move leaves the pointer where the last successful one put it, here AfterEnd of b.
    EXPECT_EQ(d.Mark(p.position()), "<P>a<B>bc</B>|d</P>");
}

TEST(MarkupPointer, OutlivesItsContextSafely) {
    // Declared outside the block so that it is still alive when d and its context are destroyed at
    // the closing brace. From then on it reports no position and refuses moves.
    std::unique_ptr<MarkupPointer> p;
    {
        Doc d("<p>x</p>");
        p = std::make_unique<MarkupPointer>(d.ctx->pointers(), Position::StartOf(d.body()));
    }
    EXPECT_FALSE(p->IsPositioned());
    EXPECT_FALSE(p->MoveTo({}));
}
