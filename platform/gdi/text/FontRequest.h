#pragma once
#include <cstdint>
#include <string>

namespace gdi::text {

// The parts of a logical font request that decide which face is drawn and how.
// Kept apart from LOGFONTW so the font layer has a hashable value key.
struct FontRequest {
    std::u16string face;      // up to the first NUL, at most 31 characters
    int32_t height = 0;       // < 0: em height, > 0: cell height, 0: default (logical units)
    int32_t width = 0;        // 0: natural, else average character width (logical units)
    int32_t escapement = 0;   // tenths of a degree, counter-clockwise
    int32_t orientation = 0;  // tenths of a degree
    int32_t weight = 0;       // 0 means normal (400)
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    uint8_t charSet = 1;  // DEFAULT_CHARSET
    uint8_t quality = 0;
    uint8_t pitchAndFamily = 0;

    bool operator==(const FontRequest&) const = default;
};

// LOGFONTW character set and quality values the font layer looks at.
inline constexpr uint8_t kSymbolCharSet = 2;
inline constexpr uint8_t kNonAntialiasedQuality = 3;
inline constexpr uint8_t kFixedPitch = 1;
inline constexpr uint8_t kFamilyRoman = 0x10;
inline constexpr uint8_t kFamilySwiss = 0x20;
inline constexpr uint8_t kFamilyModern = 0x30;
inline constexpr uint8_t kFamilyScript = 0x40;
inline constexpr uint8_t kFamilyDecorative = 0x50;

}  // namespace gdi::text
