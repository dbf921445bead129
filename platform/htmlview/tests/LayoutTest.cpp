// Layout of known documents: what tables, presentational attributes and
// style sheets must give, and that a partial layout after an edit agrees
// with laying the document out afresh.
#include <QFile>

#include "platform/html/browser/ImageStore.h"
#include "platform/html/dom/CharacterData.h"
#include "platform/html/dom/Markup.h"
#include "platform/htmlview/GlyphSpec.h"
#include "platform/htmlview/tests/ViewFixture.h"

namespace htmlview::test {
namespace {

TEST(Layout, RowspanCellSpansItsRowsAndColspanItsColumns) {
    Laid l(
        "<table border=1 cellspacing=0><tr><td id=a rowspan=2>A</td><td id=b>B</td><td "
        "id=c>C</td></tr>"
        "<tr><td id=d colspan=2>D</td></tr><tr><td id=e>E</td><td "
        "id=f>F</td><td>G</td></tr></table>");
    const QRect a = l.rect("a"), b = l.rect("b"), c = l.rect("c"), d = l.rect("d"), e = l.rect("e");
    EXPECT_EQ(a.top(), b.top());
    EXPECT_EQ(a.bottom(), d.bottom());
    EXPECT_LT(a.bottom(), e.top());
    EXPECT_EQ(d.left(), b.left());
    EXPECT_EQ(d.right(), c.right());
    EXPECT_EQ(e.left(), a.left());
}

TEST(Layout, PresentationalAttributesBecomeStyle) {
    Laid l(
        "<table id=t cellpadding=10 cellspacing=0 border=0 width=300><tr><td "
        "id=cell>x</td></tr></table>"
        "<p id=p align=center><font id=f face=\"Courier New\" size=7 color=#ff0000>Wide</font></p>"
        "<table><tr><td id=n nowrap>one two three four five six seven eight nine ten eleven twelve "
        "thirteen fourteen fifteen sixteen seventeen</td></tr></table>");
    EXPECT_EQ(l.rect("t").width(), 300);
    // cellpadding puts the text 10 pixels into the cell.
    QRect caret;
    ASSERT_TRUE(l.layout->CaretRect({FirstText(l.byId("cell")), 0}, &caret));
    EXPECT_EQ(caret.left() - l.rect("cell").left(), 10);
    // size=7 is 48 pixels; align=center centres the line.
    const QRect f = l.rect("f"), p = l.rect("p");
    EXPECT_GE(f.height(), 48);
    EXPECT_NEAR(f.center().x(), p.center().x(), 2);
    // The red of color=#ff0000 is painted where the word is.
    QImage img = l.paint(f);
    bool red = false;
    for (int y = 0; y < img.height() && !red; ++y)
        for (int x = 0; x < img.width() && !red; ++x) red = img.pixel(x, y) == qRgb(255, 0, 0);
    EXPECT_TRUE(red);
    // nowrap keeps a long cell on one line, wider than the page.
    QRect n = l.rect("n");
    EXPECT_LT(n.height(), 30);
    EXPECT_GT(n.width(), 600);
}

TEST(Layout, AuthorSheetsAndStyleAttributesInCascadeOrder) {
    Laid l(
        "<style>p { margin: 0; font-size: 30px } #x { font-size: 10px }</style>"
        "<p id=a>a</p><p id=x>x</p><p id=s class=c style=\"font-size: 40px\">s</p>");
    EXPECT_GT(l.rect("a").height(), 30);
    EXPECT_LT(l.rect("x").height(), 16);
    // The style attribute beats the id rule and the element rule.
    EXPECT_GT(l.rect("s").height(), 40);
    // margin: 0 from the sheet: paragraphs touch.
    EXPECT_EQ(l.rect("a").bottom() + 1, l.rect("x").top());
}

TEST(Layout, MarginsCollapseBetweenRunsAsWithinOne) {
    // More paragraphs than one run holds, so some neighbours sit in
    // different runs: every gap must still be the collapsed 16 pixels.
    std::string markup;
    for (int i = 0; i < 40; ++i) markup += "<p id=p" + std::to_string(i) + ">para</p>";
    Laid l(markup);
    EXPECT_GT(l.layout->chunkCount(), 1u);
    EXPECT_EQ(l.rect("p0").top(), 16);
    for (int i = 1; i < 40; ++i) {
        const std::string a = "p" + std::to_string(i - 1), b = "p" + std::to_string(i);
        EXPECT_EQ(l.rect(b.c_str()).top() - l.rect(a.c_str()).bottom() - 1, 16) << b;
    }
}

TEST(Layout, AnEditLaysOutOnlyItsRunAndAgreesWithAFreshLayout) {
    std::string markup;
    for (int i = 0; i < 60; ++i)
        markup += "<p id=p" + std::to_string(i) + ">Paragraph " + std::to_string(i) + " text</p>";
    Laid l(markup);
    const size_t before = l.layout->layoutsDone();
    html::Text* t = FirstText(l.byId("p30"));
    t->InsertData(0,
                  u"A much longer paragraph that now wraps over more than one line of the page, "
                  u"because it holds many more words than it did before this edit ");
    l.layout->Update();
    EXPECT_EQ(l.layout->layoutsDone() - before, 1u);

    Laid fresh(html::Markup::InnerHtml(l.doc->body()).empty()
                   ? ""
                   : base::Utf16ToUtf8(html::Markup::InnerHtml(l.doc->body())));
    for (int i = 0; i < 60; i += 7) {
        const std::string id = "p" + std::to_string(i);
        EXPECT_EQ(l.rect(id.c_str()), fresh.rect(id.c_str())) << id;
    }
    EXPECT_EQ(l.layout->height(), fresh.layout->height());

    // Inserting and removing blocks at the body's level reuses the rest.
    const size_t mid = l.layout->layoutsDone();
    l.byId("p10")->Remove();
    l.layout->Update();
    EXPECT_LE(l.layout->layoutsDone() - mid, 2u);
}

TEST(Layout, ZeroBorderOutlineOnlyWithTheDisplayOn) {
    Laid l(
        "<table id=t border=0 cellspacing=4><tr><td id=c>cell</td></tr></table>"
        "<table id=b border=1><tr><td>bordered</td></tr></table>");
    const QRect t = l.rect("t");
    auto dashedPixels = [&](bool on) {
        PaintOptions o;
        o.zeroBorders = on;
        QImage img = l.paint(t.adjusted(-2, -2, 2, 2), o);
        int grey = 0;
        for (int x = 0; x < img.width(); ++x) grey += img.pixel(x, 2) == qRgb(0x80, 0x80, 0x80);
        return grey;
    };
    const int on = dashedPixels(true), off = dashedPixels(false);
    EXPECT_EQ(off, 0);
    // Dashed: about half of the top edge is drawn.
    EXPECT_GT(on, t.width() / 3);
    EXPECT_LT(on, t.width() * 2 / 3 + 2);
    // Not in the browsing view.
    Laid browse("<table id=t border=0><tr><td>cell</td></tr></table>", 600, false);
    PaintOptions o;
    o.zeroBorders = true;
    QImage img = browse.paint(browse.rect("t"), o);
    for (int x = 0; x < img.width(); ++x) EXPECT_NE(img.pixel(x, 0), qRgb(0x80, 0x80, 0x80));
}

TEST(Layout, PositionedElementsStandAtTheirOffsetsAboveTheFlow) {
    std::string markup =
        "<p>one</p><p>two</p><p>three</p><p>four</p><p>five</p><p>six</p>"
        "<p>seven</p><p>eight</p><p>nine</p><p>ten</p>"
        "<div id=a style=\"position:absolute; left:100px; top:30px; width:50px; "
        "height:50px; background:#00ff00; z-index:2\"></div>"
        "<div id=b style=\"position:absolute; left:120px; top:40px; width:50px; "
        "height:50px; background:#0000ff; z-index:1\"></div>";
    Laid l(markup);
    EXPECT_EQ(l.rect("a"), QRect(100, 30, 50, 50));
    EXPECT_EQ(l.rect("b"), QRect(120, 40, 50, 50));
    QImage img = l.paint(QRect(0, 0, 300, 120));
    EXPECT_EQ(img.pixel(130, 50), qRgb(0, 255, 0));  // a (z 2) over b (z 1)
    EXPECT_EQ(img.pixel(165, 85), qRgb(0, 0, 255));
    EXPECT_EQ(l.layout->ElementFromPoint(130, 50), l.byId("a"));
}

// A relatively positioned block paints in the positioned passes, also in a
// run that holds no absolutely positioned box (page wrappers often are).
TEST(Layout, RelativelyPositionedBlocksArePaintedAtTheirOffset) {
    Laid l(
        "<div style=\"position:relative; top:10px; height:20px; background:#00ff00\">"
        "<p id=t style=\"margin:0\">text</p></div>");
    QImage img = l.paint(QRect(0, 0, 600, 60));
    const QRect t = l.rect("t");
    EXPECT_EQ(img.pixel(t.right() - 2, t.top() + 2), qRgb(0, 255, 0));
    EXPECT_EQ(img.pixel(t.right() - 2, t.top() - 4), qRgb(255, 255, 255));
}

// A fixed box out of sight (a "skip to content" link) moves none of the flow.
TEST(Layout, AFixedBoxFirstInARunIsNotItsTopEdge) {
    Laid l("<a id=s href=x style=\"position:fixed; top:-300%\">Skip</a><p id=p>text</p>");
    EXPECT_LT(l.rect("s").top(), 0);
    EXPECT_EQ(l.rect("p").top(), 16);
}

// litehtml reads a colour it cannot resolve as black: a value built on a
// custom property is dropped, so the fallback before it or the inherited
// value holds, in sheets (inside @media too) and in style attributes.
TEST(Layout, ValuesOfCustomPropertiesFallBackInsteadOfTurningBlack) {
    Laid l(
        "<style>:root { --bg: #fff } body { background-color: var(--bg); color: #00f }"
        "@media screen { p { background: #0f0; background: var(--x, red) } }"
        "q::before { content: \"a;var(\" }</style>"
        "<p id=p>text</p><div id=d style=\"height: 20px; background-color: var(--y)\"></div>");
    QImage img = l.paint(QRect(0, 0, 600, 100));
    const QRect p = l.rect("p"), d = l.rect("d");
    EXPECT_EQ(img.pixel(2, 2), qRgb(255, 255, 255));
    EXPECT_EQ(img.pixel(p.right() - 2, p.center().y()), qRgb(0, 255, 0));
    EXPECT_EQ(img.pixel(d.center()), qRgb(255, 255, 255));
    EXPECT_EQ(LayoutStyle::WithoutCustomValues("a { b: c; d: var(--e); f: g }"),
              "a { b: c;; f: g }");
}

// Every caret place of the text round-trips through a point, also where
// litehtml shows no box of its own: a collapsed second space, and the line
// breaks of preformatted text (a break's box starts the next line, empty).
TEST(Layout, CaretPlacesRoundTripAtCollapsedSpacesAndPreformattedBreaks) {
    for (const char* markup : {"<p id=t>One.  Two  three</p>", "<pre id=t>ab cd\nef\n\ngh</pre>"}) {
        Laid l(markup);
        html::Text* t = FirstText(l.byId("t"));
        std::vector<QRect> rects;
        for (size_t off = 0; off <= t->length(); ++off) {
            QRect r;
            ASSERT_TRUE(l.layout->CaretRect({t, off}, &r)) << markup << off;
            html::Position back;
            ASSERT_TRUE(l.layout->PositionFromPoint(r.left(), r.center().y(), &back));
            QRect again;
            ASSERT_TRUE(l.layout->CaretRect(back, &again));
            EXPECT_EQ(again.topLeft(), r.topLeft()) << markup << " offset " << off;
            // Never back at the line's start once past it on the same line.
            if (off > 0 && r.top() == rects.back().top()) {
                EXPECT_GE(r.left(), rects.back().left()) << markup << " offset " << off;
            }
            rects.push_back(r);
        }
    }
    Laid pre("<pre id=t>ab\n\ncd</pre>");
    html::Text* t = FirstText(pre.byId("t"));
    QRect end1, empty, start3;
    pre.layout->CaretRect({t, 2}, &end1);
    pre.layout->CaretRect({t, 3}, &empty);
    pre.layout->CaretRect({t, 4}, &start3);
    EXPECT_GT(end1.left(), empty.left());  // before the break: the end of "ab"
    EXPECT_LT(end1.top(), empty.top());
    EXPECT_LT(empty.top(), start3.top());  // the empty line between
}

TEST(Layout, TabsGoToTheNextStopEveryEightColumnsAcrossTheLine) {
    Laid l("<pre id=t>\tx\n12345678y\n<a href=#>1</a>\tz\nab<br>\tw\n123456789\tv</pre>");
    html::Node* first = l.byId("t")->firstChild();
    auto* link = first->nextSibling();
    auto* afterLink = static_cast<html::Text*>(link->nextSibling());
    auto* afterBreak = static_cast<html::Text*>(afterLink->nextSibling()->nextSibling());
    auto left = [&](html::Node* text, size_t offset) {
        QRect r;
        EXPECT_TRUE(l.layout->CaretRect({static_cast<html::Text*>(text), offset}, &r));
        return r.left();
    };
    const int eighth = left(first, 1);  // after the line's first tab
    EXPECT_GT(eighth, left(first, 0));
    EXPECT_EQ(left(first, 11), eighth) << "eight characters reach the same column";
    EXPECT_EQ(left(afterLink, 1), eighth) << "the link's text counts on its line";
    EXPECT_EQ(left(afterBreak, 1), eighth) << "a break starts a line";
    EXPECT_NEAR(left(afterBreak, 13), left(first, 0) + 2 * (eighth - left(first, 0)), 1)
        << "nine characters go on to the second stop";
    // The caret after a tab is found again by pointing there.
    html::Position back;
    QRect r;
    ASSERT_TRUE(l.layout->CaretRect({afterLink, 1}, &r));
    ASSERT_TRUE(l.layout->PositionFromPoint(r.left(), r.center().y(), &back));
    EXPECT_EQ(back, (html::Position{afterLink, 1}));
}

// A document may lose its root element (an undo back past its load, a
// script): the view shows an empty page and answers no position.
TEST(Layout, ADocumentWithoutItsRootElementLaysOutEmpty) {
    Laid l("<p>text</p>");
    l.doc->RemoveChild(l.doc->documentElement());
    l.layout->Update();
    l.paint(QRect(0, 0, 100, 100));
    html::Position p;
    l.layout->PositionFromPoint(10, 10, &p);
    EXPECT_TRUE(p.IsNull() || p.node->connected());
}

// A rule nested in a style rule is left out: litehtml would give its
// declarations to the outer selector (here padding to every element).
TEST(Layout, NestedRulesAreLeftOut) {
    Laid l(
        "<style>:not(.x) { pre code { display: block; padding: 40px } color: #000 } @media screen "
        "{ p { "
        "margin: 0 } }</style><p id=p>text</p>");
    EXPECT_EQ(l.rect("p").top(), 8);
    EXPECT_EQ(LayoutStyle::WithoutNestedRules(
                  "a { b: c; d e { f: \"}\" } g: h } @media x { i { j: k } } l { }"),
              "a { b: c; g: h } @media x { i { j: k } } l { }");
}

TEST(Layout, HostileDocumentsStayBounded) {
    std::string deep;
    for (int i = 0; i < 10000; ++i) deep += "<span>";
    deep += "deep text";
    Laid d(deep);
    EXPECT_GT(d.layout->height(), 10);
    QRect r;
    EXPECT_TRUE(d.layout->CaretRect({FirstText(d.doc->body()), 2}, &r));

    Laid huge(
        "<div style=\"position:absolute; top:999999999px; left:-999999999px\">far</div>"
        "<p style=\"margin-top: 99999999px\">x</p><style>p { color: ; {{{ }</style>"
        "<img src=\"" CURAT_TEST_DATA "/huge-header.png\"><p>after</p>");
    EXPECT_LE(huge.layout->height(), DocumentLayout::kMaxExtent);
    huge.paint(QRect(0, 0, 200, 200));
    html::Position p;
    EXPECT_TRUE(huge.layout->PositionFromPoint(10, 10, &p));

    // Devices named as pictures or sheets are not read (this would not end).
    Laid devices(
        "<link rel=stylesheet href=\"/dev/zero\"><img src=\"/dev/zero\">"
        "<img src=\"file:///dev/urandom\"><p id=p>text</p>");
    EXPECT_GT(devices.rect("p").height(), 0);
}

TEST(Layout, ACellSpansAtMostAThousandColumns) {
    // The thousand-and-first cell of the row below stands right of the wide
    // cell, not under it (nor does the span cost a slot per column asked).
    std::string row;
    for (int i = 0; i < 1000; ++i) row += "<td>";
    Laid l("<table><tr><td id=a colspan=9999993>A</td></tr><tr>" + row + "<td id=z>Z</table>", 600,
           false);
    EXPECT_GE(l.rect("z").left(), l.rect("a").right());
}

}  // namespace
}  // namespace htmlview::test

