/*
 * Parse and Decode share one path: ToUtf8 brings the bytes to UTF-8, then Parse builds a document
 * from them and Decode widens them to UTF-16.
 */
#include "platform/html/dom/PageParser.h"

#include "platform/base/Utf.h"
#include "platform/html/dom/TextDecoder.h"

namespace html {

namespace {

// The page's bytes as UTF-8 (a view of them when they are UTF-8 already)
// and the encoding used.
std::string_view ToUtf8(std::string_view bytes, std::string_view transportCharset,
                        std::string* buffer, Encoding* used) {
    SniffedEncoding sniffed = EncodingSniffer::Sniff(bytes, transportCharset);
    bytes.remove_prefix(sniffed.bomLength);
    *used = sniffed.encoding;
    if (used->IsUtf8()) {
        *used = kUtf8;
        return bytes;
    }
    // On false, `buffer` is still returned as the decoder left it, and the encoding reported is
    // windows-1252.
    if (!TextDecoder::ToUtf8(bytes, *used, buffer)) *used = kWindows1252;
    return *buffer;
}

}  // namespace

Ref<Document> PageParser::Parse(std::string_view bytes, std::string_view transportCharset) {
    // Must outlive the ParseBytes call: the view ToUtf8 returns may point into it.
    std::string buffer;
    Encoding used;
    Ref<Document> d = Document::ParseBytes(ToUtf8(bytes, transportCharset, &buffer, &used));
    // ParseBytes is given only UTF-8, so the source encoding is recorded here.
    d->set_charset(std::string(used.name));
    return d;
}

std::u16string PageParser::Decode(std::string_view bytes, std::string_view transportCharset,
                                  std::string* charset) {
    std::string buffer;
    Encoding used;
    std::u16string text = base::Utf8ToUtf16(ToUtf8(bytes, transportCharset, &buffer, &used));
    // A null `charset` skips the report.
    if (charset) *charset = std::string(used.name);
    return text;
}

}  // namespace html
