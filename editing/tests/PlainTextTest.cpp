#include <gtest/gtest.h>

#include <random>
#include <set>

#include "editing/EntityTable.h"
#include "editing/ExtractPlainText.h"
#include "editing/tests/LiteralPlainText.h"
#include "host/EngineOperations.h"
#include "host/tests/StandInBrowser.h"
#include "platform/html/com/DocumentObject.h"
#include "platform/html/dom/Document.h"

namespace {

TEST(EntityTable, HoldsTheReferencesInTheirFixedOrder) {
    ASSERT_EQ(EntityTable.size(), 102u);
    EXPECT_EQ(EntityTable[0], "&quot;");
    EXPECT_EQ(EntityTable[4], "&nbsp;");
    EXPECT_EQ(EntityTable[5], "&Agrave;");
    // Eth after C cedilla, micro between I and N, sharp s between O slash and
    // thorn, y umlaut after y acute: the symbol list shows them so.
    EXPECT_EQ(EntityTable[21], "&ETH;");
    EXPECT_EQ(EntityTable[39], "&micro;");
    EXPECT_EQ(EntityTable[54], "&szlig;");
    EXPECT_EQ(EntityTable[67], "&yuml;");
    EXPECT_EQ(EntityTable[99], "&yen;");
    EXPECT_EQ(EntityTable[100], "&apos;");
    EXPECT_EQ(EntityTable[70], "&acute;");
    EXPECT_EQ(EntityTable[101], EntityTable[70]);
    std::set<std::string_view> distinct(EntityTable.begin(), EntityTable.end());
    EXPECT_EQ(distinct.size(), 101u);  // the one repeat, nothing else
    for (std::string_view e : EntityTable) {
        EXPECT_EQ(e.front(), '&') << e;
        EXPECT_EQ(e.back(), ';') << e;
    }
}

struct Case {
    const char* markup;
    const char* words;
};

TEST(PlainText, MarkupInWordsOut) {
    const Case cases[] = {
        {"<P>Hello&nbsp;world</P>", " Hello world "},
        {"<P>a</P><SCRIPT>var x;</SCRIPT><P>b</P>", " a b "},
        {"<STYLE>p{}</STYLE>Word", " Word"},
        {"<script type=x>if (a<b) c();</script>after", " after"},
        {"<!--script if (x) { }</script-->kept", " kept"},
        {"a<!-- note -->b<!-->c", "a b c"},  // "<!-->" closes itself
        // Mixed case is no block: the content stays, only the tags go.
        {"<Script>var y;</Script>", " var y; "},
        {"<style>x</STYLE>y", " x y"},  // no "</style>": only the tags go
        // A comment that never closes is left to the tag step, which takes
        // "<!-- two <B>" for one tag.
        {"one<!-- two <B>three</B>", "one three "},
        {"&lt;B&gt;", " B "},
        {"&euro; &#8364; &AMP; &nbsp", "&euro; &#8364; &AMP; &nbsp"},
        {"caf&eacute; na&iuml;ve", "caf na ve"},
        {"&amp;lt;", " lt;"},
        {"<P>&nbsp;</P><BR><P>&nbsp;&nbsp;</P>", " "},
        {"", ""},
        {"first\r\nsecond", "first\r second"},
        {"tab\there", "tab\there"},
        {"a < b and c", "a < b and c"},  // a '<' without '>' ends the tag step
        {"x<!--[if gte mso 9]><xml></xml><![endif]-->y<![endif]>z[endif]w", "x y z w"},
        {"<P>caf\xC3\xA9 \xE2\x82\xAC \xE4\xB8\xAD</P>", " caf\xC3\xA9 \xE2\x82\xAC \xE4\xB8\xAD "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlainTextOfMarkup(c.markup), c.words) << c.markup;
        EXPECT_EQ(editing_tests::LiteralPlainText(c.markup), c.words) << c.markup;
    }
}

// The forward scan against the steps carried out as written, on markup made
// of the pieces where the two could part: markers cut short, nested and
// overlapping, references next to tags, line feeds next to spaces.
TEST(PlainText, ForwardScanMatchesTheLiteralSteps) {
    const char* pieces[] = {"<SCRIPT",     "</SCRIPT>", "<script",  "</script>", "<!--script",
                            "</script-->", "<!--",      "-->",      "<!-",       "<STYLE",
                            "</STYLE>",    "<style",    "</style>", "<",         ">",
                            "&",           ";",         "&amp;",    "&nbsp;",    "&acute;",
                            "&euro;",      "[endif]",   "[endif",   "\n",        " ",
                            "  ",          "a",         "Bc",       "\r"};
    std::mt19937 rng(17);
    for (int round = 0; round < 4000; ++round) {
        std::string markup;
        const int n = 1 + static_cast<int>(rng() % 24);
        for (int i = 0; i < n; ++i) markup += pieces[rng() % std::size(pieces)];
        ASSERT_EQ(PlainTextOfMarkup(markup), editing_tests::LiteralPlainText(markup))
            << "markup: " << markup;
    }
}

TEST(PlainText, ReadsTheWholeDocumentThroughTheEngine) {
    host::ClearEngine();
    EXPECT_EQ(ExtractPlainText(), "");  // the engine is not ready
    html::Ref<html::Document> doc = html::Document::Parse(
        u"<html><head><title>Title words</title><style>p{color:red}</style></head>"
        u"<body><p>Hello&nbsp;<b>world</b></p><script>var hidden;</script>caf\u00e9</body></html>");
    ComPtr<html::DocumentObject> object = html::DocumentObject::Wrap(doc.get());
    ASSERT_TRUE(SUCCEEDED(object.As(&host::Engine().document)));
    // Neither is used here; they only have to be there for the engine to be ready
    // (the document answers for its command target, as the browser delegates to it).
    host::Engine().browser = host::testing::StandInBrowser(object);
    object->QueryInterface(IID_PPV_ARGS(host::Engine().commandTarget.put()));
    // The head's title is markup like any other; the engine writes U+00A0 as
    // &nbsp; and keeps é as a character.
    EXPECT_EQ(ExtractPlainText(), " Title words Hello world caf\xC3\xA9 ");
    host::ClearEngine();
}

}  // namespace
