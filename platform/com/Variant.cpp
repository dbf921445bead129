/*
 * Implements the life cycle of a VARIANT and the conversion between its types. Copy and change
 * calls first follow any reference with Dereference, which yields a borrowed value, and then build
 * an owned result through CopyRaw or Convert. Only when that succeeds is the destination cleared
 * and overwritten, except in VariantCopy, which clears first. Numbers pass through the Number
 * struct, so each source type needs one reader and each target one range check instead of a
 * routine for each pair.
 */
#include "platform/com/Variant.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "platform/base/Utf.h"
#include "platform/com/Bstr.h"

void VariantInit(VARIANTARG* v) {
    // Zeroing the whole struct also nulls the pointers in the union. The old content is not
    // released, so this is for raw storage or values whose ownership has moved elsewhere.
    std::memset(v, 0, sizeof *v);
    v->vt = VT_EMPTY;
}

HRESULT VariantClear(VARIANTARG* v) {
    if (!v) return E_INVALIDARG;
    // This test must come first: a by-reference variant owns nothing, and VT_BYREF | VT_ARRAY or
    // VT_BYREF | VT_BSTR would otherwise free the caller's data.
    if (v->vt & VT_BYREF) {
        VariantInit(v);
        return S_OK;
    }
    if (v->vt & VT_ARRAY) {
        if (v->parray) {
            HRESULT hr = SafeArrayDestroy(v->parray);
            // A locked array cannot be destroyed. Returning before the reset leaves v as its
            // owner, so it can be cleared again after the unlock.
            if (FAILED(hr)) return hr;
        }
    } else {
        switch (v->vt) {
            case VT_BSTR:
                SysFreeString(v->bstrVal);
                break;
            case VT_DISPATCH:
                if (v->pdispVal) v->pdispVal->Release();
                break;
            case VT_UNKNOWN:
                if (v->punkVal) v->punkVal->Release();
                break;
            default:
                break;
        }
    }
    // Resetting to VT_EMPTY makes a second clear harmless.
    VariantInit(v);
    return S_OK;
}

