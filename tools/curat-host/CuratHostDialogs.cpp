// Dialogs and message boxes: host.answer queues the answer to the next one
// of a title (fields by control identifier, the button to press),
// host.boxes lists every message box shown so far as {caption, text}, and
// host.dialogs the titles of the dialogs shown.
#include "platform/com/Bstr.h"
#include "platform/com/SafeArray.h"
#include "platform/script/ScriptContext.h"
#include "platform/ui/ScriptedUiDriver.h"
#include "tools/curat-host/CuratHost.h"

// Both helpers are called by name from answer and boxes, so this text must be evaluated in the
// script context before either of them runs. __curatPairs flattens an object into one list, so
// {101: "a", 102: true} becomes "101", "a", "102", true.
const char* CuratHost::Prelude() {
    return "function __curatPairs(o) { var a = []; for (var k in o) a.push(k, o[k]); return a; }\n"
           "function __curatBox(c, t) { return {caption: c, text: t}; }\n";
}

// Works only with a scripted driver; without one (answers_ is null) it fails with an explanation.
// The answer is built in a local and queued as the last step, so a bad field leaves the queue as
// it was.
HRESULT CuratHost::answer(BSTR title, VARIANT fields, LONG button) {
    if (!answers_) {
        com::SetErrorDescription("dialogs are answered by the person using the window");
        return E_FAIL;
    }
    ui::ScriptedAnswer answer;
    answer.title = Bstr(title).Utf8();
    answer.button = button;
    if (fields.vt == VT_DISPATCH && fields.pdispVal) {
        Variant pairs;
        script::ScriptError error;
        HRESULT hr = context_.Call("__curatPairs", {Variant(fields)}, &pairs, &error);
        if (FAILED(hr)) return hr;
        // When the upper bound is below the lower one the loop is skipped, and the answer is
        // queued with its button and no fields.
        LONG low = 0, high = -1;
        if (!(pairs.vt & VT_ARRAY) || FAILED(SafeArrayGetLBound(pairs.parray, 1, &low)) ||
            FAILED(SafeArrayGetUBound(pairs.parray, 1, &high)))
            return E_INVALIDARG;
        // Steps over key and value together: bounds 0 and 3 give the pairs (0, 1) and (2, 3).
        for (LONG i = low; i + 1 <= high; i += 2) {
            Variant key, value;
            LONG next = i + 1;
            SafeArrayGetElement(pairs.parray, &i, key.put());
            SafeArrayGetElement(pairs.parray, &next, value.put());
            // Property names reach here as text, so "101" becomes the number 101 while a name such
            // as "title" cannot be converted and is refused.
            if (FAILED(key.ChangeType(VT_I4))) {
                com::SetErrorDescription("a field is named by its control identifier");
                return E_INVALIDARG;
            }
            // Booleans are tested first because they would also convert to a string, and a check
            // state would then be stored as text.
            if (value.vt == VT_BOOL)
                answer.fields[key.lVal] = value.boolVal != VARIANT_FALSE;
            else if (SUCCEEDED(value.ChangeType(VT_BSTR)))
                answer.fields[key.lVal] = value.Utf8();
            else
                return E_INVALIDARG;
        }
    } else if (!com::IsMissing(fields) && fields.vt != VT_EMPTY && fields.vt != VT_NULL) {
        // Fields may be left out, undefined or null. Other values that are not objects end here,
        // and so does an object variant with a null pointer.
        return E_INVALIDARG;
    }
    answers_->Queue(std::move(answer));
    return S_OK;
}

namespace {

// The result stays VT_EMPTY until the array is complete, so a caller never receives a half-filled
// one. On success the caller owns the array.
HRESULT StringArray(const std::vector<std::string>& list, VARIANT* out) {
    if (!out) return E_POINTER;
    VariantInit(out);
    SAFEARRAY* array = SafeArrayCreateVector(VT_VARIANT, 0, static_cast<ULONG>(list.size()));
    if (!array) return E_OUTOFMEMORY;
    for (LONG i = 0; i < static_cast<LONG>(list.size()); ++i) {
        Variant text(list[i]);
        // SafeArrayPutElement stores its own copy, so the local variant can free its string at the
        // end of each turn.
        if (HRESULT hr = SafeArrayPutElement(array, &i, &text); FAILED(hr)) {
            SafeArrayDestroy(array);
            return hr;
        }
    }
    out->vt = VT_ARRAY | VT_VARIANT;
    out->parray = array;
    return S_OK;
}

// "text=id" per command, "-" after a disabled one and "v" after a checked
// one, "|" between items, a submenu as "text{...}", a separator as "--".
std::string MenuLine(const ui::Menu& menu) {
    // New with id 1, a separator and a submenu View holding a checked Grid with id 7 give
    // "New=1|--|View{Grid=7v}". A command both disabled and checked ends in "-v".
    std::string line;
    for (const ui::MenuItem& item : menu.items) {
        if (!line.empty()) line += '|';
        switch (item.kind) {
            case ui::MenuItem::Kind::Separator:
                line += "--";
                break;
            case ui::MenuItem::Kind::Popup:
                line += item.text + "{" + MenuLine(item.popup) + "}";
                break;
            case ui::MenuItem::Kind::Command:
                line += item.text + "=" + std::to_string(item.id);
                if (!item.enabled) line += '-';
                if (item.checked) line += 'v';
                break;
        }
    }
    return line;
}

}  // namespace

// Without a scripted driver this is an empty array and not an error, unlike answer and pick.
HRESULT CuratHost::dialogs(VARIANT* titles) {
    const std::vector<std::string> none;
    return StringArray(answers_ ? answers_->Dialogs() : none, titles);
}

HRESULT CuratHost::pick(LONG id) {
    if (!answers_) {
        com::SetErrorDescription("menus are answered by the person using the window");
        return E_FAIL;
    }
    answers_->QueueMenuPick(static_cast<unsigned>(id));
    return S_OK;
}

// A picked command is added after the menu's line, as in "New=1|Open=2 => 2"; a pick of 0 adds
// nothing.
HRESULT CuratHost::menus(VARIANT* shown) {
    std::vector<std::string> lines;
    if (answers_)
        for (const ui::ShownMenu& menu : answers_->Menus())
            lines.push_back(MenuLine(menu.menu) +
                            (menu.picked ? " => " + std::to_string(menu.picked) : ""));
    return StringArray(lines, shown);
}

HRESULT CuratHost::boxes(VARIANT* shown) {
    if (!shown) return E_POINTER;
    VariantInit(shown);
    const std::vector<ui::ShownMessageBox> none;
    const auto& list = answers_ ? answers_->Boxes() : none;
    SAFEARRAY* array = SafeArrayCreateVector(VT_VARIANT, 0, static_cast<ULONG>(list.size()));
    if (!array) return E_OUTOFMEMORY;
    for (LONG i = 0; i < static_cast<LONG>(list.size()); ++i) {
        Variant box;
        script::ScriptError error;
        // Each element is an object made by the script helper, so a script can read its caption
        // and text as properties.
        HRESULT hr = context_.Call("__curatBox", {Variant(list[i].caption), Variant(list[i].text)},
                                   &box, &error);
        // The array takes its own reference to the object, and box releases the local one. A
        // failure at any element destroys the array with the elements stored so far.
        if (SUCCEEDED(hr)) hr = SafeArrayPutElement(array, &i, &box);
        if (FAILED(hr)) {
            SafeArrayDestroy(array);
            return hr;
        }
    }
    shown->vt = VT_ARRAY | VT_VARIANT;
    shown->parray = array;
    return S_OK;
}
