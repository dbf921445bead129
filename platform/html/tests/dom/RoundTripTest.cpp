// What a save and a reload must keep: the serializer and the parser agree
// on void elements and on characters a parse would not give back, puts that
// would build trees the parser never makes are refused, and the doctype
// selects the mode the tree is built in.
#include <gtest/gtest.h>

#include <functional>

#include "platform/html/dom/Markup.h"
#include "platform/html/tests/dom/Golden.h"

using namespace html;

namespace {

// Body markup after one parse, and after writing that out and reading it again.
std::pair<std::string, std::string> TwoRounds(const std::string& body) {
    // The first round reads bytes and the second reads the written UTF-16 text. Only the body's
    // content is carried over, so the second parse has to supply HEAD and BODY again by itself.
    Ref<Document> first = Document::ParseBytes(body);
    std::string once = BodyHtml(first.get());
    Ref<Document> second = Document::Parse(U(once));
    return {once, BodyHtml(second.get())};
}

}  // namespace

TEST(RoundTrip, ContentWrittenInsideElementsTheSerializerHoldsVoidIsKept) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"<p>a<spacer></spacer>b</p>", "<P>a<SPACER>b</P>"},
        {"<p>a<nextid n=1>b<i>c</i></nextid>d</p>", "<P>a<NEXTID n=\"1\">b<I>c</I>d</P>"},
        {"<p>a<menuitem>b</menuitem>c</p>", "<P>a<MENUITEM>bc</P>"},
        {"<p>a<spacer><spacer>b</p>", "<P>a<SPACER><SPACER>b</P>"},
    };
    for (const Case& c : cases) {
        auto [once, twice] = TwoRounds(c.in);
        EXPECT_EQ(once, c.out) << c.in;
        // Equality with the first round shows that a start tag written without its end tag does
        // not swallow the text after it when read again.
        EXPECT_EQ(twice, once) << c.in;
    }
}

// HTML names are written in upper case, but SVG and MathML names depend on case, so linearGradient
// must not be folded either way. The self-closed path and gradient are written as a start and end
// tag pair, which reads back as the same empty element.
TEST(RoundTrip, SvgAndMathMlNamesKeepTheirCase) {
    auto [once, twice] = TwoRounds(
        "<p><svg viewBox=\"0 0 8 8\"><path d=\"M0 0\"/><linearGradient id=\"g\"/></svg>"
        "<math><mi>x</mi></math></p>");
    EXPECT_EQ(once,
              "<P><svg viewBox=\"0 0 8 8\"><path d=\"M0 0\"></path><linearGradient "
              "id=\"g\"></linearGradient></svg><math><mi>x</mi></math></P>");
    EXPECT_EQ(twice, once);
}

TEST(RoundTrip, ControlCharactersAndCarriageReturnsBecomeNumericReferences) {
    // The text is set through DOM calls because a parse would already have changed it: a raw CR in
    // markup, for instance, is read as LF.
    Ref<Document> d = Document::CreateBlank();
    std::u16string text = u"a\rb\u0001c\u007Fd\u0081e\tf\ng";
    d->body()->AppendChild(d->CreateText(text));
    // This put replaces the whole content of the body, including the text node just appended,
    // which is why the same text is appended once more below, after the P.
    ASSERT_EQ(Markup::SetInnerHtml(d->body(), u"<p title=\"x\">y</p>"), DomError::None);
    AsElement(d->body()->firstChild())->SetAttribute(u"title", u"1\r2\u00053");
    d->body()->AppendChild(d->CreateText(text));
    std::string out = BodyHtml(d.get());
    // Tab and LF survive a parse unchanged and stay raw. CR must become &#13; since it would
    // otherwise come back as LF.
    EXPECT_EQ(out, "<P title=\"1&#13;2&#5;3\">y</P>a&#13;b&#1;c&#127;d&#129;e\tf\ng");
    // Read back, the text and the attribute are what they were.
    Ref<Document> back = Document::Parse(U(out));
    // The type check guards the cast: if the last child is not a text node, the comparison fails
    // against an empty string instead of reading the wrong kind of node.
    EXPECT_EQ(back->body()->lastChild()->IsText()
                  ? static_cast<CharacterData*>(back->body()->lastChild())->data()
                  : u"",
              text);
    EXPECT_EQ(AsElement(back->body()->firstChild())->AttributeOr(u"title"), u"1\r2\u00053");
}