namespace {

// Copies src into dest, which holds nothing (no clear).
HRESULT CopyRaw(VARIANT* dest, const VARIANT* src) {
    *dest = *src;
    // The bitwise copy is already complete for a reference: both variants point at the same
    // storage and neither owns it. The cases below replace shared pointers with owned ones.
    if (src->vt & VT_BYREF) return S_OK;
    if (src->vt & VT_ARRAY) {
        // Drops the pointer shared with src, so that dest cannot end up owning src's array.
        dest->parray = nullptr;
        if (!src->parray) return S_OK;
        HRESULT hr = SafeArrayCopy(src->parray, &dest->parray);
        // On failure dest is left VT_EMPTY, so the caller can clear or discard it without touching
        // src's data.
        if (FAILED(hr)) VariantInit(dest);
        return hr;
    }
    switch (src->vt) {
        case VT_BSTR:
            if (src->bstrVal) {
                dest->bstrVal = SysAllocStringLen(src->bstrVal, SysStringLen(src->bstrVal));
                if (!dest->bstrVal) {
                    VariantInit(dest);
                    return E_OUTOFMEMORY;
                }
            }
            break;
        case VT_DISPATCH:
        case VT_UNKNOWN:
            // Both interface types are counted through punkVal, since IDispatch derives from
            // IUnknown and the members share the union.
            if (src->punkVal) src->punkVal->AddRef();
            break;
        default:
            break;
    }
    return S_OK;
}

// The value a VT_BYREF variant refers to, as a plain variant that owns
// nothing (BSTRs and interfaces are borrowed).
HRESULT Dereference(const VARIANT* src, VARIANT* out) {
    VariantInit(out);
    if (!(src->vt & VT_BYREF)) {
        *out = *src;
        return S_OK;
    }
    VARTYPE base = static_cast<VARTYPE>(src->vt & ~VT_BYREF);
    // Tested once for all the pointer members read below, as they overlap byref in the union.
    if (!src->byref) return E_INVALIDARG;
    if (base == VT_VARIANT) {
        const VARIANT* inner = src->pvarVal;
        // A reference to a variant may lead to one further reference, but not to another reference
        // to a variant. VT_BYREF | VT_VARIANT to VT_BYREF | VT_I4 to a LONG works; a longer chain
        // or a cycle is refused, so the recursion goes only one level deep.
        if (inner->vt == (VT_BYREF | VT_VARIANT)) return E_INVALIDARG;
        return Dereference(inner, out);
    }
    out->vt = base;
    if (base & VT_ARRAY) {
        // The array is borrowed like the other pointers, so the result must not be passed to
        // VariantClear.
        out->parray = *src->pparray;
        return S_OK;
    }
    switch (base) {
        case VT_I1:
            out->cVal = *src->pcVal;
            break;
        case VT_UI1:
            out->bVal = *src->pbVal;
            break;
        case VT_I2:
            out->iVal = *src->piVal;
            break;
        case VT_UI2:
            out->uiVal = *src->puiVal;
            break;
        case VT_I4:
            out->lVal = *src->plVal;
            break;
        case VT_UI4:
            out->ulVal = *src->pulVal;
            break;
        case VT_INT:
            out->intVal = *src->pintVal;
            break;
        case VT_UINT:
            out->uintVal = *src->puintVal;
            break;
        case VT_I8:
            out->llVal = *src->pllVal;
            break;
        case VT_UI8:
            out->ullVal = *src->pullVal;
            break;
        case VT_R4:
            out->fltVal = *src->pfltVal;
            break;
        case VT_R8:
            out->dblVal = *src->pdblVal;
            break;
        case VT_BOOL:
            out->boolVal = *src->pboolVal;
            break;
        case VT_ERROR:
            out->scode = *src->pscode;
            break;
        case VT_BSTR:
            out->bstrVal = *src->pbstrVal;
            break;
        case VT_DISPATCH:
            out->pdispVal = *src->ppdispVal;
            break;
        case VT_UNKNOWN:
            out->punkVal = *src->ppunkVal;
            break;
        default:
            return DISP_E_BADVARTYPE;
    }
    return S_OK;
}

bool IsInteger(VARTYPE vt) {
    switch (vt) {
        case VT_I1:
        case VT_UI1:
        case VT_I2:
        case VT_UI2:
        case VT_I4:
        case VT_UI4:
        case VT_INT:
        case VT_UINT:
        case VT_I8:
        case VT_UI8:
            return true;
        default:
            return false;
    }
}

// A numeric value on its way from one type to another.
struct Number {
    // kind tells which one of s, u and r holds the value; the other two stay 0. Separate signed
    // and unsigned fields let the full range of both 64-bit types through without loss.
    enum Kind { Signed, Unsigned, Real } kind;
    int64_t s = 0;
    uint64_t u = 0;
    double r = 0;
};

// Returns false and leaves *n unset for types that are not numeric, such as VT_BSTR or VT_NULL.
// Callers that ignore the result must have ruled those types out first, as Convert does.
bool ReadNumber(const VARIANT& v, Number* n) {
    switch (v.vt) {
        // An empty variant counts as the number 0.
        case VT_EMPTY:
            *n = {Number::Signed, 0};
            return true;
        case VT_I1:
            *n = {Number::Signed, v.cVal};
            return true;
        case VT_I2:
            *n = {Number::Signed, v.iVal};
            return true;
        case VT_I4:
            *n = {Number::Signed, v.lVal};
            return true;
        case VT_INT:
            *n = {Number::Signed, v.intVal};
            return true;
        case VT_I8:
            *n = {Number::Signed, v.llVal};
            return true;
        // Any non-zero boolean reads as -1, even if its storage holds another value such as 1.
        case VT_BOOL:
            *n = {Number::Signed, v.boolVal ? -1 : 0};
            return true;
        case VT_UI1:
            *n = {Number::Unsigned, 0, v.bVal};
            return true;
        case VT_UI2:
            *n = {Number::Unsigned, 0, v.uiVal};
            return true;
        case VT_UI4:
            *n = {Number::Unsigned, 0, v.ulVal};
            return true;
        case VT_UINT:
            *n = {Number::Unsigned, 0, v.uintVal};
            return true;
        case VT_UI8:
            *n = {Number::Unsigned, 0, v.ullVal};
            return true;
        case VT_R4:
            *n = {Number::Real, 0, 0, v.fltVal};
            return true;
        case VT_R8:
            *n = {Number::Real, 0, 0, v.dblVal};
            return true;
        default:
            return false;
    }
}

// Text to number: optional blanks around an optional sign and decimal digits
// (an integer is kept exact), or a decimal fraction with an exponent.
HRESULT ParseNumber(BSTR text, Number* n) {
    std::string s = base::Utf16ToUtf8({text ? text : u"", SysStringLen(text)});
    size_t b = s.find_first_not_of(" \t\r\n");
    size_t e = s.find_last_not_of(" \t\r\n");
    // Empty or blank text is a mismatch, not 0, unlike an empty variant.
    if (b == std::string::npos) return DISP_E_TYPEMISMATCH;
    s = s.substr(b, e - b + 1);
    if (s.find('\0') != std::string::npos) return DISP_E_TYPEMISMATCH;
    for (char c : s)  // strtod would also take "inf", "nan" and hex
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.' ||
              c == 'e' || c == 'E'))
            return DISP_E_TYPEMISMATCH;
    const char* begin = s.c_str();
    char* end = nullptr;
    // Text without a point or exponent is tried as an integer first, because a double holds only
    // 53 bits exactly: "9007199254740993" would otherwise lose its last digit.
    bool integral = s.find_first_of(".eE") == std::string::npos;
    if (integral) {
        // The strto functions set errno on overflow but do not reset it on success, so a stale
        // ERANGE would spoil the test below.
        errno = 0;
        if (s[0] == '-') {
            long long v = std::strtoll(begin, &end, 10);
            // The end pointer must reach the end of the text, which rejects trailing characters
            // such as the "-3" in "12-3".
            if (end == begin + s.size() && errno == 0) {
                *n = {Number::Signed, v};
                return S_OK;
            }
        } else {
            // Text without a minus sign is read as unsigned to cover values up to
            // 18446744073709551615. A leading plus sign is accepted by strtoull itself.
            unsigned long long v = std::strtoull(begin, &end, 10);
            if (end == begin + s.size() && errno == 0) {
                *n = {Number::Unsigned, 0, v};
                return S_OK;
            }
        }
        if (errno == ERANGE) {
            // Beyond 64 bits: still a number, as a real.
        }
    }
    errno = 0;
    // Also the fallback for integers that did not fit: "18446744073709551616" arrives here and
    // becomes a real. A lone "-" consumes nothing and is a mismatch.
    double r = std::strtod(begin, &end);
    if (end != begin + s.size()) return DISP_E_TYPEMISMATCH;
    // ERANGE is also possible for values too close to zero; those are kept, and only an infinite
    // result is an overflow.
    if (errno == ERANGE && std::isinf(r)) return DISP_E_OVERFLOW;
    *n = {Number::Real, 0, 0, r};
    return S_OK;
}

