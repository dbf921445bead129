/*
 * Turns a whole buffer of encoded bytes into UTF-8 by one of three paths: a plain copy, a
 * byte-by-byte mapping, or an iconv loop. The iconv path writes straight into the caller's string,
 * which serves as an oversized buffer, grows by doubling and is cut to the written length at the
 * end. Each call makes its own converter, so no shift state carries over between calls.
 */
#include "platform/html/dom/TextDecoder.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <string>

namespace html {
namespace {

// Writes three bytes at most, so c must be below 0x10000; the callers stay within that, the
// highest user-defined value being 0xF7FF. For example, 0xF780 becomes EF 9E 80.
void AppendUtf8(std::string* out, char32_t c) {
    if (c < 0x80) {
        *out += static_cast<char>(c);
    } else if (c < 0x800) {
        *out += static_cast<char>(0xC0 | (c >> 6));
        *out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        *out += static_cast<char>(0xE0 | (c >> 12));
        *out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

void DecodeSingleByte(std::string_view bytes, bool userDefined, std::string* out) {
    out->reserve(out->size() + bytes.size() + bytes.size() / 4);
    for (unsigned char b : bytes) {
        if (b < 0x80)
            *out += static_cast<char>(b);
        else if (userDefined)
            AppendUtf8(out, 0xF780 + (b - 0x80));
        else
            AppendUtf8(out, Windows1252ToUnicode(b));
    }
}

// Frees the converter however the conversion ends.
struct Converter {
    iconv_t cd;
    explicit Converter(const char* from) : cd(iconv_open("UTF-8", from)) {}
    ~Converter() {
        // iconv_open reports failure as -1, not null, and that value must not reach iconv_close.
        if (ok()) iconv_close(cd);
    }
    bool ok() const { return cd != reinterpret_cast<iconv_t>(-1); }
};

}  // namespace

bool TextDecoder::ToUtf8(std::string_view bytes, const Encoding& encoding, std::string* out) {
    out->clear();
    if (encoding.IsUtf8()) {
        out->assign(bytes);
        return true;
    }
    if (encoding == kWindows1252 || encoding.name == "x-user-defined") {
        DecodeSingleByte(bytes, encoding.name == "x-user-defined", out);
        return true;
    }
    Converter conv(std::string(encoding.iconvName).c_str());
    if (!conv.ok()) {
        DecodeSingleByte(bytes, false, out);
        return false;
    }
    const size_t unit = encoding.IsUtf16() ? 2 : 1;  // how far to step over a bad sequence
    out->resize(bytes.size() * 2 + 16);
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    size_t written = 0;
    while (inLeft > 0) {
        // Taken afresh on each pass, since a resize may move the storage; the offset in written
        // survives it.
        char* dst = out->data() + written;
        size_t dstLeft = out->size() - written;
        size_t r = iconv(conv.cd, &in, &inLeft, &dst, &dstLeft);
        written = out->size() - dstLeft;
        if (r != static_cast<size_t>(-1)) break;
        if (errno == E2BIG) {
            out->resize(out->size() * 2);
            continue;
        }
        // EILSEQ, or EINVAL for a sequence cut off at the end: one U+FFFD
        // for the unit that could not be read, then on from the next one.
        if (out->size() - written < 3) out->resize(out->size() * 2);
        out->replace(written, 3, "\xEF\xBF\xBD");
        written += 3;
        // The min keeps inLeft, which is unsigned, from wrapping when UTF-16 input ends in a
        // single odd byte.
        size_t skip = std::min(unit, inLeft);
        in += skip;
        inLeft -= skip;
    }
    // Flush a stateful encoding's final shift sequence.
    for (;;) {
        char* dst = out->data() + written;
        size_t dstLeft = out->size() - written;
        size_t r = iconv(conv.cd, nullptr, nullptr, &dst, &dstLeft);
        written = out->size() - dstLeft;
        if (r != static_cast<size_t>(-1) || errno != E2BIG) break;
        out->resize(out->size() * 2);
    }
    out->resize(written);
    return true;
}

}  // namespace html
