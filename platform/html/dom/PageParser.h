#pragma once
// A page from its bytes, as a browser reads one: the encoding is sniffed
// (EncodingSniffer), the bytes decoded (TextDecoder) and parsed, and the
// document's charset is the encoding used. A byte-order mark is dropped, so
// it neither stays in the text nor pushes the head's elements into the body.
#include <string>
#include <string_view>

#include "platform/html/dom/Document.h"
#include "platform/html/dom/EncodingSniffer.h"

namespace html {

class PageParser {
  public:
    // `transportCharset`: the charset parameter the server sent, if any.
    static Ref<Document> Parse(std::string_view bytes, std::string_view transportCharset = {});
    // The page's text as Parse reads it, for a document written whole
    // (Document::Write); `charset` receives the encoding used.
    static std::u16string Decode(std::string_view bytes, std::string_view transportCharset,
                                 std::string* charset);
};

}  // namespace html