// Reals become integers rounding half to even, as the platform does.
HRESULT ToInteger(const Number& n, VARTYPE vt, VARIANT* out) {
    // lo and hi are the limits of the target type. hi is unsigned so that it can hold the maximum
    // of VT_UI8, which is what the default case stands for.
    int64_t lo;
    uint64_t hi;
    switch (vt) {
        case VT_I1:
            lo = INT8_MIN, hi = INT8_MAX;
            break;
        case VT_UI1:
            lo = 0, hi = UINT8_MAX;
            break;
        case VT_I2:
            lo = INT16_MIN, hi = INT16_MAX;
            break;
        case VT_UI2:
            lo = 0, hi = UINT16_MAX;
            break;
        case VT_I4:
        case VT_INT:
            lo = INT32_MIN, hi = INT32_MAX;
            break;
        case VT_UI4:
        case VT_UINT:
            lo = 0, hi = UINT32_MAX;
            break;
        case VT_I8:
            lo = INT64_MIN, hi = INT64_MAX;
            break;
        default:
            lo = 0, hi = UINT64_MAX;
            break;
    }
    // Sign and magnitude are kept apart so that one comparison serves signed and unsigned sources
    // alike, with no mixed-sign comparison.
    bool negative = false;
    uint64_t magnitude = 0;  // |value|
    switch (n.kind) {
        case Number::Signed:
            negative = n.s < 0;
            // Negating after the cast is defined even for INT64_MIN, whose magnitude 2^63 does not
            // fit in int64_t.
            magnitude = negative ? 0 - static_cast<uint64_t>(n.s) : static_cast<uint64_t>(n.s);
            break;
        case Number::Unsigned:
            magnitude = n.u;
            break;
        case Number::Real: {
            if (!std::isfinite(n.r)) return DISP_E_OVERFLOW;
            // 2.5 becomes 2 and 3.5 becomes 4. Rounding comes before the range checks, so 255.4
            // still fits VT_UI1 while 255.5 rounds to 256 and overflows.
            double r = std::nearbyint(n.r);  // default rounding mode: half to even
            // The first bound is 2^64. Casting a double outside the integer's range is undefined,
            // so such values must be refused before the cast.
            if (r >= 18446744073709551616.0 || r < -9223372036854775808.0) return DISP_E_OVERFLOW;
            negative = r < 0;
            magnitude = negative ? static_cast<uint64_t>(-(r + 1)) + 1 : static_cast<uint64_t>(r);
            break;
        }
    }
    if (negative) {
        // An unsigned target has lo 0 and takes no negative value. Otherwise the limit is |lo|,
        // computed without negating INT64_MIN: for VT_I1, 127 + 1 = 128, so -128 passes and -129
        // overflows.
        if (lo == 0 || magnitude > static_cast<uint64_t>(-(lo + 1)) + 1) return DISP_E_OVERFLOW;
    } else if (magnitude > hi) {
        return DISP_E_OVERFLOW;
    }
    // Unsigned wrap-around gives the two's complement form: magnitude 5 becomes 2^64 - 5, which
    // reads back as -5.
    int64_t sv = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
    VariantInit(out);
    out->vt = vt;
    switch (vt) {
        case VT_I1:
            out->cVal = static_cast<CHAR>(sv);
            break;
        case VT_UI1:
            out->bVal = static_cast<BYTE>(magnitude);
            break;
        case VT_I2:
            out->iVal = static_cast<SHORT>(sv);
            break;
        case VT_UI2:
            out->uiVal = static_cast<USHORT>(magnitude);
            break;
        case VT_I4:
            out->lVal = static_cast<LONG>(sv);
            break;
        case VT_INT:
            out->intVal = static_cast<INT>(sv);
            break;
        case VT_UI4:
            out->ulVal = static_cast<ULONG>(magnitude);
            break;
        case VT_UINT:
            out->uintVal = static_cast<UINT>(magnitude);
            break;
        case VT_I8:
            out->llVal = sv;
            break;
        default:
            out->ullVal = magnitude;
            break;
    }
    return S_OK;
}

