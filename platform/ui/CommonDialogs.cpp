/*
 * Turns colours into the "#rrggbb" text of scripted answers and back.
 */
#include "platform/ui/CommonDialogs.h"

#include <cstdio>

namespace ui {

std::string ColorText(COLORREF color) {
    // Exactly '#', six digits and the terminating null.
    char text[8];
    std::snprintf(text, sizeof text, "#%.2x%.2x%.2x", GetRValue(color), GetGValue(color),
                  GetBValue(color));
    return text;
}

// Either letter case is read, and `*color` is written only on success. "#ff8000" gives 0xff8000,
// split into red 255, green 128, blue 0 and packed as 0x000080FF.
bool ParseColorText(const std::string& text, COLORREF* color) {
    if (text.size() != 7 || text[0] != '#') return false;
    unsigned value = 0;
    for (size_t i = 1; i < 7; ++i) {
        char c = text[i];
        int digit = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
        if (digit < 0) return false;
        value = value * 16 + static_cast<unsigned>(digit);
    }
    *color = RGB((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
    return true;
}

}  // namespace ui
