/*
 * Converts GUIDs to and from their 38-character braced text and builds the platform's
 * wide-character functions on the narrow ones. Parsing checks length and punctuation first, then
 * reads hex fields at fixed offsets into a local GUID, so the caller gets either a complete value
 * or GUID_NULL.
 */
#include "platform/com/Guid.h"

#include <cstdio>

namespace com {
namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// No bounds are checked here: the caller must make sure that at + digits lies within s. Up to 8
// digits fit the 32-bit result; "1F" gives 1 * 16 + 15 = 31.
bool ReadHex(std::string_view s, size_t at, size_t digits, uint32_t* out) {
    uint32_t v = 0;
    for (size_t i = 0; i < digits; ++i) {
        int d = HexValue(s[at + i]);
        if (d < 0) return false;
        v = v * 16 + static_cast<uint32_t>(d);
    }
    *out = v;
    return true;
}

}  // namespace

std::string GuidToString(REFGUID g) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                  static_cast<unsigned>(g.Data1), g.Data2, g.Data3, g.Data4[0], g.Data4[1],
                  g.Data4[2], g.Data4[3], g.Data4[4], g.Data4[5], g.Data4[6], g.Data4[7]);
    return buf;
}

bool GuidFromString(std::string_view s, GUID* guid) {
    *guid = GUID_NULL;
    if (s.size() != 38 || s[0] != '{' || s[37] != '}' || s[9] != '-' || s[14] != '-' ||
        s[19] != '-' || s[24] != '-')
        return false;
    GUID g{};
    uint32_t v;
    if (!ReadHex(s, 1, 8, &v)) return false;
    g.Data1 = v;
    if (!ReadHex(s, 10, 4, &v)) return false;
    g.Data2 = static_cast<uint16_t>(v);
    if (!ReadHex(s, 15, 4, &v)) return false;
    g.Data3 = static_cast<uint16_t>(v);
    // The last eight bytes come in two groups: bytes 0 and 1 at offsets 20 and 22, then, past the
    // dash at 24, bytes 2 to 7 at offsets 25 to 35.
    for (size_t i = 0; i < 2; ++i) {
        if (!ReadHex(s, 20 + 2 * i, 2, &v)) return false;
        g.Data4[i] = static_cast<uint8_t>(v);
    }
    for (size_t i = 0; i < 6; ++i) {
        if (!ReadHex(s, 25 + 2 * i, 2, &v)) return false;
        g.Data4[2 + i] = static_cast<uint8_t>(v);
    }
    *guid = g;
    return true;
}

}  // namespace com

HRESULT CLSIDFromString(LPCOLESTR text, CLSID* clsid) {
    if (!clsid) return E_POINTER;
    *clsid = GUID_NULL;
    if (!text) return CO_E_CLASSSTRING;
    std::string narrow;
    for (const OLECHAR* p = text; *p; ++p) {
        // Characters above 0x7F are refused before the cast, which could turn them into valid
        // digits. The length test ends the copy at 39 characters, already one too many for a GUID.
        if (*p > 0x7F || narrow.size() > 38) return CO_E_CLASSSTRING;
        narrow.push_back(static_cast<char>(*p));
    }
    return com::GuidFromString(narrow, clsid) ? S_OK : CO_E_CLASSSTRING;
}

HRESULT IIDFromString(LPCOLESTR text, IID* iid) {
    return CLSIDFromString(text, iid);
}

int StringFromGUID2(REFGUID guid, LPOLESTR out, int cchMax) {
    // The 38 characters of the braced form plus the NUL; a smaller buffer is left untouched.
    if (!out || cchMax < 39) return 0;
    std::string s = com::GuidToString(guid);
    for (size_t i = 0; i < s.size(); ++i) out[i] = static_cast<OLECHAR>(s[i]);
    out[s.size()] = 0;
    return static_cast<int>(s.size() + 1);
}
