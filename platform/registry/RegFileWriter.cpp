/*
 * Formats single lines of the .reg export, which ExportRegFile strings together. FormatValueLine
 * picks the data form by type and content, using Quoted for plain strings and AppendHex for what
 * must be written as bytes. Escapes, hex(1) terminators and continuations mirror what the parser
 * reads back, so both sides have to change together.
 */
#include <cstdio>
#include <cstring>

#include "platform/base/Utf.h"
#include "platform/registry/RegFile.h"

namespace registry {
namespace {

// regedit's width: continue the hex list once a line passes this many columns.
constexpr size_t kHexLineWidth = 76;

bool HasLineBreak(std::string_view s) {
    // The explicit length 3 brings NUL into the set; a plain literal would end at it.
    return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

std::string Quoted(std::string_view s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '\\' || c == '"') out += '\\';
        out += c;
    }
    return out + '"';
}

void AppendHex(std::string* out, const std::string& prefix, const std::vector<BYTE>& data) {
    std::string line = prefix;
    for (size_t i = 0; i < data.size(); ++i) {
        char byte[4];
        std::snprintf(byte, sizeof byte, "%02x", data[i]);
        line += byte;
        if (i + 1 == data.size()) break;
        line += ',';
        // A continuation line starts with 2 spaces and each byte adds 3 columns, so it breaks
        // after 25 bytes, at 77, before the backslash.
        if (line.size() > kHexLineWidth) {
            *out += line + "\\\n";
            line = "  ";
        }
    }
    *out += line + '\n';
}

}  // namespace

bool FormatKeyLine(HKEY root, std::string_view subKey, std::string* out) {
    if (HasLineBreak(subKey)) return false;
    *out = root == HKEY_CLASSES_ROOT ? "[HKEY_CLASSES_ROOT" : "[HKEY_CURRENT_USER";
    if (!subKey.empty()) *out += '\\';
    *out += subKey;
    *out += "]\n";
    return true;
}

bool FormatValueLine(std::string_view name, DWORD type, const std::vector<BYTE>& data,
                     std::string* out) {
    if (HasLineBreak(name)) return false;
    const std::string prefix = (name.empty() ? std::string("@") : Quoted(name)) + "=";
    out->clear();
    const std::string_view text(reinterpret_cast<const char*>(data.data()), data.size());
    if (type == REG_SZ && !HasLineBreak(text)) {
        *out = prefix + Quoted(text) + '\n';
    } else if (type == REG_SZ) {
        // A line break cannot stand in a quoted string: the UTF-16 form keeps it.
        std::vector<BYTE> wide;
        for (char16_t c : base::Utf8ToUtf16(text)) {
            wide.push_back(static_cast<BYTE>(c & 0xFF));
            wide.push_back(static_cast<BYTE>(c >> 8));
        }
        // The terminator that HexData drops on reading: an "a" and a line feed come out as
        // 61,00,0a,00,00,00.
        wide.push_back(0);
        wide.push_back(0);
        AppendHex(out, prefix + "hex(1):", wide);
    } else if (type == REG_DWORD && data.size() == 4) {
        DWORD value = 0;
        std::memcpy(&value, data.data(), 4);
        char digits[9];
        std::snprintf(digits, sizeof digits, "%08x", value);
        *out = prefix + "dword:" + digits + '\n';
    } else if (type == REG_BINARY) {
        AppendHex(out, prefix + "hex:", data);
    } else {
        // Also takes a REG_DWORD whose size is not 4, which has no dword: form.
        char tag[16];
        std::snprintf(tag, sizeof tag, "hex(%x):", type);
        AppendHex(out, prefix + tag, data);
    }
    return true;
}

}  // namespace registry