double ToReal(const Number& n) {
    switch (n.kind) {
        case Number::Signed:
            return static_cast<double>(n.s);
        case Number::Unsigned:
            return static_cast<double>(n.u);
        default:
            return n.r;
    }
}

bool IsZero(const Number& n) {
    return ToReal(n) == 0.0;
}

HRESULT FromText(const std::string& utf8, VARIANT* out) {
    Bstr b{std::string_view(utf8)};
    VariantInit(out);
    out->vt = VT_BSTR;
    // Detach hands the string over to out, so the local Bstr no longer frees it.
    out->bstrVal = b.Detach();
    return out->bstrVal ? S_OK : E_OUTOFMEMORY;
}

std::string FormatReal(double r, int digits) {
    // Named here because printf's own spelling of these values differs.
    if (std::isnan(r)) return "NaN";
    if (std::isinf(r)) return r < 0 ? "-Infinity" : "Infinity";
    char buf[64];
    // %G drops trailing zeros and switches to an exponent for large or tiny values: 0.5 gives
    // "0.5" and, with 15 digits, 1e20 gives "1E+20".
    std::snprintf(buf, sizeof buf, "%.*G", digits, r);
    return buf;
}

HRESULT NumberToText(const VARIANT& v, USHORT flags, VARIANT* out) {
    if (v.vt == VT_BOOL) {
        bool t = v.boolVal != VARIANT_FALSE;
        // VARIANT_ALPHABOOL selects words; without it a boolean prints as its numeric value, -1 or
        // 0.
        if (flags & VARIANT_ALPHABOOL) return FromText(t ? "True" : "False", out);
        return FromText(t ? "-1" : "0", out);
    }
    // 7 and 15 digits are about what float and double can hold, so binary noise stays hidden: 0.1
    // prints as "0.1".
    if (v.vt == VT_R4) return FromText(FormatReal(v.fltVal, 7), out);
    if (v.vt == VT_R8) return FromText(FormatReal(v.dblVal, 15), out);
    Number n;
    // The result can be ignored because Convert has already dealt with empty, null, error, object
    // and string values, leaving only integers here.
    ReadNumber(v, &n);
    return FromText(n.kind == Number::Signed ? std::to_string(n.s) : std::to_string(n.u), out);
}

