/*
 * Allocates, measures and frees BSTRs, and implements the Bstr members that copy or convert. The
 * allocating functions all end in AllocBytes, which hides the byte count just before the returned
 * pointer. Freeing and measuring step back over that count, so they accept only pointers made
 * here, or null.
 */
#include "platform/com/Bstr.h"

#include <cstdlib>
#include <cstring>

#include "platform/base/Utf.h"

namespace {

// Layout: a 32-bit byte count, then the characters, then a NUL character.
// The BSTR points at the first character.
BSTR AllocBytes(const void* data, size_t bytes) {
    if (bytes > 0x7FFFFFF0u) return nullptr;
    // "abc" takes 4 + 6 + 2 + 1 = 13 bytes. The spare byte serves odd lengths: with 5 data bytes,
    // zeros fill offsets 5 to 7, so a whole aligned NUL character stands at 6.
    auto* block = static_cast<char*>(std::malloc(sizeof(uint32_t) + bytes + sizeof(OLECHAR) + 1));
    if (!block) return nullptr;
    uint32_t count = static_cast<uint32_t>(bytes);
    std::memcpy(block, &count, sizeof count);
    char* chars = block + sizeof(uint32_t);
    if (data)
        std::memcpy(chars, data, bytes);
    else
        std::memset(chars, 0, bytes);
    std::memset(chars + bytes, 0, sizeof(OLECHAR) + 1);
    return reinterpret_cast<BSTR>(chars);
}

}  // namespace

BSTR SysAllocString(const OLECHAR* s) {
    if (!s) return nullptr;
    size_t n = 0;
    while (s[n]) ++n;
    return AllocBytes(s, n * sizeof(OLECHAR));
}

BSTR SysAllocStringLen(const OLECHAR* s, UINT len) {
    // Checked in characters, before the multiplication can overflow a 32-bit size.
    if (len > 0x7FFFFFF0u / sizeof(OLECHAR)) return nullptr;
    return AllocBytes(s, size_t{len} * sizeof(OLECHAR));
}

BSTR SysAllocStringByteLen(const char* s, UINT len) {
    return AllocBytes(s, len);
}

void SysFreeString(BSTR s) {
    if (s) std::free(reinterpret_cast<char*>(s) - sizeof(uint32_t));
}

UINT SysStringByteLen(BSTR s) {
    if (!s) return 0;
    uint32_t count;
    std::memcpy(&count, reinterpret_cast<char*>(s) - sizeof(uint32_t), sizeof count);
    return count;
}

UINT SysStringLen(BSTR s) {
    // Rounds down: 5 bytes count as 2 characters.
    return SysStringByteLen(s) / sizeof(OLECHAR);
}

BOOL SysReAllocString(BSTR* old, const OLECHAR* s) {
    if (!old) return FALSE;
    // Copied before the old string is freed, so s may point into *old. A null s leaves *old null
    // and returns TRUE.
    BSTR fresh = SysAllocString(s);
    if (s && !fresh) return FALSE;
    SysFreeString(*old);
    *old = fresh;
    return TRUE;
}

Bstr::Bstr(std::u16string_view text)
    : s_(SysAllocStringLen(text.data(), static_cast<UINT>(text.size()))) {}

// The temporary UTF-16 string lives until the delegated constructor has copied it.
Bstr::Bstr(std::string_view utf8) : Bstr(std::u16string_view(base::Utf8ToUtf16(utf8))) {}

Bstr::Bstr(const Bstr& o) : s_(o.s_ ? SysAllocStringLen(o.s_, o.Length()) : nullptr) {}

HRESULT Bstr::CopyTo(BSTR* out) const {
    if (!out) return E_POINTER;
    *out = nullptr;
    // A null string is handed out as null with S_OK, so null alone doesn't mean failure.
    if (!s_) return S_OK;
    *out = SysAllocStringLen(s_, Length());
    return *out ? S_OK : E_OUTOFMEMORY;
}

std::string Bstr::Utf8() const {
    return base::Utf16ToUtf8(View());
}
