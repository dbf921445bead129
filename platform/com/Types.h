/*
 * Supplies the vocabulary the rest of the component code is written in: fixed-width scalars, GUIDs
 * that can be compared and built as constants, and 32-bit result codes whose sign tells success
 * from failure. GUID text is parsed wholly by the compiler, MakeGuid reading its groups through
 * HexField and HexDigit, so no parsing or error handling is left for run time.
 */
#pragma once
// The scalar types, GUIDs and result codes of the component model, with the
// names and numeric values the platform gives them, so that code written
// against that platform reads (and compares codes) the same here. Everything
// is in the global namespace on purpose. OLECHAR is UTF-16 (char16_t).
#include <cstddef>
#include <cstdint>

using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using SHORT = int16_t;
using USHORT = uint16_t;
using INT = int32_t;
using UINT = uint32_t;
using LONG = int32_t;
using ULONG = uint32_t;
using LONGLONG = int64_t;
using ULONGLONG = uint64_t;
using CHAR = char;
using FLOAT = float;
using DOUBLE = double;
using BOOL = int32_t;
using HRESULT = int32_t;
using SCODE = int32_t;
using WCHAR = char16_t;
using OLECHAR = char16_t;
using LPOLESTR = OLECHAR*;
using LPCOLESTR = const OLECHAR*;
using BSTR = OLECHAR*;
using VARTYPE = uint16_t;
using DISPID = LONG;
using MEMBERID = DISPID;
using LCID = DWORD;

constexpr BOOL TRUE = 1;
// BOOL is a plain 32-bit integer, so test it against FALSE or for non-zero; a true value need not
// equal TRUE.
constexpr BOOL FALSE = 0;
// A type of its own (not SHORT) so that templates tell a boolean argument or
// result from a 16-bit integer; it converts to int like the platform's.
enum VARIANT_BOOL : int16_t { VARIANT_FALSE = 0, VARIANT_TRUE = -1 };

constexpr LCID LOCALE_SYSTEM_DEFAULT = 0x0800;
constexpr LCID LOCALE_USER_DEFAULT = 0x0400;

// The fields add up to 16 bytes with no padding between them. Data1 to Data3 are integers in host
// byte order while Data4 is plain bytes, so the raw memory does not follow the order of the text
// form.
struct GUID {
    uint32_t Data1;
    uint16_t Data2;
    uint16_t Data3;
    uint8_t Data4[8];
};
using IID = GUID;
using CLSID = GUID;
using REFGUID = const GUID&;
using REFIID = const IID&;
using REFCLSID = const CLSID&;

// It lives in the global namespace next to GUID, so argument-dependent lookup finds it from inside
// any other namespace. Being constexpr, it also works in static_assert.
constexpr bool operator==(const GUID& a, const GUID& b) {
    if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3) return false;
    for (int i = 0; i < 8; ++i)
        if (a.Data4[i] != b.Data4[i]) return false;
    return true;
}
constexpr bool IsEqualGUID(REFGUID a, REFGUID b) {
    return a == b;
}
constexpr bool IsEqualIID(REFIID a, REFIID b) {
    return a == b;
}
constexpr bool IsEqualCLSID(REFCLSID a, REFCLSID b) {
    return a == b;
}

// An inline variable is one object across all translation units, so references to it agree on the
// address.
inline constexpr GUID GUID_NULL{};
inline constexpr IID IID_NULL{};
inline constexpr CLSID CLSID_NULL{};

namespace com {

namespace detail {
consteval uint32_t HexDigit(char c) {
    if (c >= '0' && c <= '9') return static_cast<uint32_t>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<uint32_t>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<uint32_t>(c - 'A' + 10);
    // Reaching a throw while a consteval function is evaluated is not a constant expression, so
    // the compiler rejects the literal; nothing is thrown at run time.
    throw "not a hexadecimal digit in a GUID literal";
}
consteval uint32_t HexField(const char* s, int at, int digits) {
    uint32_t v = 0;
    // Each digit shifts the earlier ones up by 4 bits: "3F2A" goes 3, 63, 1010, 16170, which is
    // 0x3F2A. Eight digits just fill the 32-bit result.
    for (int i = 0; i < digits; ++i) v = v * 16 + HexDigit(s[at + i]);
    return v;
}
}  // namespace detail

// A GUID from its text "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX" at compile time;
// a malformed literal does not compile.
template <std::size_t N>
consteval GUID MakeGuid(const char (&s)[N]) {
    // N counts the terminating NUL, hence 37 for 36 characters.
    static_assert(N == 37, "GUID literal must be 36 characters without braces");
    if (s[8] != '-' || s[13] != '-' || s[18] != '-' || s[23] != '-') throw "bad GUID literal";
    GUID g{};
    g.Data1 = detail::HexField(s, 0, 8);
    g.Data2 = static_cast<uint16_t>(detail::HexField(s, 9, 4));
    g.Data3 = static_cast<uint16_t>(detail::HexField(s, 14, 4));
    // The fourth group is split into two bytes in text order, so "8A6E" gives 0x8A and then 0x6E,
    // with no swap.
    g.Data4[0] = static_cast<uint8_t>(detail::HexField(s, 19, 2));
    g.Data4[1] = static_cast<uint8_t>(detail::HexField(s, 21, 2));
    // Twelve digits start at character 24: i = 0 reads 24 and 25 into Data4[2], i = 5 reads 34 and
    // 35 into Data4[7].
    for (int i = 0; i < 6; ++i)
        g.Data4[2 + i] = static_cast<uint8_t>(detail::HexField(s, 24 + 2 * i, 2));
    return g;
}

}  // namespace com

