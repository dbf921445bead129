/*
 * Works out a page's encoding from its raw bytes, an optional transport label and its own meta
 * tags. Sniff tries one source after another and stops at the first that names a known encoding.
 * Prescan is a loose tag scanner that hands its position to GetAttribute, which moves it over one
 * attribute per call. FromContentType reads a charset out of a header value and serves Prescan for
 * a meta's content attribute too. No state is kept between calls.
 */
#include "platform/html/dom/EncodingSniffer.h"

#include <string>

#include "platform/html/dom/Ascii.h"

namespace html {
namespace {

using ascii::IsSpace;
using ascii::Lower;

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The bounds test must come first: substr throws when `at` lies past the end.
bool StartsWithIgnoringCase(std::string_view s, size_t at, std::string_view prefix) {
    return at <= s.size() && ascii::StartsWithIgnoringCase(s.substr(at), prefix);
}

struct Attribute {
    std::string name, value;
};

// The prescan's "get an attribute": reads one attribute at *pos, or none at
// '>' or the end. Names and values are lower-cased.
bool GetAttribute(std::string_view s, size_t* pos, Attribute* attr) {
    size_t i = *pos;
    while (i < s.size() && (IsSpace(s[i]) || s[i] == '/')) ++i;
    attr->name.clear();
    attr->value.clear();
    // *pos stays on the '>' rather than after it, so a further call stops there again.
    if (i >= s.size() || s[i] == '>') {
        *pos = i;
        return false;
    }
    for (;;) {
        if (i >= s.size()) break;
        char c = s[i];
        // A leading '=' falls through and becomes part of the name. So a call that returns true
        // has always moved *pos on, and the callers' loops end.
        if (c == '=' && !attr->name.empty()) {
            ++i;
            goto value;
        }
        if (IsSpace(c)) {
            while (i < s.size() && IsSpace(s[i])) ++i;
            // White space may stand before the '=', as in `charset = x`. Without an '=' the word
            // is an attribute with an empty value, and *pos is already at the next one.
            if (i < s.size() && s[i] == '=') {
                ++i;
                goto value;
            }
            *pos = i;
            return true;
        }
        if (c == '/' || c == '>') {
            *pos = i;
            return true;
        }
        attr->name += Lower(c);
        ++i;
    }
    *pos = i;
    return true;
value:
    while (i < s.size() && IsSpace(s[i])) ++i;
    if (i < s.size() && (s[i] == '"' || s[i] == '\'')) {
        char q = s[i++];
        while (i < s.size() && s[i] != q) attr->value += Lower(s[i++]);
        // Steps over the closing quote. If there is none, the value has run to the end of the
        // input.
        if (i < s.size()) ++i;
        *pos = i;
        return true;
    }
    // `charset=>` gives an empty value and leaves the '>' for the next call to stop at.
    if (i < s.size() && s[i] == '>') {
        *pos = i;
        return true;
    }
    while (i < s.size() && !IsSpace(s[i]) && s[i] != '>') attr->value += Lower(s[i++]);
    *pos = i;
    return true;
}

// Browsers read a page the prescan found UTF-16 in as UTF-8: the prescan
// itself could only read it because it was ASCII-compatible.
Encoding ForPrescan(const Encoding& e) {
    if (e.IsUtf16()) return kUtf8;
    if (e.name == "x-user-defined") return kWindows1252;
    return e;
}

}  // namespace

std::optional<Encoding> EncodingSniffer::FromContentType(std::string_view s) {
    size_t i = 0;
    for (;;) {
        size_t found = std::string_view::npos;
        for (size_t j = i; j + 7 <= s.size(); ++j)
            if (StartsWithIgnoringCase(s, j, "charset")) {
                found = j;
                break;
            }
        if (found == std::string_view::npos) return std::nullopt;
        i = found + 7;
        while (i < s.size() && IsSpace(s[i])) ++i;
        // In "charsets; charset=utf-8" the first match is followed by 's', so the search resumes
        // after it and finds the second. Each round moves i on by at least 7.
        if (i >= s.size() || s[i] != '=') continue;  // look for the next "charset"
        ++i;
        while (i < s.size() && IsSpace(s[i])) ++i;
        if (i >= s.size()) return std::nullopt;
        if (s[i] == '"' || s[i] == '\'') {
            char q = s[i];
            size_t close = s.find(q, i + 1);
            // A quote that is never closed gives no encoding at all, not the rest of the string.
            if (close == std::string_view::npos) return std::nullopt;
            return EncodingForLabel(s.substr(i + 1, close - i - 1));
        }
        size_t end = i;
        while (end < s.size() && !IsSpace(s[end]) && s[end] != ';') ++end;
        return EncodingForLabel(s.substr(i, end - i));
    }
}

std::optional<Encoding> EncodingSniffer::Prescan(std::string_view bytes) {
    std::string_view s = bytes.substr(0, 1024);
    size_t i = 0;
    Attribute attr;
    while (i < s.size()) {
        if (s.compare(i, 4, "<!--") == 0) {
            // Searching from i + 2 lets the dashes of the opening count for the close too, so
            // `<!-->` is a whole comment.
            size_t end = s.find("-->", i + 2);
            if (end == std::string_view::npos) return std::nullopt;
            i = end + 3;
        } else if (StartsWithIgnoringCase(s, i, "<meta") && i + 5 < s.size() &&
                   (IsSpace(s[i + 5]) || s[i + 5] == '/')) {
            // Skips "<meta" and the one space or slash after it, which the condition has shown to
            // exist.
            i += 6;
            bool gotPragma = false, seenHttpEquiv = false, seenContent = false, seenCharset = false;
            std::optional<bool> needPragma;
            std::optional<Encoding> charset;
            while (GetAttribute(s, &i, &attr)) {
                // Only the first of each name counts.
                if (attr.name == "http-equiv") {
                    if (seenHttpEquiv) continue;
                    seenHttpEquiv = true;
                    if (attr.value == "content-type") gotPragma = true;
                } else if (attr.name == "content") {
                    if (seenContent) continue;
                    seenContent = true;
                    // A content attribute never replaces an encoding already found by a charset
                    // attribute.
                    if (!charset) {
                        if (auto e = FromContentType(attr.value)) {
                            charset = e;
                            needPragma = true;
                        }
                    }
                } else if (attr.name == "charset") {
                    if (seenCharset) continue;
                    seenCharset = true;
                    // A charset attribute overrides what content gave, even with an unknown label:
                    // charset is then empty and this meta declares nothing.
                    charset = EncodingForLabel(attr.value);
                    needPragma = false;
                }
            }
            if (needPragma && charset && (!*needPragma || gotPragma)) return ForPrescan(*charset);
        } else if (i + 1 < s.size() && s[i] == '<' &&
                   (IsAsciiLetter(s[i + 1]) ||
                    (s[i + 1] == '/' && i + 2 < s.size() && IsAsciiLetter(s[i + 2])))) {
            while (i < s.size() && !IsSpace(s[i]) && s[i] != '>') ++i;
            // The attributes are read only to be skipped, so that a '>' or "<meta" inside a quoted
            // value is not taken for markup.
            while (GetAttribute(s, &i, &attr)) {
            }
            ++i;  // past the '>'
        } else if (s.compare(i, 2, "<!") == 0 || s.compare(i, 2, "</") == 0 ||
                   s.compare(i, 2, "<?") == 0) {
            size_t end = s.find('>', i + 2);
            if (end == std::string_view::npos) return std::nullopt;
            i = end + 1;
        } else {
            ++i;
        }
    }
    return std::nullopt;
}

SniffedEncoding EncodingSniffer::Sniff(std::string_view bytes, std::string_view transportCharset) {
    // substr shortens itself to the input, so pages of fewer than three bytes are fine here.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") return {kUtf8, EncodingSource::ByteOrderMark, 3};
    if (bytes.substr(0, 2) == "\xFE\xFF")
        return {*EncodingForLabel("utf-16be"), EncodingSource::ByteOrderMark, 2};
    if (bytes.substr(0, 2) == "\xFF\xFE")
        return {*EncodingForLabel("utf-16le"), EncodingSource::ByteOrderMark, 2};
    // An unknown transport label does not end the search; the page's own meta is tried next.
    if (!transportCharset.empty())
        if (auto e = EncodingForLabel(transportCharset)) return {*e, EncodingSource::Transport, 0};
    if (auto e = Prescan(bytes)) return {*e, EncodingSource::Meta, 0};
    return {kWindows1252, EncodingSource::Default, 0};
}

}  // namespace html