HRESULT TextToBool(BSTR text, VARIANT* out) {
    std::string s = base::Utf16ToUtf8({text ? text : u"", SysStringLen(text)});
    std::string lower;
    for (char c : s)
        if (c != ' ' && c != '\t') lower.push_back(static_cast<char>(std::tolower(c)));
    VariantInit(out);
    out->vt = VT_BOOL;
    if (lower == "true" || lower == "#true#") {
        out->boolVal = VARIANT_TRUE;
        return S_OK;
    }
    if (lower == "false" || lower == "#false#") {
        out->boolVal = VARIANT_FALSE;
        return S_OK;
    }
    Number n;
    // Other text counts as a boolean when it is a number: "0" is false and "0.5" is true. Each
    // parse failure, overflow included, is reported as a type mismatch.
    HRESULT hr = ParseNumber(text, &n);
    if (FAILED(hr)) return DISP_E_TYPEMISMATCH;
    out->boolVal = IsZero(n) ? VARIANT_FALSE : VARIANT_TRUE;
    return S_OK;
}

bool KnownScalar(VARTYPE vt) {
    switch (vt) {
        case VT_EMPTY:
        case VT_NULL:
        case VT_BSTR:
        case VT_DISPATCH:
        case VT_ERROR:
        case VT_BOOL:
        case VT_UNKNOWN:
        case VT_R4:
        case VT_R8:
            return true;
        default:
            return IsInteger(vt);
    }
}

// Converts a plain (not by-reference) value; out receives a value it owns.
HRESULT Convert(const VARIANT& v, USHORT flags, VARTYPE to, VARIANT* out, int depth) {
    VariantInit(out);
    // This must precede the type checks, because KnownScalar does not list VT_VARIANT.
    if (to == VT_VARIANT) return CopyRaw(out, &v);
    if ((to & VT_ARRAY) || (v.vt & VT_ARRAY)) {
        if (to == v.vt) return CopyRaw(out, &v);
        // Arrays are only copied to the same type, never converted. A known target type gives
        // DISP_E_TYPEMISMATCH, as for VT_ARRAY | VT_I4 to VT_BSTR; an unknown one gives
        // DISP_E_BADVARTYPE.
        return (to & ~VT_ARRAY & VT_TYPEMASK) && KnownScalar(to & VT_TYPEMASK) ? DISP_E_TYPEMISMATCH
                                                                               : DISP_E_BADVARTYPE;
    }
    if ((to & VT_BYREF) || !KnownScalar(to)) return DISP_E_BADVARTYPE;
    if (!KnownScalar(v.vt)) return DISP_E_BADVARTYPE;
    if (v.vt == to) return CopyRaw(out, &v);

    // An object converts to a value through its default (value) property.
    if ((v.vt == VT_DISPATCH || v.vt == VT_UNKNOWN) && to != VT_DISPATCH && to != VT_UNKNOWN) {
        if (to == VT_EMPTY) return S_OK;
        // The default property may itself be an object, so this recurses. The depth limit allows
        // five nested reads and stops an object whose value leads back to itself.
        if ((flags & VARIANT_NOVALUEPROP) || v.vt == VT_UNKNOWN || !v.pdispVal || depth > 4)
            return DISP_E_TYPEMISMATCH;
        DISPPARAMS none{nullptr, nullptr, 0, 0};
        Variant value;
        HRESULT hr = v.pdispVal->Invoke(DISPID_VALUE, IID_NULL, LOCALE_USER_DEFAULT,
                                        DISPATCH_PROPERTYGET, &none, &value, nullptr, nullptr);
        if (FAILED(hr)) return DISP_E_TYPEMISMATCH;
        // Strings and interfaces in value are duplicated or AddRef'ed on the way, so out does not
        // depend on value after the return.
        return Convert(value, flags, to, out, depth + 1);
    }
    switch (to) {
        case VT_EMPTY:
            return S_OK;
        case VT_NULL:
            return DISP_E_TYPEMISMATCH;
        case VT_ERROR:
            return DISP_E_TYPEMISMATCH;
        case VT_DISPATCH:
        case VT_UNKNOWN: {
            if (v.vt != VT_DISPATCH && v.vt != VT_UNKNOWN) return DISP_E_TYPEMISMATCH;
            out->vt = to;
            // A null object stays null: out already has the requested type and a zeroed pointer.
            if (!v.punkVal) return S_OK;
            if (to == VT_UNKNOWN) {
                // An IDispatch is an IUnknown already; keep the same pointer.
                v.punkVal->AddRef();
                out->punkVal = v.punkVal;
                return S_OK;
            }
            void* p = nullptr;
            if (FAILED(v.punkVal->QueryInterface(IID_IDispatch, &p))) {
                VariantInit(out);
                return DISP_E_TYPEMISMATCH;
            }
            // QueryInterface returned an already counted reference, which out takes over without
            // another AddRef.
            out->pdispVal = static_cast<IDispatch*>(p);
            return S_OK;
        }
        default:
            break;
    }
    if (v.vt == VT_NULL || v.vt == VT_ERROR) return DISP_E_TYPEMISMATCH;

    if (to == VT_BSTR) {
        if (v.vt == VT_EMPTY) return FromText("", out);
        return NumberToText(v, flags, out);
    }
    if (to == VT_BOOL) {
        if (v.vt == VT_BSTR) return TextToBool(v.bstrVal, out);
        Number n;
        ReadNumber(v, &n);
        out->vt = VT_BOOL;
        // The test is made on the unrounded number, so 0.5 is true although it would round to the
        // integer 0.
        out->boolVal = IsZero(n) ? VARIANT_FALSE : VARIANT_TRUE;
        return S_OK;
    }
    Number n;
    if (v.vt == VT_BSTR) {
        // Range checks come later, in ToInteger: "300" parses here but overflows as VT_UI1, whose
        // maximum is 255.
        HRESULT hr = ParseNumber(v.bstrVal, &n);
        if (FAILED(hr)) return hr;
    } else {
        ReadNumber(v, &n);
    }
    if (to == VT_R8 || to == VT_R4) {
        double r = ToReal(n);
        if (to == VT_R4) {
            // Only finite values can overflow a float, so 1e39 is refused, while an infinity is
            // passed on as a float infinity.
            if (std::isfinite(r) && std::fabs(r) > std::numeric_limits<float>::max())
                return DISP_E_OVERFLOW;
            out->vt = VT_R4;
            out->fltVal = static_cast<float>(r);
        } else {
            out->vt = VT_R8;
            out->dblVal = r;
        }
        return S_OK;
    }
    // Only integer types are left as targets at this point, which ToInteger's default case relies
    // on.
    return ToInteger(n, to, out);
}

}  // namespace

