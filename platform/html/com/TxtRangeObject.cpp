/*
 * Puts a COM face on TextRange: string arguments are parsed into enums, interface arguments are
 * resolved to the ranges or elements behind them, and the wrapped range does the work. Make is the
 * way new objects reach callers, here for duplicate and elsewhere for ranges built from the
 * selection. Methods that take a second range get it through Other, which is null for objects that
 * are not the engine's own. A search or move that finds nothing is still a success, and is
 * reported through the out value.
 */
#include "platform/html/com/TxtRangeObject.h"

#include "platform/com/Bstr.h"
#include "platform/html/com/ElementObject.h"
#include "platform/html/com/FaceValues.h"
#include "platform/html/edit/EditContext.h"

namespace html {

namespace {

// The face's unit names, any case.
bool ParseUnit(BSTR name, RangeUnit* unit) {
    static const struct {
        const char16_t* name;
        RangeUnit unit;
    } kUnits[] = {{u"character", RangeUnit::Character},
                  {u"word", RangeUnit::Word},
                  {u"sentence", RangeUnit::Sentence},
                  {u"textedit", RangeUnit::TextEdit}};
    // On no match unit is left unset, so callers must return before they read it.
    for (const auto& u : kUnits)
        if (EqualsIgnoringCase(View(name), u.name)) return *unit = u.unit, true;
    return false;
}

// Matches the names in any case, so "starttostart" works too. As in ParseUnit, out is written only
// on a match.
bool ParseHow(BSTR how, EndPoints* out) {
    static const struct {
        const char16_t* name;
        EndPoints how;
    } kHows[] = {{u"StartToStart", EndPoints::StartToStart},
                 {u"StartToEnd", EndPoints::StartToEnd},
                 {u"EndToStart", EndPoints::EndToStart},
                 {u"EndToEnd", EndPoints::EndToEnd}};
    for (const auto& h : kHows)
        if (EqualsIgnoringCase(View(how), h.name)) return *out = h.how, true;
    return false;
}

}  // namespace

HRESULT TxtRangeObject::Make(std::unique_ptr<TextRange> range, IHTMLTxtRange** out) {
    if (!out) return E_INVALIDARG;
    *out = nullptr;
    // Refusing null here keeps range_ set in every object made this way, which the other methods
    // count on when they use it untested.
    if (!range) return E_FAIL;
    ComPtr<TxtRangeObject> obj = com::MakeCom<TxtRangeObject>(std::move(range));
    return obj->QueryInterface(IID_PPV_ARGS(out));
}

// The result belongs to the object behind r and lasts only as long as the caller holds that
// object.
TextRange* TxtRangeObject::Other(IHTMLTxtRange* r) {
    TxtRangeObject* o = From(r);
    return o ? &o->range() : nullptr;
}

HRESULT TxtRangeObject::get_htmlText(BSTR* v) {
    if (!v) return E_INVALIDARG;
    return Bstr(range_->htmlText()).CopyTo(v);
}

HRESULT TxtRangeObject::put_text(BSTR v) {
    return range_->put_text(View(v)) ? S_OK : E_FAIL;
}

HRESULT TxtRangeObject::get_text(BSTR* v) {
    if (!v) return E_INVALIDARG;
    return Bstr(range_->text()).CopyTo(v);
}

HRESULT TxtRangeObject::parentElement(IHTMLElement** parent) {
    if (!parent) return E_INVALIDARG;
    return ElementObject::Out(range_->parentElement(), parent);
}

HRESULT TxtRangeObject::duplicate(IHTMLTxtRange** copy) {
    // The copy is made before Make looks at the out pointer. If Make refuses, its unique_ptr
    // argument frees the copy.
    return Make(range_->duplicate(), copy);
}

HRESULT TxtRangeObject::inRange(IHTMLTxtRange* range, VARIANT_BOOL* result) {
    if (!result) return E_INVALIDARG;
    TextRange* o = Other(range);
    if (!o) return E_INVALIDARG;
    *result = Vb(range_->inRange(*o));
    return S_OK;
}

HRESULT TxtRangeObject::isEqual(IHTMLTxtRange* range, VARIANT_BOOL* result) {
    if (!result) return E_INVALIDARG;
    TextRange* o = Other(range);
    if (!o) return E_INVALIDARG;
    *result = Vb(range_->isEqual(*o));
    return S_OK;
}

HRESULT TxtRangeObject::collapse(VARIANT_BOOL start) {
    // Any nonzero value counts as true, so a caller passing 1 instead of VARIANT_TRUE, which is
    // -1, gets the same result.
    range_->collapse(start != VARIANT_FALSE);
    return S_OK;
}

HRESULT TxtRangeObject::expand(BSTR unit, VARIANT_BOOL* success) {
    if (!success) return E_INVALIDARG;
    RangeUnit u;
    if (!ParseUnit(unit, &u)) return E_INVALIDARG;
    *success = Vb(range_->expand(u));
    return S_OK;
}

// Shared body of the three move calls: which is 0 for the whole range, 1 for its start, and
// anything else for its end. actual is zeroed first, so an unknown unit reports no movement along
// with the error.
HRESULT TxtRangeObject::Move(BSTR unit, LONG count, LONG* actual, int which) {
    if (!actual) return E_INVALIDARG;
    *actual = 0;
    RangeUnit u;
    if (!ParseUnit(unit, &u)) return E_INVALIDARG;
    int64_t moved = which == 0   ? range_->move(u, count)
                    : which == 1 ? range_->moveStart(u, count)
                                 : range_->moveEnd(u, count);
    *actual = static_cast<LONG>(moved);
    // Moving less than asked, or not at all, is not an error; a caller compares actual with count
    // to find out.
    return S_OK;
}

HRESULT TxtRangeObject::move(BSTR unit, LONG count, LONG* actual) {
    return Move(unit, count, actual, 0);
}

HRESULT TxtRangeObject::moveStart(BSTR unit, LONG count, LONG* actual) {
    return Move(unit, count, actual, 1);
}

HRESULT TxtRangeObject::moveEnd(BSTR unit, LONG count, LONG* actual) {
    return Move(unit, count, actual, 2);
}

HRESULT TxtRangeObject::select() {
    range_->select();
    return S_OK;
}

HRESULT TxtRangeObject::pasteHTML(BSTR html) {
    return range_->pasteHTML(View(html)) ? S_OK : E_FAIL;
}

HRESULT TxtRangeObject::moveToElementText(IHTMLElement* element) {
    Element* e = ElementObject::ElementOf(element);
    if (!e) return E_INVALIDARG;
    // An element the range cannot move to is treated as a bad argument, whereas moveToPoint
    // reports its failure as E_FAIL.
    return range_->moveToElementText(e) ? S_OK : E_INVALIDARG;
}

HRESULT TxtRangeObject::setEndPoint(BSTR how, IHTMLTxtRange* source) {
    TextRange* o = Other(source);
    EndPoints h;
    // h is set only when ParseHow succeeds, and this test returns before it could be read unset.
    if (!o || !ParseHow(how, &h)) return E_INVALIDARG;
    return range_->setEndPoint(h, *o) ? S_OK : E_INVALIDARG;
}

HRESULT TxtRangeObject::compareEndPoints(BSTR how, IHTMLTxtRange* source, LONG* result) {
    if (!result) return E_INVALIDARG;
    TextRange* o = Other(source);
    EndPoints h;
    if (!o || !ParseHow(how, &h)) return E_INVALIDARG;
    // The comparison's number can't itself signal failure, so ok carries that. Result is written
    // either way and means something only with S_OK.
    bool ok = false;
    *result = range_->compareEndPoints(h, *o, &ok);
    return ok ? S_OK : E_INVALIDARG;
}

HRESULT TxtRangeObject::findText(BSTR text, LONG count, LONG flags, VARIANT_BOOL* success) {
    if (!success) return E_INVALIDARG;
    *success = Vb(range_->findText(View(text), count, flags));
    // Text that is not found gives S_OK with VARIANT_FALSE.
    return S_OK;
}

HRESULT TxtRangeObject::moveToPoint(LONG x, LONG y) {
    return range_->moveToPoint(x, y) ? S_OK : E_FAIL;
}

}  // namespace html
