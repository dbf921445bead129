/*
 * A chain of edits runs on one document while an observer turns each report into a step that
 * reverses it. Running those steps from newest to oldest must bring back the starting markup. An
 * operation that changed the tree without reporting it, or reported the wrong place or value,
 * would leave a difference in the final comparison.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/html/dom/InlineStyle.h"
#include "platform/html/dom/Markup.h"
#include "platform/html/dom/Table.h"
#include "platform/html/tests/dom/Golden.h"

using namespace html;

namespace {

// Keeps, for every reported change, the step that reverses it, as the undo
// history does. Undoing them all in reverse order must give back the
// document exactly: proof that every operation reports everything it does.
class UndoLog : public MutationObserver {
  public:
    // Oldest step first. The closures hold references to their nodes, which keeps removed nodes
    // alive until they are put back.
    std::vector<std::function<void()>> undo;
    void DidInsert(Node* n) override {
        Ref<Node> node(n);
        undo.push_back([node] { node->Remove(); });
    }
    // next is null when the removed node was the last child, and InsertBefore then appends.
    // Otherwise next is a child of p again by the time this step runs, because later changes have
    // been undone first.
    void DidRemove(Node* n, Node* parent, Node* next) override {
        Ref<Node> node(n), p(parent), nx(next);
        undo.push_back(
            [node, p, nx] { ASSERT_EQ(p->InsertBefore(node, nx.get()), DomError::None); });
    }
    void DidChangeText(CharacterData* n, size_t offset, const std::u16string& removed,
                       size_t inserted) override {
        Ref<CharacterData> node(n);
        // The removed text and the inserted length swap roles. Inserting "++" at 2 into "replaced"
        // is undone by replacing 2 characters at 2 with nothing. [=] copies the string, so the
        // step does not depend on the caller's buffer.
        undo.push_back([=] { node->ReplaceData(offset, inserted, removed); });
    }
    void DidChangeAttribute(Element* e, const std::u16string& name,
                            const std::optional<std::u16string>& old, size_t index) override {
        Ref<Element> el(e);
        undo.push_back([=] {
            // No old value means the attribute was new, so it is taken away. Otherwise the index
            // puts a removed attribute back in its old place, which the exact comparison needs.
            if (old)
                el->SetAttribute(name, *old, index);
            else
                el->RemoveAttribute(name);
        });
    }
};

}  // namespace

TEST(Reversible, EveryOperationCanBeUndoneFromItsReports) {
    Ref<Document> d = Document::ParseBytes(
        "<!DOCTYPE html><title>T</title><p id=a class=x style=\"color: red\">one <b>two</b></p>"
        "<table id=t><tr><td>1</td><td>2</td></tr><tr><td>3</td><td>4</td></tr></table>"
        "<div id=s><span>a</span>b</div>");
    const std::string before = Whole(d.get());
    // The operations run in order on the same document, and some depend on earlier ones.
    std::vector<std::function<void(Document*)>> operations = {
        [](Document* d) { Markup::SetInnerHtml(d->GetElementById(u"a"), u"<i>new</i> text"); },
        [](Document* d) { Markup::SetOuterHtml(d->GetElementById(u"s"), u"<hr><p>o</p>"); },
        [](Document* d) {
            Element* a = d->GetElementById(u"a");
            for (const char16_t* where : {u"beforeBegin", u"afterBegin", u"beforeEnd", u"afterEnd"})
                Markup::InsertAdjacentHtml(a, where, u"<u>x</u>");
        },
        [](Document* d) { Markup::SetInnerText(d->GetElementById(u"a"), u"l1\r\nl2"); },
        [](Document* d) {
            InlineStyle s(d->GetElementById(u"a"));
            s.set_zIndex(4);
            s.Set(u"color", u"");
            // Comes last in this step because the lines above look the element up as "a"; no later
            // operation does.
            d->GetElementById(u"a")->SetAttribute(u"ID", u"renamed");
        },
        [](Document* d) {
            Element* t = d->GetElementById(u"t");
            Ref<Element> row = Table::InsertRow(t, 1);
            Table::InsertCell(row.get(), -1);
            Table::MoveRow(t, 0, 2);
            Table::DeleteCell(AsElement(Table::Rows(t)->item(0)), 0);
            Table::DeleteRow(t, -1);
        },
        [](Document* d) { d->CreateStyleSheet(u"s.css", -1); },
        [](Document* d) { d->set_title(u"New title"); },
        [](Document* d) { d->Write(u"<p>replaced</p>"); },
        [](Document* d) {
            // The cast relies on the Write just before, which left a P holding one text node as
            // the body's first child.
            static_cast<Text*>(d->body()->firstChild()->firstChild())->InsertData(2, u"++");
        },
    };
    UndoLog log;
    d->AddObserver(&log);
    for (auto& op : operations) op(d.get());
    // Must come before the undo loop. The steps change the document too, and their reports would
    // be pushed onto the vector being iterated.
    d->RemoveObserver(&log);
    EXPECT_EQ(Whole(d.get()), "<HEAD></HEAD><BODY><P>re++placed</P></BODY>");
    for (auto it = log.undo.rbegin(); it != log.undo.rend(); ++it) (*it)();
    EXPECT_EQ(Whole(d.get()), before);
    // Whole reads only inside the root, so the doctype needs a check of its own.
    EXPECT_NE(d->doctype(), nullptr);
}
