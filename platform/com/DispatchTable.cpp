/*
 * Turns late-bound calls by name and number into calls of bound C++ members, working from the
 * Member table an InterfaceInfo collects at construction. A name is first resolved to an
 * identifier; the call then finds the member by identifier and flags, sorts the arguments into
 * declaration order, fills in defaults and runs the member's invoker. Error text travels through a
 * per-thread buffer: cleared just before the member runs, set by the member if it likes, and moved
 * into EXCEPINFO when it fails.
 */
#include "platform/com/DispatchTable.h"

#include <algorithm>

#include "platform/base/Utf.h"

namespace com {
namespace {

// A plain buffer, not a std::string: a thread_local with a destructor pins
// its module in memory until the thread ends, and modules must unload.
constexpr size_t kMaxDescription = 1024;
thread_local char errorDescription[kMaxDescription];
// Zero means no text is set. The buffer is not null-terminated, so only this many bytes of it
// count.
thread_local size_t errorLength;

void ClearDescription() {
    errorLength = 0;
}

// Folds ASCII letters only; an accented letter matches only in the same case.
char16_t Fold(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
}

bool SameName(std::u16string_view a, const char* b) {
    if (!b) return false;
    // Member names are ASCII: compare in place, without converting (this
    // runs for every name a script looks up).
    size_t i = 0;
    for (; b[i]; ++i) {
        auto c = static_cast<unsigned char>(b[i]);
        if (c >= 0x80) {
            // A non-ASCII byte in the table name ends the in-place comparison: the whole name is
            // converted and compared again from the start.
            std::u16string wide = base::Utf8ToUtf16(b);
            if (wide.size() != a.size()) return false;
            for (size_t k = 0; k < a.size(); ++k)
                if (Fold(a[k]) != Fold(wide[k])) return false;
            return true;
        }
        if (i >= a.size() || Fold(a[i]) != Fold(static_cast<char16_t>(c))) return false;
    }
    // The table name has ended, so the names are equal only if the script's name ends here too;
    // otherwise "Main" would match "MainBar".
    return i == a.size();
}

bool IsPut(MemberKind k) {
    return k == MemberKind::PropPut || k == MemberKind::PropPutRef;
}

Variant MakeDefault(const DefaultValue& d) {
    switch (d.kind) {
        case DefaultValue::Int:
            // Small integers get the 32-bit form: 0 becomes an int32_t Variant, 3000000000 an
            // int64_t one. The invoker converts either to the parameter's type.
            if (d.i >= INT32_MIN && d.i <= INT32_MAX) return Variant(static_cast<int32_t>(d.i));
            return Variant(static_cast<int64_t>(d.i));
        case DefaultValue::Real:
            return Variant(d.r);
        case DefaultValue::Text:
            return Variant(d.text);
        default:
            return Variant::Missing();
    }
}

}  // namespace

// One past the last parameter without a default, so an optional one before a required one counts
// too: required, optional, required gives 3.
size_t Member::RequiredCount() const {
    size_t n = 0;
    for (size_t i = 0; i < paramCount; ++i)
        if (params[i].def.kind == DefaultValue::None) n = i + 1;
    return n;
}

// An identifier may repeat across kinds, as a property's get and put do, but not within one kind,
// where Find could never reach the second entry.
void InterfaceInfo::Add(const Member& m) {
    for (const Member& other : members_) {
        bool clash = other.id == m.id && other.kind == m.kind;
        if (clash) {
            std::fprintf(stderr, "interface %s: member %s reuses dispatch identifier %d\n", name_,
                         m.name, static_cast<int>(m.id));
            std::abort();
        }
    }
    members_.push_back(m);
}

const Member* InterfaceInfo::Find(DISPID id, WORD flags) const {
    auto find = [&](MemberKind kind) -> const Member* {
        for (const Member& m : members_)
            if (m.id == id && m.kind == kind) return &m;
        return nullptr;
    };
    if (flags & DISPATCH_PROPERTYPUT) return find(MemberKind::PropPut);
    if (flags & DISPATCH_PROPERTYPUTREF) return find(MemberKind::PropPutRef);
    // A caller may set both the method and the get flag when it cannot tell which it wants; a
    // method wins over a get.
    const Member* m = nullptr;
    if (flags & DISPATCH_METHOD) m = find(MemberKind::Method);
    if (!m && (flags & DISPATCH_PROPERTYGET)) m = find(MemberKind::PropGet);
    return m;
}

// Ignores the kind, so a table member called with the wrong flags is still answered from the table
// and not passed to DynamicInvoke.
bool InterfaceInfo::HasId(DISPID id) const {
    for (const Member& m : members_)
        if (m.id == id) return true;
    return false;
}

const Member* InterfaceInfo::FindName(std::u16string_view name) const {
    for (const Member& m : members_)
        if (SameName(name, m.name)) return &m;
    return nullptr;
}

// The text is copied, so the caller's buffer need not outlive the call. With a three-byte
// character at bytes 1022 to 1024, n steps back from 1024 to 1022 and the character is dropped
// whole.
void SetErrorDescription(std::string_view utf8) {
    size_t n = std::min(utf8.size(), kMaxDescription);
    // Cut at a character boundary, not inside a UTF-8 sequence.
    if (n < utf8.size())
        while (n > 0 && (static_cast<unsigned char>(utf8[n]) & 0xC0) == 0x80) --n;
    std::copy_n(utf8.data(), n, errorDescription);
    errorLength = n;
}

HRESULT ReportException(const char* source, HRESULT hr, EXCEPINFO* excep) {
    if (excep) {
        *excep = EXCEPINFO{};
        excep->scode = hr;
        // Detach hands the strings to whoever receives the EXCEPINFO, who must free them.
        excep->bstrSource = Bstr(source ? source : "").Detach();
        if (errorLength)
            excep->bstrDescription = Bstr(std::string_view(errorDescription, errorLength)).Detach();
    }
    // Done even without an EXCEPINFO, so this text cannot show up in a later failure.
    ClearDescription();
    return DISP_E_EXCEPTION;
}

HRESULT DispatchGetIDsOfNames(const InterfaceInfo& info, LPOLESTR* names, UINT count, DISPID* ids) {
    if (!ids || (count && !names)) return E_INVALIDARG;
    // Names that fail keep DISPID_UNKNOWN; DispatchImpl::GetIDsOfNames checks for it before trying
    // the dynamic names.
    for (UINT i = 0; i < count; ++i) ids[i] = DISPID_UNKNOWN;
    if (count == 0) return S_OK;
    if (!names[0]) return DISP_E_UNKNOWNNAME;
    const Member* m = info.FindName(names[0]);
    if (!m) return DISP_E_UNKNOWNNAME;
    ids[0] = m->id;
    HRESULT hr = S_OK;
    for (UINT i = 1; i < count; ++i) {
        // Parameter names: look in every member of that name, a put may name
        // parameters the get lacks.
        bool found = false;
        for (const Member& cand : info.members()) {
            // Members are matched by identifier, which ties a property's get to its put.
            if (cand.id != m->id) continue;
            for (size_t p = 0; p < cand.paramCount && !found; ++p)
                if (names[i] && SameName(names[i], cand.params[p].name)) {
                    // A parameter's identifier is its zero-based position, which DispatchInvoke
                    // uses directly as the slot number.
                    ids[i] = static_cast<DISPID>(p);
                    found = true;
                }
            if (found) break;
        }
        // The loop goes on, so the remaining names still get their identifiers although the call
        // as a whole fails.
        if (!found) hr = DISP_E_UNKNOWNNAME;
    }
    return hr;
}

HRESULT DispatchInvoke(const InterfaceInfo& info, IUnknown* self, DISPID id, WORD flags,
                       DISPPARAMS* params, VARIANT* result, EXCEPINFO* excep, UINT* argErr) {
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    if (!params) params = &none;
    if (params->cNamedArgs > params->cArgs || (params->cArgs && !params->rgvarg) ||
        (params->cNamedArgs && !params->rgdispidNamedArgs))
        return E_INVALIDARG;
    const Member* m = info.Find(id, flags);
    if (!m || !m->invoke) return DISP_E_MEMBERNOTFOUND;
    if (result) VariantInit(result);

    const size_t n = m->paramCount;
    const UINT named = params->cNamedArgs;
    const UINT positional = params->cArgs - named;
    // slot[i]: index into rgvarg of input i, or -1 when not given.
    std::array<int, kMaxParams> slot;
    slot.fill(-1);
    for (UINT j = 0; j < named; ++j) {
        DISPID nid = params->rgdispidNamedArgs[j];
        size_t target;
        // The value of a put arrives under DISPID_PROPERTYPUT and is the last input, after any
        // index parameters.
        if (nid == DISPID_PROPERTYPUT && IsPut(m->kind) && n > 0)
            target = n - 1;
        else if (nid >= 0 && static_cast<size_t>(nid) < n)
            target = static_cast<size_t>(nid);
        else {
            // Named arguments lead rgvarg, so j is also the argument's index there.
            if (argErr) *argErr = j;
            return DISP_E_PARAMNOTFOUND;
        }
        if (slot[target] >= 0) {
            if (argErr) *argErr = j;
            return DISP_E_PARAMNOTFOUND;
        }
        slot[target] = static_cast<int>(j);
    }
    if (positional > n) return DISP_E_BADPARAMCOUNT;
    for (UINT k = 0; k < positional; ++k) {
        if (slot[k] >= 0) return DISP_E_BADPARAMCOUNT;  // given both by position and by name
        // Positional arguments sit reversed after the named ones: with three arguments, one of
        // them named, the first positional is rgvarg[2] and the second rgvarg[1].
        slot[k] = static_cast<int>(params->cArgs - 1 - k);
    }
    if (IsPut(m->kind) && n > 0 && slot[n - 1] < 0) {
        if (argErr) *argErr = 0;
        return DISP_E_PARAMNOTFOUND;
    }

    // Holds the default values that args points to, so it must live until the invoker returns.
    std::array<Variant, kMaxParams> defaults;
    std::array<const VARIANT*, kMaxParams> args{};
    for (size_t i = 0; i < n; ++i) {
        const Param& p = m->params[i];
        const VARIANT* given = slot[i] >= 0 ? &params->rgvarg[slot[i]] : nullptr;
        // An argument passed explicitly as "missing" gets the default, just like one left out.
        if (given && !IsMissing(*given)) {
            args[i] = given;
            continue;
        }
        if (p.def.kind == DefaultValue::None) {
            if (!given && named == 0) return DISP_E_BADPARAMCOUNT;
            if (argErr && given) *argErr = static_cast<UINT>(slot[i]);
            return DISP_E_PARAMNOTFOUND;
        }
        defaults[i] = MakeDefault(p.def);
        args[i] = &defaults[i];
    }

    ClearDescription();
    int bad = -1;
    HRESULT hr = m->invoke(self, args.data(), result, &bad);
    // A conversion failed before the member ran, so its code goes back as it is, not as an
    // exception. If the bad value was a default, slot is -1 and there is no caller's index to
    // report.
    if (bad >= 0) {
        if (argErr && slot[bad] >= 0) *argErr = static_cast<UINT>(slot[bad]);
        return hr;
    }
    if (FAILED(hr)) {
        if (result) VariantClear(result);
        return ReportException(info.name(), hr, excep);
    }
    // Other success codes, such as S_FALSE, are reported as S_OK.
    return S_OK;
}

const VARIANT* DispArgs::Positional(UINT i) const {
    if (!p_ || i >= PositionalCount()) return nullptr;
    return &p_->rgvarg[p_->cArgs - 1 - i];
}

const VARIANT* DispArgs::Named(DISPID id) const {
    if (!p_) return nullptr;
    for (UINT j = 0; j < p_->cNamedArgs; ++j)
        if (p_->rgdispidNamedArgs[j] == id) return &p_->rgvarg[j];
    return nullptr;
}

// Leaves invoke null, so DispatchInvoke answers DISP_E_MEMBERNOTFOUND for such a member.
Member DispMethod(const char* name, DISPID id, std::initializer_list<Param> params, VARTYPE ret) {
    Member m;
    m.name = name;
    m.id = id;
    m.kind = MemberKind::Method;
    size_t i = 0;
    for (const Param& p : params) {
        if (i == kMaxParams) break;
        m.params[i] = p;
        m.types[i] = TypeDesc{p.vt, nullptr};
        ++i;
    }
    m.paramCount = static_cast<uint8_t>(i);
    m.ret = TypeDesc{ret, nullptr};
    return m;
}

HRESULT DispatchMemberNames(const InterfaceInfo& info, const std::vector<std::u16string>& extra,
                            VARIANT* result) {
    if (!result) return S_OK;
    VariantInit(result);
    std::vector<std::u16string> names;
    auto add = [&](std::u16string name) {
        // A property's get and put share a name and must be listed once; the comparison is
        // case-sensitive, unlike lookup.
        for (const std::u16string& n : names)
            if (n == name) return;
        names.push_back(std::move(name));
    };
    for (const Member& m : info.members())
        if (m.name) add(base::Utf8ToUtf16(m.name));
    for (const std::u16string& n : extra) add(n);
    SAFEARRAY* array = SafeArrayCreateVector(VT_BSTR, 0, static_cast<ULONG>(names.size()));
    if (!array) return E_OUTOFMEMORY;
    for (LONG i = 0; i < static_cast<LONG>(names.size()); ++i) {
        Bstr text(names[static_cast<size_t>(i)]);
        // The array stores its own copy of the string; text frees the original.
        SafeArrayPutElement(array, &i, text.get());
    }
    result->vt = VT_ARRAY | VT_BSTR;
    // The array now belongs to the result and is destroyed when the caller clears it.
    result->parray = array;
    return S_OK;
}

}  // namespace com
