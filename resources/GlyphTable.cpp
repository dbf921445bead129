/*
 * Reads the glyph entries from the string resources in two forms. GlyphEntries parses each string
 * and leaves out a missing or malformed one, so a position in its result need not match an
 * identifier. GlyphTable joins the raw strings unparsed, in the engine's order.
 */
#include "resources/GlyphTable.h"

#include <charconv>

#include "resources/StringTable.h"

namespace resources {
namespace {

bool ToInt(std::string_view s, int& out) {
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The number must fill the whole field: for "12x" the conversion stops at the "x" and the
    // field is refused.
    return ec == std::errc() && end == s.data() + s.size();
}

}  // namespace

std::optional<GlyphEntry> ParseGlyphEntry(std::string_view text) {
    if (!text.ends_with("**")) return std::nullopt;
    text.remove_suffix(2);
    std::vector<std::string_view> fields;
    while (!text.empty()) {
        if (!text.starts_with("%%")) return std::nullopt;
        text.remove_prefix(2);
        // The first "^^" ends the field, so a value cannot contain one.
        const size_t end = text.find("^^");
        if (end == std::string_view::npos) return std::nullopt;
        fields.push_back(text.substr(0, end));
        text.remove_prefix(end + 2);
    }
    if (fields.size() != 10) return std::nullopt;
    GlyphEntry e;
    e.tag = fields[0];
    e.imageUrl = fields[1];
    int w2 = 0, h2 = 0;
    if (!ToInt(fields[2], e.tagKind) || !ToInt(fields[3], e.placement[0]) ||
        !ToInt(fields[4], e.placement[1]) || !ToInt(fields[5], e.placement[2]) ||
        !ToInt(fields[6], e.width) || !ToInt(fields[7], e.height) || !ToInt(fields[8], w2) ||
        !ToInt(fields[9], h2))
        return std::nullopt;
    // The size is given twice, in fields 6 and 7 and again in 8 and 9, counted from 0, and both
    // must agree.
    if (e.tag.empty() || e.imageUrl.empty() || w2 != e.width || h2 != e.height) return std::nullopt;
    return e;
}

std::vector<GlyphEntry> GlyphEntries() {
    std::vector<GlyphEntry> entries;
    for (unsigned id = kFirstGlyphString; id <= kLastGlyphString; ++id)
        if (auto text = LoadResourceString(id))
            if (auto e = ParseGlyphEntry(*text)) entries.push_back(*e);
    return entries;
}

std::string GlyphTable() {
    std::string table;
    for (unsigned id : kGlyphTableOrder)
        if (auto text = LoadResourceString(id)) table += *text;
    return table;
}

}  // namespace resources
