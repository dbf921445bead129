/*
 * Answers lookups in an element collection by position, name or tag. item chooses the lookup from
 * the variant type of its first argument. tags, and a name with several matches, return a new
 * collection whose filter reads this one whenever it runs. A name without a match is S_OK with a
 * null result, not an error.
 */
#include "platform/html/com/CollectionObject.h"

#include "platform/html/com/ElementObject.h"
#include "platform/html/com/FaceValues.h"

namespace html {

HRESULT CollectionObject::get_length(LONG* length) {
    if (!length) return E_INVALIDARG;
    *length = static_cast<LONG>(collection_->length());
    return S_OK;
}

HRESULT CollectionObject::item(VARIANT name, VARIANT index, IDispatch** result) {
    if (!result) return E_INVALIDARG;
    *result = nullptr;
    const VARIANT* n = &name;
    // The type tests below need the value itself, not a reference to it.
    if (n->vt == (VT_BYREF | VT_VARIANT)) n = n->pvarVal;
    if (n->vt == VT_BSTR) {
        std::vector<Element*> matches = collection_->Named(View(n->bstrVal));
        Variant i;
        if (!com::IsMissing(index) && index.vt != VT_EMPTY &&
            SUCCEEDED(VariantChangeType(&i, &index, 0, VT_I4))) {
            // With two matches, index 1 gives the second, while 2 or -1 gives S_OK and null. An
            // index that does not convert to an integer is ignored.
            if (i.lVal < 0 || static_cast<size_t>(i.lVal) >= matches.size()) return S_OK;
            return ElementObject::Out(matches[static_cast<size_t>(i.lVal)], result);
        }
        if (matches.empty()) return S_OK;
        if (matches.size() == 1) return ElementObject::Out(matches[0], result);
        // Several of that name: a collection of them, as a browser gives.
        Ref<ElementCollection> all = collection_;
        // The filter outlives this call, so it holds its own copy of the caller's string.
        std::u16string key(View(n->bstrVal));
        return Out(ElementCollection::Create(
                       Ref<Node>(all->root()),
                       [all, key](std::vector<Element*>& out) { out = all->Named(key); }),
                   result);
    }
    if (com::IsMissing(*n) || n->vt == VT_EMPTY) return E_INVALIDARG;
    Variant i;
    if (FAILED(VariantChangeType(&i, n, 0, VT_I4))) return E_INVALIDARG;
    // Tested before the cast, which would turn -1 into a huge size_t.
    if (i.lVal < 0) return S_OK;
    return ElementObject::Out(collection_->item(static_cast<size_t>(i.lVal)), result);
}

HRESULT CollectionObject::tags(VARIANT tag, IDispatch** result) {
    std::u16string name;
    if (!VariantText(tag, &name)) return E_INVALIDARG;
    // "DIV" is looked for as "div", because the comparison with localName is exact.
    name = ToAsciiLower(name);
    Ref<ElementCollection> all = collection_;
    return Out(ElementCollection::Create(Ref<Node>(all->root()),
                                         [all, name](std::vector<Element*>& out) {
                                             for (size_t i = 0; i < all->length(); ++i)
                                                 if (all->item(i)->localName() == name)
                                                     out.push_back(all->item(i));
                                         }),
               result);
}

}  // namespace html
