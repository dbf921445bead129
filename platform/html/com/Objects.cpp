/*
 * Implements the script-visible objects around the HTML tree: elements, collections, inline styles
 * and the document. A call turns its BSTR or VARIANT arguments into text, works on the node
 * through helpers such as Markup, Table or InlineStyle, and reports a DomError as an HRESULT.
 * Members that change the tree hold a ModelEdit meanwhile, so the change is one undo step. An
 * element or document has one live wrapper at a time, found through a raw pointer the node stores.
 * Names outside an object's main table go through DynamicIdOfName, and the identifier it gives
 * comes back to DynamicInvoke.
 */
#include "platform/html/com/Objects.h"

#include "platform/html/com/ModelEdit.h"
#include "platform/html/dom/InlineStyle.h"
#include "platform/html/dom/Markup.h"
#include "platform/html/dom/Table.h"
#include "platform/html/editcom/EditFace.h"

namespace html {
namespace {

// A null BSTR is a valid empty string in COM, and SysStringLen gives 0 for it. The length comes
// from the BSTR's prefix, so embedded null characters survive. The view borrows the BSTR's memory
// and must not outlive it.
std::u16string_view View(BSTR b) {
    return {b ? b : u"", SysStringLen(b)};
}

// The caller owns the new BSTR. An empty text still yields an allocated, zero-length string, so a
// null one means that memory ran out.
HRESULT Out(std::u16string_view text, BSTR* out) {
    if (!out) return E_INVALIDARG;
    *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

// A VARIANT argument as text; empty and null give nothing.
bool VariantText(const VARIANT& v, std::u16string* text) {
    // Whenever this function gives false, *text is left as it was. Callers that ignore the result,
    // such as setAttribute, rely on this: their text starts empty and stays empty.
    if (v.vt == VT_EMPTY || v.vt == VT_NULL || com::IsMissing(v)) return false;
    Variant s;
    if (FAILED(VariantChangeType(&s, &v, 0, VT_BSTR))) return false;
    *text = std::u16string(View(s.bstrVal));
    return true;
}

// Having no element is not an error: the caller gets S_OK and a null pointer. Otherwise
// QueryInterface takes the caller's reference before obj drops its own, which keeps a new wrapper
// alive.
template <class I>
HRESULT WrapOut(Element* e, I** out) {
    if (!out) return E_INVALIDARG;
    *out = nullptr;
    if (!e) return S_OK;
    ComPtr<ElementObject> obj = ElementObject::Wrap(e);
    return obj->QueryInterface(IID_PPV_ARGS(out));
}

template <class I>
HRESULT OutCollection(Ref<ElementCollection> c, I** out) {
    if (!out) return E_INVALIDARG;
    ComPtr<CollectionObject> obj = CollectionObject::Make(std::move(c));
    return obj->QueryInterface(IID_PPV_ARGS(out));
}

}  // namespace

// Errors that stem from an argument become E_INVALIDARG and the others E_FAIL, so a new DomError
// value reports E_FAIL until it is given a case.
HRESULT ToHresult(DomError e) {
    switch (e) {
        case DomError::None:
            return S_OK;
        case DomError::IndexSize:
        case DomError::InvalidCharacter:
        case DomError::Syntax:
            return E_INVALIDARG;
        default:
            return E_FAIL;
    }
}

// --- ElementObject ----------------------------------------------------------

ElementObject::ElementObject(Element* element) : element_(element) {
    // The node keeps this pointer without a reference, while element_ keeps the node alive. If the
    // node held a reference too, neither would ever be freed.
    element->set_wrapper(this);
}

// Without this the next Wrap of the element would hand out a destroyed object.
ElementObject::~ElementObject() {
    element_->set_wrapper(nullptr);
}

// Reusing the live wrapper gives a node one COM identity, so two pointers to the same element
// compare equal. The cast from void* is right only because the constructor stored an
// ElementObject* and not a pointer to an interface base.
ComPtr<ElementObject> ElementObject::Wrap(Element* element) {
    if (!element) return nullptr;
    if (void* w = element->wrapper()) return ComPtr<ElementObject>(static_cast<ElementObject*>(w));
    return com::MakeCom<ElementObject>(element);
}

// Answered only by ElementObject, with the object itself: how From tells our
// elements from any other object that calls itself an IHTMLElement.
static constexpr IID kElementObjectIid = com::MakeGuid("6C2E0B51-37A1-4C1E-9E0C-2F6B7A4D01FF");

// The private IID is answered with the ElementObject itself, hence the cast from void*. The
// reference that QueryInterface added is released again, so the element is borrowed: it is sure to
// live only while the caller holds unknown.
Element* ElementObject::From(IUnknown* unknown) {
    if (!unknown) return nullptr;
    void* self = nullptr;
    if (FAILED(unknown->QueryInterface(kElementObjectIid, &self)) || !self) return nullptr;
    auto* obj = static_cast<ElementObject*>(self);
    Element* e = obj->element();
    obj->Release();
    return e;
}

// The class derives from the table, row, cell and body interfaces whatever its element is, so
// these tests keep a paragraph from answering as a table. The private IID must give an
// ElementObject*, the type From casts back to.
void* ElementObject::FindInterface(REFIID riid) {
    if (riid == kElementObjectIid) return this;
    if ((riid == IHTMLTable::iid || riid == IHTMLTable2::iid) && !IsTable()) return nullptr;
    if (riid == IHTMLTableRow::iid && !IsRow()) return nullptr;
    if (riid == IHTMLTableCell::iid && !IsCell()) return nullptr;
    if (riid == IHTMLBodyElement::iid && !IsBody()) return nullptr;
    return ComObject::FindInterface(riid);
}

namespace {
// The interfaces an element's script view merges, with the pointer each
// member is called through.
struct Part {
    const com::InterfaceInfo* info;
    // Has to be the IUnknown inside the very interface that info describes, since the object has
    // one such base per interface and members are called through it.
    IUnknown* self;
};
}  // namespace

// A null info marks an interface that the element's kind does not have. The double cast is needed
// because a direct one to IUnknown would be ambiguous. Both dynamic methods expand this list, so
// they search the same tables in the same order.
#define CURAT_PARTS(obj)                                                                           \
    Part parts[] = {                                                                               \
        {&com::InfoOf<IHTMLElement2>(), static_cast<IUnknown*>(static_cast<IHTMLElement2*>(obj))}, \
        {obj->IsTable() ? &com::InfoOf<IHTMLTable>() : nullptr,                                    \
         static_cast<IUnknown*>(static_cast<IHTMLTable*>(obj))},                                   \
        {obj->IsTable() ? &com::InfoOf<IHTMLTable2>() : nullptr,                                   \
         static_cast<IUnknown*>(static_cast<IHTMLTable2*>(obj))},                                  \
        {obj->IsRow() ? &com::InfoOf<IHTMLTableRow>() : nullptr,                                   \
         static_cast<IUnknown*>(static_cast<IHTMLTableRow*>(obj))},                                \
        {obj->IsCell() ? &com::InfoOf<IHTMLTableCell>() : nullptr,                                 \
         static_cast<IUnknown*>(static_cast<IHTMLTableCell*>(obj))},                               \
        {obj->IsBody() ? &com::InfoOf<IHTMLBodyElement>() : nullptr,                               \
         static_cast<IUnknown*>(static_cast<IHTMLBodyElement*>(obj))},                             \
    }

// The first table that knows the name wins. For a cell, rowSpan passes IHTMLElement2 and three
// null parts and gives 1801; for a table the same name is unknown. The comma expression stores the
// identifier, then returns S_OK.
HRESULT ElementObject::DynamicIdOfName(std::u16string_view name, DISPID* id) {
    CURAT_PARTS(this);
    for (const Part& p : parts) {
        if (!p.info) continue;
        if (const com::Member* m = p.info->FindName(name)) return *id = m->id, S_OK;
    }
    return DISP_E_UNKNOWNNAME;
}

// Relies on identifiers being unique over the merged tables: 1601 can only be moveRow. On an
// element that is not a table that part is null, so the same number gives DISP_E_MEMBERNOTFOUND.
HRESULT ElementObject::DynamicInvoke(DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result,
                                     EXCEPINFO* excep, UINT* argErr) {
    CURAT_PARTS(this);
    for (const Part& p : parts)
        if (p.info && p.info->HasId(id))
            return com::DispatchInvoke(*p.info, p.self, id, flags, params, result, excep, argErr);
    return DISP_E_MEMBERNOTFOUND;
}
#undef CURAT_PARTS

// A null text is passed on as an empty value, whereas PutVar removes the attribute for a null
// VARIANT. step comes first so that the undo unit spans the change and closes on return.
HRESULT ElementObject::PutText(std::u16string_view name, BSTR v) {
    ModelEdit step(element_.get());
    return ToHresult(element_->SetAttribute(name, View(v)));
}

HRESULT ElementObject::GetText(std::u16string_view name, BSTR* v) {
    const std::u16string* value = element_->GetAttribute(name);
    return Out(value ? *value : std::u16string(), v);
}

HRESULT ElementObject::PutVar(std::u16string_view name, const VARIANT& v) {
    ModelEdit step(element_.get());
    std::u16string text;
    if (!VariantText(v, &text)) {
        element_->RemoveAttribute(name);
        return S_OK;
    }
    return ToHresult(element_->SetAttribute(name, text));
}

HRESULT ElementObject::GetVar(std::u16string_view name, VARIANT* v) {
    if (!v) return E_INVALIDARG;
    const std::u16string* value = element_->GetAttribute(name);
    // The conditional makes a temporary string that lives until this statement ends, so the view
    // is valid through CopyTo; a view kept in a variable would dangle. An absent attribute reads
    // as empty text.
    return Variant(std::u16string_view(value ? *value : std::u16string())).CopyTo(v);
}

HRESULT ElementObject::setAttribute(BSTR name, VARIANT value, LONG) {
    ModelEdit step(element_.get());
    std::u16string text;
    // A null, missing or inconvertible value leaves text empty, so the attribute is set to an
    // empty string, not removed.
    VariantText(value, &text);
    return ToHresult(element_->SetAttribute(View(name), text));
}

HRESULT ElementObject::getAttribute(BSTR name, LONG, VARIANT* value) {
    if (!value) return E_INVALIDARG;
    const std::u16string* v = element_->GetAttribute(View(name));
    // An absent attribute gives VT_NULL, which lets a script tell it from one that is present but
    // empty; GetVar makes no such distinction.
    if (!v) return Variant::Null().CopyTo(value);
    return Variant(std::u16string_view(*v)).CopyTo(value);
}

HRESULT ElementObject::removeAttribute(BSTR name, LONG, VARIANT_BOOL* success) {
    ModelEdit step(element_.get());
    bool removed = element_->RemoveAttribute(View(name));
    if (success) *success = removed ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

HRESULT ElementObject::get_tagName(BSTR* v) {
    return Out(element_->tagName(), v);
}

HRESULT ElementObject::get_parentElement(IHTMLElement** parent) {
    return WrapOut(element_->parentElement(), parent);
}

HRESULT ElementObject::get_style(IHTMLStyle** style) {
    if (!style) return E_INVALIDARG;
    // Made afresh for each request. Two such objects work on the same element's inline style, but
    // the identifiers each gives to dynamic names are its own.
    ComPtr<StyleObject> s = com::MakeCom<StyleObject>(element_);
    return s->QueryInterface(IID_PPV_ARGS(style));
}

HRESULT ElementObject::get_document(IDispatch** document) {
    if (!document) return E_INVALIDARG;
    ComPtr<DocumentObject> d = DocumentObject::Wrap(element_->document());
    return d->QueryInterface(IID_PPV_ARGS(document));
}

HRESULT ElementObject::put_innerHTML(BSTR v) {
    ModelEdit step(element_.get());
    return ToHresult(Markup::SetInnerHtml(element_.get(), View(v)));
}
HRESULT ElementObject::get_innerHTML(BSTR* v) {
    return Out(Markup::InnerHtml(element_.get()), v);
}
HRESULT ElementObject::put_innerText(BSTR v) {
    ModelEdit step(element_.get());
    return ToHresult(Markup::SetInnerText(element_.get(), View(v)));
}
HRESULT ElementObject::get_innerText(BSTR* v) {
    return Out(Markup::InnerText(element_.get()), v);
}
HRESULT ElementObject::put_outerHTML(BSTR v) {
    // step holds the edit context it found before the change, so the undo unit closes on that one
    // even if the element leaves the document.
    ModelEdit step(element_.get());
    return ToHresult(Markup::SetOuterHtml(element_.get(), View(v)));
}
HRESULT ElementObject::get_outerHTML(BSTR* v) {
    return Out(Markup::OuterHtml(element_.get()), v);
}

HRESULT ElementObject::insertAdjacentHTML(BSTR where, BSTR html) {
    ModelEdit step(element_.get());
    return ToHresult(Markup::InsertAdjacentHtml(element_.get(), View(where), View(html)));
}

HRESULT ElementObject::get_all(IDispatch** all) {
    return OutCollection(ElementCollection::Descendants(Ref<Node>(element_.get()), nullptr), all);
}

HRESULT ElementObject::get_children(IDispatch** children) {
    return OutCollection(ElementCollection::Children(Ref<Node>(element_.get()), nullptr), children);
}

HRESULT ElementObject::contains(IHTMLElement* child, VARIANT_BOOL* result) {
    if (!result) return E_INVALIDARG;
    // From gives null for a null child and for an object that is not one of ours; both count as
    // not contained.
    Element* e = From(child);
    *result = e && element_->Contains(e) ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

HRESULT ElementObject::getElementsByTagName(BSTR tag, IHTMLElementCollection** result) {
    std::u16string name = ToAsciiLower(View(tag));
    bool any = name == u"*";
    // The test captures its name by value, because the collection may run it after this call has
    // returned. Only the tag is lowered, so a match needs a local name in lower case.
    return OutCollection(ElementCollection::Descendants(Ref<Node>(element_.get()),
                                                        [name, any](const Element& e) {
                                                            return any || e.localName() == name;
                                                        }),
                         result);
}

HRESULT ElementObject::get_rows(IHTMLElementCollection** rows) {
    return OutCollection(Table::Rows(element_.get()), rows);
}

HRESULT ElementObject::insertRow(LONG index, IDispatch** row) {
    ModelEdit step(element_.get());
    DomError e;
    // e is read only when no row comes back. A null row pointer is allowed: the row is inserted
    // but not wrapped.
    Ref<Element> r = Table::InsertRow(element_.get(), index, &e);
    if (!r) return ToHresult(e);
    return row ? WrapOut(r.get(), row) : S_OK;
}

HRESULT ElementObject::deleteRow(LONG index) {
    ModelEdit step(element_.get());
    return ToHresult(Table::DeleteRow(element_.get(), index));
}

HRESULT ElementObject::moveRow(LONG from, LONG to, IDispatch** row) {
    ModelEdit step(element_.get());
    DomError e;
    Ref<Element> r = Table::MoveRow(element_.get(), from, to, &e);
    if (!r) return ToHresult(e);
    return row ? WrapOut(r.get(), row) : S_OK;
}

HRESULT ElementObject::get_rowIndex(LONG* v) {
    if (!v) return E_INVALIDARG;
    return *v = Table::RowIndex(element_.get()), S_OK;
}

HRESULT ElementObject::get_sectionRowIndex(LONG* v) {
    if (!v) return E_INVALIDARG;
    return *v = Table::SectionRowIndex(element_.get()), S_OK;
}

HRESULT ElementObject::get_cells(IHTMLElementCollection** cells) {
    return OutCollection(Table::Cells(element_.get()), cells);
}

HRESULT ElementObject::insertCell(LONG index, IDispatch** cell) {
    ModelEdit step(element_.get());
    DomError e;
    Ref<Element> c = Table::InsertCell(element_.get(), index, &e);
    if (!c) return ToHresult(e);
    return cell ? WrapOut(c.get(), cell) : S_OK;
}

HRESULT ElementObject::deleteCell(LONG index) {
    ModelEdit step(element_.get());
    return ToHresult(Table::DeleteCell(element_.get(), index));
}

HRESULT ElementObject::createTextRange(IHTMLTxtRange** range) {
    return EditFace::CreateTextRange(element_.get(), range);
}

HRESULT ElementObject::createControlRange(IDispatch** range) {
    return EditFace::CreateControlRange(element_.get(), range);
}

static std::u16string Decimal(LONG v) {
    std::string s = std::to_string(v);
    return std::u16string(s.begin(), s.end());
}

HRESULT ElementObject::put_rowSpan(LONG v) {
    ModelEdit step(element_.get());
    // A span covers at least one row, so for 0 or less the attribute keeps its old value.
    if (v < 1) return E_INVALIDARG;
    return ToHresult(element_->SetAttribute(u"rowSpan", Decimal(v)));
}
HRESULT ElementObject::get_rowSpan(LONG* v) {
    if (!v) return E_INVALIDARG;
    return *v = Table::RowSpan(element_.get()), S_OK;
}
HRESULT ElementObject::put_colSpan(LONG v) {
    ModelEdit step(element_.get());
    if (v < 1) return E_INVALIDARG;
    return ToHresult(element_->SetAttribute(u"colSpan", Decimal(v)));
}
HRESULT ElementObject::get_colSpan(LONG* v) {
    if (!v) return E_INVALIDARG;
    return *v = Table::ColSpan(element_.get()), S_OK;
}
HRESULT ElementObject::get_cellIndex(LONG* v) {
    if (!v) return E_INVALIDARG;
    return *v = Table::CellIndex(element_.get()), S_OK;
}
HRESULT ElementObject::put_noWrap(VARIANT_BOOL v) {
    ModelEdit step(element_.get());
    // The attribute's mere presence means true, as get_noWrap reads it, so false has to remove it.
    // Any other value counts as true, 1 as well as VARIANT_TRUE.
    if (v == VARIANT_FALSE) {
        element_->RemoveAttribute(u"noWrap");
        return S_OK;
    }
    return ToHresult(element_->SetAttribute(u"noWrap", u""));
}
HRESULT ElementObject::get_noWrap(VARIANT_BOOL* v) {
    if (!v) return E_INVALIDARG;
    return *v = element_->HasAttribute(u"noWrap") ? VARIANT_TRUE : VARIANT_FALSE, S_OK;
}

// --- CollectionObject -------------------------------------------------------

HRESULT CollectionObject::get_length(LONG* length) {
    if (!length) return E_INVALIDARG;
    *length = static_cast<LONG>(collection_->length());
    return S_OK;
}

// A text looks up by id or name, and anything else is read as a position. With three matches for a
// name, index 1 gives the second, index 3 gives S_OK with a null result, and no index gives a
// collection of all three.
HRESULT CollectionObject::item(VARIANT name, VARIANT index, IDispatch** result) {
    if (!result) return E_INVALIDARG;
    *result = nullptr;
    const VARIANT* n = &name;
    if (n->vt == (VT_BYREF | VT_VARIANT)) n = n->pvarVal;
    if (n->vt == VT_BSTR) {
        std::vector<Element*> matches = collection_->Named(View(n->bstrVal));
        Variant i;
        if (!com::IsMissing(index) && index.vt != VT_EMPTY &&
            SUCCEEDED(VariantChangeType(&i, &index, 0, VT_I4))) {
            if (i.lVal < 0 || static_cast<size_t>(i.lVal) >= matches.size()) return S_OK;
            return WrapOut(matches[static_cast<size_t>(i.lVal)], result);
        }
        if (matches.empty()) return S_OK;
        if (matches.size() == 1) return WrapOut(matches[0], result);
        // Several of that name: a collection of them, as a browser gives.
        Ref<ElementCollection> all = collection_;
        std::u16string key(View(n->bstrVal));
        // The new collection holds a reference to its source and its own copy of the name, since
        // the BSTR belongs to the caller. Its filler asks the source again when it runs.
        return OutCollection(ElementCollection::Create(
                                 Ref<Node>(all->root()),
                                 [all, key](std::vector<Element*>& out) { out = all->Named(key); }),
                             result);
    }
    if (com::IsMissing(*n) || n->vt == VT_EMPTY) return E_INVALIDARG;
    Variant i;
    if (FAILED(VariantChangeType(&i, n, 0, VT_I4))) return E_INVALIDARG;
    if (i.lVal < 0) return S_OK;
    return WrapOut(collection_->item(static_cast<size_t>(i.lVal)), result);
}

HRESULT CollectionObject::tags(VARIANT tag, IDispatch** result) {
    std::u16string name;
    if (!VariantText(tag, &name)) return E_INVALIDARG;
    name = ToAsciiLower(name);
    Ref<ElementCollection> all = collection_;
    // Filters this collection, not the whole document, and keeps its order. The captured reference
    // keeps the source alive for the result.
    return OutCollection(ElementCollection::Create(Ref<Node>(all->root()),
                                                   [all, name](std::vector<Element*>& out) {
                                                       for (size_t i = 0; i < all->length(); ++i)
                                                           if (all->item(i)->localName() == name)
                                                               out.push_back(all->item(i));
                                                   }),
                         result);
}

// --- StyleObject ------------------------------------------------------------

HRESULT StyleObject::put_position(BSTR v) {
    ModelEdit step(element_.get());
    InlineStyle(element_.get()).Set(u"position", View(v));
    return S_OK;
}
HRESULT StyleObject::get_position(BSTR* v) {
    return Out(InlineStyle(element_.get()).Get(u"position"), v);
}
HRESULT StyleObject::put_zIndex(VARIANT v) {
    ModelEdit step(element_.get());
    InlineStyle style(element_.get());
    // Null and empty clear the property. The text 12 is converted to the number below, and a text
    // that is no number fails with the style unchanged.
    if (v.vt == VT_EMPTY || v.vt == VT_NULL) {
        style.Set(u"z-index", u"");
        return S_OK;
    }
    Variant i;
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
    return Out(InlineStyle(element_.get()).cssText(), v);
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
    // Has to be read before the write below. A property whose value is empty counts as not having
    // been there.
    bool had = !style.Get(View(name)).empty();
    style.Set(View(name), u"");
    if (success) *success = had ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

// Lies above the identifiers in IHTMLStyle's table, 1301 to 1306, so a dynamic identifier cannot
// be taken for a fixed one.
static constexpr DISPID kStyleDynamicBase = 5000;

// Names are stored in the form CssName gives, so spellings that map to one form share an
// identifier. A new name is appended: the third distinct one gets 5002. Entries must not be
// removed or reordered, because a caller may keep an identifier for later.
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
    // The lower bound is tested first, so the cast never sees a negative difference. With three
    // names, 5000 to 5002 are valid.
    if (id < kStyleDynamicBase || static_cast<size_t>(id - kStyleDynamicBase) >= names_.size())
        return DISP_E_MEMBERNOTFOUND;
    const std::u16string& name = names_[static_cast<size_t>(id - kStyleDynamicBase)];
    InlineStyle style(element_.get());
    if (flags & DISPATCH_PROPERTYPUT) {
        const VARIANT* v = com::DispArgs(params).Named(DISPID_PROPERTYPUT);
        if (!v) return DISP_E_PARAMNOTFOUND;
        ModelEdit step(element_.get());
        std::u16string text;
        VariantText(*v, &text);
        style.Set(name, text);
        return S_OK;
    }
    if (!result) return S_OK;
    return Variant(std::u16string_view(style.Get(name))).CopyTo(result);
}

// --- DocumentObject ---------------------------------------------------------

DocumentObject::DocumentObject(Document* document)
    : document_(document), edit_(EditFace::ContextFor(document)) {
    // The edit context taken above is what ModelEdit records into. The pointer stored here carries
    // no reference, as in ElementObject.
    document->set_wrapper(this);
}

DocumentObject::~DocumentObject() {
    // The pointer is cleared first so that Wrap cannot find a dying object. This object's share of
    // the context is then dropped before EditFace::Release runs, while document_ still keeps the
    // document alive.
    document_->set_wrapper(nullptr);
    edit_.reset();
    EditFace::Release(document_.get());
}

ComPtr<DocumentObject> DocumentObject::Wrap(Document* document) {
    if (!document) return nullptr;
    if (void* w = document->wrapper())
        return ComPtr<DocumentObject>(static_cast<DocumentObject*>(w));
    return com::MakeCom<DocumentObject>(document);
}

HRESULT DocumentObject::get_all(IHTMLElementCollection** all) {
    return OutCollection(document_->All(), all);
}
HRESULT DocumentObject::get_body(IHTMLElement** body) {
    return WrapOut(document_->body(), body);
}
HRESULT DocumentObject::get_documentElement(IHTMLElement** root) {
    return WrapOut(document_->documentElement(), root);
}
HRESULT DocumentObject::get_anchors(IHTMLElementCollection** anchors) {
    return OutCollection(document_->Anchors(), anchors);
}
HRESULT DocumentObject::get_title(BSTR* v) {
    return Out(document_->title(), v);
}
HRESULT DocumentObject::put_title(BSTR v) {
    ModelEdit step(document_.get());
    document_->set_title(View(v));
    return S_OK;
}
HRESULT DocumentObject::get_readyState(BSTR* v) {
    return Out(document_->readyState(), v);
}
HRESULT DocumentObject::get_designMode(BSTR* v) {
    return Out(document_->designMode(), v);
}
HRESULT DocumentObject::put_designMode(BSTR v) {
    return ToHresult(document_->set_designMode(View(v)));
}
HRESULT DocumentObject::get_URL(BSTR* v) {
    return Out(document_->url(), v);
}
HRESULT DocumentObject::put_URL(BSTR v) {
    document_->set_url(std::u16string(View(v)));
    return S_OK;
}

HRESULT DocumentObject::write(SAFEARRAY* texts) {
    if (!texts) return E_INVALIDARG;
    VARTYPE vt = VT_EMPTY;
    SafeArrayGetVartype(texts, &vt);
    // These bounds describe an empty range, so if the real ones cannot be read the loop is skipped
    // and empty markup is written.
    LONG lo = 0, hi = -1;
    SafeArrayGetLBound(texts, 1, &lo);
    SafeArrayGetUBound(texts, 1, &hi);
    // The texts are gathered before the document is touched, so a bad element fails with nothing
    // written. The elements a, null and b give ab.
    std::u16string markup;
    for (LONG i = lo; i <= hi; ++i) {
        if (vt == VT_VARIANT) {
            Variant v;
            if (FAILED(SafeArrayGetElement(texts, &i, v.put()))) return E_INVALIDARG;
            std::u16string part;
            if (VariantText(v, &part)) markup += part;
        } else if (vt == VT_BSTR) {
            BSTR b = nullptr;
            if (FAILED(SafeArrayGetElement(texts, &i, &b))) return E_INVALIDARG;
            markup += View(b);
            // SafeArrayGetElement copied the string, so this copy is ours to free.
            SysFreeString(b);
        } else {
            return E_INVALIDARG;
        }
    }
    ModelEdit step(document_.get());
    document_->Write(markup);
    return S_OK;
}

HRESULT DocumentObject::writeText(VARIANT text) {
    if ((text.vt & VT_ARRAY) && text.parray) return write(text.parray);
    std::u16string markup;
    // A null or missing text leaves markup empty, and the document is still written with it.
    VariantText(text, &markup);
    ModelEdit step(document_.get());
    document_->Write(markup);
    return S_OK;
}

HRESULT DocumentObject::createElement(BSTR tag, IHTMLElement** element) {
    if (!element) return E_INVALIDARG;
    *element = nullptr;
    Ref<Element> e = document_->CreateElement(View(tag));
    if (!e) return E_INVALIDARG;
    return WrapOut(e.get(), element);
}

HRESULT DocumentObject::createStyleSheet(BSTR href, LONG index, IDispatch** sheet) {
    Ref<Element> link;
    {
        ModelEdit step(document_.get());
        link = document_->CreateStyleSheet(View(href), index);
    }
    if (!link) return E_FAIL;
    if (!sheet) return S_OK;
    return WrapOut(link.get(), sheet);
}

HRESULT DocumentObject::getElementsByTagName(BSTR tag, IHTMLElementCollection** result) {
    return OutCollection(document_->GetElementsByTagName(View(tag)), result);
}

HRESULT DocumentObject::getElementById(BSTR id, IHTMLElement** element) {
    return WrapOut(document_->GetElementById(View(id)), element);
}

HRESULT DocumentObject::get_selection(IHTMLSelectionObject** selection) {
    return EditFace::Selection(document_.get(), selection);
}

namespace {
enum class Command { Unknown, Undo, Redo };
// Case is folded for ASCII letters, so UNDO and Undo both give Command::Undo, while a null BSTR
// gives Unknown.
Command CommandOf(BSTR id) {
    std::u16string name = ToAsciiLower(View(id));
    if (name == u"undo") return Command::Undo;
    if (name == u"redo") return Command::Redo;
    return Command::Unknown;
}
}  // namespace

HRESULT DocumentObject::execCommand(BSTR command, VARIANT_BOOL, VARIANT, VARIANT_BOOL* ret) {
    if (ret) *ret = VARIANT_FALSE;
    HRESULT hr;
    switch (CommandOf(command)) {
        case Command::Undo:
            hr = EditFace::Undo(document_.get());
            break;
        case Command::Redo:
            hr = EditFace::Redo(document_.get());
            break;
        default:
            return OLECMDERR_E_NOTSUPPORTED;
    }
    if (FAILED(hr)) return hr;
    // S_OK means that a step was taken. Another success code, such as S_FALSE, gives false without
    // being an error.
    if (ret) *ret = hr == S_OK ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

HRESULT DocumentObject::queryCommandEnabled(BSTR command, VARIANT_BOOL* ret) {
    if (!ret) return E_INVALIDARG;
    *ret = VARIANT_FALSE;
    Command c = CommandOf(command);
    // An unknown command is an error, while Undo with nothing to take back is S_OK with false.
    if (c == Command::Unknown) return OLECMDERR_E_NOTSUPPORTED;
    std::shared_ptr<EditContext> context = EditFace::ContextFor(document_.get());
    if (!context) return E_FAIL;
    bool can = c == Command::Undo ? context->undo().CanUndo() : context->undo().CanRedo();
    *ret = can ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

}  // namespace html
