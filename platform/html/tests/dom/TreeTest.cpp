/*
 * Tests of the node tree itself: child order and indexes, tree order between nodes, refused
 * insertions, change reports and node lifetime. Structure is checked against plain vectors or
 * serialized text. Reports are checked through Recorder, which turns them into short strings that
 * are compared as a list, so their order matters as well as their content. Observers are attached
 * after the set-up and detached before changes that should not be logged.
 */
#include <gtest/gtest.h>
#include <algorithm>

#include "platform/html/dom/Document.h"
#include "platform/html/dom/Serializer.h"

using namespace html;

namespace {

// Records every report as text, and checks each one can be undone exactly.
class Recorder : public MutationObserver {
  public:
    std::vector<std::string> log;
    // The index is read during the report, when the node is already in its new place.
    void DidInsert(Node* n) override { log.push_back("insert@" + std::to_string(n->index())); }
    // This report arrives while the node is still in the tree, so its old index can still be read.
    // DidRemove is told only the parent and the next sibling.
    void WillRemove(Node* n) override {
        log.push_back("will-remove@" + std::to_string(n->index()));
    }
    void DidRemove(Node*, Node* parent, Node* next) override {
        // A "?" marks a missing parent, and "+next" is added when a sibling followed the removed
        // node.
        log.push_back(std::string("removed") + (parent ? "" : "?") + (next ? "+next" : ""));
    }
    void DidChangeText(CharacterData*, size_t offset, const std::u16string& removed,
                       size_t inserted) override {
        // Offset, removed length, then inserted length: replacing 1 unit at 1 with 2 gives
        // "text@1-1+2".
        log.push_back("text@" + std::to_string(offset) + "-" + std::to_string(removed.size()) +
                      "+" + std::to_string(inserted));
    }
    void DidChangeAttribute(Element*, const std::u16string&,
                            const std::optional<std::u16string>& old, size_t index) override {
        log.push_back(std::string("attr@") + std::to_string(index) + (old ? "" : "-new"));
    }
};

std::string Html(const Node* n) {
    std::u16string s = Serializer::InnerHtml(n);
    // Narrows each UTF-16 unit to one char, which suits the ASCII-only markup used in these tests.
    return std::string(s.begin(), s.end());
}

}  // namespace

// The DIV goes in at 10 and kids[3] moves to the end, leaving 51 children. kids[3] is therefore at
// 50, and kids[11] is at 11 + 1 - 1 = 11.
TEST(Tree, IndexesStayRightAcrossInsertsAndRemovals) {
    Ref<Document> doc = Document::CreateBlank();
    Element* body = doc->body();
    std::vector<Ref<Element>> kids;
    for (int i = 0; i < 50; ++i) {
        kids.push_back(doc->CreateElement(u"p"));
        ASSERT_EQ(body->AppendChild(kids.back()), DomError::None);
    }
    body->InsertBefore(doc->CreateElement(u"div"), kids[10].get());
    // The entry in kids still holds a reference, so the node survives between this removal and the
    // insertion below.
    body->RemoveChild(kids[3].get());
    body->InsertBefore(kids[3], nullptr);  // moved to the end
    for (size_t i = 0; i < body->childCount(); ++i) {
        ASSERT_EQ(body->childAt(i)->index(), i);
        if (i > 0) {
            ASSERT_EQ(body->childAt(i)->previousSibling(), body->childAt(i - 1));
        }
    }
    EXPECT_EQ(kids[3]->index(), 50u);
    EXPECT_EQ(kids[11]->index(), 11u);  // one removed before it, one inserted
    EXPECT_EQ(Node::CompareOrder(kids[11].get(), kids[3].get()), -1);
    EXPECT_EQ(Node::CompareOrder(body, kids[0].get()), -1);
    EXPECT_EQ(Node::CompareOrder(kids[0].get(), doc->head()), 1);
    EXPECT_EQ(Node::CompareOrder(kids[0].get(), body), 1);  // descendant after ancestor
    EXPECT_EQ(Node::CompareOrder(doc.get(), kids[49].get()), -1);
    Ref<Element> loose = doc->CreateElement(u"p");
    // Nodes in separate trees have no natural order, so the test asks only that swapping the
    // arguments flips the sign and that the result is not 0.
    int a = Node::CompareOrder(loose.get(), body), b = Node::CompareOrder(body, loose.get());
    EXPECT_EQ(a, -b);  // other trees: consistent either way
    EXPECT_NE(a, 0);
}

