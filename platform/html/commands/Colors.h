#pragma once
// Colours as the engine's commands take and give them, a 32-bit value with
// red in the low byte (0x00BBGGRR), and as markup writes them: "#rrggbb"
// with lower-case digits.
#include <cstdint>
#include <string>
#include <string_view>

namespace html {

// "#rrggbb", "#rgb", "rrggbb", "rgb(r, g, b)" or one of the sixteen HTML
// colour names (any case); false for anything else.
bool ParseColor(std::u16string_view text, uint32_t* bgr);
std::u16string FormatColor(uint32_t bgr);

}  // namespace html