constexpr bool SUCCEEDED(HRESULT hr) {
    // S_FALSE is 1 and so counts as success; comparing with S_OK alone would treat it as a
    // failure.
    return hr >= 0;
}
constexpr bool FAILED(HRESULT hr) {
    return hr < 0;
}
constexpr HRESULT HRESULT_FROM_WIN32(LONG code) {
    // Codes of 0 or below pass through, so success stays S_OK and a value that is already a
    // failing HRESULT is not wrapped twice. Code 5 becomes 0x80070005, the same value as
    // E_ACCESSDENIED. Only the low 16 bits of a positive code are kept.
    return code <= 0 ? code
                     : static_cast<HRESULT>((static_cast<uint32_t>(code) & 0xFFFFu) | 0x80070000u);
}

// The literals with the top bit set are unsigned, so the cast makes them the negative numbers that
// FAILED looks for. The macro is undefined again after the list to keep it out of including files.
#define CURAT_HR(v) static_cast<HRESULT>(static_cast<uint32_t>(v))
constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_NOTIMPL = CURAT_HR(0x80004001u);
constexpr HRESULT E_NOINTERFACE = CURAT_HR(0x80004002u);
constexpr HRESULT E_POINTER = CURAT_HR(0x80004003u);
constexpr HRESULT E_ABORT = CURAT_HR(0x80004004u);
constexpr HRESULT E_FAIL = CURAT_HR(0x80004005u);
constexpr HRESULT E_UNEXPECTED = CURAT_HR(0x8000FFFFu);
constexpr HRESULT E_ACCESSDENIED = CURAT_HR(0x80070005u);
constexpr HRESULT E_HANDLE = CURAT_HR(0x80070006u);
constexpr HRESULT E_OUTOFMEMORY = CURAT_HR(0x8007000Eu);
constexpr HRESULT E_INVALIDARG = CURAT_HR(0x80070057u);
constexpr HRESULT CLASS_E_NOAGGREGATION = CURAT_HR(0x80040110u);
constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = CURAT_HR(0x80040111u);
constexpr HRESULT REGDB_E_READREGDB = CURAT_HR(0x80040150u);
constexpr HRESULT REGDB_E_WRITEREGDB = CURAT_HR(0x80040151u);
constexpr HRESULT REGDB_E_CLASSNOTREG = CURAT_HR(0x80040154u);
constexpr HRESULT CO_E_CLASSSTRING = CURAT_HR(0x800401F3u);
constexpr HRESULT CO_E_DLLNOTFOUND = CURAT_HR(0x800401F8u);
constexpr HRESULT CO_E_ERRORINDLL = CURAT_HR(0x800401F9u);
constexpr HRESULT DISP_E_UNKNOWNINTERFACE = CURAT_HR(0x80020001u);
constexpr HRESULT DISP_E_MEMBERNOTFOUND = CURAT_HR(0x80020003u);
constexpr HRESULT DISP_E_PARAMNOTFOUND = CURAT_HR(0x80020004u);
constexpr HRESULT DISP_E_TYPEMISMATCH = CURAT_HR(0x80020005u);
constexpr HRESULT DISP_E_UNKNOWNNAME = CURAT_HR(0x80020006u);
constexpr HRESULT DISP_E_NONAMEDARGS = CURAT_HR(0x80020007u);
constexpr HRESULT DISP_E_BADVARTYPE = CURAT_HR(0x80020008u);
constexpr HRESULT DISP_E_EXCEPTION = CURAT_HR(0x80020009u);
constexpr HRESULT DISP_E_OVERFLOW = CURAT_HR(0x8002000Au);
constexpr HRESULT DISP_E_BADINDEX = CURAT_HR(0x8002000Bu);
constexpr HRESULT DISP_E_ARRAYISLOCKED = CURAT_HR(0x8002000Du);
constexpr HRESULT DISP_E_BADPARAMCOUNT = CURAT_HR(0x8002000Eu);
constexpr HRESULT TYPE_E_ELEMENTNOTFOUND = CURAT_HR(0x8002802Bu);
constexpr HRESULT CONNECT_E_NOCONNECTION = CURAT_HR(0x80040200u);
constexpr HRESULT CONNECT_E_ADVISELIMIT = CURAT_HR(0x80040201u);
constexpr HRESULT CONNECT_E_CANNOTCONNECT = CURAT_HR(0x80040202u);
#undef CURAT_HR
