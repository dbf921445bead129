// The view driven as a person drives it: real mouse and key events through
// ViewInput, the document checked afterwards, the hooks seeing the events.
#include <QApplication>
#include <QMenu>

#include "platform/html/dom/CharacterData.h"
#include "platform/html/dom/InlineStyle.h"
#include "platform/html/dom/Markup.h"
#include "platform/html/edit/EditContext.h"
#include "platform/html/edit/TextWalker.h"
#include "platform/htmlview/HtmlView.h"
#include "platform/htmlview/ViewInput.h"
#include "platform/htmlview/tests/ViewFixture.h"

namespace htmlview::test {
namespace {

struct ViewDoc {
    html::Ref<html::Document> doc;
    HtmlView view;
    ViewInput in{&view};

    explicit ViewDoc(const std::string& markup) {
        doc = html::Document::Parse(base::Utf8ToUtf16(markup));
        view.resize(600, 400);
        view.SetDocument(doc.get());
        view.SetDesignMode(true);
        view.show();
        view.FinishLayout();
    }
    std::string body() const { return base::Utf16ToUtf8(html::Markup::InnerHtml(doc->body())); }
    html::Element* byId(const char* id) const { return doc->GetElementById(base::Utf8ToUtf16(id)); }
    // The client point where the caret stands before `offset` of the first
    // text in the element.
    QPoint at(const char* id, size_t offset) {
        QRect r;
        EXPECT_TRUE(view.layout()->CaretRect({FirstText(byId(id)), offset}, &r));
        return view.ClientFromPage(QPoint(r.left(), r.center().y()));
    }
    html::Selection& selection() { return view.context()->selection(); }
    std::u16string selectedText() {
        html::TextWalker w(doc->body());
        return w.TextBetween(selection().start(), selection().end());
    }
};

TEST(View, HitTestingRoundTripsOverAParagraphAndATable) {
    ViewDoc v(
        "<p id=p>Round <b>trip</b> over words, wrapping onto a second line when the "
        "paragraph grows long enough to need one.</p>"
        "<table border=1><tr><td id=c>cell one</td><td id=d>two</td></tr></table>");
    for (const char* id : {"p", "c", "d"}) {
        html::Element* e = v.byId(id);
        for (html::Node* n = e; n; n = n->NextInOrder(e)) {
            if (!n->IsText()) continue;
            auto* t = static_cast<html::Text*>(n);
            for (size_t off = 0; off < t->length(); ++off) {
                QRect r;
                ASSERT_TRUE(v.view.layout()->CaretRect({t, off}, &r));
                html::Position back;
                ASSERT_TRUE(v.view.layout()->PositionFromPoint(r.left(), r.center().y(), &back));
                // The end of one text and the start of the next are one place.
                html::TextWalker w(v.doc->body());
                EXPECT_EQ(w.CountBetween(html::Position::StartOf(v.doc->body()), back),
                          w.CountBetween(html::Position::StartOf(v.doc->body()), {t, off}))
                    << id << " offset " << off;
            }
        }
    }
}

TEST(View, ClickThenTypeInsertsTextAsOneUndoStep) {
    ViewDoc v("<p id=a>Hello world</p>");
    QPoint p = v.at("a", 6);
    v.in.Click(p.x(), p.y());
    v.in.Type(u"big ");
    EXPECT_EQ(v.body(), "<P id=\"a\">Hello big world</P>");
    ASSERT_TRUE(v.in.Key("Ctrl+Z"));
    EXPECT_EQ(v.body(), "<P id=\"a\">Hello world</P>");
    ASSERT_TRUE(v.in.Key("Ctrl+Y"));
    EXPECT_EQ(v.body(), "<P id=\"a\">Hello big world</P>");
}

TEST(View, EnterSplitsBackspaceJoinsShiftEnterBreaks) {
    ViewDoc v("<p id=a>Hello world</p>");
    QPoint p = v.at("a", 5);
    v.in.Click(p.x(), p.y());
    v.in.Key("Enter");
    // The new paragraph does not repeat the id.
    EXPECT_EQ(v.body(), "<P id=\"a\">Hello</P><P> world</P>");
    v.in.Type(u"X");
    EXPECT_EQ(v.body(), "<P id=\"a\">Hello</P><P>X world</P>");
    v.in.Key("Backspace");
    v.in.Key("Backspace");
    EXPECT_EQ(v.body(), "<P id=\"a\">Hello world</P>");
    v.in.Key("Shift+Enter");
    EXPECT_EQ(v.body(), "<P id=\"a\">Hello<BR> world</P>");
    v.in.Key("Delete");
    EXPECT_EQ(v.body(), "<P id=\"a\">Hello<BR>world</P>");
    v.in.Key("Backspace");
    EXPECT_EQ(v.body(), "<P id=\"a\">Helloworld</P>");
    // Enter in text straight in the body makes paragraphs of it.
    ViewDoc bare("plain text");
    bare.in.Click(5, 12);
    bare.in.Key("End");
    bare.in.Key("Enter");
    EXPECT_EQ(bare.body(), "<P>plain text</P><P></P>");
}

TEST(View, MouseSelectsWordsRangesAndExtends) {
    ViewDoc v("<p id=a>alpha beta gamma delta</p>");
    QPoint b = v.at("a", 8);
    v.in.DoubleClick(b.x(), b.y());
    EXPECT_EQ(v.selectedText(), u"beta ");
    QPoint from = v.at("a", 0), to = v.at("a", 10);
    v.in.Drag(from.x(), from.y(), to.x(), to.y());
    EXPECT_EQ(v.selectedText(), u"alpha beta");
    v.in.Key("Shift+End");
    EXPECT_EQ(v.selectedText(), u"alpha beta gamma delta");
    v.in.Key("Left");
    v.in.Key("Shift+Right");
    v.in.Key("Shift+Right");
    EXPECT_EQ(v.selectedText(), u"al");
    // Typing replaces the selection.
    v.in.Type(u"AL");
    EXPECT_EQ(v.body(), "<P id=\"a\">ALpha beta gamma delta</P>");
    v.in.Key("Ctrl+A");
    v.in.Key("Delete");
    EXPECT_EQ(html::Markup::InnerText(v.doc->body()), u"");
}

TEST(View, ClickOnAnImageMakesAControlSelection) {
    ViewDoc v("<p>before <img id=i src=\"" CURAT_TEST_DATA "/pic.png\"> after</p>");
    QRect r;
    ASSERT_TRUE(v.view.layout()->ElementRect(v.byId("i"), &r));
    QPoint c = v.view.ClientFromPage(r.center());
    v.in.Click(c.x(), c.y());
    ASSERT_EQ(v.selection().kind(), html::Selection::Kind::Control);
    EXPECT_EQ(v.selection().controls().front().get(), v.byId("i"));
    v.in.Key("Delete");
    EXPECT_EQ(v.body(), "<P>before  after</P>");
}

TEST(View, MouseEventsAndTheContextMenuGoThroughTheDocumentEvents) {
    ViewDoc v("<p id=a>Some text</p>");
    std::vector<ViewEvent> events;
    bool cancel = false;
    v.view.hooks().fire = [&](const ViewEvent& e) {
        events.push_back(e);
        return cancel && e.type == u"contextmenu";
    };
    QPoint p = v.at("a", 2);
    v.in.Click(p.x(), p.y(), 2);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().type, u"contextmenu");
    EXPECT_EQ(events.back().clientX, p.x());
    EXPECT_EQ(events.back().clientY, p.y());
    EXPECT_EQ(events.back().target, v.byId("a"));
    // Nobody cancelled: the engine's own menu.
    EXPECT_EQ(v.view.contextMenusShown(), 1);
    QStringList texts;
    for (QAction* a : v.view.contextMenu()->actions())
        if (!a->isSeparator()) texts << a->text();
    EXPECT_EQ(texts, QStringList({"Cut", "Copy", "Paste", "Select All"}));
    v.view.contextMenu()->hide();
    cancel = true;
    v.in.Click(p.x(), p.y(), 2);
    EXPECT_EQ(v.view.contextMenusShown(), 1);
    events.clear();
    v.in.Drag(p.x(), p.y(), p.x() + 30, p.y());
    int moves = 0;
    for (const ViewEvent& e : events) moves += e.type == u"mousemove";
    EXPECT_GE(moves, 4);
    EXPECT_EQ(events[0].type, u"mousedown");
}

TEST(View, DraggingAPositionedElementSnapsThroughTheEditHost) {
    ViewDoc v(
        "<p>text</p><div id=d style=\"position:absolute; left:100px; top:100px; width:80px; "
        "height:60px; background:#ccc\">box</div>");
    std::vector<Corner> corners;
    // Snaps as the grid's edit host does with a step of 50.
    v.view.hooks().snapRect = [&](html::Element* e, QRect* r, Corner corner) {
        EXPECT_EQ(e, v.byId("d"));
        corners.push_back(corner);
        auto low = [](int x) { return 50 * ((x + 25) / 50) - 2; };
        auto high = [](int x) { return 50 * ((x + 25) / 50) + 1; };
        if (corner == Corner::None) r->moveTopLeft(QPoint(low(r->left()), low(r->top())));
        if (corner == Corner::BottomRight) {
            r->setRight(high(r->right()));
            r->setBottom(high(r->bottom()));
        }
    };
    // Grab it by its edge and move it by (27, 41): 127 and 141 snap to 148.
    QPoint edge = v.view.ClientFromPage(QPoint(101, 130));
    v.in.Drag(edge.x(), edge.y(), edge.x() + 27, edge.y() + 41);
    ASSERT_FALSE(corners.empty());
    for (Corner c : corners) EXPECT_EQ(c, Corner::None);
    html::InlineStyle style(v.byId("d"));
    EXPECT_EQ(style.Get(u"left"), u"148px");
    EXPECT_EQ(style.Get(u"top"), u"148px");
    // The bottom-right handle resizes, with corner code 8.
    corners.clear();
    QRect r;
    ASSERT_TRUE(v.view.layout()->ElementRect(v.byId("d"), &r));
    QPoint handle = v.view.ClientFromPage(r.bottomRight() + QPoint(1, 1));
    v.in.Drag(handle.x(), handle.y(), handle.x() + 30, handle.y() + 20);
    ASSERT_FALSE(corners.empty());
    EXPECT_EQ(static_cast<int>(corners.back()), 8);
    ASSERT_TRUE(v.view.layout()->ElementRect(v.byId("d"), &r));
    EXPECT_EQ((r.right() + 1) % 50, 2);
    // Each drag is one undo step.
    v.in.Key("Ctrl+Z");
    v.in.Key("Ctrl+Z");
    EXPECT_EQ(style.Get(u"left"), u"100px");
    EXPECT_EQ(style.Get(u"width"), u"80px");
}

TEST(View, TheBrowsingViewNavigatesLinksAndDrawsNoCaret) {
    ViewDoc v("<p id=a>go <a href=\"next.html\">there</a></p>");
    std::u16string went;
    v.view.hooks().navigate = [&](const std::u16string& href) { went = href; };
    v.in.DesignMode(false);
    EXPECT_EQ(v.doc->designMode(), u"Off");
    auto p = v.in.PointOf(u"there");
    ASSERT_TRUE(p);
    v.in.Click(p->x(), p->y());
    EXPECT_EQ(went, u"next.html");
    v.in.Type(u"x");
    EXPECT_EQ(v.body(), "<P id=\"a\">go <A href=\"next.html\">there</A></P>");
    EXPECT_FALSE(v.in.PointOf(u"absent"));
}

}  // namespace
}  // namespace htmlview::test
