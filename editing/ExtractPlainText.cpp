// The document's side of the extraction: its markup, read through the
// engine, then the text transformation.
#include "editing/ExtractPlainText.h"

#include "platform/com/Bstr.h"
#include "platform/html/com/Interfaces.h"

std::string ExtractPlainText(IHTMLDocument2* document) {
    if (!document) return {};
    ComPtr<IHTMLElement> root;
    if (FAILED(document->get_documentElement(root.put())) || !root) return {};
    Bstr markup;
    if (FAILED(root->get_innerHTML(markup.put()))) return {};
    return PlainTextOfMarkup(markup.Utf8());
}
