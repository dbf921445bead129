/*
 * Turns bytes of a legacy code page into UTF-32 by table lookup, with iconv used only to fill the
 * tables. ForCharSet maps a character set to an iconv name and builds its page on first request,
 * under a lock. The constructor probes every single byte, then every pair that starts with a byte
 * found to be a lead. Decode reads the finished tables and needs neither iconv nor the lock.
 */
#include "platform/gdi/emf/CodePage.h"

#include <iconv.h>

#include <cerrno>
#include <mutex>

namespace gdi::emf {
namespace {

// iconv names of the code pages the character sets select.
const char* PageName(uint8_t charSet) {
    switch (charSet) {
        case 77:
            return "MACINTOSH";
        case 128:
            return "CP932";  // Shift-JIS
        case 129:
            return "CP949";  // Hangul
        case 130:
            return "JOHAB";
        case 134:
            return "CP936";  // GB2312
        case 136:
            return "CP950";  // Big5
        case 161:
            return "CP1253";  // Greek
        case 162:
            return "CP1254";  // Turkish
        case 163:
            return "CP1258";  // Vietnamese
        case 177:
            return "CP1255";  // Hebrew
        case 178:
            return "CP1256";  // Arabic
        case 186:
            return "CP1257";  // Baltic
        case 204:
            return "CP1251";  // Cyrillic
        case 222:
            return "CP874";  // Thai
        case 238:
            return "CP1250";  // Central European
        case 255:
            return "CP437";  // OEM
        default:
            return nullptr;
    }
}

enum class Result { kChar, kIncomplete, kInvalid };

// One conversion of `len` bytes to a single UTF-32 character.
Result Convert(iconv_t cd, const uint8_t* bytes, size_t len, char32_t* out) {
    // Returns the shared descriptor to its initial state, so a probe that stopped midway cannot
    // affect the next one.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char in[2] = {char(bytes[0]), len > 1 ? char(bytes[1]) : '\0'};
    char32_t buf[4] = {};
    char* ip = in;
    char* op = reinterpret_cast<char*>(buf);
    size_t il = len, ol = sizeof(buf);
    if (iconv(cd, &ip, &il, &op, &ol) == size_t(-1)) {
        // EINVAL means the input ended inside a character, which is how a lone lead byte shows
        // itself.
        return errno == EINVAL ? Result::kIncomplete : Result::kInvalid;
    }
    // Exactly one character must come out: of 16 buffer bytes 12 remain, while a pair read as two
    // characters leaves 8 and is refused.
    if (il != 0 || ol != sizeof(buf) - sizeof(char32_t)) return Result::kInvalid;
    *out = buf[0];
    return Result::kChar;
}

}  // namespace

struct CodePageTable {
    std::mutex lock;
    std::unique_ptr<CodePage> pages[256];
    bool tried[256] = {};
};

CodePage::CodePage(const char* name) {
    iconv_t cd = iconv_open("UTF-32LE", name);
    if (cd == iconv_t(-1)) return;
    bool anyLead = false;
    for (int b = 0; b < 256; ++b) {
        const uint8_t byte = uint8_t(b);
        char32_t c = 0;
        switch (Convert(cd, &byte, 1, &c)) {
            case Result::kChar:
                single_[b] = c;
                break;
            case Result::kIncomplete:
                lead_[b] = anyLead = true;
                single_[b] = byte;
                break;
            case Result::kInvalid:
                single_[b] = byte;
                break;
        }
    }
    if (anyLead) {
        // Indexed by lead * 256 + trail, so 0x81 0x40 is entry 33088; 0 marks a pair without a
        // character.
        pairs_.assign(size_t(256) * 256, 0);
        for (int b = 0; b < 256; ++b) {
            if (!lead_[b]) continue;
            for (int t = 0; t < 256; ++t) {
                const uint8_t pair[2] = {uint8_t(b), uint8_t(t)};
                char32_t c = 0;
                if (Convert(cd, pair, 2, &c) == Result::kChar) pairs_[size_t(b) * 256 + t] = c;
            }
        }
    }
    iconv_close(cd);
    ok_ = true;
}

const CodePage* CodePage::ForCharSet(uint8_t charSet) {
    const char* name = PageName(charSet);
    if (!name) return nullptr;
    static CodePageTable table;
    std::lock_guard<std::mutex> hold(table.lock);
    if (!table.tried[charSet]) {
        // Set before the build, so a name iconv rejects is not tried again and later calls return
        // null at once.
        table.tried[charSet] = true;
        std::unique_ptr<CodePage> page(new CodePage(name));
        if (page->ok_) table.pages[charSet] = std::move(page);
    }
    return table.pages[charSet].get();
}

// Returns the bytes consumed and needs n >= 1. A lead byte that comes last or has no valid pair
// yields its own value and consumes one byte.
uint32_t CodePage::Decode(const uint8_t* s, uint32_t n, char32_t* cp) const {
    if (lead_[s[0]] && n >= 2) {
        const char32_t c = pairs_[size_t(s[0]) * 256 + s[1]];
        if (c) {
            *cp = c;
            return 2;
        }
    }
    *cp = single_[s[0]];
    return 1;
}

}  // namespace gdi::emf
