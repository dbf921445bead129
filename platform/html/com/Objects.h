/*
 * Gives scripts their way into the tree through COM classes whose calls work on the counted node
 * or collection behind each object. Wrap is the way in for elements and documents, since the
 * constructors, though public, cannot hand back an object that already exists. One element class
 * carries the table, row, cell and body interfaces too, with private tag tests to tell the kinds
 * apart. Many of its simple properties are one-line calls that pass a name to a shared text or
 * VARIANT helper, while collections and styles are small objects of their own.
 */
#pragma once
// The COM objects over the tree. Each node has at most one object (its
// wrapper slot points at it; the object clears the slot when it dies), so the
// same element always gives the same IUnknown. An object holds a counted
// reference to its node, so a script may keep an element that was removed.
#include "platform/com/ComObject.h"
#include "platform/html/com/Interfaces.h"
#include "platform/html/dom/Document.h"
#include "platform/html/edit/EditContext.h"

namespace html {

// DomError to the HRESULT callers expect.
HRESULT ToHresult(DomError e);

// Elements of every tag use this one class, so it inherits the table members even when it wraps a
// paragraph. What an object is in C++ therefore says nothing about its tag; code that needs a
// table, row, cell or body has to test the element itself.
class ElementObject final
    : public com::ComObject<ElementObject, com::DispatchImpl<IHTMLElement>,
                            com::DispatchImpl<IHTMLElement2>, com::DispatchImpl<IHTMLTable>,
                            com::DispatchImpl<IHTMLTable2>, com::DispatchImpl<IHTMLTableRow>,
                            com::DispatchImpl<IHTMLTableCell>,
                            com::DispatchImpl<IHTMLBodyElement>> {
  public:
    // The one object for `element` (null for null).
    static ComPtr<ElementObject> Wrap(Element* element);
    // The element behind an interface pointer of ours; null for others.
    static Element* From(IUnknown* unknown);
    // The pointer is borrowed and carries no count of its own. Take a Ref to keep the node beyond
    // the life of this object.
    Element* element() const { return element_.get(); }
    // Members are destroyed after the destructor body, so the body still has a live element_ whose
    // wrapper slot it can clear.
    ~ElementObject() override;

    // IHTMLElement
    HRESULT setAttribute(BSTR name, VARIANT value, LONG flags) override;
    HRESULT getAttribute(BSTR name, LONG flags, VARIANT* value) override;
    HRESULT removeAttribute(BSTR name, LONG flags, VARIANT_BOOL* success) override;
    // The script name differs from the name passed on here: className becomes `class`. The other
    // one-line accessors pass their property's own name.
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
    // Like focus, it reports success and changes nothing, so a script that calls it carries on.
    HRESULT blur() override { return S_OK; }
    HRESULT getElementsByTagName(BSTR tag, IHTMLElementCollection** result) override;
    // IHTMLTable
    HRESULT get_rows(IHTMLElementCollection** rows) override;
    HRESULT insertRow(LONG index, IDispatch** row) override;
    HRESULT deleteRow(LONG index) override;
    // By COM rules an in-parameter VARIANT still belongs to the caller even though it comes by
    // value, so it must not be cleared here. PutVar takes it by const reference.
    HRESULT put_border(VARIANT v) override { return PutVar(u"border", v); }
    // What is stored in an out VARIANT becomes the caller's, who clears it with VariantClear.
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
    // The parameter type picks the helper: a BSTR property goes through PutText and GetText, a
    // VARIANT one through PutVar and GetVar.
    HRESULT put_background(BSTR v) override { return PutText(u"background", v); }
    HRESULT get_background(BSTR* v) override { return GetText(u"background", v); }
    HRESULT put_align(BSTR v) override { return PutText(u"align", v); }
    HRESULT get_align(BSTR* v) override { return GetText(u"align", v); }
    // If another base interface declares a member with this name and signature, this override
    // answers for it as well, so a change here can reach more than tables.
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
    // A VARIANT_BOOL holds -1 for true and 0 for false. Compare with VARIANT_FALSE, since a test
    // against 1 would miss VARIANT_TRUE.
    HRESULT put_noWrap(VARIANT_BOOL v) override;
    HRESULT get_noWrap(VARIANT_BOOL* v) override;
    // IHTMLBodyElement
    HRESULT createTextRange(IHTMLTxtRange** range) override;
    HRESULT createControlRange(IDispatch** range) override;

  protected:
    // The result is a bare void*, so it has to be cast to the exact interface asked for. Each COM
    // base sits at its own address inside the object, and a pointer to the wrong one would call
    // through another interface's method table.
    void* FindInterface(REFIID riid) override;
    // A script sees the members of every interface the element has.
    HRESULT DynamicIdOfName(std::u16string_view name, DISPID* id) override;
    // Takes the ids that DynamicIdOfName gave out, so both must agree on the mapping. IDispatch
    // lets callers cache an id, so a name has to keep its id for the life of the object.
    HRESULT DynamicInvoke(DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result,
                          EXCEPINFO* excep, UINT* argErr) override;

  public:
    // Building one directly would give the element a second identity, and scripts that compare
    // IUnknown pointers would see two elements.
    explicit ElementObject(Element* element);  // use Wrap

  private:
    bool IsTable() const { return element_->Is(TAGID_TABLE); }
    bool IsRow() const { return element_->Is(TAGID_TR); }
    // Header cells count as cells, so both TD and TH pass.
    bool IsCell() const { return element_->Is(TAGID_TD) || element_->Is(TAGID_TH); }
    bool IsBody() const { return element_->Is(TAGID_BODY); }
    // By COM convention a null BSTR means the empty string, so v may be null.
    HRESULT PutText(std::u16string_view name, BSTR v);
    // The caller owns the BSTR it gets and frees it with SysFreeString.
    HRESULT GetText(std::u16string_view name, BSTR* v);
    HRESULT PutVar(std::u16string_view name, const VARIANT& v);
    HRESULT GetVar(std::u16string_view name, VARIANT* v);

    // Must not be null, as the tag tests above use it unchecked. Wrap answers null for a null
    // element instead of building an object around it.
    Ref<Element> element_;
};

// Collections have no single object: Make builds a new one on each call, so two objects may share
// one ElementCollection and still differ as IUnknown.
class CollectionObject final
    : public com::ComObject<CollectionObject, com::DispatchImpl<IHTMLElementCollection>> {
  public:
    explicit CollectionObject(Ref<ElementCollection> collection)
        : collection_(std::move(collection)) {}
    // The reference is moved from the argument into collection_, so a caller that moves its own in
    // adds no extra count.
    static ComPtr<CollectionObject> Make(Ref<ElementCollection> c) {
        return com::MakeCom<CollectionObject>(std::move(c));
    }
    HRESULT get_length(LONG* length) override;
    HRESULT item(VARIANT name, VARIANT index, IDispatch** result) override;
    HRESULT tags(VARIANT tag, IDispatch** result) override;

  private:
    Ref<ElementCollection> collection_;
};

// Holds the element itself, so a script can go on using a style after it has let go of the element
// object.
class StyleObject final : public com::ComObject<StyleObject, com::DispatchImpl<IHTMLStyle>> {
  public:
    explicit StyleObject(Ref<Element> element) : element_(std::move(element)) {}
    HRESULT put_position(BSTR v) override;
    HRESULT get_position(BSTR* v) override;
    HRESULT put_zIndex(VARIANT v) override;
    HRESULT get_zIndex(VARIANT* v) override;
    HRESULT put_cssText(BSTR v) override;
    HRESULT get_cssText(BSTR* v) override;
    HRESULT setAttribute(BSTR name, VARIANT value, LONG flags) override;
    HRESULT getAttribute(BSTR name, LONG flags, VARIANT* value) override;
    HRESULT removeAttribute(BSTR name, LONG flags, VARIANT_BOOL* success) override;

