/*
 * Runs small tables of markup through the parser, the serializer and the put operations, and
 * compares the text that comes out. Input is parsed from bytes, changed through Markup where the
 * test calls for it, then read back through the helpers Whole or BodyHtml, so an expectation
 * covers parser and serializer together. The DepthLimiter is also called directly on strings,
 * without building a tree. The tests share no state: documents are created inside the test, and
 * inside the loop where a case would otherwise see an earlier change.
 */
#include <gtest/gtest.h>

#include "platform/html/dom/DepthLimiter.h"
#include "platform/html/dom/Markup.h"
#include "platform/html/tests/dom/Golden.h"

using namespace html;

// The expected strings fix the written form: HTML tag names in upper case, attribute names in the
// case they were typed (ID stays ID, Foo stays Foo), values in double quotes, and an attribute
// without a value as data-x="". Script and style text is written without escaping, so a < b && c
// stays as it is.
TEST(Parse, WholeDocumentReadsInTheEditorsForm) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"", "<HEAD></HEAD><BODY></BODY>"},
        {"<title>T</title><p>x", "<HEAD><TITLE>T</TITLE></HEAD><BODY><P>x</P></BODY>"},
        {"<p class=a ID='b' data-x>1 &amp; 2 &lt;3&gt;</p>",
         "<HEAD></HEAD><BODY><P class=\"a\" ID=\"b\" data-x=\"\">1 &amp; 2 &lt;3&gt;</P></BODY>"},
        // &nbsp with and without the semicolon; U+00A0 written back as &nbsp;
        {"a&nbsp;b&nbspc\xC2\xA0", "<HEAD></HEAD><BODY>a&nbsp;b&nbsp;c&nbsp;</BODY>"},
        {"<img src=\"a&quot;b&amp;c\" alt=x><br>",
         "<HEAD></HEAD><BODY><IMG src=\"a&quot;b&amp;c\" alt=\"x\"><BR></BODY>"},
        {"<table><tr><td>1</td></tr></table>",
         "<HEAD></HEAD><BODY><TABLE><TBODY><TR><TD>1</TD></TR></TBODY></TABLE></BODY>"},
        {"<script>if (a < b && c) x();</script><style>p>b{}</style>",
         "<HEAD><SCRIPT>if (a < b && c) x();</SCRIPT><STYLE>p>b{}</STYLE></HEAD><BODY></BODY>"},
        {"<!-- note --><p>x<!--y-->", "<HEAD></HEAD><BODY><P>x<!--y--></P></BODY>"},
        {"<pre>\n\nx</pre>", "<HEAD></HEAD><BODY><PRE>\n\nx</PRE></BODY>"},
        {"<custom-el Foo=1>t</custom-el>",
         "<HEAD></HEAD><BODY><CUSTOM-EL Foo=\"1\">t</CUSTOM-EL></BODY>"},
        // Bad input: invalid UTF-8, an unterminated comment, a stray end tag.
        {"a\xFF\xC3(b", "<HEAD></HEAD><BODY>a\xEF\xBF\xBD\xEF\xBF\xBD(b</BODY>"},
        {"<p>x<!-- never closed", "<HEAD></HEAD><BODY><P>x<!-- never closed--></P></BODY>"},
        {"</div>text", "<HEAD></HEAD><BODY>text</BODY>"},
    };
    for (const Case& c : cases) {
        Ref<Document> d = Document::ParseBytes(c.in);
        // Whole writes what is inside the root, so HEAD and BODY show up even for empty input, and
        // a comment placed before the first tag, such as the note case, does not show at all.
        EXPECT_EQ(Whole(d.get()), c.out) << c.in;
    }
}

TEST(Parse, AboutBlankHasEmptyHeadAndBody) {
    Ref<Document> d = Document::CreateBlank();
    ASSERT_NE(d->head(), nullptr);
    ASSERT_NE(d->body(), nullptr);
    EXPECT_FALSE(d->head()->HasChildren());
    EXPECT_FALSE(d->body()->HasChildren());
    EXPECT_EQ(d->url(), u"about:blank");
    EXPECT_EQ(d->documentElement()->tagName(), u"HTML");
}