TEST(RoundTrip, CharactersNoReferenceGivesBackAreWrittenAsTheyReadBack) {
    // NUL and a lone surrogate read as U+FFFD, U+0080 or U+009F as
    // windows-1252 does; U+0081 has no such character and reads back from
    // its reference, as a noncharacter does (written raw it reads as U+FFFD).
    std::u16string text(u"a\0b\u0080c\u009Fd\u0081e", 9);
    text += u"\uFFFE";
    text += static_cast<char16_t>(0xD800);
    struct Case {
        // Tells the serializer which characters the target encoding can hold; the case with no
        // function writes U+FFFD and the euro sign raw. With the limit of 0x100 they turn into
        // &#65533; and &#8364;. U+0081 is written as &#129; in both cases, although the second
        // function accepts it, because its raw form would not read back.
        std::function<bool(char32_t)> canEncode;
        const char* out;
    } cases[] = {
        {nullptr,
         "<P "
         "title=\"a\uFFFDb\u20ACc\u0178d&#129;e&#65534;\uFFFD\">a\uFFFDb\u20ACc\u0178d&#129;e&#"
         "65534;\uFFFD</P>"},
        {[](char32_t c) { return c < 0x100; },
         "<P "
         "title=\"a&#65533;b&#8364;c&#376;d&#129;e&#65534;&#65533;\">a&#65533;b&#8364;c&#376;d&#"
         "129;e&#65534;&#65533;</P>"},
    };
    for (const Case& c : cases) {
        Ref<Document> d = Document::CreateBlank();
        Ref<Element> p = d->CreateElement(u"p");
        p->SetAttribute(u"title", text);
        p->AppendChild(d->CreateText(text));
        d->body()->AppendChild(p.get());
        SerializeOptions o;
        o.canEncode = c.canEncode;
        std::u16string once;
        Serializer::AppendInner(once, d->body(), &o);
        EXPECT_EQ(N(once), c.out);
        Ref<Document> back = Document::Parse(u"<body>" + once);
        std::u16string twice;
        Serializer::AppendInner(twice, back->body(), &o);
        // The same options are used for both writes, so a difference can come only from the parse
        // in between.
        EXPECT_EQ(twice, once);
    }
}

TEST(RoundTrip, MarkupAndTextPutsIntoTableStructureFramesetsAndTheDocumentFrameAreRefused) {
    Ref<Document> d = Document::ParseBytes(
        "<title>t</title><style>p{}</style><table><colgroup><col></colgroup>"
        "<thead><tr><th>h</th></tr></thead><tbody><tr><td>c</td></tr></tbody>"
        "<tfoot><tr><td>f</td></tr></tfoot></table>");
    // Taken before the puts so that one comparison after the loop shows that none of the refused
    // calls changed the tree.
    const std::string before = Whole(d.get());
    for (const char16_t* tag : {u"table", u"tbody", u"thead", u"tfoot", u"tr", u"col", u"colgroup",
                                u"head", u"html", u"title", u"style"}) {
        Element* e = d->GetElementsByTagName(tag)->item(0);
        ASSERT_NE(e, nullptr) << N(tag);
        EXPECT_EQ(Markup::SetInnerHtml(e, u"<b>x</b>"), DomError::NotSupported) << N(tag);
        EXPECT_EQ(Markup::SetInnerText(e, u"x"), DomError::NotSupported) << N(tag);
    }
    EXPECT_EQ(Whole(d.get()), before);
    // Cells and the body still take both.
    Element* cell = d->GetElementsByTagName(u"td")->item(0);
    EXPECT_EQ(Markup::SetInnerHtml(cell, u"<b>x</b>"), DomError::None);
    // This put replaces everything in the body, the table and its cell included, so cell must not
    // be used after it.
    EXPECT_EQ(Markup::SetInnerText(d->body(), u"y"), DomError::None);
    // A frameset document's body is its frameset: a put would drop its frames.
    Ref<Document> f = Document::ParseBytes(
        "<frameset cols=\"50%,50%\"><frame src=\"a.html\"><frame src=\"b.html\"></frameset>");
    const std::string frames = Whole(f.get());
    // For a frameset page, body() returns the FRAMESET element, so a caller that puts into the
    // body without checking reaches this refusal.
    ASSERT_TRUE(f->body() && f->body()->Is(TAGID_FRAMESET));
    EXPECT_EQ(Markup::SetInnerHtml(f->body(), u"<p>x</p>"), DomError::NotSupported);
    EXPECT_EQ(Markup::SetInnerText(f->body(), u"x"), DomError::NotSupported);
    EXPECT_EQ(Whole(f.get()), frames);
}