  protected:
    // Any CSS property by name, as scripts write style.backgroundColor.
    HRESULT DynamicIdOfName(std::u16string_view name, DISPID* id) override;
    HRESULT DynamicInvoke(DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result,
                          EXCEPINFO* excep, UINT* argErr) override;

  private:
    Ref<Element> element_;
    // Belongs to this object, not to the element, so two style objects for one element do not
    // share it.
    std::vector<std::u16string> names_;
};

class DocumentObject final
    : public com::ComObject<DocumentObject, com::DispatchImpl<IHTMLDocument2>> {
  public:
    // The one object for `document`.
    static ComPtr<DocumentObject> Wrap(Document* document);
    Document* document() const { return document_.get(); }
    ~DocumentObject() override;

    HRESULT get_all(IHTMLElementCollection** all) override;
    HRESULT get_body(IHTMLElement** body) override;
    HRESULT get_documentElement(IHTMLElement** root) override;
    HRESULT get_anchors(IHTMLElementCollection** anchors) override;
    HRESULT get_title(BSTR* v) override;
    HRESULT put_title(BSTR v) override;
    HRESULT get_readyState(BSTR* v) override;
    HRESULT get_designMode(BSTR* v) override;
    HRESULT put_designMode(BSTR v) override;
    HRESULT get_URL(BSTR* v) override;
    HRESULT put_URL(BSTR v) override;
    // The texts come packed in one SAFEARRAY, which lets a script pass several in one call;
    // writeText takes a single VARIANT.
    HRESULT write(SAFEARRAY* texts) override;
    HRESULT createElement(BSTR tag, IHTMLElement** element) override;
    HRESULT createStyleSheet(BSTR href, LONG index, IDispatch** sheet) override;
    HRESULT getElementsByTagName(BSTR tag, IHTMLElementCollection** result) override;
    HRESULT getElementById(BSTR id, IHTMLElement** element) override;
    HRESULT writeText(VARIANT text) override;
    HRESULT get_selection(IHTMLSelectionObject** selection) override;
    // There are two results: the HRESULT reports on the call, and *ret carries the command's own
    // answer.
    HRESULT execCommand(BSTR command, VARIANT_BOOL showUI, VARIANT value,
                        VARIANT_BOOL* ret) override;
    HRESULT queryCommandEnabled(BSTR command, VARIANT_BOOL* ret) override;

    explicit DocumentObject(Document* document);  // use Wrap

  private:
    // Members are destroyed in reverse order, so edit_ drops its share of the context while the
    // document is still held. Keep the two in this order.
    Ref<Document> document_;
    // Held so undo records every change from the object's birth; let go
    // (EditFace::Release) when it dies.
    std::shared_ptr<EditContext> edit_;
};

}  // namespace html