// The comparison is between the first and second written forms, not with the source, because the
// first parse already adds implied tags and repairs misnested ones such as <b>bold <i>both</b>
// italic</i>.
TEST(Parse, SerializationRoundTripsToTheSameTreeAndText) {
    const char* docs[] = {
        "<!DOCTYPE html><html><head><title>a &amp; b</title><link rel=stylesheet href=x.css>"
        "<style>b{color:red}</style></head><body bgcolor=white>"
        "<h1 id=top>Head</h1><p>Some <b>bold <i>and</i></b> text&nbsp;&copy; 2026.</p>"
        "<table border=1 width=\"80%\"><thead><tr><th>h</th></tr></thead>"
        "<tr><td colspan=2>c&lt;d</td></tr><tfoot><tr><td>f</td></tr></tfoot></table>"
        "<ul><li>one<li>two</ul><pre>\n  pre</pre><textarea>\n&lt;t&gt;</textarea>"
        "<form><input type=checkbox checked><select><option selected>o</select></form>"
        "<svg viewBox=\"0 0 1 1\"><circle r=1 /><foreignObject>x</foreignObject></svg>"
        "<a name=m id=m></a><!--c--><script>document.write('<p>')</script></body></html>",
        "<p>unclosed <b>bold <i>both</b> italic</i> tail",
        "<table><td>implied</table><p>after",
    };
    for (const char* src : docs) {
        Ref<Document> a = Document::ParseBytes(src);
        std::string first = Whole(a.get());
        // The string holds no doctype, since Whole starts below the root, so this second parse
        // runs in quirks mode even for the first sample. That sample closes its P before the
        // table, which keeps the tree the same in both modes.
        Ref<Document> b = Document::Parse(U(first));
        EXPECT_EQ(Whole(b.get()), first) << src;
    }
}

TEST(Parse, HugeAndDeepInputs) {
    // 1 MB attribute value.
    std::string big(1 << 20, 'v');
    Ref<Document> d = Document::ParseBytes("<p title=\"" + big + "\">x</p>");
    // Comparing sizes rather than the strings keeps a failure from printing a megabyte of text.
    EXPECT_EQ(AsElement(d->body()->firstChild())->GetAttribute(u"title")->size(), big.size());
    // 100,000 nested DIVs: parses quickly (nesting capped as browsers do) and
    // every element is kept.
    std::string deep;
    for (int i = 0; i < 100000; ++i) deep += "<div>";
    d = Document::ParseBytes(deep);
    // Capping the depth must not drop elements: the DIVs that may not nest deeper still have to be
    // in the tree, so the count stays at 100,000.
    EXPECT_EQ(d->GetElementsByTagName(u"div")->length(), 100000u);
    size_t depth = 0;
    // Climbs from the last descendant to the body, adding one for each parent step. A DIV directly
    // under the body would give a depth of 1.
    for (Node* n = d->body()->LastDescendant(); n != d->body(); n = n->parent()) ++depth;
    EXPECT_LE(depth, DepthLimiter::kMaxDepth);
}

TEST(Parse, DepthLimiterLeavesOrdinaryMarkupAlone) {
    std::string out;
    std::string lists;
    // These are 6,000 start tags without a single end tag. A limiter that merely counted open tags
    // would see very deep nesting, but a new LI ends the one before it, so the real depth stays
    // small.
    for (int i = 0; i < 2000; ++i) lists += "<li><p>item<td>";
    EXPECT_FALSE(DepthLimiter::Limit(lists, &out));  // implied ends are not nesting
    // The 3,000 "<" characters are script text, not tags, so the limiter has to recognise raw text
    // and leave it alone.
    EXPECT_FALSE(DepthLimiter::Limit("<script>" + std::string(3000, '<') + "b</script>", &out));
    std::string nested = "<b><i><u>x";
    EXPECT_TRUE(DepthLimiter::Limit(nested, &out, 2));
    EXPECT_EQ(out, "<b><i></i><u>x");
}