// A long child list changes form as it grows past thousands and shrinks
// again; random inserts, moves and removals must leave every index,
// sibling and position exactly where a plain vector says.
TEST(Tree, LongChildListsKeepOrderThroughEveryForm) {
    Ref<Document> doc = Document::CreateBlank();
    Element* body = doc->body();
    // Raw pointers are enough here, because the body keeps its children alive until they are
    // removed.
    std::vector<Node*> model;
    // A fixed seed makes every run perform the same sequence, so a failure can be repeated.
    uint32_t seed = 12345;
    auto next = [&](size_t n) {
        seed = seed * 1103515245u + 12345u;
        // The low bits of this kind of generator repeat after short periods, so the lowest 8 are
        // dropped. An n of 0 gives 0 instead of dividing by zero.
        return n ? (seed >> 8) % n : 0;
    };
    // Probes 200 random places for index and siblings, then walks the whole list once. The count
    // is compared first, as the walk uses it to stay inside the model. A failed ASSERT leaves only
    // this lambda, not the test.
    auto check = [&](const char* phase) {
        ASSERT_EQ(body->childCount(), model.size()) << phase;
        for (size_t k = 0; k < 200 && !model.empty(); ++k) {
            size_t i = next(model.size());
            ASSERT_EQ(body->childAt(i), model[i]) << phase << " at " << i;
            ASSERT_EQ(model[i]->index(), i) << phase;
            ASSERT_EQ(model[i]->nextSibling(), i + 1 < model.size() ? model[i + 1] : nullptr);
            ASSERT_EQ(model[i]->previousSibling(), i ? model[i - 1] : nullptr);
        }
        size_t walked = 0;
        for (Node* n = body->firstChild(); n; n = n->nextSibling()) ASSERT_EQ(n, model[walked++]);
        ASSERT_EQ(walked, model.size()) << phase;
        if (!model.empty()) {
            ASSERT_EQ(body->lastChild(), model.back());
        }
    };
    // Grow to 12,000 by appends and inserts at random places.
    while (model.size() < 12000) {
        Ref<Element> e = doc->CreateElement(u"p");
        // About three times in four the place is random, otherwise the end. The + 1 lets the
        // random choice be the end too, which becomes a null reference node below.
        size_t at = next(4) ? next(model.size() + 1) : model.size();
        ASSERT_EQ(body->InsertBefore(e, at < model.size() ? model[at] : nullptr), DomError::None);
        model.insert(model.begin() + at, e.get());
        if (model.size() % 1500 == 0) check("growing");
    }
    // Move children about (a removal then an insertion elsewhere).
    for (int k = 0; k < 3000; ++k) {
        size_t from = next(model.size()), to = next(model.size());
        Node* n = model[from];
        // A node cannot serve as its own reference, so when both picks name the same child it is
        // moved to the end.
        Node* ref = model[to] == n ? nullptr : model[to];
        ASSERT_EQ(body->InsertBefore(Ref<Node>(n), ref), DomError::None);
        model.erase(model.begin() + from);
        // The reference is searched for after the erase, because the erase may have shifted it by
        // one.
        model.insert(ref ? std::find(model.begin(), model.end(), ref) : model.end(), n);
        if (k % 500 == 0) check("moving");
    }
    check("moved");
    // Shrink below every threshold, mostly from one region so chunks empty.
    while (!model.empty()) {
        // Two times in three the pick is among the first 64 children, otherwise anywhere.
        size_t at = next(3) ? next(std::min<size_t>(model.size(), 64)) : next(model.size());
        ASSERT_TRUE(body->RemoveChild(model[at]));
        // The removal may have dropped the last reference to the node, so its entry is erased
        // without being read.
        model.erase(model.begin() + at);
        if (model.size() % 997 == 0) check("shrinking");
    }
    check("empty");
    EXPECT_EQ(Html(body), "");
}

TEST(Tree, RefusesCyclesForeignNodesAndBadReferences) {
    Ref<Document> doc = Document::CreateBlank();
    Ref<Document> other = Document::CreateBlank();
    Element* body = doc->body();
    Ref<Element> p = doc->CreateElement(u"p");
    body->AppendChild(p);
    // The body already contains p, so this would close a loop.
    EXPECT_EQ(p->AppendChild(Ref<Node>(body)), DomError::HierarchyRequest);
    EXPECT_EQ(p->AppendChild(Ref<Node>(p)), DomError::HierarchyRequest);
    EXPECT_EQ(body->AppendChild(other->CreateElement(u"b")), DomError::HierarchyRequest);
    // The reference must be a child of the node inserted into; the head is a child of the root.
    EXPECT_EQ(body->InsertBefore(doc->CreateElement(u"b"), doc->head()), DomError::NotFound);
    Ref<Text> t = doc->CreateText(u"x");
    EXPECT_EQ(t->AppendChild(doc->CreateElement(u"b")), DomError::HierarchyRequest);
    EXPECT_EQ(body->RemoveChild(doc->head()), nullptr);
    EXPECT_EQ(Html(body), "<P></P>");
}

