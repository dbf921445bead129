/*
 * Checks how bytes become text, from choosing an encoding to replacing bad input. The first test
 * takes whole pages through the parser and reads back the charset and body text; the others call
 * the sniffer and the decoder directly, where a wrong choice and a wrong conversion can be told
 * apart.
 */
#include <gtest/gtest.h>

#include "platform/html/dom/EncodingSniffer.h"
#include "platform/html/dom/Markup.h"
#include "platform/html/dom/PageParser.h"
#include "platform/html/dom/TextDecoder.h"
#include "platform/html/tests/dom/Golden.h"

using namespace html;

TEST(Decoding, PagesAreReadInTheEncodingABrowserWouldChoose) {
    // The transport is the charset given from outside the page, empty when there is none. The rows
    // fix the order of precedence: byte order mark, transport, meta, then windows-1252. UTF-16
    // rows give the string an explicit length because their zero bytes would otherwise end it.
    struct Case {
        const char* what;
        std::string bytes;
        const char* transport;
        const char* charset;
        const char* body;  // the body's text as UTF-8
    } cases[] = {
        {"UTF-8 BOM, head kept in the head", "\xEF\xBB\xBF<title>t</title><p>caf\xC3\xA9", "",
         "UTF-8", "caf\xC3\xA9"},
        {"UTF-16LE BOM", std::string("\xFF\xFE<\0p\0>\0\xE9\0", 10), "", "UTF-16LE", "\xC3\xA9"},
        {"UTF-16BE BOM", std::string("\xFE\xFF\0<\0p\0>\0\xE9", 10), "", "UTF-16BE", "\xC3\xA9"},
        {"the BOM beats the transport", "\xEF\xBB\xBF<p>\xC3\xA9", "iso-8859-2", "UTF-8",
         "\xC3\xA9"},
        {"HTTP charset beats the meta", "<meta charset=utf-8><p>\xB1", "ISO-8859-2", "ISO-8859-2",
         "\xC4\x85"},
        {"meta charset", "<meta charset=\"euc-kr\"><p>\xC7\xD1", "", "EUC-KR", "\xED\x95\x9C"},
        {"http-equiv content-type, label aliases and case",
         "<META HTTP-EQUIV='Content-Type' CONTENT='text/html; charset=Latin1'><p>\xE9", "",
         "windows-1252", "\xC3\xA9"},
        {"a content charset without the pragma is ignored",
         "<meta content='text/html; charset=koi8-r'><p>\xE9", "", "windows-1252", "\xC3\xA9"},
        {"a meta inside a comment is not read",
         "<!-- <meta charset=koi8-r> --><meta charset=iso-8859-5><p>\xD0", "", "ISO-8859-5",
         "\xD0\xB0"},
        // An undefined byte decodes to its C1 control, which the parser then replaces.
        {"windows-1252 fallback, its C1 range and undefined bytes", "<p>\x80\x93\x81", "",
         "windows-1252", "\xE2\x82\xAC\xE2\x80\x9C\xEF\xBF\xBD"},
        {"an unknown label is passed over", "<meta charset=x-no-such-thing><p>\xE9", "",
         "windows-1252", "\xC3\xA9"},
        {"an unknown transport charset falls through to the meta",
         "<meta charset=utf-8><p>\xC3\xA9", "bogus", "UTF-8", "\xC3\xA9"},
        {"a meta saying UTF-16 reads as UTF-8", "<meta charset=utf-16><p>\xC3\xA9", "", "UTF-8",
         "\xC3\xA9"},
        {"bad sequences become U+FFFD", "<meta charset=shift_jis><p>\x82\xA0\x82", "", "Shift_JIS",
         "\xE3\x81\x82\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        Ref<Document> d = PageParser::Parse(c.bytes, c.transport);
        EXPECT_EQ(d->charset(), c.charset) << c.what;
        EXPECT_EQ(N(Markup::InnerText(d->body())), c.body) << c.what;
        // The title is checked for one row, picked by words in its description, so those words
        // have to stay in that row.
        if (std::string(c.what).find("head kept") != std::string::npos) {
            EXPECT_EQ(d->title(), u"t") << c.what;
        }
    }
}

TEST(Decoding, PrescanReadsOnlyTheFirstKilobyteAndSkipsOtherTagsAttributes) {
    // The 1024 spaces push the meta just past the part that is scanned.
    EXPECT_FALSE(EncodingSniffer::Prescan(std::string(1024, ' ') + "<meta charset=koi8-r>"));
    // A charset inside another tag's attribute value is not a meta.
    EXPECT_FALSE(EncodingSniffer::Prescan("<div title='<meta charset=koi8-r>'>"));
    // A declaration, other tags, a stray slash and spaces around the equals sign all have to be
    // stepped over before the charset is found.
    auto e = EncodingSniffer::Prescan("<?xml?><!x><a href=x></a><meta / charset = 'KOI8-R'>");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->name, "KOI8-R");
    EXPECT_EQ(EncodingSniffer::FromContentType("text/html;charset=\"gbk\"")->name, "GBK");
    EXPECT_FALSE(EncodingSniffer::FromContentType("text/html; charset="));
    EXPECT_FALSE(EncodingSniffer::FromContentType("text/html; charset='unterminated"));
}

TEST(Decoding, DecoderMapsEveryByteAndGoesOnPastBadInput) {
    struct Case {
        const char* label;
        std::string in;
        // Byte 81 stays the control U+0081 at this level; it is the parser that turns it into
        // U+FFFD, as in the page test above. In the euc-kr row the bad byte FF costs one U+FFFD,
        // and the pair after it is still read whole.
        std::string out;
    } cases[] = {
        {"windows-1252", "\x81\x8D\x9F\xFF", "\xC2\x81\xC2\x8D\xC5\xB8\xC3\xBF"},
        {"x-user-defined", "a\x80", "a\xEF\x9E\x80"},
        {"utf-16le", std::string("a\0b", 3), "a\xEF\xBF\xBD"},  // odd byte at the end
        {"iso-2022-jp", "\x1B$B$\"\x1B(Ba",
         "\xE3\x81\x82"
         "a"},
        {"euc-kr", "\xC7\xD1\xFF\xC7\xD1", "\xED\x95\x9C\xEF\xBF\xBD\xED\x95\x9C"},
    };
    for (const Case& c : cases) {
        std::string out;
        // Bad input does not make the decoder return false. The label is dereferenced unchecked,
        // so a new row needs one that EncodingForLabel knows.
        ASSERT_TRUE(TextDecoder::ToUtf8(c.in, *EncodingForLabel(c.label), &out)) << c.label;
        EXPECT_EQ(out, c.out) << c.label;
    }
}
