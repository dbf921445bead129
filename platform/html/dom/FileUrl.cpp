/*
 * Converts between file: URLs and local paths in both directions, working on UTF-8 bytes.
 * PathFromFileUrl strips scheme, host, query and fragment before it undoes percent escapes;
 * FileUrlFromPath escapes what that would otherwise misread, '%', '?' and '#' among it.
 */
#include "platform/html/dom/FileUrl.h"

#include "platform/base/Utf.h"
#include "platform/html/dom/Ascii.h"

namespace html {

using ascii::HexValue;
using ascii::StartsWithIgnoringCase;

std::optional<std::string> PathFromFileUrl(std::u16string_view url) {
    // A plain path is not unescaped: a "%20" in it stays three characters.
    if (!url.empty() && url[0] == u'/') return base::Utf16ToUtf8(url);
    if (!StartsWithIgnoringCase(url, u"file:")) return std::nullopt;
    std::u16string_view rest = url.substr(5);
    if (rest.substr(0, 2) == u"//") {
        rest.remove_prefix(2);
        size_t slash = rest.find(u'/');
        std::u16string_view host = rest.substr(0, slash);
        // The length test keeps out longer hosts that merely begin with "localhost".
        const bool local =
            host.empty() || (host.size() == 9 && StartsWithIgnoringCase(host, u"localhost"));
        if (!local) return std::nullopt;
        if (slash == std::u16string_view::npos) return std::nullopt;
        rest.remove_prefix(slash);
    }
    if (rest.empty() || rest[0] != u'/') return std::nullopt;
    // A query or fragment is not part of the file's name.
    rest = rest.substr(0, rest.find_first_of(u"?#"));
    std::string path;
    std::string utf8 = base::Utf16ToUtf8(rest);
    for (size_t i = 0; i < utf8.size(); ++i) {
        // "%41" gives 4 * 16 + 1 = 65, 'A'. A '%' without two hex digits after it is kept as it
        // is.
        if (utf8[i] == '%' && i + 2 < utf8.size() && HexValue(utf8[i + 1]) >= 0 &&
            HexValue(utf8[i + 2]) >= 0) {
            char c = static_cast<char>(HexValue(utf8[i + 1]) * 16 + HexValue(utf8[i + 2]));
            if (c == 0) return std::nullopt;
            path += c;
            i += 2;
        } else {
            path += utf8[i];
        }
    }
    return path;
}

std::u16string FileUrlFromPath(std::string_view path) {
    static const char kHex[] = "0123456789ABCDEF";
    std::u16string out = u"file://";
    for (char ch : path) {
        unsigned char c = static_cast<unsigned char>(ch);
        const bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                          (c >= '0' && c <= '9') || c == '/' || c == '-' || c == '_' || c == '.' ||
                          c == '~' || c == '!' || c == '$' || c == '&' || c == '\'' || c == '(' ||
                          c == ')' || c == '*' || c == '+' || c == ',' || c == ';' || c == '=' ||
                          c == ':' || c == '@';
        if (safe) {
            out += static_cast<char16_t>(c);
        } else {
            // Works byte by byte, so a character of several UTF-8 bytes becomes several escapes:
            // U+00E9 is C3 A9 and gives "%C3%A9".
            out += u'%';
            out += static_cast<char16_t>(kHex[c >> 4]);
            out += static_cast<char16_t>(kHex[c & 15]);
        }
    }
    return out;
}

}  // namespace html
