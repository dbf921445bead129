// Text the parser holds back until the next node goes where it was written,
// whatever closes the element it was written in, and character references
// give the character they name or the replacement character.
#include <gtest/gtest.h>

#include "platform/html/dom/Markup.h"
#include "platform/html/tests/dom/Golden.h"

using namespace html;

namespace {

struct Case {
    const char* in;
    const char* body;
};

// The same markup as a whole document and as a body's innerHTML.
const Case kFormCases[] = {
    {"<form><input> four</form>", "<FORM><INPUT> four</FORM>"},
    {"<form><b>x</b> four</form>", "<FORM><B>x</B> four</FORM>"},
    {"<form>a<input>b</form>", "<FORM>a<INPUT>b</FORM>"},
    {"<form>label</form>after", "<FORM>label</FORM>after"},
    {"<form>\n  <input>\n</form>", "<FORM>\n  <INPUT>\n</FORM>"},
    {"<form><p><input> four</p></form>", "<FORM><P><INPUT> four</P></FORM>"},
    // The form is not the current node: only it leaves the stack, and the
    // text stays in the element still open.
    {"<form><div>x</form>y</div>", "<FORM><DIV>xy</DIV></FORM>"},
    {"<table><tr><td><form>in cell</form></td></tr></table>",
     "<TABLE><TBODY><TR><TD><FORM>in cell</FORM></TD></TR></TBODY></TABLE>"},
    {"<form id=a>one</form><form id=b>two</form>",
     "<FORM id=\"a\">one</FORM><FORM id=\"b\">two</FORM>"},
};

}  // namespace

TEST(ParseText, TextBeforeAFormsEndTagStaysInTheForm) {
    for (const Case& c : kFormCases) {
        Ref<Document> d = Document::ParseBytes(c.in);
        EXPECT_EQ(BodyHtml(d.get()), c.body) << "document: " << c.in;

        Ref<Document> f = Document::ParseBytes("<p>old</p>");
        ASSERT_EQ(Markup::SetInnerHtml(f->body(), U(c.in)), DomError::None);
        EXPECT_EQ(BodyHtml(f.get()), c.body) << "innerHTML: " << c.in;
    }
}

TEST(ParseText, FragmentsParseInTheSameModeEveryTime) {
    // Outside quirks mode a TABLE start tag closes an open P. A fragment is
    // parsed in that mode even inside a quirks document, and the same way
    // every time, whatever was parsed before it.
    Ref<Document> quirks = Document::ParseBytes("<p>x<table></table>");
    ASSERT_EQ(BodyHtml(quirks.get()), "<P>x<TABLE></TABLE></P>");
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(Markup::SetInnerHtml(quirks->body(), u"<p>x<table></table>"), DomError::None);
        EXPECT_EQ(BodyHtml(quirks.get()), "<P>x</P><TABLE></TABLE>");
        Document::ParseBytes("<p>quirks document in between");
    }
}

TEST(ParseText, CharacterReferencesPastTheLastCodePointAreReplaced) {
    // However many digits: 2^32 + 65 must not wrap round to "A".
    const Case cases[] = {
        {"&#1114112;", "\xEF\xBF\xBD"},
        {"&#4294967361;", "\xEF\xBF\xBD"},
        {"&#x100000041;", "\xEF\xBF\xBD"},
        {"&#10044444444444444444444;x", "\xEF\xBF\xBDx"},
        {"&#x10FFFD;&#65",
         "\xF4\x8F\xBF\xBD"
         "A"},
    };
    for (const Case& c : cases) {
        Ref<Document> d = Document::ParseBytes(c.in);
        EXPECT_EQ(BodyHtml(d.get()), c.body) << c.in;
    }
}
