#pragma once
// The COM object of an element. Each element has at most one (its wrapper
// slot points at it; the object clears the slot when it dies), so the same
// element always gives the same IUnknown. The object holds a counted
// reference to its element, so a script may keep an element that was
// removed. It answers the table, row, cell and body interfaces only for
// elements of those tags, and its IDispatch resolves names across every
// interface the element has.
#include "platform/html/com/EditInterfaces.h"
#include "platform/html/com/Interfaces.h"
#include "platform/html/com/OwnObject.h"
#include "platform/html/dom/Element.h"

namespace html {

class ElementObject final
    : public OwnObject<ElementObject, com::DispatchImpl<IHTMLElement>,
                       com::DispatchImpl<IHTMLElement2>, com::DispatchImpl<IHTMLTable>,
                       com::DispatchImpl<IHTMLTable2>, com::DispatchImpl<IHTMLTableRow>,
                       com::DispatchImpl<IHTMLTableCell>, com::DispatchImpl<IHTMLBodyElement>> {
  public:
    static constexpr IID kOwnIid = com::MakeGuid("6C2E0B51-37A1-4C1E-9E0C-2F6B7A4D01FF");
    // The one object for `element` (null for null).
    static ComPtr<ElementObject> Wrap(Element* element);
    // The element behind an interface pointer of ours; null for others.
    static Element* ElementOf(IUnknown* unknown);
    // `element`'s object as interface I in *out; null gives S_OK and null.
    template <class I>
    static HRESULT Out(Element* element, I** out) {
        if (!out) return E_INVALIDARG;
        *out = nullptr;
        if (!element) return S_OK;
        return Wrap(element)->QueryInterface(IID_PPV_ARGS(out));
    }
    Element* element() const { return element_.get(); }
    ~ElementObject() override;

    // IHTMLElement
    HRESULT setAttribute(BSTR name, VARIANT value, LONG flags) override;
    HRESULT getAttribute(BSTR name, LONG flags, VARIANT* value) override;
    HRESULT removeAttribute(BSTR name, LONG flags, VARIANT_BOOL* success) override;
    HRESULT put_className(BSTR v) override { return PutText(u"class", v); }
    HRESULT get_className(BSTR* v) override { return GetText(u"class", v); }
    HRESULT put_id(BSTR v) override { return PutText(u"id", v); }
    HRESULT get_id(BSTR* v) override { return GetText(u"id", v); }
    HRESULT get_tagName(BSTR* v) override;
    HRESULT get_parentElement(IHTMLElement** parent) override;
    HRESULT get_style(IHTMLStyle** style) override;
    HRESULT get_document(IDispatch** document) override;
    HRESULT put_innerHTML(BSTR v) override;
    HRESULT get_innerHTML(BSTR* v) override;
    HRESULT put_innerText(BSTR v) override;
    HRESULT get_innerText(BSTR* v) override;
    HRESULT put_outerHTML(BSTR v) override;
    HRESULT get_outerHTML(BSTR* v) override;
    HRESULT insertAdjacentHTML(BSTR where, BSTR html) override;
    HRESULT get_all(IDispatch** all) override;
    HRESULT get_children(IDispatch** children) override;
    HRESULT contains(IHTMLElement* child, VARIANT_BOOL* result) override;
    // IHTMLElement2
    HRESULT focus() override { return S_OK; }  // no view to move focus in
    HRESULT blur() override { return S_OK; }
    HRESULT getElementsByTagName(BSTR tag, IHTMLElementCollection** result) override;
    HRESULT addBehavior(BSTR url, VARIANT factory, LONG* cookie) override;
    HRESULT removeBehavior(LONG cookie, VARIANT_BOOL* removed) override;
    // IHTMLTable
    HRESULT get_rows(IHTMLElementCollection** rows) override;
    HRESULT insertRow(LONG index, IDispatch** row) override;
    HRESULT deleteRow(LONG index) override;
    HRESULT put_border(VARIANT v) override { return PutVar(u"border", v); }
    HRESULT get_border(VARIANT* v) override { return GetVar(u"border", v); }
    HRESULT put_borderColor(VARIANT v) override { return PutVar(u"borderColor", v); }
    HRESULT get_borderColor(VARIANT* v) override { return GetVar(u"borderColor", v); }
    HRESULT put_borderColorLight(VARIANT v) override { return PutVar(u"borderColorLight", v); }
    HRESULT get_borderColorLight(VARIANT* v) override { return GetVar(u"borderColorLight", v); }
    HRESULT put_borderColorDark(VARIANT v) override { return PutVar(u"borderColorDark", v); }
    HRESULT get_borderColorDark(VARIANT* v) override { return GetVar(u"borderColorDark", v); }
    HRESULT put_cellPadding(VARIANT v) override { return PutVar(u"cellPadding", v); }
    HRESULT get_cellPadding(VARIANT* v) override { return GetVar(u"cellPadding", v); }
    HRESULT put_cellSpacing(VARIANT v) override { return PutVar(u"cellSpacing", v); }
    HRESULT get_cellSpacing(VARIANT* v) override { return GetVar(u"cellSpacing", v); }
    HRESULT put_bgColor(VARIANT v) override { return PutVar(u"bgColor", v); }
    HRESULT get_bgColor(VARIANT* v) override { return GetVar(u"bgColor", v); }
    HRESULT put_background(BSTR v) override { return PutText(u"background", v); }
    HRESULT get_background(BSTR* v) override { return GetText(u"background", v); }
    HRESULT put_align(BSTR v) override { return PutText(u"align", v); }
    HRESULT get_align(BSTR* v) override { return GetText(u"align", v); }
    HRESULT put_width(VARIANT v) override { return PutVar(u"width", v); }
    HRESULT get_width(VARIANT* v) override { return GetVar(u"width", v); }
    HRESULT put_height(VARIANT v) override { return PutVar(u"height", v); }
    HRESULT get_height(VARIANT* v) override { return GetVar(u"height", v); }
    // IHTMLTable2
    HRESULT moveRow(LONG from, LONG to, IDispatch** row) override;
    // IHTMLTableRow
    HRESULT get_rowIndex(LONG* v) override;
    HRESULT get_sectionRowIndex(LONG* v) override;
    HRESULT get_cells(IHTMLElementCollection** cells) override;
    HRESULT insertCell(LONG index, IDispatch** cell) override;
    HRESULT deleteCell(LONG index) override;
    // IHTMLTableCell
    HRESULT put_rowSpan(LONG v) override;
    HRESULT get_rowSpan(LONG* v) override;
    HRESULT put_colSpan(LONG v) override;
    HRESULT get_colSpan(LONG* v) override;
    HRESULT get_cellIndex(LONG* v) override;
    HRESULT put_vAlign(BSTR v) override { return PutText(u"vAlign", v); }
    HRESULT get_vAlign(BSTR* v) override { return GetText(u"vAlign", v); }
    HRESULT put_noWrap(VARIANT_BOOL v) override;
    HRESULT get_noWrap(VARIANT_BOOL* v) override;
    // IHTMLBodyElement
    HRESULT createTextRange(IHTMLTxtRange** range) override;
    HRESULT createControlRange(IDispatch** range) override;

  protected:
    void* FindInterface(REFIID riid) override;
    // A script sees the members of every interface the element has.
    HRESULT DynamicIdOfName(std::u16string_view name, DISPID* id) override;
    std::vector<std::u16string> DynamicNames() override;
    HRESULT DynamicInvoke(DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result,
                          EXCEPINFO* excep, UINT* argErr) override;

  public:
    explicit ElementObject(Element* element);  // use Wrap

  private:
    bool IsTable() const { return element_->Is(TAGID_TABLE); }
    bool IsRow() const { return element_->Is(TAGID_TR); }
    bool IsCell() const { return element_->Is(TAGID_TD) || element_->Is(TAGID_TH); }
    bool IsBody() const { return element_->Is(TAGID_BODY); }
    HRESULT PutText(std::u16string_view name, BSTR v);
    HRESULT GetText(std::u16string_view name, BSTR* v);
    HRESULT PutVar(std::u16string_view name, const VARIANT& v);
    HRESULT GetVar(std::u16string_view name, VARIANT* v);

    Ref<Element> element_;
};

}  // namespace html
