// Raster operation arithmetic on native pixel values.
#pragma once

#include <cstdint>

namespace gdi {

// Binary raster operation: R2_BLACK..R2_WHITE; (rop - 1) is the truth table
// indexed by (pen << 1 | dst).
inline uint32_t ApplyRop2(int rop2, uint32_t pen, uint32_t dst) {
    switch (rop2) {
        case 13:
            return pen;
        case 11:
            return dst;
        case 7:
            return pen ^ dst;
        default:
            break;
    }
    unsigned t = unsigned(rop2 - 1) & 15u;
    uint32_t r = 0;
    if (t & 1) r |= ~pen & ~dst;
    if (t & 2) r |= ~pen & dst;
    if (t & 4) r |= pen & ~dst;
    if (t & 8) r |= pen & dst;
    return r;
}

// Ternary raster operation: the high byte of the low word of a ROP3 code is
// its truth table, indexed by (pattern << 2 | source << 1 | dst).
inline uint32_t ApplyRop3(uint8_t table, uint32_t pat, uint32_t src, uint32_t dst) {
    switch (table) {
        case 0xCC:
            return src;
        case 0xF0:
            return pat;
        case 0xAA:
            return dst;
        case 0x00:
            return 0;
        case 0xFF:
            return 0xFFFFFFFFu;
        case 0x66:
            return src ^ dst;
        case 0x88:
            return src & dst;
        case 0xEE:
            return src | dst;
        case 0x5A:
            return pat ^ dst;
        case 0x55:
            return ~dst;
        case 0x33:
            return ~src;
        default:
            break;
    }
    uint32_t r = 0;
    for (int i = 0; i < 8; ++i) {
        if (!(table & (1 << i))) continue;
        uint32_t p = (i & 4) ? pat : ~pat;
        uint32_t s = (i & 2) ? src : ~src;
        uint32_t d = (i & 1) ? dst : ~dst;
        r |= p & s & d;
    }
    return r;
}

// Whether a ROP3 table reads the pattern, the source or the destination.
inline bool Rop3UsesPattern(uint8_t t) {
    return ((t >> 4) & 0x0F) != (t & 0x0F);
}
inline bool Rop3UsesSource(uint8_t t) {
    return ((t >> 2) & 0x33) != (t & 0x33);
}
inline bool Rop3UsesDest(uint8_t t) {
    return ((t >> 1) & 0x55) != (t & 0x55);
}

}  // namespace gdi
