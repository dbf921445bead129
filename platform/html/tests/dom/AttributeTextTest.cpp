/*
 * Escapes sample values, compares them with the exact expected text, then parses a page with each
 * one as a quoted id and reads it back through the DOM.
 */
#include <gtest/gtest.h>

#include "platform/base/Utf.h"
#include "platform/html/dom/AttributeText.h"
#include "platform/html/dom/Document.h"
#include "platform/html/dom/Element.h"

using namespace html;

// Each value, escaped and put between double quotes, parses back as the same
// text and as the element's only attribute.
TEST(AttributeText, EscapedValuesReadBackAsTheyWereAndAddNothing) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"", ""},
        {"plain text, 'single' quotes", "plain text, 'single' quotes"},
        {"a&b", "a&amp;b"},
        {"&amp;", "&amp;amp;"},
        {"x\" onclick=\"y", "x&quot; onclick=&quot;y"},
        {"\"><script>z</script>", "&quot;&gt;&lt;script&gt;z&lt;/script&gt;"},
        {"/home/\xC3\xA9t\xC3\xA9/wave.png", "/home/\xC3\xA9t\xC3\xA9/wave.png"},
    };
    for (const Case& c : cases) {
        const std::string escaped = EscapeAttributeValue(c.in);
        EXPECT_EQ(escaped, c.out) << c.in;
        Ref<Document> doc =
            Document::Parse(base::Utf8ToUtf16("<p id=\"" + escaped + "\">t</p><p>u</p>"));
        Element* p = AsElement(doc->body()->firstChild());
        ASSERT_TRUE(p) << c.in;
        // A quote left unescaped would end the value early: the sample with onclick in it would
        // then give the paragraph a second attribute.
        EXPECT_EQ(p->attributeCount(), 1u) << c.in;
        EXPECT_EQ(base::Utf16ToUtf8(p->AttributeOr(u"id")), c.in);
        // Markup that escaped from the value would show up as a child besides the two paragraphs.
        EXPECT_EQ(doc->body()->childCount(), 2u) << c.in;
    }
}
