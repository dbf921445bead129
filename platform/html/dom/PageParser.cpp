#include "platform/html/dom/PageParser.h"

#include "platform/html/dom/TextDecoder.h"

namespace html {

Ref<Document> PageParser::Parse(std::string_view bytes, std::string_view transportCharset) {
    SniffedEncoding sniffed = EncodingSniffer::Sniff(bytes, transportCharset);
    bytes.remove_prefix(sniffed.bomLength);
    Ref<Document> d;
    if (sniffed.encoding.IsUtf8()) {
        d = Document::ParseBytes(bytes);
        d->set_charset(std::string(kUtf8.name));
        return d;
    }
    std::string utf8;
    Encoding used = sniffed.encoding;
    if (!TextDecoder::ToUtf8(bytes, used, &utf8)) used = kWindows1252;
    d = Document::ParseBytes(utf8);
    d->set_charset(std::string(used.name));
    return d;
}

}  // namespace html
