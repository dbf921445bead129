#include "editing/ColorVocabulary.h"

#include <cstdio>

#include "resources/StringTable.h"

std::string HexColorValue(COLORREF color) {
    char text[8];
    std::snprintf(text, sizeof text, "%s%.2x%.2x%.2x", "#", GetRValue(color), GetGValue(color),
                  GetBValue(color));
    return text;
}

const std::array<std::string_view, kColorNameCount>& ColorNames() {
    static const std::array<std::string_view, kColorNameCount> names = [] {
        std::array<std::string_view, kColorNameCount> loaded{};
        for (size_t i = 0; i < kColorNameCount; ++i)
            loaded[i] = resources::LoadResourceString(kFirstColorNameId + static_cast<unsigned>(i))
                            .value_or(std::string_view());
        return loaded;
    }();
    return names;
}
