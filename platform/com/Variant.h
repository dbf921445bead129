#pragma once
// VARIANT, the tagged value of automation, and the calls that manage it:
// VariantInit, VariantClear (frees a BSTR, releases an interface, destroys an
// array; a VT_BYREF value owns nothing), VariantCopy (deep) and
// VariantChangeType (the platform's coercion rules between the types below).
// A VT_ERROR holding DISP_E_PARAMNOTFOUND is a "missing" optional argument.
//
// Variant owns one VARIANT and is one, so &v goes wherever a VARIANT* does:
//
//   Variant v(42);                       // VT_I4
//   HRESULT hr = v.ChangeType(VT_BSTR);  // "42"
//   std::string s = v.Utf8();
//   disp->Invoke(..., v.put(), ...);     // cleared first, then filled
#include <string>
#include <string_view>
#include <utility>

#include "platform/com/Dispatch.h"
#include "platform/com/SafeArray.h"

enum VARENUM : VARTYPE {
    VT_EMPTY = 0,
    VT_NULL = 1,
    VT_I2 = 2,
    VT_I4 = 3,
    VT_R4 = 4,
    VT_R8 = 5,
    VT_CY = 6,
    VT_DATE = 7,
    VT_BSTR = 8,
    VT_DISPATCH = 9,
    VT_ERROR = 10,
    VT_BOOL = 11,
    VT_VARIANT = 12,
    VT_UNKNOWN = 13,
    VT_DECIMAL = 14,
    VT_I1 = 16,
    VT_UI1 = 17,
    VT_UI2 = 18,
    VT_UI4 = 19,
    VT_I8 = 20,
    VT_UI8 = 21,
    VT_INT = 22,
    VT_UINT = 23,
    VT_VOID = 24,
    VT_HRESULT = 25,
    VT_ARRAY = 0x2000,
    VT_BYREF = 0x4000,
    VT_TYPEMASK = 0x0FFF,
};

struct VARIANT {
    VARTYPE vt;
    WORD wReserved1;
    WORD wReserved2;
    WORD wReserved3;
    union {
        LONGLONG llVal;
        ULONGLONG ullVal;
        LONG lVal;
        ULONG ulVal;
        INT intVal;
        UINT uintVal;
        SHORT iVal;
        USHORT uiVal;
        CHAR cVal;
        BYTE bVal;
        FLOAT fltVal;
        DOUBLE dblVal;
        VARIANT_BOOL boolVal;
        SCODE scode;
        BSTR bstrVal;
        IUnknown* punkVal;
        IDispatch* pdispVal;
        SAFEARRAY* parray;
        BYTE* pbVal;
        CHAR* pcVal;
        SHORT* piVal;
        USHORT* puiVal;
        LONG* plVal;
        ULONG* pulVal;
        INT* pintVal;
        UINT* puintVal;
        LONGLONG* pllVal;
        ULONGLONG* pullVal;
        FLOAT* pfltVal;
        DOUBLE* pdblVal;
        VARIANT_BOOL* pboolVal;
        SCODE* pscode;
        BSTR* pbstrVal;
        IUnknown** ppunkVal;
        IDispatch** ppdispVal;
        SAFEARRAY** pparray;
        VARIANT* pvarVal;
        void* byref;
    };
};

// VariantChangeType flags.
constexpr USHORT VARIANT_NOVALUEPROP = 0x01;  // do not ask an object for its value property
constexpr USHORT VARIANT_ALPHABOOL = 0x02;    // booleans as "True"/"False" rather than "-1"/"0"

