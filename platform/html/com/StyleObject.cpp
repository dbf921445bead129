/*
 * Reads and writes an element's inline style for scripts. Each call builds a short-lived
 * InlineStyle over the element, so nothing read is kept between calls. Writers open a ModelEdit
 * first, and its destructor ends the undo unit on whichever path returns. Properties without a
 * member of their own take two steps: DynamicIdOfName gives the name an id, and DynamicInvoke
 * later turns that id back into the name.
 */
#include "platform/html/com/StyleObject.h"

#include "platform/html/com/FaceValues.h"
#include "platform/html/com/ModelEdit.h"
#include "platform/html/dom/InlineStyle.h"

namespace html {

HRESULT StyleObject::put_position(BSTR v) {
    ModelEdit step(element_.get());
    InlineStyle(element_.get()).Set(u"position", View(v));
    return S_OK;
}
HRESULT StyleObject::get_position(BSTR* v) {
    return OutText(InlineStyle(element_.get()).Get(u"position"), v);
}
HRESULT StyleObject::put_zIndex(VARIANT v) {
    ModelEdit step(element_.get());
    InlineStyle style(element_.get());
    // Empty and null variants are taken before the conversion because VariantChangeType would turn
    // VT_EMPTY into 0, a real z-index, instead of writing the empty value.
    if (v.vt == VT_EMPTY || v.vt == VT_NULL) {
        style.Set(u"z-index", u"");
        return S_OK;
    }
    Variant i;
    // Text that holds a number is accepted, so "12" is stored as 12, while "abc" fails and leaves
    // the style as it was.
    if (FAILED(VariantChangeType(&i, &v, 0, VT_I4))) return E_INVALIDARG;
    style.set_zIndex(i.lVal);
    return S_OK;
}
HRESULT StyleObject::get_zIndex(VARIANT* v) {
    if (!v) return E_INVALIDARG;
    return Variant(static_cast<int32_t>(InlineStyle(element_.get()).zIndex())).CopyTo(v);
}
HRESULT StyleObject::put_cssText(BSTR v) {
    ModelEdit step(element_.get());
    InlineStyle(element_.get()).set_cssText(View(v));
    return S_OK;
}
HRESULT StyleObject::get_cssText(BSTR* v) {
    return OutText(InlineStyle(element_.get()).cssText(), v);
}

HRESULT StyleObject::setAttribute(BSTR name, VARIANT value, LONG) {
    ModelEdit step(element_.get());
    std::u16string text;
    VariantText(value, &text);
    InlineStyle(element_.get()).Set(View(name), text);
    return S_OK;
}
HRESULT StyleObject::getAttribute(BSTR name, LONG, VARIANT* value) {
    if (!value) return E_INVALIDARG;
    return Variant(std::u16string_view(InlineStyle(element_.get()).Get(View(name)))).CopyTo(value);
}
HRESULT StyleObject::removeAttribute(BSTR name, LONG, VARIANT_BOOL* success) {
    ModelEdit step(element_.get());
    InlineStyle style(element_.get());
    // Has to be read before the write below, which empties the value it tests.
    bool had = !style.Get(View(name)).empty();
    style.Set(View(name), u"");
    if (success) *success = had ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

static constexpr DISPID kStyleDynamicBase = 5000;

// Ids are the base plus the name's index in names_: the first new name gets 5000, the next 5001,
// and a name seen before gets its old id again. Names are compared in their CSS form. Entries are
// only ever appended, so an id stays good for the life of this object, but another StyleObject may
// number the same names differently.
HRESULT StyleObject::DynamicIdOfName(std::u16string_view name, DISPID* id) {
    if (!Element::IsValidAttributeName(name)) return DISP_E_UNKNOWNNAME;
    std::u16string css = InlineStyle::CssName(name);
    for (size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == css) return *id = kStyleDynamicBase + static_cast<DISPID>(i), S_OK;
    names_.push_back(css);
    *id = kStyleDynamicBase + static_cast<DISPID>(names_.size() - 1);
    return S_OK;
}

HRESULT StyleObject::DynamicInvoke(DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result,
                                   EXCEPINFO*, UINT*) {
    // With two names known, 5001 is index 1 and passes, while 5002 is index 2 and is refused. The
    // lower bound is tested first so the subtraction cannot go negative before the cast.
    if (id < kStyleDynamicBase || static_cast<size_t>(id - kStyleDynamicBase) >= names_.size())
        return DISP_E_MEMBERNOTFOUND;
    const std::u16string& name = names_[static_cast<size_t>(id - kStyleDynamicBase)];
    InlineStyle style(element_.get());
    if (flags & DISPATCH_PROPERTYPUT) {
        const VARIANT* v = com::DispArgs(params).Named(DISPID_PROPERTYPUT);
        if (!v) return DISP_E_PARAMNOTFOUND;
        // Opened only once a value is found, so reads and puts without a value start no undo unit.
        ModelEdit step(element_.get());
        std::u16string text;
        VariantText(*v, &text);
        style.Set(name, text);
        return S_OK;
    }
    // A caller that wants no result gets success without the property being read.
    if (!result) return S_OK;
    return Variant(std::u16string_view(style.Get(name))).CopyTo(result);
}

}  // namespace html
