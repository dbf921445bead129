#include "editing/Links.h"

#include "editing/CollectionElements.h"
#include "editing/MarkupTools.h"
#include "host/EngineOperations.h"
#include "host/UndoUnit.h"
#include "platform/base/Utf.h"
#include "platform/com/Bstr.h"
#include "platform/html/dom/AttributeText.h"
#include "platform/html/dom/TagId.h"

namespace editing {
namespace {

std::string IdOf(IHTMLElement* element) {
    Bstr id;
    if (FAILED(element->get_id(id.put()))) return {};
    return id.Utf8();
}

// An empty anchor of `attributes` at the start of the selection, the caret
// inside its end; `text` (when given) its text, taking the selected text's
// place.
bool InsertAnchor(const std::string& attributes, const std::string* text) {
    ComPtr<IHTMLTxtRange> range;
    MarkupTools tools;
    if (FAILED(host::GetSelectionRange(&range)) || FAILED(GetMarkupTools(&tools))) return false;
    host::UndoUnit unit;
    ComPtr<IHTMLElement> anchor;
    ComPtr<IMarkupPointer> start, end;
    if (FAILED(CreateElement(tools, html::TAGID_A, base::Utf8ToUtf16(attributes), &anchor)) ||
        FAILED(PointersAtRange(tools, range.get(), &start, &end)) ||
        FAILED(tools.markup->InsertElement(anchor.get(), start.get(), nullptr)))
        return false;
    if (text) {
        anchor->put_innerText(Bstr(*text).get());
        range->put_text(Bstr("").get());
    }
    CaretBeforeEnd(tools, start.get(), anchor.get());
    return true;
}

}  // namespace

std::vector<std::string> BookmarkNames() {
    std::vector<std::string> names;
    for (const ComPtr<IHTMLElement>& anchor : AnchorElements()) names.push_back(IdOf(anchor.get()));
    return names;
}

bool AddBookmark(const std::string& name) {
    const std::string quoted = html::EscapeAttributeValue(name);
    return InsertAnchor("ID=\"" + quoted + "\" NAME=\"" + quoted + "\"", nullptr);
}

int DeleteBookmarks(const std::string& name) {
    MarkupTools tools;
    if (FAILED(GetMarkupTools(&tools))) return 0;
    host::UndoUnit unit;
    int removed = 0;
    for (const ComPtr<IHTMLElement>& anchor : AnchorElements())
        if (IdOf(anchor.get()) == name && SUCCEEDED(tools.markup->RemoveElement(anchor.get())))
            ++removed;
    return removed;
}

bool MakeHyperlink(const std::string& address, const std::string& text) {
    // A link without text could be neither seen nor clicked: it shows its
    // address, as the engine's own link command does at a caret.
    const std::string& shown = text.empty() ? address : text;
    return InsertAnchor("HREF=\"" + html::EscapeAttributeValue(address) + "\"", &shown);
}

std::string SelectionText() {
    ComPtr<IHTMLTxtRange> range;
    Bstr text;
    if (FAILED(host::GetSelectionRange(&range)) || FAILED(range->get_text(text.put()))) return {};
    return text.Utf8();
}

}  // namespace editing