namespace htmlview::test {
namespace {

TEST(Layout, GlyphsStandAtTheirTagsInTheDesignViewOnly) {
    const std::string markup = "<p id=p>text</p><p id=q>more<br>after</p>";
    const GlyphSpec open{u"p", CURAT_TEST_DATA "/pic.png", GlyphSpec::Opening, 20, 15};
    const GlyphSpec close{u"P", CURAT_TEST_DATA "/pic.png", GlyphSpec::Closing, 20, 15};
    const GlyphSpec br{u"br", "res://curat.dll/GIFS/br.gif", GlyphSpec::Opening, 20, 15};
    Laid plain(markup), glyphs(markup);
    glyphs.layout->SetGlyphs({open, close, br});
    glyphs.layout->Update();
    QRect a, b;
    ASSERT_TRUE(plain.layout->CaretRect({FirstText(plain.byId("p")), 0}, &a));
    ASSERT_TRUE(glyphs.layout->CaretRect({FirstText(glyphs.byId("p")), 0}, &b));
    // The opening glyph stands before the paragraph's first word...
    EXPECT_EQ(b.left() - a.left(), 20);
    // ...and its picture is painted there: the test image's first pixel.
    QImage img = glyphs.paint(QRect(a.left(), a.top(), 20, a.height() + 4));
    bool drawn = false;
    for (int y = 0; y < img.height(); ++y) drawn = drawn || img.pixel(0, y) == qRgb(0, 0, 160);
    EXPECT_TRUE(drawn);
    // The glyphs of the second paragraph's end and of its BR come after
    // its text: only its opening glyph moves the first word.
    html::Text* more = FirstText(glyphs.byId("q"));
    QRect m, pm;
    ASSERT_TRUE(glyphs.layout->CaretRect({more, 4}, &m));
    ASSERT_TRUE(plain.layout->CaretRect({FirstText(plain.byId("q")), 4}, &pm));
    EXPECT_EQ(m.left() - pm.left(), 20);
    // The browsing view shows none.
    glyphs.layout->SetDesign(false);
    glyphs.layout->Update();
    ASSERT_TRUE(glyphs.layout->CaretRect({FirstText(glyphs.byId("p")), 0}, &b));
    EXPECT_EQ(b.left(), a.left());
}

// A body that is one wrapper block is cut into runs inside it, and lays out
// as one run would; a wrapper that cannot be cut stays whole.
TEST(Layout, RunsAreCutInsideALoneWrapperBlock) {
    std::string inner;
    for (int i = 0; i < 40; ++i)
        inner += "<p id=p" + std::to_string(i) + ">Paragraph " + std::to_string(i) + "</p>" +
                 (i % 10 == 5 ? "<table border=1><tr><td>cell</td></tr></table>" : "");
    Laid flat(inner), wrapped("<div id=w>" + inner + "</div>");
    EXPECT_GT(wrapped.layout->chunkCount(), 3u);
    for (int i = 0; i < 40; ++i) {
        const std::string id = "p" + std::to_string(i);
        ASSERT_EQ(wrapped.rect(id.c_str()), flat.rect(id.c_str())) << id;
    }
    EXPECT_EQ(wrapped.layout->height(), flat.layout->height());
    EXPECT_EQ(wrapped.rect("w"), QRect(8, 16, 584, wrapped.rect("p39").bottom() - 15));

    // An edit inside lays out its run only; edits around the wrapper stay right.
    size_t before = wrapped.layout->layoutsDone();
    FirstText(wrapped.byId("p20"))->InsertData(0, u"More ");
    wrapped.layout->Update();
    EXPECT_EQ(wrapped.layout->layoutsDone() - before, 1u);
    html::Ref<html::Element> after = wrapped.doc->CreateElement(u"p");
    after->AppendChild(wrapped.doc->CreateText(u"after"));
    wrapped.doc->body()->AppendChild(after);
    wrapped.layout->Update();
    QRect lastInside = wrapped.rect("p39"), r;
    ASSERT_TRUE(wrapped.layout->ElementRect(after.get(), &r));
    EXPECT_EQ(r.top() - lastInside.bottom() - 1, 16) << "laid out after the wrapper";
    after->Remove();
    wrapped.layout->Update();
    EXPECT_EQ(wrapped.rect("p39"), lastInside);

    // Its edges show once, its background all along, the gaps included.
    Laid framed(
        "<div id=w style=\"padding:10px; border-top:3px solid #000; margin-top:20px; "
        "background:#ff0\">" +
        inner + "</div>");
    EXPECT_GT(framed.layout->chunkCount(), 3u);
    // The wrapper's margin collapses with the body's; the paragraph's stays
    // inside its padding.
    EXPECT_EQ(framed.rect("p0").top(), 20 + 3 + 10 + 16);
    for (int i = 1; i < 40; ++i) {
        const std::string a = "p" + std::to_string(i - 1), b = "p" + std::to_string(i);
        if (i % 10 == 6) continue;  // a table between
        ASSERT_EQ(framed.rect(b.c_str()).top() - framed.rect(a.c_str()).bottom() - 1, 16) << b;
    }
    const QRect area(0, 0, 600, framed.layout->height());
    QImage img = framed.paint(area);
    for (int i = 1; i < 40; ++i) {
        const std::string id = "p" + std::to_string(i);
        const QPoint gap(300, framed.rect(id.c_str()).top() - 8);
        ASSERT_EQ(img.pixelColor(gap), QColor(255, 255, 0)) << "above " << id;
    }

    // Lone blocks inside lone blocks: cut inside the innermost, as laid out
    // whole (a float beside them keeps that one whole); each level's
    // background shows between the runs.
    const std::string twoLevels = "<div id=page><div id=content>" + inner + "</div></div>";
    Laid nested(twoLevels), whole(twoLevels + "<span style=\"float:right\"></span>");
    EXPECT_GT(nested.layout->chunkCount(), 3u);
    EXPECT_EQ(whole.layout->chunkCount(), 1u);
    for (int i = 0; i < 40; ++i) {
        const std::string id = "p" + std::to_string(i);
        ASSERT_EQ(nested.rect(id.c_str()), whole.rect(id.c_str())) << id;
    }
    Laid coloured(
        "<div id=page style=\"background:#00f; padding:0 20px\"><div "
        "style=\"background:#0f0\">" +
        inner + "</div></div>");
    EXPECT_GT(coloured.layout->chunkCount(), 3u);
    img = coloured.paint(QRect(0, 0, 600, coloured.layout->height()));
    for (int i = 1; i < 40; ++i) {
        const int y = coloured.rect(("p" + std::to_string(i)).c_str()).top() - 8;
        ASSERT_EQ(img.pixelColor(18, y), QColor(0, 0, 255)) << "outer, above p" << i;
        ASSERT_EQ(img.pixelColor(300, y), QColor(0, 255, 0)) << "inner, above p" << i;
    }

    // Floated, sized or with side borders, it is one run.
    for (const char* style : {"float:left", "height:3000px", "border:1px solid #000"}) {
        Laid whole("<div style=\"" + std::string(style) + "\">" + inner + "</div>");
        EXPECT_EQ(whole.layout->chunkCount(), 1u) << style;
    }
}

// A page's content block beside other things (a skip link kept out of
// sight, a fixed side bar, a header before, a footer after): runs are cut
// inside it, those things shown by the first and last runs, all of it
// where one run would put it, and edits beside it lay out their run only.
TEST(Layout, RunsAreCutInsideABlockBesideOtherThings) {
    std::string inner;
    for (int i = 0; i < 40; ++i) inner += "<p id=p" + std::to_string(i) + ">Paragraph</p>";
    const std::string page =
        "<a id=skip href=#main style=\"position:fixed; top:-300%\">Skip</a>"
        "<div id=content style=\"position:relative\">"
        "<div id=nav style=\"position:fixed; left:0; top:0; width:50px\">nav</div>"
        "<div id=main style=\"margin-left:60px\"><h1 id=h>Title</h1>" +
        inner + "</div></div><p id=foot>footer</p>";
    // An empty float beside the content keeps it in one run.
    Laid cut(page), whole(page + "<span style=\"float:left\"></span>");
    EXPECT_GT(cut.layout->chunkCount(), 3u);
    EXPECT_EQ(whole.layout->chunkCount(), 1u);
    std::vector<std::string> ids = {"skip", "nav", "h", "foot"};
    for (int i = 0; i < 40; ++i) ids.push_back("p" + std::to_string(i));
    for (const std::string& id : ids) ASSERT_EQ(cut.rect(id.c_str()), whole.rect(id.c_str())) << id;
    // The footer's margin collapses with the body's (the float would hold it).
    EXPECT_EQ(cut.layout->height(), cut.rect("foot").bottom() + 1 + 16);

    // Hit testing reaches the header and the footer.
    for (const char* id : {"h", "foot"}) {
        const QRect r = cut.rect(id);
        html::Position p;
        ASSERT_TRUE(cut.layout->PositionFromPoint(r.left() + 2, r.center().y(), &p));
        EXPECT_EQ(p.node, FirstText(cut.byId(id))) << id;
    }
    for (const char* id : {"h", "foot"}) {
        size_t before = cut.layout->layoutsDone();
        FirstText(cut.byId(id))->InsertData(0, u"More ");
        cut.layout->Update();
        EXPECT_EQ(cut.layout->layoutsDone() - before, 1u) << id;
    }
}

// Generated documentation pages: the content in a float as wide as the page
// with a side bar floated after it, sections nested six blocks deep, an
// empty anchor before each section. Right after the float the bar stands
// beside its top; after white space, below it. A display litehtml does not
// know (flex) lays the outer wrapper out as a block all the same.
TEST(Layout, RunsAreCutInsideAFullWidthFloatWithASideBarBesideIt) {
    const struct {
        const char* between;
        const char* display;
    } kCases[] = {{"", ""}, {"\n", ""}, {"", "display:flex;"}, {"\n", "display:flex;"}};
    for (const auto& [between, display] : kCases) {
        SCOPED_TRACE(std::string(between) + display);
        std::string sections;
        for (int i = 0; i < 12; ++i) {
            const std::string n = std::to_string(i);
            sections += "<span id=a" + n + "></span><section id=s" + n + "><h2 id=h" + n +
                        ">Part</h2><p id=p" + n + ">Some words of part " + n + "</p></section>";
        }
        const std::string page =
            "<style>.document{" + std::string(display) +
            "background:#eee}.wrapper{float:left;width:100%}"
            ".bodywrapper{margin-left:120px}.body{background:#fff;padding:0 10px 10px}"
            ".bar{float:left;width:120px;margin-left:-100%}.clearer{clear:both}</style>"
            "<div id=top>top</div><div class=document><div class=wrapper><div class=bodywrapper>"
            "<div class=body><section id=main><div id=toc>" +
            sections + "</div></section></div></div></div>" + between +
            "<div class=bar id=bar><p id=side>side</p></div>"
            "<div class=clearer></div></div><div id=foot>footer</div>";
        // A float beside the content at the body's level keeps it in one run.
        Laid cut(page), whole(page + "<span style=\"float:left\"></span>");
        EXPECT_GT(cut.layout->chunkCount(), 1u);
        EXPECT_EQ(whole.layout->chunkCount(), 1u);
        std::vector<std::string> ids = {"top", "bar", "side", "foot"};
        for (int i = 0; i < 12; ++i)
            for (const char* k : {"h", "p"}) ids.push_back(k + std::to_string(i));
        for (const std::string& id : ids)
            EXPECT_EQ(cut.rect(id.c_str()), whole.rect(id.c_str())) << id;
        ASSERT_EQ(cut.layout->height(), whole.layout->height());
        const QRect all(0, 0, 600, whole.layout->height());
        EXPECT_EQ(cut.paint(all), whole.paint(all));

        // The side bar and the last part are hit; an edit in either lays out one run.
        for (const char* id : {"side", "p11"}) {
            const QRect r = cut.rect(id);
            html::Position p;
            ASSERT_TRUE(cut.layout->PositionFromPoint(r.left() + 2, r.center().y(), &p));
            EXPECT_EQ(p.node, FirstText(cut.byId(id))) << id;
            const size_t before = cut.layout->layoutsDone();
            FirstText(cut.byId(id))->InsertData(0, u"More ");
            cut.layout->Update();
            EXPECT_EQ(cut.layout->layoutsDone() - before, 1u) << id;
        }
        EXPECT_EQ(cut.rect("bar").top() < cut.rect("p11").top(), *between == 0);
    }
}

// Long sections make runs of their own, however few there are.
TEST(Layout, LongMembersMakeRunsOfTheirOwn) {
    std::string page;
    for (int i = 0; i < 4; ++i) {
        page += "<section>";
        for (int k = 0; k < 150; ++k) page += "<p>words <b>bold</b></p>";
        page += "</section>";
    }
    Laid l(page + "<p id=last>last</p>");
    EXPECT_GE(l.layout->chunkCount(), 4u);
    const size_t before = l.layout->layoutsDone();
    FirstText(l.byId("last"))->InsertData(0, u"More ");
    l.layout->Update();
    EXPECT_EQ(l.layout->layoutsDone() - before, 1u);
}

// Pictures of a web page are the ones its browser fetched, and only those.
TEST(Layout, WebPicturesComeFromWhatTheBrowserFetched) {
    const std::string markup =
        "<p><img id=a src=\"pic.png\"><img id=b src=\"http://other.test/missing.png\"></p>";
    Laid fetched(markup), none(markup);
    QFile pic(CURAT_TEST_DATA "/pic.png");
    ASSERT_TRUE(pic.open(QIODevice::ReadOnly));
    std::string why;
    std::optional<html::Address> base =
        html::Address::Parse(u"http://site.test/dir/page.html", &why);
    ASSERT_TRUE(base) << why;
    for (Laid* l : {&fetched, &none}) l->doc->set_url(u"http://site.test/dir/page.html");
    html::ImageStore::Attach(fetched.doc.get(), *base)
        .Add(*base->Resolve(u"pic.png"), {pic.readAll().toStdString(), "image/png"});
    for (Laid* l : {&fetched, &none}) {
        l->layout->SetViewport(601, 400);  // lays out again, with the new address
        l->layout->Update();
    }
    EXPECT_EQ(fetched.rect("a").size(), QSize(40, 30));
    EXPECT_NE(none.rect("a").size(), QSize(40, 30)) << "not fetched: not read from anywhere";
    EXPECT_NE(fetched.rect("b").size(), QSize(40, 30));
}

// A break ends its line; one with nothing before it on its line holds an
// empty line, as in browsers; a last break adds none.
TEST(Layout, BreaksEndLinesAndALoneBreakHoldsAnEmptyLine) {
    struct Case {
        const char* markup;
        int linesBeforeLastText;  // lines above the paragraph's last text
        int lines;                // the paragraph's height in lines
    } cases[] = {
        {"<p id=p>one<br>two</p>", 1, 2},
        {"<p id=p>one<br><br>two</p>", 2, 3},
        {"<p id=p><br>two</p>", 1, 2},
        {"<p id=p>one <b>bold</b><br> <!-- c --><br>two</p>", 2, 3},
        {"<p id=p>one<br></p>", 0, 1},
    };
    Laid one("<p id=p>x</p>");
    const int line = one.rect("p").height();
    for (const Case& c : cases) {
        Laid l(c.markup);
        html::Text* last = nullptr;
        for (html::Node* n = l.byId("p"); n; n = n->NextInOrder(l.byId("p")))
            if (n->IsText() && !static_cast<html::Text*>(n)->data().empty() &&
                static_cast<html::Text*>(n)->data() != u" ")
                last = static_cast<html::Text*>(n);
        QRect r;
        ASSERT_TRUE(l.layout->CaretRect({last, 0}, &r));
        EXPECT_EQ(r.top() - l.rect("p").top(), c.linesBeforeLastText * line) << c.markup;
        EXPECT_EQ(l.rect("p").height(), c.lines * line) << c.markup;
    }
    // A click on the empty line puts the caret there, before the second break.
    Laid l("<p id=p>one<br><br>two</p>");
    html::Position p;
    ASSERT_TRUE(l.layout->PositionFromPoint(20, l.rect("p").top() + line + line / 2, &p));
    html::Node* second = l.byId("p")->childAt(2);
    EXPECT_EQ(p, html::Position::Before(second));
    QRect caret;
    ASSERT_TRUE(l.layout->CaretRect(p, &caret));
    EXPECT_EQ(caret.top(), l.rect("p").top() + line);
}

// Selectors that look at siblings match across the cut between two runs as
// within one, and follow a neighbour's change.
TEST(Layout, SiblingSelectorsMatchAcrossRuns) {
    std::string markup =
        "<style>h2 + p { color: #ff0000 } p:first-child { font-size: 40px }"
        " @media screen { p.wide + p { padding-left: 30px } }"
        "</style>";
    for (int i = 0; i < 60; ++i)
        markup += i % 7 == 3 ? "<h2 id=h" + std::to_string(i) + ">Head</h2>"
                             : "<p id=p" + std::to_string(i) + ">para</p>";
    Laid l(markup);
    ASSERT_GT(l.layout->chunkCount(), 3u);
    const QRect area(0, 0, 600, l.layout->height());
    QImage img = l.paint(area);
    auto red = [&](int i) {
        const QRect r = l.rect(("p" + std::to_string(i)).c_str());
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x < r.left() + 40; ++x)
                if (img.pixelColor(x, y).red() > 200 && img.pixelColor(x, y).green() < 80)
                    return true;
        return false;
    };
    // Runs of eight: h31 ends one run and p32 starts the next.
    for (int i = 0; i < 60; ++i) {
        if (i % 7 == 3) continue;
        EXPECT_EQ(red(i), i % 7 == 4) << "p" << i;
        // Only the body's first child is a first child.
        EXPECT_EQ(l.rect(("p" + std::to_string(i)).c_str()).height() > 30, i == 0) << "p" << i;
    }
    // A neighbour in another run changes (p15 ends a run): the selector follows.
    auto textLeft = [&](const char* id) {
        QRect r;
        EXPECT_TRUE(l.layout->CaretRect({FirstText(l.byId(id)), 0}, &r));
        return r.left();
    };
    EXPECT_EQ(textLeft("p16"), 8);
    l.byId("p15")->SetAttribute(u"class", u"wide");
    l.layout->Update();
    EXPECT_EQ(textLeft("p16"), 8 + 30);
    EXPECT_EQ(textLeft("p15"), 8);
    EXPECT_TRUE(LayoutStyle::UsesSiblingSelectors("@media print { a + b {} }"));
    EXPECT_FALSE(LayoutStyle::UsesSiblingSelectors("a { margin: calc(1px + 2px) } /* a + b */"));
}

// Sub- and superscripts sit below and above the baseline as in browsers (a
// fifth or a third of the surrounding size, plus a pixel, per level), and
// their line grows to hold them rather than reach into the line above.
TEST(Layout, SubAndSuperscriptsLeaveTheBaselineInsideTheirLine) {
    const char* small = "<span id=r style=\"font-size: 0.83em\">2</span>";
    const char* smaller =
        "<span style=\"font-size: 0.83em\"><span id=r style=\"font-size: 0.83em\">2</span></span>";
    struct Case {
        const char* shifted;    // holds id=t
        const char* reference;  // id=r: the same font on the baseline
        int up;
    } cases[] = {
        {"<sup id=t>2</sup>", small, 16 / 3 + 1},
        {"<sub id=t>2</sub>", small, -(16 / 5 + 1)},
        {"<span id=t style=\"vertical-align: super; font-size: 0.83em\">2</span>", small, 6},
        {"<span style=\"vertical-align: sub\"><b id=t style=\"font-size: 0.83em\">2</b></span>",
         small, -4},
        {"<sup><sup id=t>2</sup></sup>", smaller, 6 + 13 / 3 + 1},
    };
    Laid plain("<p id=p>x</p>");
    const int line = plain.rect("p").height();
    for (const Case& c : cases) {
        Laid l(std::string("<p id=p>first line<br>x") + c.reference + c.shifted + "</p>");
        QRect t, r, first;
        ASSERT_TRUE(l.layout->CaretRect({FirstText(l.byId("t")), 0}, &t)) << c.shifted;
        ASSERT_TRUE(l.layout->CaretRect({FirstText(l.byId("r")), 0}, &r)) << c.shifted;
        ASSERT_TRUE(l.layout->CaretRect({FirstText(l.byId("p")), 0}, &first)) << c.shifted;
        EXPECT_EQ(r.top() - t.top(), c.up) << c.shifted;
        // The second line holds the shifted text, below the first line.
        EXPECT_GE(t.top(), first.bottom() + 1) << c.shifted;
        EXPECT_LE(t.bottom(), l.rect("p").bottom()) << c.shifted;
        EXPECT_GT(l.rect("p").height(), 2 * line) << c.shifted;
        EXPECT_LE(l.rect("p").height(), 2 * line + std::abs(c.up)) << c.shifted;
    }
}

// A radio button is a circle and a check box a square; a checked one shows
// its dot or tick in the middle, at any size the page gives it.
TEST(Layout, RadioButtonsAreRoundAndCheckedOnesShowTheirMark) {
    struct Case {
        const char* input;
        bool squareCorner, markInMiddle;
    } cases[] = {
        {"<input id=i type=radio>", false, false},
        {"<input id=i type=radio checked>", false, true},
        {"<input id=i type=radio checked style=\"width: 40px; height: 40px\">", false, true},
        {"<input id=i type=checkbox>", true, false},
        {"<input id=i type=checkbox checked style=\"width: 40px; height: 40px\">", true, true},
    };
    for (const Case& c : cases) {
        Laid l(std::string("<p>") + c.input + "</p>");
        const QRect r = l.rect("i");
        const QImage img = l.paint(r);
        auto inked = [&](int x, int y) { return qGray(img.pixel(x, y)) < 240; };
        auto dark = [&](int x, int y) { return qGray(img.pixel(x, y)) < 100; };
        EXPECT_EQ(inked(0, 0), c.squareCorner) << c.input;
        EXPECT_EQ(inked(r.width() - 1, r.height() - 1), c.squareCorner) << c.input;
        // The border crosses the middle of each side either way.
        EXPECT_TRUE(inked(r.width() / 2, 0)) << c.input;
        EXPECT_TRUE(inked(r.width() - 1, r.height() / 2)) << c.input;
        // A check box's tick passes just below its middle.
        EXPECT_EQ(dark(r.width() / 2, r.height() / 2 + r.height() / 10), c.markInMiddle) << c.input;
    }
}

// Only an anchor with an address is a link: a named target (as generated
// documentation puts round every heading) keeps its text's own colour.
TEST(Layout, OnlyAnchorsWithAnAddressLookLikeLinks) {
    Laid l("<p><a id=n name=top>named</a> <a id=h href=\"x.html\">linked</a></p>");
    const QRect area(0, 0, 600, l.layout->height());
    QImage img = l.paint(area);
    auto blue = [&](const char* id) {
        const QRect r = l.rect(id);
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += img.pixelColor(x, y).blue() > 150 && img.pixelColor(x, y).red() < 100;
        return n;
    };
    EXPECT_EQ(blue("n"), 0);
    EXPECT_GT(blue("h"), 0);
}

}  // namespace
}  // namespace htmlview::test
