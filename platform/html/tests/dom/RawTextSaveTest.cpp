// Raw-text and escapable raw-text content that DOM calls or scripts made
// (text holding its own end tag, a script left inside "<!--<script"): one
// save writes it so that the page reads back as the same tree, and saving
// that again gives the same markup.
#include <gtest/gtest.h>

#include "platform/html/dom/DocumentWriter.h"
#include "platform/html/dom/Markup.h"
#include "platform/html/dom/PageParser.h"
#include "platform/html/tests/dom/Golden.h"

using namespace html;
using namespace std::literals;

namespace {

// The body's markup after one save, the body read back, and its markup again.
struct Saved {
    std::string once;
    Ref<Document> back;
    std::string twice;
};

Saved SaveAndRead(const Document* d) {
    Saved s;
    s.once = BodyHtml(d);
    s.back = Document::Parse(U("<body>" + s.once));
    s.twice = BodyHtml(s.back.get());
    return s;
}

}  // namespace

TEST(RawTextSave, TextThatWouldNotReadBackChangesOnlyWhereItMust) {
    struct Case {
        const char* tag;
        std::u16string_view text;
        const char* written;       // between the tags
        std::u16string_view read;  // the element's text read back
    } cases[] = {
        // A script's own end tag gets the escape script source reads as "/".
        {"script", u"s='</script>'", "s='<\\/script>'", u"s='<\\/script>'"},
        {"script", u"a</SCRIPT\tb</Script/c", "a<\\/SCRIPT\tb<\\/Script/c",
         u"a<\\/SCRIPT\tb<\\/Script/c"},
        {"script", u"</scripts></scrip></ script>", "</scripts></scrip></ script>",
         u"</scripts></scrip></ script>"},
        {"script", u"x</script", "x</script", u"x</script"},  // the end tag's "<" follows
        // Left double-escaped, the end tag would not end it: a "-->" line does.
        {"script", u"<!--<script>", "<!--<script>\n-->", u"<!--<script>\n-->"},
        {"script", u"<!--<script>\n", "<!--<script>\n-->", u"<!--<script>\n-->"},
        {"script", u"<!-- <SCRIPT/ a -", "<!-- <SCRIPT/ a -\n-->", u"<!-- <SCRIPT/ a -\n-->"},
        {"script", u"<!--<script></scr", "<!--<script></scr\n-->", u"<!--<script></scr\n-->"},
        // Which states a "</script>" ends the script in, and which it does not.
        {"script", u"<!--<script></script>x", "<!--<script></script>x", u"<!--<script></script>x"},
        {"script", u"<!--<script></script></script>", "<!--<script></script><\\/script>",
         u"<!--<script></script><\\/script>"},
        {"script", u"<!-- </script> -->", "<!-- <\\/script> -->", u"<!-- <\\/script> -->"},
        {"script", u"<!--<script>--></script>", "<!--<script>--><\\/script>",
         u"<!--<script>--><\\/script>"},
        {"script", u"<!--<scripts>", "<!--<scripts>", u"<!--<scripts>"},
        {"script", u"<!-><script>", "<!-><script>", u"<!-><script>"},
        {"script", u"<!--><script>", "<!--><script>", u"<!--><script>"},
        // CR reads as LF, NUL, controls and noncharacters as U+FFFD: written so.
        {"xmp", u"a\u0001b\u007F\uFDD0", "a\uFFFDb\uFFFD\uFFFD", u"a\uFFFDb\uFFFD\uFFFD"},
        {"script", u"a\r\nb\rc\0d"sv,
         "a\nb\nc\xEF\xBF\xBD"
         "d",
         u"a\nb\nc\uFFFDd"},
        // Raw text knows no "<!--": only its own end tag changes.
        {"style", u"p{content:'</style>'}<!--<script>", "p{content:'<\\/style>'}<!--<script>",
         u"p{content:'<\\/style>'}<!--<script>"},
        {"style", u"</script>", "</script>", u"</script>"},
        {"xmp", u"</xmp x>", "<\\/xmp x>", u"<\\/xmp x>"},
        {"iframe", u"</iframe/>", "<\\/iframe/>", u"<\\/iframe/>"},
        {"noembed", u"</NOEMBED >", "<\\/NOEMBED >", u"<\\/NOEMBED >"},
        {"noframes", u"</noframes>", "<\\/noframes>", u"<\\/noframes>"},
        // Escapable raw text and NOSCRIPT (markup here) take references: no change.
        {"textarea", u"</textarea>&amp;", "&lt;/textarea&gt;&amp;amp;", u"</textarea>&amp;"},
        {"title", u"</title><b>", "&lt;/title&gt;&lt;b&gt;", u"</title><b>"},
        {"noscript", u"</noscript>", "&lt;/noscript&gt;", u"</noscript>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        SCOPED_TRACE(N(std::u16string(c.text)));
        Ref<Document> d = Document::CreateBlank();
        Ref<Element> e = d->CreateElement(U(c.tag));
        e->AppendChild(d->CreateText(c.text));
        d->body()->AppendChild(e.get());
        Saved s = SaveAndRead(d.get());
        std::string upper = N(ToAsciiUpper(U(c.tag)));
        EXPECT_EQ(s.once, "<" + upper + ">" + c.written + "</" + upper + ">");
        EXPECT_EQ(s.twice, s.once);
        ASSERT_EQ(s.back->body()->childCount(), 1u);
        EXPECT_EQ(s.back->body()->firstChild()->TextContent(), c.read);
    }
}

TEST(RawTextSave, APageWhoseLastScriptRunsToTheEndStopsGrowing) {
    Ref<Document> d = Document::ParseBytes("<r<script><script><!--<script>");
    const std::string once = Whole(d.get());
    EXPECT_EQ(once,
              "<HEAD></HEAD><BODY><R<SCRIPT><SCRIPT><!--<script>\n--></SCRIPT>"
              "</R<SCRIPT></BODY>");
    EXPECT_EQ(Whole(Document::Parse(U(once)).get()), once);
}

TEST(RawTextSave, NodesInsideARawTextElementAreWrittenAsItsText) {
    Ref<Document> d = Document::CreateBlank();
    Ref<Element> script = d->CreateElement(u"script");
    script->AppendChild(d->CreateText(u"a"));
    script->AppendChild(d->CreateComment(u"<script>"));
    Ref<Element> b = d->CreateElement(u"b");
    b->SetAttribute(u"title", u"</script><!--<script>");
    script->AppendChild(b.get());
    d->body()->AppendChild(script.get());
    Saved s = SaveAndRead(d.get());
    // The comment's end leaves the double-escaped state before the attribute's.
    EXPECT_EQ(s.once,
              "<SCRIPT>a<!--<script>--><B title=\"<\\/script><!--<script>\"></B>\n-->"
              "</SCRIPT>");
    EXPECT_EQ(s.twice, s.once);
    EXPECT_EQ(s.back->body()->childCount(), 1u);
}

TEST(RawTextSave, NoEndTagIsWrittenAfterAPlaintextThatNothingFollows) {
    Ref<Document> d = Document::ParseBytes("<div>x<plaintext>a</plaintext>\r\n<b>");
    const std::string once = Whole(d.get());
    EXPECT_EQ(once, "<HEAD></HEAD><BODY><DIV>x<PLAINTEXT>a</plaintext>\n<b>");
    EXPECT_EQ(Whole(Document::Parse(U(once)).get()), once);
    // Markup after a PLAINTEXT cannot end it: read back, it is the
    // PLAINTEXT's text, and that reads back as it is.
    Ref<Element> p = d->CreateElement(u"p");
    p->AppendChild(d->CreateText(u"after"));
    d->body()->AppendChild(p.get());
    Saved s = SaveAndRead(d.get());
    EXPECT_EQ(s.once, "<DIV>x<PLAINTEXT>a</plaintext>\n<b></PLAINTEXT></DIV><P>after</P>");
    EXPECT_EQ(s.twice, s.once);
    // Inside a script a PLAINTEXT is text, and the script's end tag stays.
    Ref<Document> e = Document::CreateBlank();
    Ref<Element> script = e->CreateElement(u"script");
    script->AppendChild(e->CreateElement(u"plaintext").get());
    e->body()->AppendChild(script.get());
    Saved t = SaveAndRead(e.get());
    EXPECT_EQ(t.once, "<SCRIPT><PLAINTEXT></PLAINTEXT></SCRIPT>");
    EXPECT_EQ(t.twice, t.once);
}

TEST(RawTextSave, ANulInAScriptSavesInAnEncodingThatCarriesItsReplacement) {
    Ref<Document> d =
        PageParser::Parse("<meta charset=windows-1252><script>x</script><p>caf\xE9</p>", "");
    Element* script = d->GetElementsByTagName(u"script")->item(0);
    static_cast<CharacterData*>(script->firstChild())->SetData(u"a\0b"sv);
    std::string charset;
    std::string bytes = DocumentWriter::Bytes(d.get(), &charset);
    EXPECT_EQ(charset, "UTF-8");
    EXPECT_NE(bytes.find("<SCRIPT>a\xEF\xBF\xBD"
                         "b</SCRIPT>"),
              std::string::npos);
}