void VariantInit(VARIANTARG* v);
HRESULT VariantClear(VARIANTARG* v);
// Clears dest, then copies src deeply (dest == src is allowed and a no-op).
HRESULT VariantCopy(VARIANTARG* dest, const VARIANTARG* src);
// As VariantCopy, but a VT_BYREF source is copied as the value it refers to.
HRESULT VariantCopyInd(VARIANT* dest, const VARIANTARG* src);
// Converts src to type vt into dest (dest may be src). On failure dest is
// left as it was. Codes: DISP_E_TYPEMISMATCH (no conversion, text that is
// not a number), DISP_E_OVERFLOW (out of the target's range),
// DISP_E_BADVARTYPE (a type this layer does not know).
HRESULT VariantChangeType(VARIANTARG* dest, const VARIANTARG* src, USHORT flags, VARTYPE vt);
HRESULT VariantChangeTypeEx(VARIANTARG* dest, const VARIANTARG* src, LCID lcid, USHORT flags,
                            VARTYPE vt);

namespace com {

inline bool IsMissing(const VARIANT& v) {
    return v.vt == VT_ERROR && v.scode == DISP_E_PARAMNOTFOUND;
}

}  // namespace com

class Variant : public VARIANT {
  public:
    Variant() { VariantInit(this); }
    Variant(const VARIANT& o) {
        VariantInit(this);
        VariantCopy(this, &o);
    }
    Variant(const Variant& o) : Variant(static_cast<const VARIANT&>(o)) {}
    Variant(Variant&& o) noexcept {
        static_cast<VARIANT&>(*this) = o;
        VariantInit(&o);
    }
    Variant(int32_t v) : Variant() { vt = VT_I4, lVal = v; }
    Variant(int64_t v) : Variant() { vt = VT_I8, llVal = v; }
    Variant(double v) : Variant() { vt = VT_R8, dblVal = v; }
    Variant(bool v) : Variant() { vt = VT_BOOL, boolVal = v ? VARIANT_TRUE : VARIANT_FALSE; }
    Variant(const char* utf8) : Variant(std::string_view(utf8 ? utf8 : "")) {}
    Variant(const std::string& utf8) : Variant(std::string_view(utf8)) {}
    Variant(std::string_view utf8);
    Variant(const char16_t* text) : Variant(std::u16string_view(text ? text : u"")) {}
    Variant(std::u16string_view text);
    Variant(IDispatch* d) : Variant() {
        vt = VT_DISPATCH, pdispVal = d;
        if (d) d->AddRef();
    }
    Variant(IUnknown* u) : Variant() {
        vt = VT_UNKNOWN, punkVal = u;
        if (u) u->AddRef();
    }
    ~Variant() { VariantClear(this); }

    Variant& operator=(Variant o) noexcept {
        std::swap(static_cast<VARIANT&>(*this), static_cast<VARIANT&>(o));
        return *this;
    }

    // The "missing" value of an optional argument.
    static Variant Missing() { return Error(DISP_E_PARAMNOTFOUND); }
    static Variant Error(SCODE code) {
        Variant v;
        v.vt = VT_ERROR, v.scode = code;
        return v;
    }
    static Variant Null() {
        Variant v;
        v.vt = VT_NULL;
        return v;
    }
    // Takes ownership of the contents of `v` (which is left VT_EMPTY).
    static Variant Attach(VARIANT* v) {
        Variant r;
        static_cast<VARIANT&>(r) = *v;
        VariantInit(v);
        return r;
    }

    void Clear() { VariantClear(this); }
    VARIANT* put() {
        VariantClear(this);
        return this;
    }
    // Moves the contents into *out (not cleared first: it must be empty or raw).
    void Detach(VARIANT* out) {
        *out = *this;
        VariantInit(this);
    }
    HRESULT CopyTo(VARIANT* out) const {
        if (!out) return E_POINTER;
        VariantInit(out);
        return VariantCopy(out, this);
    }
    HRESULT ChangeType(VARTYPE to, USHORT flags = 0) {
        return VariantChangeType(this, this, flags, to);
    }
    bool IsMissing() const { return com::IsMissing(*this); }
    // The text of a VT_BSTR as UTF-8 ("" for any other type).
    std::string Utf8() const;
};
