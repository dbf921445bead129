/*
 * Converts colours between markup text and the integer with red in the low byte. ParseColor trims
 * the text and tries the forms in turn, and FormatColor writes the one form "#rrggbb". Each parser
 * checks its whole input before it writes the result, so a false return leaves the caller's value
 * alone.
 */
#include "platform/html/commands/Colors.h"

#include "platform/html/dom/Element.h"

namespace html {

namespace {

int Hex(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

uint32_t Bgr(uint32_t r, uint32_t g, uint32_t b) {
    // Each part must be 0 to 255, or it would spill into the next byte. Pure red gives 0x0000FF,
    // pure blue 0xFF0000.
    return r | (g << 8) | (b << 16);
}

std::u16string_view Trim(std::u16string_view s) {
    while (!s.empty() && (s.front() == u' ' || s.front() == u'\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == u' ' || s.back() == u'\t')) s.remove_suffix(1);
    return s;
}

bool ParseHex(std::u16string_view s, uint32_t* bgr) {
    if (s.size() != 3 && s.size() != 6) return false;
    int d[6];
    for (size_t i = 0; i < s.size(); ++i)
        if ((d[i] = Hex(s[i])) < 0) return false;
    // A short digit stands for itself doubled, and 17 times a digit does that: 8 gives 136, 0x88.
    // So "f80" becomes 0x0088FF.
    if (s.size() == 3) return *bgr = Bgr(d[0] * 17, d[1] * 17, d[2] * 17), true;
    *bgr = Bgr(d[0] * 16 + d[1], d[2] * 16 + d[3], d[4] * 16 + d[5]);
    return true;
}

bool ParseRgb(std::u16string_view s, uint32_t* bgr) {
    if (s.size() < 5 || !EqualsIgnoringCase(s.substr(0, 4), u"rgb(") || s.back() != u')')
        return false;
    s = s.substr(4, s.size() - 5);
    uint32_t part[3];
    for (int i = 0; i < 3; ++i) {
        size_t comma = s.find(u',');
        // The first two parts must end at a comma and the third must have none, which refuses both
        // two and four parts.
        if ((comma == std::u16string_view::npos) != (i == 2)) return false;
        std::u16string_view n = Trim(s.substr(0, comma));
        // At most three digits, so the sum below cannot overflow; "0255" is refused for its
        // length.
        if (n.empty() || n.size() > 3) return false;
        uint32_t v = 0;
        for (char16_t c : n) {
            if (c < u'0' || c > u'9') return false;
            v = v * 10 + (c - u'0');
        }
        if (v > 255) return false;
        part[i] = v;
        s = comma == std::u16string_view::npos ? std::u16string_view() : s.substr(comma + 1);
    }
    *bgr = Bgr(part[0], part[1], part[2]);
    return true;
}

}  // namespace

bool ParseColor(std::u16string_view text, uint32_t* bgr) {
    static const struct {
        const char16_t* name;
        uint32_t rgb;
    } kNames[] = {
        {u"black", 0x000000},  {u"silver", 0xC0C0C0}, {u"gray", 0x808080},   {u"white", 0xFFFFFF},
        {u"maroon", 0x800000}, {u"red", 0xFF0000},    {u"purple", 0x800080}, {u"fuchsia", 0xFF00FF},
        {u"green", 0x008000},  {u"lime", 0x00FF00},   {u"olive", 0x808000},  {u"yellow", 0xFFFF00},
        {u"navy", 0x000080},   {u"blue", 0x0000FF},   {u"teal", 0x008080},   {u"aqua", 0x00FFFF}};
    text = Trim(text);
    if (text.empty()) return false;
    if (text.front() == u'#') return ParseHex(text.substr(1), bgr);
    // The table holds red in the high byte, so the parts are swapped on the way out: navy,
    // 0x000080, returns 0x800000.
    for (const auto& n : kNames)
        if (EqualsIgnoringCase(text, n.name))
            return *bgr = Bgr(n.rgb >> 16, (n.rgb >> 8) & 0xFF, n.rgb & 0xFF), true;
    // Bare hex goes through the same parser as the "#" form, so three digits are accepted here as
    // well.
    return ParseRgb(text, bgr) || ParseHex(text, bgr);
}

std::u16string FormatColor(uint32_t bgr) {
    static const char16_t kDigits[] = u"0123456789abcdef";
    std::u16string out = u"#";
    // Red comes out first because it is the low byte: 0x0080FF is written "#ff8000". The top byte
    // is ignored.
    for (uint32_t byte : {bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF}) {
        out += kDigits[byte >> 4];
        out += kDigits[byte & 0xF];
    }
    return out;
}

}  // namespace html
