/*
 * Converts text between UTF-16 and duktape's byte strings, and moves it on and off the value
 * stack. Encoding treats each code unit separately, and decoding gives the same units back, so the
 * two must stay exact inverses. The stack helpers are thin wrappers over that pair.
 */
#include "platform/script/JsText.h"

#include "platform/base/Utf.h"

namespace script::detail {

// A surrogate pair takes six bytes, not four: D83D DE00 becomes ED A0 BD ED B8 80.
std::string EncodeForDuktape(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char16_t unit : text) {
        uint32_t c = unit;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::u16string DecodeFromDuktape(std::string_view bytes) {
    std::u16string out;
    // Enough for any input, since no sequence yields more units than it has bytes.
    out.reserve(bytes.size());
    size_t i = 0;
    const size_t n = bytes.size();
    auto cont = [&](size_t at) {
        // The bounds test makes a sequence cut off at the end count as malformed instead of being
        // read past.
        return at < n && (static_cast<unsigned char>(bytes[at]) & 0xC0) == 0x80;
    };
    while (i < n) {
        unsigned char b = static_cast<unsigned char>(bytes[i]);
        uint32_t c = 0;
        size_t len = 0;
        if (b < 0x80) {
            c = b, len = 1;
        } else if ((b & 0xE0) == 0xC0 && cont(i + 1)) {
            c = ((b & 0x1Fu) << 6) | (bytes[i + 1] & 0x3F), len = 2;
        } else if ((b & 0xF0) == 0xE0 && cont(i + 1) && cont(i + 2)) {
            c = ((b & 0x0Fu) << 12) | ((bytes[i + 1] & 0x3Fu) << 6) | (bytes[i + 2] & 0x3F);
            len = 3;
        } else if ((b & 0xF8) == 0xF0 && cont(i + 1) && cont(i + 2) && cont(i + 3)) {
            // Source text may carry characters beyond the BMP as one unit.
            c = ((b & 0x07u) << 18) | ((bytes[i + 1] & 0x3Fu) << 12) |
                ((bytes[i + 2] & 0x3Fu) << 6) | (bytes[i + 3] & 0x3F);
            len = 4;
        } else {
            out += u'\uFFFD';
            // Skips one byte only, so decoding picks up again at the next valid lead byte.
            ++i;
            continue;
        }
        // For 1F600 the remainder is F600, whose upper bits 3D give D83D and lower bits 200 give
        // DE00.
        if (c >= 0x10000 && c <= 0x10FFFF) {
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else if (c > 0x10FFFF) {
            // Four bytes can encode values up to 1FFFFF, beyond what a surrogate pair can express.
            out += u'\uFFFD';
        } else {
            out += static_cast<char16_t>(c);
        }
        i += len;
    }
    return out;
}

void PushUtf16(duk_context* ctx, std::u16string_view text) {
    std::string bytes = EncodeForDuktape(text);
    // The explicit length keeps embedded zero characters.
    duk_push_lstring(ctx, bytes.data(), bytes.size());
}

std::u16string ToUtf16(duk_context* ctx, duk_idx_t idx) {
    duk_size_t len = 0;
    // The bytes belong to the string on the stack, so they are decoded while it is still there.
    const char* bytes = duk_to_lstring(ctx, idx, &len);
    return DecodeFromDuktape(std::string_view(bytes, len));
}

std::string ToUtf8(duk_context* ctx, duk_idx_t idx) {
    // Going through UTF-16 is what brings the two halves of a pair together; duktape's own bytes
    // would keep them as separate three-byte forms.
    return base::Utf16ToUtf8(ToUtf16(ctx, idx));
}

}  // namespace script::detail
