#include "editing/CollectionElements.h"

#include "host/EngineReferences.h"
#include "platform/com/Variant.h"

namespace editing {

std::vector<ComPtr<IHTMLElement>> CollectionElements(IHTMLElementCollection* collection) {
    std::vector<ComPtr<IHTMLElement>> out;
    LONG length = 0;
    if (!collection || FAILED(collection->get_length(&length))) return out;
    out.reserve(static_cast<size_t>(std::max<LONG>(length, 0)));
    for (LONG i = 0; i < length; ++i) {
        ComPtr<IDispatch> item;
        ComPtr<IHTMLElement> element;
        if (SUCCEEDED(collection->item(Variant(int32_t(i)), Variant(), item.put())) && item &&
            SUCCEEDED(item.As(&element)))
            out.push_back(std::move(element));
    }
    return out;
}

namespace {

using Getter = HRESULT (IHTMLDocument2::*)(IHTMLElementCollection**);

std::vector<ComPtr<IHTMLElement>> DocumentCollection(Getter getter) {
    if (!host::EngineReady()) return {};
    ComPtr<IHTMLDocument2> document = host::Engine().document;
    ComPtr<IHTMLElementCollection> collection;
    if (FAILED((document.get()->*getter)(collection.put()))) return {};
    return CollectionElements(collection.get());
}

}  // namespace

std::vector<ComPtr<IHTMLElement>> AllElements() {
    return DocumentCollection(&IHTMLDocument2::get_all);
}

std::vector<ComPtr<IHTMLElement>> AnchorElements() {
    return DocumentCollection(&IHTMLDocument2::get_anchors);
}

}  // namespace editing
