#pragma once
// The platform's narrow code pages other than the Western one, for text
// recorded in a font of another character set (Cyrillic, Greek, Central
// European, the double-byte Asian pages...). Each page is read once through
// iconv into tables and then shared read-only, so decoding is a lookup and
// safe from any thread. A byte or pair the page does not define keeps the
// first byte's value, as the Western table does for its holes.

#include <cstdint>
#include <memory>
#include <vector>

namespace gdi::emf {

class CodePage {
  public:
    // The page a LOGFONT character set selects, or null for the sets the
    // caller decodes itself (ANSI, default, symbol) and for unknown ones.
    static const CodePage* ForCharSet(uint8_t charSet);

    // Decodes the character starting at s (n > 0 bytes left): its code
    // point, and how many bytes it takes (1, or 2 after a lead byte).
    uint32_t Decode(const uint8_t* s, uint32_t n, char32_t* cp) const;

  private:
    explicit CodePage(const char* name);
    bool ok_ = false;
    char32_t single_[256] = {};
    bool lead_[256] = {};
    // Pairs after a lead byte, by lead * 256 + trail; empty for one-byte pages.
    std::vector<char32_t> pairs_;

    friend struct CodePageTable;
};

}  // namespace gdi::emf
