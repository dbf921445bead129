/*
 * Gives every element one COM object that serves both the general element interfaces and those for
 * tables, rows, cells and the body. FindInterface and the Dynamic methods ask what kind of element
 * this is, so that QueryInterface and scripts see the specific interfaces only where they fit.
 * Property calls turn into attribute, Markup or Table operations on element_, and those that
 * change the model hold a ModelEdit from before the change until they return. Elements handed out
 * go through Wrap, which reuses the object recorded in the element's wrapper slot.
 */
#include "platform/html/com/ElementObject.h"

#include "platform/base/Utf.h"
#include "platform/html/behaviors/BehaviorHost.h"
#include "platform/html/com/DocumentObject.h"

#include "platform/html/com/CollectionObject.h"
#include "platform/html/com/ControlRangeObject.h"
#include "platform/html/com/DocumentObject.h"
#include "platform/html/com/FaceValues.h"
#include "platform/html/com/ModelEdit.h"
#include "platform/html/com/StyleObject.h"
#include "platform/html/com/TxtRangeObject.h"
#include "platform/html/dom/Document.h"
#include "platform/html/dom/Markup.h"
#include "platform/html/dom/Table.h"
#include "platform/html/edit/EditContext.h"

namespace html {

ElementObject::ElementObject(Element* element) : element_(element) {
    element->set_wrapper(this);
}

// Empties the slot so that Wrap cannot hand out a pointer to a destroyed object.
ElementObject::~ElementObject() {
    element_->set_wrapper(nullptr);
}

// Keeps object identity: while an element's object lives, each call returns that same one. The
// slot is a void* filled from `this` in the constructor, so the cast back has to name
// ElementObject exactly.
ComPtr<ElementObject> ElementObject::Wrap(Element* element) {
    if (!element) return nullptr;
    if (void* w = element->wrapper()) return ComPtr<ElementObject>(static_cast<ElementObject*>(w));
    return com::MakeCom<ElementObject>(element);
}

// Gets from an interface pointer to the engine's element, or to null when From does not recognise
// the object as one of these. Callers must handle the null.
Element* ElementObject::ElementOf(IUnknown* unknown) {
    ElementObject* obj = From(unknown);
    return obj ? obj->element() : nullptr;
}

// The class implements all these interfaces in C++, so without the checks a paragraph would claim
// to be a table. Returning null turns the interface down; ids that pass go to the ordinary lookup.
void* ElementObject::FindInterface(REFIID riid) {
    if ((riid == IHTMLTable::iid || riid == IHTMLTable2::iid) && !IsTable()) return nullptr;
    if (riid == IHTMLTableRow::iid && !IsRow()) return nullptr;
    if (riid == IHTMLTableCell::iid && !IsCell()) return nullptr;
    if (riid == IHTMLBodyElement::iid && !IsBody()) return nullptr;
    return OwnObject::FindInterface(riid);
}

namespace {
// The interfaces an element's script view merges, with the pointer each
// member is called through.
struct Part {
    // Null when the element is not of the kind this interface is for; the loops below skip such
    // entries.
    const com::InterfaceInfo* info;
    // Must be the IUnknown of this particular interface. Each base interface has its own vtable
    // inside the object, and a pointer to another one would call the wrong methods.
    IUnknown* self;
};
}  // namespace

// Declares a local array `parts` for the three methods below. The inner cast picks the interface
// and the outer one its IUnknown, since a direct cast from the object would be ambiguous. Array
// order is search order. For an element where only IsCell is true, the first and fifth entries
// have an `info` and the other four are null.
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

// The first part that knows the name wins, so a name found in IHTMLElement2 hides the same name in
// a later part. On failure `id` is not written.
HRESULT ElementObject::DynamicIdOfName(std::u16string_view name, DISPID* id) {
    CURAT_PARTS(this);
    for (const Part& p : parts) {
        if (!p.info) continue;
        if (const com::Member* m = p.info->FindName(name)) return *id = m->id, S_OK;
    }
    return DISP_E_UNKNOWNNAME;
}

std::vector<std::u16string> ElementObject::DynamicNames() {
    CURAT_PARTS(this);
    std::vector<std::u16string> names;
    for (const Part& p : parts)
        if (p.info)
            for (const com::Member& m : p.info->members())
                names.push_back(base::Utf8ToUtf16(m.name));
    return names;
}

// Finds the part by id alone, without knowing which one supplied it to DynamicIdOfName. Ids must
// therefore be distinct across parts that can be present together, or the call would go to the
// earlier one.
HRESULT ElementObject::DynamicInvoke(DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result,
                                     EXCEPINFO* excep, UINT* argErr) {
    CURAT_PARTS(this);
    for (const Part& p : parts)
        if (p.info && p.info->HasId(id))
            return com::DispatchInvoke(*p.info, p.self, id, flags, params, result, excep, argErr);
    return DISP_E_MEMBERNOTFOUND;
}
#undef CURAT_PARTS

HRESULT ElementObject::PutText(std::u16string_view name, BSTR v) {
    ModelEdit step(element_.get());
    return ToHresult(element_->SetAttribute(name, View(v)));
}

// A missing attribute reads as an empty string, so a caller cannot tell it from one that is set
// but empty; getAttribute keeps the two apart.
HRESULT ElementObject::GetText(std::u16string_view name, BSTR* v) {
    const std::u16string* value = element_->GetAttribute(name);
    return OutText(value ? *value : std::u16string(), v);
}

// A value that VariantText cannot turn into text removes the attribute. setAttribute has no such
// branch and sets the attribute in each case.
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
    // The temporary string lives until the end of the whole statement, so the view into it is
    // still valid when CopyTo runs. Splitting this line in two would leave the view dangling.
    return Variant(std::u16string_view(value ? *value : std::u16string())).CopyTo(v);
}

