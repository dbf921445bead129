#pragma once
// A fetched resource as the document a browser shows for it: HTML decoded
// as browsers decode it (dom/PageParser), plain text in a PRE, and for
// everything that cannot be shown (a failed fetch, a folder, binary data) an
// error page of the engine's own that says why and names the address. Pages
// are built from nodes, never from markup, so nothing of the address or a
// server's answer can become markup.
#include <string>

#include "platform/html/browser/Address.h"
#include "platform/html/browser/Fetcher.h"
#include "platform/html/dom/Document.h"

namespace html {

class PageBuilder {
  public:
    // `failed` is set when the result is an error page.
    static Ref<Document> Build(const Address& address, const FetchResult& fetched, bool* failed);
    static Ref<Document> ErrorPage(std::u16string_view url, std::u16string_view reason);
    // Whether the bytes look like something other than text (the content
    // sniffing rule: control bytes no text has, unless a UTF-16 mark says so).
    static bool LooksBinary(std::string_view bytes);
};

}  // namespace html
