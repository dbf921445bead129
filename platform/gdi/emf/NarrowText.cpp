/*
 * Decodes narrow record text to UTF-16 while regrouping per-byte advances into per-unit ones. Each
 * pass of the loop picks a decoder by character set, settles on a code point and the number of
 * bytes it used, then appends units and advances together. That byte count drives both the advance
 * sum and the step forward, so text and spacing stay aligned.
 */
#include "platform/gdi/emf/NarrowText.h"

#include "platform/gdi/emf/CodePage.h"

namespace gdi::emf {

namespace {

// Code page 1252 from 0x80 to 0x9F; its five unassigned codes keep their
// value, as the platform's conversion leaves them. 0xA0 up is Latin-1.
constexpr char16_t kWestern80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

uint32_t Western(uint32_t byte) {
    return byte >= 0x80 && byte < 0xA0 ? kWestern80[byte - 0x80] : byte;
}

}  // namespace

// Results are appended to the output vectors, which are not cleared first. Without dx, outDx is
// never touched.
void NarrowToWide(const uint8_t* s, uint32_t n, const int32_t* dx, bool pdy,
                  std::vector<char16_t>* out, std::vector<INT>* outDx, uint8_t charSet) {
    constexpr uint8_t kSymbolCharSet = 2;
    const CodePage* page = CodePage::ForCharSet(charSet);
    uint32_t i = 0;
    while (i < n) {
        uint32_t cp = s[i];
        uint32_t len = 1;
        if (charSet == kSymbolCharSet) {
            // The byte is the code itself.
        } else if (page) {
            char32_t c = 0;
            len = page->Decode(s + i, n - i, &c);
            cp = c;
        } else if (cp >= 0xC2 && cp <= 0xF4) {
            const uint32_t need = cp >= 0xF0 ? 4 : cp >= 0xE0 ? 3 : 2;
            // The length test comes first and stops the loop below from reading past the text when
            // a sequence is cut off at its end.
            bool ok = i + need <= n;
            for (uint32_t k = 1; ok && k < need; ++k) ok = (s[i + k] & 0xC0) == 0x80;
            if (ok) {
                cp &= need == 2 ? 0x1F : need == 3 ? 0x0F : 0x07;
                // Each continuation byte adds six bits: E2 82 AC gives 0x02, then 0x82, then
                // 0x20AC.
                for (uint32_t k = 1; k < need; ++k) cp = (cp << 6) | (s[i + k] & 0x3F);
                const uint32_t least = need == 2 ? 0x80 : need == 3 ? 0x800 : 0x10000;
                if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
                    // len stays 1 here, so the bytes that followed are decoded again on their own.
                    cp = Western(s[i]);  // overlong or a surrogate: not UTF-8
                } else {
                    len = need;
                }
            } else {
                cp = Western(s[i]);
            }
        } else if (cp >= 0x80) {
            cp = Western(cp);
        }
        const size_t first = out->size();
        if (cp >= 0x10000) {
            // For 0x1F600 the remainder is 0xF600, which splits into 0xD83D and 0xDE00.
            out->push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
            out->push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        } else {
            out->push_back(static_cast<char16_t>(cp));
        }
        if (dx) {
            int64_t ax = 0, ay = 0;
            for (uint32_t k = 0; k < len; ++k) {
                // With pdy the advances are interleaved x, y pairs, so byte k's pair starts at
                // twice its index.
                ax += pdy ? dx[(i + k) * 2] : dx[i + k];
                if (pdy) ay += dx[(i + k) * 2 + 1];
            }
            for (size_t u = first; u < out->size(); ++u) {
                const bool last = u + 1 == out->size();
                outDx->push_back(last ? static_cast<INT>(ax) : 0);
                if (pdy) outDx->push_back(last ? static_cast<INT>(ay) : 0);
            }
        }
        i += len;
    }
}

}  // namespace gdi::emf
