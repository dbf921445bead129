/*
 * Lowers key and value names to the form they are looked up by. FoldName walks the bytes, handles
 * ASCII directly, and sends other well-formed sequences through Decode, Lower and Append; a byte
 * that Decode rejects is copied as it is. Changing a range in Lower changes the folded form of
 * names that databases already store.
 */
#include "platform/registry/NameFold.h"

#include <cstdint>

namespace registry {
namespace {

char32_t Lower(char32_t c) {
    if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    if (c == 0x130) return 'i';  // as towlower does: dotted capital I folds to i
    // Capitals are even here and their small letters odd, so setting the low bit lowers a capital
    // and leaves a small letter alone: 0x100 and 0x101 both give 0x101.
    if (c >= 0x100 && c <= 0x137) return c | 1;
    // Here the capitals are the odd ones: 0x139 becomes 0x13A, and an even code point is already
    // lowered.
    if (c >= 0x139 && c <= 0x148) return (c & 1) ? c + 1 : c;
    if (c >= 0x14A && c <= 0x177) return c | 1;
    if (c == 0x178) return 0xFF;
    if (c >= 0x179 && c <= 0x17E) return (c & 1) ? c + 1 : c;
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 32;
    if (c >= 0x400 && c <= 0x40F) return c + 80;
    if (c >= 0x410 && c <= 0x42F) return c + 32;
    // 0x482 to 0x489 are a sign and combining marks without case, so they must skip the low-bit
    // rule.
    if (c >= 0x460 && c <= 0x4FF && !(c >= 0x482 && c <= 0x489)) {
        if (c >= 0x4C1 && c <= 0x4CE) return (c & 1) ? c + 1 : c;
        if (c == 0x4C0) return 0x4CF;
        return c | 1;
    }
    if (c >= 0x531 && c <= 0x556) return c + 48;
    if (c >= 0xFF21 && c <= 0xFF3A) return c + 32;
    return c;
}

void Append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Length of the well-formed sequence at s[i] (with its code point), or 0.
size_t Decode(std::string_view s, size_t i, char32_t* cp) {
    const auto b = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
    const uint8_t lead = b(i);
    size_t len;
    char32_t c;
    if (lead >= 0xC2 && lead <= 0xDF) {
        len = 2, c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        len = 3, c = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        len = 4, c = lead & 0x07;
    } else {
        return 0;
    }
    if (i + len > s.size()) return 0;
    for (size_t k = 1; k < len; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        c = (c << 6) | (b(i + k) & 0x3F);
    }
    // Refuses overlong forms, surrogates and values past 0x10FFFF, which the lead byte alone does
    // not rule out.
    if ((len == 3 && (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF))) ||
        (len == 4 && (c < 0x10000 || c > 0x10FFFF)))
        return 0;
    *cp = c;
    return len;
}

}  // namespace

std::string FoldName(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (size_t i = 0; i < name.size();) {
        const auto byte = static_cast<uint8_t>(name[i]);
        if (byte < 0x80) {
            out += static_cast<char>((byte >= 'A' && byte <= 'Z') ? byte + 32 : byte);
            ++i;
            continue;
        }
        char32_t cp = 0;
        const size_t len = Decode(name, i, &cp);
        // Only one byte is consumed, so a valid sequence right after a stray byte is still folded.
        if (len == 0) {
            out += name[i++];
            continue;
        }
        // C3 89 decodes to 0xC9, lowers to 0xE9 and is written back as C3 A9.
        Append(out, Lower(cp));
        i += len;
    }
    return out;
}

}  // namespace registry
