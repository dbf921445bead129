// The document's side of the extraction: the whole document's markup
// through the engine operations, then the text transformation.
#include "editing/ExtractPlainText.h"

#include "host/EngineOperations.h"
#include "platform/com/Bstr.h"

std::string ExtractPlainText() {
    Bstr markup;
    if (FAILED(host::ReadMarkup(false, markup.put()))) return {};
    return PlainTextOfMarkup(markup.Utf8());
}