HRESULT ElementObject::setAttribute(BSTR name, VARIANT value, LONG) {
    ModelEdit step(element_.get());
    std::u16string text;
    VariantText(value, &text);
    return ToHresult(element_->SetAttribute(View(name), text));
}

HRESULT ElementObject::getAttribute(BSTR name, LONG, VARIANT* value) {
    if (!value) return E_INVALIDARG;
    const std::u16string* v = element_->GetAttribute(View(name));
    // A missing attribute comes back as a null variant, which a script sees as null, and not as an
    // error.
    if (!v) return Variant::Null().CopyTo(value);
    return Variant(std::u16string_view(*v)).CopyTo(value);
}

// Removing an attribute that is not there is no error: the method returns S_OK and only `success`,
// if given, tells the difference.
HRESULT ElementObject::removeAttribute(BSTR name, LONG, VARIANT_BOOL* success) {
    ModelEdit step(element_.get());
    bool removed = element_->RemoveAttribute(View(name));
    if (success) *success = removed ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

HRESULT ElementObject::get_tagName(BSTR* v) {
    return OutText(element_->tagName(), v);
}

HRESULT ElementObject::get_parentElement(IHTMLElement** parent) {
    return Out(element_->parentElement(), parent);
}

// Each call makes a new style object over the same element, so two results are different objects
// although they act on one element.
HRESULT ElementObject::get_style(IHTMLStyle** style) {
    if (!style) return E_INVALIDARG;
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
    return OutText(Markup::InnerHtml(element_.get()), v);
}
HRESULT ElementObject::put_innerText(BSTR v) {
    ModelEdit step(element_.get());
    return ToHresult(Markup::SetInnerText(element_.get(), View(v)));
}
HRESULT ElementObject::get_innerText(BSTR* v) {
    return OutText(Markup::InnerText(element_.get()), v);
}
// This replaces the element itself and not just its content, so afterwards the object may stand
// for an element that is no longer in the tree.
HRESULT ElementObject::put_outerHTML(BSTR v) {
    ModelEdit step(element_.get());
    return ToHresult(Markup::SetOuterHtml(element_.get(), View(v)));
}
HRESULT ElementObject::get_outerHTML(BSTR* v) {
    return OutText(Markup::OuterHtml(element_.get()), v);
}

HRESULT ElementObject::insertAdjacentHTML(BSTR where, BSTR html) {
    ModelEdit step(element_.get());
    return ToHresult(Markup::InsertAdjacentHtml(element_.get(), View(where), View(html)));
}

HRESULT ElementObject::get_all(IDispatch** all) {
    return CollectionObject::Out(ElementCollection::Descendants(Ref<Node>(element_.get()), nullptr),
                                 all);
}

HRESULT ElementObject::get_children(IDispatch** children) {
    return CollectionObject::Out(ElementCollection::Children(Ref<Node>(element_.get()), nullptr),
                                 children);
}

HRESULT ElementObject::contains(IHTMLElement* child, VARIANT_BOOL* result) {
    if (!result) return E_INVALIDARG;
    // An object that is not one of the engine's elements gives null here, and the answer is then
    // false and not an error.
    Element* e = ElementOf(child);
    *result = e && element_->Contains(e) ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

HRESULT ElementObject::getElementsByTagName(BSTR tag, IHTMLElementCollection** result) {
    // The tag is lowered once here and compared with localName, so "TD" finds td elements; "*"
    // matches every element.
    std::u16string name = ToAsciiLower(View(tag));
    bool any = name == u"*";
    return CollectionObject::Out(
        ElementCollection::Descendants(
            Ref<Node>(element_.get()),
            [name, any](const Element& e) { return any || e.localName() == name; }),
        result);
}

HRESULT ElementObject::get_rows(IHTMLElementCollection** rows) {
    return CollectionObject::Out(Table::Rows(element_.get()), rows);
}

HRESULT ElementObject::insertRow(LONG index, IDispatch** row) {
    ModelEdit step(element_.get());
    // Holds a reason only when InsertRow returns no row, so it is read in that branch alone. The
    // same holds in moveRow and insertCell.
    DomError e;
    Ref<Element> r = Table::InsertRow(element_.get(), index, &e);
    if (!r) return ToHresult(e);
    // The row is inserted whether or not the caller wants it back; a null `row` just skips the
    // wrapping.
    return row ? Out(r.get(), row) : S_OK;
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
    return row ? Out(r.get(), row) : S_OK;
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
    return CollectionObject::Out(Table::Cells(element_.get()), cells);
}

HRESULT ElementObject::insertCell(LONG index, IDispatch** cell) {
    ModelEdit step(element_.get());
    DomError e;
    Ref<Element> c = Table::InsertCell(element_.get(), index, &e);
    if (!c) return ToHresult(e);
    return cell ? Out(c.get(), cell) : S_OK;
}

HRESULT ElementObject::deleteCell(LONG index) {
    ModelEdit step(element_.get());
    return ToHresult(Table::DeleteCell(element_.get(), index));
}

// Only the body of the edit context can make a range; other elements get E_FAIL with `range` set
// to null. The new range spans the whole body, from its start to its end.
HRESULT ElementObject::createTextRange(IHTMLTxtRange** range) {
    if (!range) return E_INVALIDARG;
    *range = nullptr;
    auto context = EditContext::For(element_->document());
    if (element_.get() != context->body()) return E_FAIL;
    return TxtRangeObject::Make(TextRange::Create(context, Position::StartOf(element_.get()),
                                                  Position::EndOf(element_.get())),
                                range);
}

// Limited to the body in the same way as createTextRange. The range is given the context but no
// elements; a caller puts them in with add.
HRESULT ElementObject::createControlRange(IDispatch** range) {
    if (!range) return E_INVALIDARG;
    *range = nullptr;
    auto context = EditContext::For(element_->document());
    if (element_.get() != context->body()) return E_FAIL;
    return com::MakeCom<ControlRangeObject>(std::move(context))
        ->QueryInterface(IID_PPV_ARGS(range));
}

// Widens character by character, which is correct because to_string yields only ASCII digits and a
// minus sign: 12 becomes u"12".
static std::u16string Decimal(LONG v) {
    std::string s = std::to_string(v);
    return std::u16string(s.begin(), s.end());
}

HRESULT ElementObject::put_rowSpan(LONG v) {
    ModelEdit step(element_.get());
    // A span counts from 1: 0 and -1 are refused and leave the attribute alone, while 3 is stored
    // as "3". put_colSpan follows the same rule.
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
// The presence of the attribute carries the value, not its text, so false has to remove it. Any
// `v` other than VARIANT_FALSE counts as true, including 1, and get_noWrap reports it back as
// VARIANT_TRUE.
HRESULT ElementObject::put_noWrap(VARIANT_BOOL v) {
    ModelEdit step(element_.get());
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

// Attaches a behaviour named by `url`, made by `factory` if one is given. The factory may be an
// object, which must support IElementBehaviorFactory, or be missing, empty or null, which leaves
// `maker` null. Other types, such as a string or a number, fail with E_INVALIDARG. `cookie` is
// required, as it is what removeBehavior takes.
HRESULT ElementObject::addBehavior(BSTR url, VARIANT factory, LONG* cookie) {
    if (!cookie) return E_INVALIDARG;
    *cookie = 0;
    // Script engines can pass a variable by reference, so one level of VT_BYREF is followed to
    // reach the real value before its type is tested.
    const VARIANT* f = factory.vt == (VT_BYREF | VT_VARIANT) ? factory.pvarVal : &factory;
    ComPtr<IElementBehaviorFactory> maker;
    if (f->vt == VT_UNKNOWN || f->vt == VT_DISPATCH) {
        IUnknown* object = f->vt == VT_UNKNOWN ? f->punkVal : f->pdispVal;
        if (object && FAILED(object->QueryInterface(IID_PPV_ARGS(maker.put()))))
            return E_NOINTERFACE;
    } else if (!com::IsMissing(*f) && f->vt != VT_EMPTY && f->vt != VT_NULL) {
        return E_INVALIDARG;
    }
    ComPtr<DocumentObject> face = DocumentObject::Wrap(element_->document());
    return face->behaviors().Attach(element_.get(), View(url), maker.get(), cookie);
}

// The cookie is looked up in the document's behaviour host, and this element is not part of the
// lookup. An unknown cookie is no failure: the call returns S_OK and `removed`, if given, is
// false.
HRESULT ElementObject::removeBehavior(LONG cookie, VARIANT_BOOL* removed) {
    ComPtr<DocumentObject> face = DocumentObject::Wrap(element_->document());
    bool gone = face->behaviors().Remove(cookie);
    if (removed) *removed = Vb(gone);
    return S_OK;
}

}  // namespace html