// The system identifier can decide the mode: HTML 4.01 Transitional alone gives quirks, and with
// its loose.dtd address limited quirks. Trailing junk after a public identifier gives quirks here,
// while junk after a system identifier leaves the mode at no-quirks.
TEST(RoundTrip, LegacyDoctypesBuildTheQuirksTreeAndKeepTheirIdentifiers) {
    struct Case {
        const char* doctype;
        CompatMode mode;
    } cases[] = {
        {"", CompatMode::Quirks},
        {"<!DOCTYPE html>", CompatMode::NoQuirks},
        {"<!doctype HTML PUBLIC \"-//W3C//DTD HTML 3.2 Final//EN\">", CompatMode::Quirks},
        {"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">", CompatMode::Quirks},
        {"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">", CompatMode::Quirks},
        {"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
         "'http://www.w3.org/TR/html4/loose.dtd'>",
         CompatMode::LimitedQuirks},
        {"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" "
         "\"http://www.w3.org/TR/html4/strict.dtd\">",
         CompatMode::NoQuirks},
        {"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
         "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">",
         CompatMode::LimitedQuirks},
        {"<?xml version=\"1.0\"?><!-- c --><!DOCTYPE html SYSTEM \"about:legacy-compat\">",
         CompatMode::NoQuirks},
        {"<!DOCTYPE svg>", CompatMode::Quirks},
        {"<!DOCTYPE html PUBLIC \"unclosed>", CompatMode::Quirks},
        {"<!DOCTYPE html PUBLIC \"x\" junk>", CompatMode::Quirks},
        {"<!DOCTYPE html SYSTEM \"s\" junk>", CompatMode::NoQuirks},
        {"<p>text first<!DOCTYPE html>", CompatMode::Quirks},  // too late to count
    };
    for (const Case& c : cases) {
        // The added markup makes the mode visible in the tree: a TABLE start tag closes the open P
        // except in quirks mode, so limited quirks must give the same tree as no-quirks.
        Ref<Document> d = Document::ParseBytes(std::string(c.doctype) + "<p>a<table></table>");
        EXPECT_EQ(d->compatMode(), c.mode) << c.doctype;
        // Quirks mode leaves the table inside the paragraph.
        Ref<ElementCollection> ps = d->GetElementsByTagName(u"p");
        // The last P is the one from the added markup. The case with text before its doctype has a
        // P of its own, so taking the first would test the wrong one.
        const Element* p = ps->item(ps->length() - 1);
        EXPECT_EQ(p && p->lastChild() && AsElement(p->lastChild()) &&
                      AsElement(p->lastChild())->Is(TAGID_TABLE),
                  c.mode == CompatMode::Quirks)
            << c.doctype;
    }
    Ref<Document> d = Document::ParseBytes(
        "<!-- before --><!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
        "\"http://www.w3.org/TR/html4/loose.dtd\"><html lang=en></html><!-- after -->");
    ASSERT_NE(d->doctype(), nullptr);
    // The source spells the name HTML, and it is stored in lower case, while the two identifiers
    // keep their exact spelling.
    EXPECT_EQ(d->doctype()->name(), u"html");
    EXPECT_EQ(d->doctype()->publicId(), u"-//W3C//DTD HTML 4.01 Transitional//EN");
    EXPECT_EQ(d->doctype()->systemId(), u"http://www.w3.org/TR/html4/loose.dtd");
    // The doctype stays where it stood among the comments.
    ASSERT_TRUE(d->firstChild()->type() == NodeType::Comment);
    EXPECT_EQ(d->firstChild()->nextSibling(), d->doctype());
    // A comment after </html> belongs to the document and not to the body, so it is the document's
    // last child.
    EXPECT_EQ(d->lastChild()->type(), NodeType::Comment);
}
