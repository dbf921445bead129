/*
 * Answers script calls on the selection by asking the edit context for its current state each
 * time. The range that createRange hands out depends on the kind of selection: a control range for
 * selected controls, a text range for anything else.
 */
#include "platform/html/com/SelectionObject.h"

#include "platform/com/Bstr.h"
#include "platform/html/com/ControlRangeObject.h"
#include "platform/html/com/FaceValues.h"
#include "platform/html/com/TxtRangeObject.h"

namespace html {

HRESULT SelectionObject::createRange(IDispatch** range) {
    if (!range) return E_INVALIDARG;
    *range = nullptr;
    Selection& s = context_->selection();
    if (s.kind() == Selection::Kind::Control) {
        ComPtr<ControlRangeObject> cr = com::MakeCom<ControlRangeObject>(context_);
        // The new range starts empty and gets the selected controls in their stored order.
        for (const Ref<Element>& e : s.controls()) cr->range().add(e.get());
        return cr->QueryInterface(IID_PPV_ARGS(range));
    }
    // An empty selection comes here too, so callers get a text range even when get_type says
    // "None".
    ComPtr<IHTMLTxtRange> tr;
    if (HRESULT hr = TxtRangeObject::Make(SelectionTextRange(context_), tr.put()); FAILED(hr))
        return hr;
    return tr->QueryInterface(IID_PPV_ARGS(range));
}

HRESULT SelectionObject::empty() {
    context_->selection().Empty();
    return S_OK;
}

HRESULT SelectionObject::clear() {
    context_->selection().Clear();
    return S_OK;
}

HRESULT SelectionObject::get_type(BSTR* type) {
    if (!type) return E_INVALIDARG;
    switch (context_->selection().kind()) {
        case Selection::Kind::Text:
            return OutText(u"Text", type);
        case Selection::Kind::Control:
            return OutText(u"Control", type);
        default:
            return OutText(u"None", type);
    }
}

}  // namespace html