HRESULT VariantCopy(VARIANTARG* dest, const VARIANTARG* src) {
    if (!dest || !src) return E_INVALIDARG;
    // Without this test, clearing dest would destroy the source before it is copied.
    if (dest == src) return S_OK;
    HRESULT hr = VariantClear(dest);
    if (FAILED(hr)) return hr;
    return CopyRaw(dest, src);
}

HRESULT VariantCopyInd(VARIANT* dest, const VARIANTARG* src) {
    if (!dest || !src) return E_INVALIDARG;
    // plain borrows from src and must not be cleared; copy is the version that owns its content.
    VARIANT plain;
    HRESULT hr = Dereference(src, &plain);
    if (FAILED(hr)) return hr;
    VARIANT copy;
    hr = CopyRaw(&copy, &plain);
    if (FAILED(hr)) return hr;
    // Cleared only once the copy exists, so dest may be src, or hold what src refers to.
    VariantClear(dest);
    *dest = copy;
    return S_OK;
}

HRESULT VariantChangeType(VARIANTARG* dest, const VARIANTARG* src, USHORT flags, VARTYPE vt) {
    if (!dest || !src) return E_INVALIDARG;
    VARIANT plain;
    HRESULT hr = Dereference(src, &plain);
    if (FAILED(hr)) return hr;
    VARIANT result;
    hr = Convert(plain, flags, vt, &result, 0);
    // dest is untouched when the conversion fails, so a caller converting in place keeps the
    // original value.
    if (FAILED(hr)) return hr;
    // src may be dest: the result was built apart, so clearing dest now is safe.
    VariantClear(dest);
    *dest = result;
    return S_OK;
}

HRESULT VariantChangeTypeEx(VARIANTARG* dest, const VARIANTARG* src, LCID, USHORT flags,
                            VARTYPE vt) {
    // The locale is ignored, so numbers and booleans are written and read the same way for each
    // LCID.
    return VariantChangeType(dest, src, flags, vt);
}

Variant::Variant(std::string_view utf8) : Variant() {
    vt = VT_BSTR;
    // Detach passes ownership of the string to this variant.
    bstrVal = Bstr(utf8).Detach();
}

Variant::Variant(std::u16string_view text) : Variant() {
    vt = VT_BSTR;
    bstrVal = Bstr(text).Detach();
}

std::string Variant::Utf8() const {
    // Nothing is converted here: a number gives an empty string, so change the type to VT_BSTR
    // first. A null BSTR also reads as empty.
    if (vt != VT_BSTR) return {};
    return base::Utf16ToUtf8({bstrVal ? bstrVal : u"", SysStringLen(bstrVal)});
}
