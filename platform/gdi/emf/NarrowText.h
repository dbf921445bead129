#pragma once
// EMR_EXTTEXTOUTA and EMR_POLYTEXTOUTA carry narrow text; this system's
// narrow code page is UTF-8. Files recorded elsewhere carry the Western
// code page (1252) instead, so a byte that starts no valid UTF-8 sequence
// reads as that code page's character. Text in a font of another character
// set is in that set's code page (1251 for Cyrillic, 932 for Shift-JIS...).
// Text in a symbol font is its font's own codes, one per byte, whatever the
// bytes. Decoding keeps one advance per
// UTF-16 unit: a character's advance is the sum of its bytes' advances, put
// on its last unit (the first half of a surrogate pair advances 0).

#include <cstdint>
#include <vector>

#include "platform/gdi/Gdi.h"

namespace gdi::emf {

// dx: null, or count advances (count pairs when pdy) for the bytes;
// charSet: the selected font's character set (LOGFONT values).
void NarrowToWide(const uint8_t* s, uint32_t count, const int32_t* dx, bool pdy,
                  std::vector<char16_t>* out, std::vector<INT>* outDx, uint8_t charSet = 1);

}  // namespace gdi::emf
