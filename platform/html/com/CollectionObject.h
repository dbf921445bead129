#pragma once
// IHTMLElementCollection over a live collection of the tree.
#include "platform/com/ComObject.h"
#include "platform/html/com/Interfaces.h"
#include "platform/html/dom/ElementCollection.h"

namespace html {

class CollectionObject final
    : public com::ComObject<CollectionObject, com::DispatchImpl<IHTMLElementCollection>> {
  public:
    explicit CollectionObject(Ref<ElementCollection> collection)
        : collection_(std::move(collection)) {}
    // A new object over `c` as interface I in *out.
    template <class I>
    static HRESULT Out(Ref<ElementCollection> c, I** out) {
        if (!out) return E_INVALIDARG;
        *out = nullptr;
        return com::MakeCom<CollectionObject>(std::move(c))->QueryInterface(IID_PPV_ARGS(out));
    }

    HRESULT get_length(LONG* length) override;
    HRESULT item(VARIANT name, VARIANT index, IDispatch** result) override;
    HRESULT tags(VARIANT tag, IDispatch** result) override;

  private:
    Ref<ElementCollection> collection_;
};

}  // namespace html