// An inner put keeps the element and replaces its children; an outer put replaces the element
// itself, so id="a" is missing from the results of the outer cases. An empty put is valid and
// simply leaves the element without content.
TEST(Markup, InnerAndOuterHtmlPuts) {
    struct Case {
        const char* body;
        const char* id;
        bool outer;
        const char* put;
        const char* want;
    } cases[] = {
        {"<div id=a>old</div>", "a", false, "<b>new</b> &lt;",
         "<DIV id=\"a\"><B>new</B> &lt;</DIV>"},
        {"<table><tr><td id=a>1</td></tr></table>", "a", false, "<p>x</p>",
         "<TABLE><TBODY><TR><TD id=\"a\"><P>x</P></TD></TR></TBODY></TABLE>"},
        // Parsed in the parent's context: a row put in place of a row stays a row.
        {"<table><tr id=a><td>1</td></tr></table>", "a", true, "<tr><td>r</td></tr>",
         "<TABLE><TBODY><TR><TD>r</TD></TR></TBODY></TABLE>"},
        {"<p>1<span id=a>2</span>3</p>", "a", true, "<i>x</i><u>y</u>",
         "<P>1<I>x</I><U>y</U>3</P>"},
        {"<p id=a>x</p>", "a", false, "", "<P id=\"a\"></P>"},
    };
    for (const Case& c : cases) {
        Ref<Document> d = Document::ParseBytes(c.body);
        Element* e = d->GetElementById(U(c.id));
        ASSERT_NE(e, nullptr);
        DomError r =
            c.outer ? Markup::SetOuterHtml(e, U(c.put)) : Markup::SetInnerHtml(e, U(c.put));
        EXPECT_EQ(r, DomError::None);
        // The body is read rather than e, because after an outer put e is no longer the node
        // standing in the document.
        EXPECT_EQ(BodyHtml(d.get()), c.want) << c.body << " <- " << c.put;
    }
    Ref<Document> d = Document::ParseBytes("<p>a<br id=b>c</p>");
    Ref<Element> loose = d->CreateElement(u"p");
    // An element without a parent has no place to put the replacement and no context to parse it
    // in, so the outer put is refused.
    EXPECT_EQ(Markup::SetOuterHtml(loose.get(), u"<b>"), DomError::NotSupported);
    // Content put into a void element would vanish from the markup: refused.
    Element* br = d->GetElementById(u"b");
    EXPECT_EQ(Markup::SetInnerHtml(br, u"lost"), DomError::NotSupported);
    EXPECT_EQ(Markup::SetInnerText(br, u"lost"), DomError::NotSupported);
    EXPECT_EQ(Markup::InsertAdjacentHtml(br, u"beforeEnd", u"lost"), DomError::NotSupported);
    // afterEnd places the text in the parent P, next to the BR and not inside it, so the void
    // element is no obstacle.
    EXPECT_EQ(Markup::InsertAdjacentHtml(br, u"afterEnd", u"kept"), DomError::None);
    EXPECT_EQ(BodyHtml(d.get()), "<P>a<BR id=\"b\">keptc</P>");
}

// The mixed spellings AfterBegin and beforeend show that position names are matched without regard
// to case.
TEST(Markup, InsertAdjacentHtmlAtEachPosition) {
    struct Case {
        const char* where;
        const char* want;
    } cases[] = {
        {"beforeBegin", "<I>n</I><P id=\"a\"><B>x</B></P>"},
        {"AfterBegin", "<P id=\"a\"><I>n</I><B>x</B></P>"},
        {"beforeend", "<P id=\"a\"><B>x</B><I>n</I></P>"},
        {"afterEnd", "<P id=\"a\"><B>x</B></P><I>n</I>"},
    };
    for (const Case& c : cases) {
        Ref<Document> d = Document::ParseBytes("<p id=a><b>x</b></p>");
        EXPECT_EQ(Markup::InsertAdjacentHtml(d->GetElementById(u"a"), U(c.where), u"<i>n</i>"),
                  DomError::None);
        EXPECT_EQ(BodyHtml(d.get()), c.want) << c.where;
    }
    Ref<Document> d = Document::ParseBytes("<p id=a>x</p>");
    // An unknown position is reported as a syntax error, and the document must be unchanged
    // afterwards.
    EXPECT_EQ(Markup::InsertAdjacentHtml(d->GetElementById(u"a"), u"inside", u"y"),
              DomError::Syntax);
    EXPECT_EQ(BodyHtml(d.get()), "<P id=\"a\">x</P>");
}

// Reading collapses runs of spaces outside PRE, separates blocks, BRs and table rows with CR LF
// and cells with a tab, and leaves out script and style text. No line break is added at the very
// start or end, and a no-break space is kept as U+00A0.
TEST(Markup, InnerTextGetAndPut) {
    struct Case {
        const char* body;
        const char* text;
    } cases[] = {
        {"<p>one  two</p><p>three</p>", "one two\r\nthree"},
        {"a<br>b<div>c</div>d", "a\r\nb\r\nc\r\nd"},
        {"<b>bold</b> <i>it</i>", "bold it"},
        {"<pre>x\n  y</pre>", "x\r\n  y"},
        {"<table><tr><td>1</td><td>2</td></tr><tr><td>3</td></tr></table>", "1\t2\r\n3"},
        {"<p>a<script>no</script><style>no</style>&amp;&nbsp;</p>", "a&\xC2\xA0"},
    };
    for (const Case& c : cases) {
        Ref<Document> d = Document::ParseBytes(c.body);
        EXPECT_EQ(N(Markup::InnerText(d->body())), c.text) << c.body;
    }
    Ref<Document> d = Document::ParseBytes("<p id=a><b>old</b></p>");
    Element* p = d->GetElementById(u"a");
    // The CR LF pair counts as one break, and a lone LF or lone CR as one each, which gives three
    // BRs, the last from the trailing CR. The "<" is stored as text and not parsed, so it is
    // written as &lt;.
    EXPECT_EQ(Markup::SetInnerText(p, u"1 < 2\r\nnext\nlast\r"), DomError::None);
    EXPECT_EQ(BodyHtml(d.get()), "<P id=\"a\">1 &lt; 2<BR>next<BR>last<BR></P>");
}
