#pragma once
// The words the editor's dialogs and toolbars use for colours: the hex
// colour value written into HTML attributes for a colour picked with the
// system's chooser, and the sixteen colour names the colour combo boxes
// offer (written into attributes unchanged).
#include <array>
#include <string>
#include <string_view>

#include "platform/ui/Color.h"

// "#" and two lower-case hexadecimal digits each for red, green and blue.
std::string HexColorValue(COLORREF color);

inline constexpr unsigned kFirstColorNameId = 287;  // string resources 287 to 302
inline constexpr size_t kColorNameCount = 16;
// "aqua", "black", ... "yellow", in the order of their string resources.
const std::array<std::string_view, kColorNameCount>& ColorNames();
