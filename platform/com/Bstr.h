#pragma once
// BSTR: a length-prefixed, NUL-terminated UTF-16 string allocated by
// SysAllocString*, freed by SysFreeString. A null BSTR is the empty string
// everywhere (SysStringLen(nullptr) == 0). Bstr owns one BSTR:
//
//   Bstr name("Curator");            // from UTF-8
//   obj->get_Name(name.put());        // out parameter; the old string is freed
//   std::string text = name.Utf8();
//   return name.CopyTo(out);          // hand a fresh copy to a caller
#include <string>
#include <string_view>
#include <utility>

#include "platform/com/Types.h"

BSTR SysAllocString(const OLECHAR* s);
// Copies `len` characters of `s` (which may hold NULs); with s null the
// string holds `len` zero characters. Null on overflow or out of memory.
BSTR SysAllocStringLen(const OLECHAR* s, UINT len);
// Copies `len` bytes; the string holds len / 2 characters (plus a stray byte).
BSTR SysAllocStringByteLen(const char* s, UINT len);
void SysFreeString(BSTR s);
UINT SysStringLen(BSTR s);
UINT SysStringByteLen(BSTR s);
// Replaces *old with a copy of s; FALSE (and *old untouched) when out of memory.
BOOL SysReAllocString(BSTR* old, const OLECHAR* s);

class Bstr {
  public:
    Bstr() = default;
    explicit Bstr(std::string_view utf8);
    explicit Bstr(std::u16string_view text);
    explicit Bstr(const char* utf8) : Bstr(std::string_view(utf8 ? utf8 : "")) {}
    explicit Bstr(const char16_t* text) : Bstr(std::u16string_view(text ? text : u"")) {}
    Bstr(const Bstr& o);
    Bstr(Bstr&& o) noexcept : s_(std::exchange(o.s_, nullptr)) {}
    ~Bstr() { SysFreeString(s_); }
    Bstr& operator=(Bstr o) noexcept {
        std::swap(s_, o.s_);
        return *this;
    }

    // Takes ownership of a BSTR someone handed us.
    static Bstr Attach(BSTR s) {
        Bstr b;
        b.s_ = s;
        return b;
    }
    [[nodiscard]] BSTR Detach() { return std::exchange(s_, nullptr); }
    BSTR get() const { return s_; }
    BSTR* put() {
        SysFreeString(std::exchange(s_, nullptr));
        return &s_;
    }
    // A fresh copy for an [out] BSTR*; E_POINTER / E_OUTOFMEMORY on failure.
    HRESULT CopyTo(BSTR* out) const;

    UINT Length() const { return SysStringLen(s_); }
    bool empty() const { return Length() == 0; }
    std::u16string_view View() const { return {s_ ? s_ : u"", Length()}; }
    std::string Utf8() const;

    friend bool operator==(const Bstr& a, const Bstr& b) { return a.View() == b.View(); }

  private:
    BSTR s_ = nullptr;
};
