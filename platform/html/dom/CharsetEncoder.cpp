#include "platform/html/dom/CharsetEncoder.h"

#include <iconv.h>

#include <cerrno>

#include "platform/base/Utf.h"

namespace html {
namespace {

iconv_t Closed() {
    return reinterpret_cast<iconv_t>(-1);
}

}  // namespace

std::unique_ptr<CharsetEncoder> CharsetEncoder::Create(const Encoding& e) {
    Kind kind;
    void* cd = nullptr;
    if (e.IsUtf8())
        kind = Kind::Utf8;
    else if (e.name == "UTF-16LE")
        kind = Kind::Utf16Le;
    else if (e.name == "UTF-16BE")
        kind = Kind::Utf16Be;
    else if (e == kWindows1252)
        kind = Kind::Windows1252;
    else if (e.iconvName.empty())
        return nullptr;
    else {
        kind = Kind::Iconv;
        iconv_t h = iconv_open(std::string(e.iconvName).c_str(), "UTF-16LE");
        if (h == Closed()) return nullptr;
        cd = h;
    }
    return std::unique_ptr<CharsetEncoder>(new CharsetEncoder(e, kind, cd));
}

CharsetEncoder::~CharsetEncoder() {
    if (cd_) iconv_close(static_cast<iconv_t>(cd_));
}

bool CharsetEncoder::IconvCan(char32_t c) {
    char16_t units[2];
    size_t n = 1;
    if (c >= 0x10000) {
        units[0] = static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
        units[1] = static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        n = 2;
    } else {
        units[0] = static_cast<char16_t>(c);
    }
    char* in = reinterpret_cast<char*>(units);
    size_t inLeft = n * 2;
    char buf[16];
    char* dst = buf;
    size_t dstLeft = sizeof buf;
    auto cd = static_cast<iconv_t>(cd_);
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    bool ok = iconv(cd, &in, &inLeft, &dst, &dstLeft) != static_cast<size_t>(-1);
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    return ok;
}

bool CharsetEncoder::CanEncode(char32_t c) {
    switch (kind_) {
        case Kind::Utf8:
        case Kind::Utf16Le:
        case Kind::Utf16Be:
            return true;
        case Kind::Windows1252:
            return UnicodeToWindows1252(c) >= 0;
        case Kind::Iconv:
            break;
    }
    if (c < 0x80) return true;
    if (c < 0x10000) {
        if (bmp_.empty()) bmp_.assign(0x10000, 0);
        uint8_t& known = bmp_[c];
        if (!known) known = IconvCan(c) ? 1 : 2;
        return known == 1;
    }
    auto it = astral_.find(c);
    if (it != astral_.end()) return it->second;
    return astral_[c] = IconvCan(c);
}

bool CharsetEncoder::Encode(std::u16string_view text, std::string* out) {
    switch (kind_) {
        case Kind::Utf8:
            *out += base::Utf16ToUtf8(text);
            return true;
        case Kind::Utf16Le:
        case Kind::Utf16Be: {
            const bool le = kind_ == Kind::Utf16Le;
            out->reserve(out->size() + text.size() * 2);
            for (char16_t c : text) {
                char lo = static_cast<char>(c & 0xFF), hi = static_cast<char>(c >> 8);
                *out += le ? lo : hi;
                *out += le ? hi : lo;
            }
            return true;
        }
        case Kind::Windows1252: {
            out->reserve(out->size() + text.size());
            for (char16_t c : text) {
                int b = UnicodeToWindows1252(c);
                if (b < 0) return false;
                *out += static_cast<char>(b);
            }
            return true;
        }
        case Kind::Iconv:
            break;
    }
    auto cd = static_cast<iconv_t>(cd_);
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(reinterpret_cast<const char*>(text.data()));
    size_t inLeft = text.size() * 2;
    size_t written = out->size();
    out->resize(written + text.size() * 2 + 16);
    bool flushing = false;  // after the text, the final shift back to ASCII
    for (;;) {
        char* dst = out->data() + written;
        size_t dstLeft = out->size() - written;
        size_t r = flushing ? iconv(cd, nullptr, nullptr, &dst, &dstLeft)
                            : iconv(cd, &in, &inLeft, &dst, &dstLeft);
        written = out->size() - dstLeft;
        if (r == static_cast<size_t>(-1)) {
            if (errno != E2BIG) {
                out->resize(written);
                return false;
            }
            out->resize(out->size() * 2);
            continue;
        }
        if (flushing) break;
        flushing = true;
    }
    out->resize(written);
    return true;
}

}  // namespace html