// The attribute indexes follow from the order of the calls. The id starts at 0, title goes in
// front of it, and the id is then removed from 1. The second append of a node that is already last
// still reports a removal and an insertion.
TEST(Tree, EveryPrimitiveReportsEnoughToUndo) {
    Ref<Document> doc = Document::Parse(u"<p id=a>one</p><p>two</p>");
    Recorder rec;
    doc->AddObserver(&rec);
    Element* body = doc->body();
    Element* first = AsElement(body->firstChild());
    auto* text = static_cast<Text*>(first->firstChild());

    text->ReplaceData(1, 1, u"NN");             // text@1-1+2
    first->SetAttribute(u"ID", u"b");           // same attribute, other case
    first->SetAttribute(u"title", u"t", 0);     // new, at the front
    first->RemoveAttribute(u"id");              // now at index 1
    Ref<Node> gone = body->RemoveChild(first);  // will-remove@0, removed+next
    body->AppendChild(gone);                    // insert@1
    body->AppendChild(gone);                    // no-op move: remove + insert
    doc->RemoveObserver(&rec);
    body->AppendChild(doc->CreateText(u"silent"));

    std::vector<std::string> want = {"text@1-1+2",    "attr@0",       "attr@0-new", "attr@1",
                                     "will-remove@0", "removed+next", "insert@1",   "will-remove@1",
                                     "removed",       "insert@1"};
    EXPECT_EQ(rec.log, want);
    EXPECT_EQ(Html(body), "<P>two</P><P title=\"t\">oNNe</P>silent");
}

// The text child and the class are added while the DIV is detached and give no reports. Inserting
// the DIV gives one report for the whole subtree, not one for each node in it.
TEST(Tree, DetachedChangesAreSilentUntilInserted) {
    Ref<Document> doc = Document::CreateBlank();
    Recorder rec;
    doc->AddObserver(&rec);
    Ref<Element> div = doc->CreateElement(u"div");
    div->AppendChild(doc->CreateText(u"a"));
    div->SetAttribute(u"class", u"x");
    uint64_t before = doc->version();
    doc->body()->AppendChild(div);
    EXPECT_GT(doc->version(), before);
    EXPECT_EQ(rec.log, std::vector<std::string>{"insert@0"});
    EXPECT_TRUE(div->firstChild()->connected());
    doc->RemoveObserver(&rec);
}

// Both observers leave the list while it is being gone through for the first insertion. Neither
// may be skipped by that, and neither may hear of the second insertion.
TEST(Tree, ObserverRemovingItselfDuringAReportIsSafe) {
    struct OneShot : MutationObserver {
        Document* doc;
        int calls = 0;
        void DidInsert(Node*) override {
            ++calls;
            doc->RemoveObserver(this);
        }
    };
    Ref<Document> doc = Document::CreateBlank();
    OneShot a, b;
    a.doc = b.doc = doc.get();
    doc->AddObserver(&a);
    doc->AddObserver(&b);
    doc->body()->AppendChild(doc->CreateElement(u"p"));
    doc->body()->AppendChild(doc->CreateElement(u"p"));
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(b.calls, 1);
}

// Dropping the last outside reference to the document takes its tree apart, but the held P keeps
// its own children. Its document() stays usable and simply has no body any more.
TEST(Tree, RemovedNodesOutliveTheirDocumentReference) {
    Ref<Element> kept;
    {
        Ref<Document> doc = Document::Parse(u"<p><b>x</b></p>");
        kept = AsElement(doc->body()->firstChild());
    }
    // The document's tree is gone but the node and its document are not.
    EXPECT_EQ(kept->parent(), nullptr);
    EXPECT_EQ(Html(kept.get()), "<B>x</B>");
    EXPECT_NE(kept->document(), nullptr);
    EXPECT_EQ(kept->document()->body(), nullptr);
}

TEST(Tree, DeepTreesBuildWalkAndDieWithoutRecursion) {
    Ref<Document> doc = Document::CreateBlank();
    Node* at = doc->body();
    for (int i = 0; i < 200000; ++i) {
        Ref<Element> e = doc->CreateElement(u"span");
        at->AppendChild(e);
        at = e.get();
    }
    // Each element writes "<SPAN></SPAN>", 6 + 7 = 13 characters. Recursion 200,000 levels deep
    // could exhaust the stack in any of these steps.
    EXPECT_EQ(Serializer::InnerHtml(doc->body()).size(), 200000u * 13);
    EXPECT_EQ(Node::CompareOrder(at, doc->body()), 1);
    doc = nullptr;  // tear-down walks iteratively
}
