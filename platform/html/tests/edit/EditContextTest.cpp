// The edit context: one per document, gone with the document's tree, and
// its "command state may have changed" calls, one per step whatever the
// step holds.
#include <functional>

#include "platform/html/dom/Markup.h"
#include "platform/html/tests/edit/EditFixture.h"

using namespace html;
using edittest::Doc;

namespace {

// Counts the calls and ignores which context made them, so one counter is meant for one context.
struct Counter final : CommandStateObserver {
    int calls = 0;
    void CommandStateMayHaveChanged(EditContext&) override { ++calls; }
};

}  // namespace

TEST(EditContext, OnePerDocumentAndGoneWithItsTree) {
    Ref<Document> doc = Document::Parse(u"<p>x</p>");
    // This reference keeps the paragraph alive after the tree is gone, so that connected() can
    // still be asked at the end.
    Ref<Element> p(doc->body()->firstChild() ? AsElement(doc->body()->firstChild()) : nullptr);
    ASSERT_TRUE(p);
    // The plain pointer holds nothing. It stays behind as the key for Existing() once doc has been
    // let go.
    Document* raw = doc.get();
    EXPECT_EQ(EditContext::Existing(raw), nullptr);  // nothing made until asked
    auto a = EditContext::For(raw);
    EXPECT_EQ(EditContext::For(raw), a);
    EXPECT_EQ(EditContext::Existing(raw), a.get());
    doc = nullptr;
    EXPECT_TRUE(p->connected());  // the context holds the document
    a = nullptr;
    EXPECT_EQ(EditContext::Existing(raw), nullptr);
    EXPECT_FALSE(p->connected());
}

TEST(EditContext, TellsOncePerStepThatCommandStatesMayHaveChanged) {
    // Each action has to amount to exactly one step, however many changes it makes.
    const std::pair<const char*, std::function<void(Doc&)>> cases[] = {
        {"selection moved",
         [](Doc& d) { d.ctx->selection().CollapseTo(Position::EndOf(d.body())); }},
        {"a range edit of many changes", [](Doc& d) { d.Range()->pasteHTML(u"<b>1</b><i>2</i>"); }},
        {"a unit of several edits and selections",
         [](Doc& d) {
             // The unit stays open until the lambda returns, so the call comes when the scope is
             // destroyed, after the three changes in it.
             UndoScope unit(d.ctx.get());
             d.Range()->put_text(u"a");
             d.ctx->selection().CollapseTo(Position::EndOf(d.body()));
             Markup::SetInnerHtml(d.body(), u"<p>new</p>");
         }},
        {"a lone primitive", [](Doc& d) { d.body()->SetAttribute(u"title", u"t"); }},
        {"undo", [](Doc& d) { d.ctx->undo().Undo(); }},
    };
    for (const auto& [name, act] : cases) {
        SCOPED_TRACE(name);
        Doc d("<p>on[e]</p>");
        d.body()->SetAttribute(u"class", u"k");  // something for undo to take back
        Counter c;
        // Added after the class attribute is set, so that setup step is not counted.
        d.ctx->AddCommandStateObserver(&c);
        act(d);
        EXPECT_EQ(c.calls, 1);
        // The counter is destroyed before the document declared above it, so it is taken off
        // first. The lang change then shows that a removed observer hears nothing.
        d.ctx->RemoveCommandStateObserver(&c);
        d.body()->SetAttribute(u"lang", u"en");
        EXPECT_EQ(c.calls, 1);
    }
}

TEST(EditContext, NothingIsToldInTheMiddleOfAUnit) {
    Doc d("<p>one</p>");
    Counter c;
    d.ctx->AddCommandStateObserver(&c);
    d.ctx->undo().BeginUnit(u"outer");
    d.body()->SetAttribute(u"title", u"t");
    d.ctx->selection().CollapseTo(Position::StartOf(d.body()));
    // Two changes have been made by now, but the unit is still open; ending it brings the single
    // call.
    EXPECT_EQ(c.calls, 0);
    d.ctx->undo().EndUnit();
    EXPECT_EQ(c.calls, 1);
    d.ctx->RemoveCommandStateObserver(&c);
}
