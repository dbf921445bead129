#pragma once
#include <cstdint>

namespace gdi::text {

// The Unicode character a symbol face draws for code `c` of its own
// encoding (0x20..0xFF, or the same codes moved to U+F020..U+F0FF as symbol
// fonts map them). Codes without a meaning there come back unchanged.
char32_t SymbolToUnicode(char32_t c);

// The same for the dingbat face documents use for bullets, check marks and
// arrows. Codes the stand-in face cannot draw still come back as the
// pictograph they stand for, so a missing glyph shows as missing.
char32_t WingdingsToUnicode(char32_t c);

}  // namespace gdi::text
