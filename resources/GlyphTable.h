#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace resources {

// One entry of the engine's glyph table as the string resources 315 to 331
// hold it: each field introduced by "%%" and ended by "^^", the entry by "**".
struct GlyphEntry {
    std::string tag;
    std::string imageUrl;
    int tagKind = 0;  // 0 opening tag, 1 closing tag, 2 both
    int placement[3] = {};
    int width = 0, height = 0;
};

// nullopt unless `text` is exactly one well-formed entry.
std::optional<GlyphEntry> ParseGlyphEntry(std::string_view text);

constexpr unsigned kFirstGlyphString = 315;
constexpr unsigned kLastGlyphString = 331;

// The seventeen entries in resource order.
std::vector<GlyphEntry> GlyphEntries();

// The order in which the entries are concatenated for the engine.
constexpr unsigned kGlyphTableOrder[] = {315, 316, 317, 318, 319, 320, 321, 322, 323,
                                         324, 325, 327, 326, 328, 329, 331, 330};

// The whole glyph table: the entries concatenated in kGlyphTableOrder.
std::string GlyphTable();

}  // namespace resources
