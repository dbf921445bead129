/*
 * Reads a text of glyph records into entries and finds those that mark a given start or end tag. A
 * record is ten %%value^^ fields closed by **: tag, url, then eight numbers. Parse builds its list
 * aside and hands it over only when the whole text is good, so a bad record anywhere leaves the
 * table as it was.
 */
#include "platform/html/edit/GlyphTable.h"

#include <algorithm>
#include <limits>

#include "platform/html/dom/Element.h"

namespace html {

namespace {

// One "%%value^^" field at `*at`; false when the text is not one.
bool Field(std::u16string_view text, size_t* at, std::u16string_view* value) {
    if (text.substr(*at, 2) != u"%%") return false;
    size_t end = text.find(u"^^", *at + 2);
    if (end == std::u16string_view::npos) return false;
    *value = text.substr(*at + 2, end - *at - 2);
    *at = end + 2;
    return true;
}

bool Number(std::u16string_view s, int32_t* out) {
    // Ten digits cannot overflow the 64-bit sum, so the range check can wait until the end:
    // 2147483647 passes, 2147483648 does not.
    if (s.empty() || s.size() > 10) return false;
    int64_t v = 0;
    for (char16_t c : s) {
        if (c < u'0' || c > u'9') return false;
        v = v * 10 + (c - u'0');
    }
    if (v > std::numeric_limits<int32_t>::max()) return false;
    *out = static_cast<int32_t>(v);
    return true;
}

}  // namespace

bool GlyphEntry::Marks(std::u16string_view tagName, bool endTag) const {
    if (!EqualsIgnoringCase(tag, tagName)) return false;
    return kind == Kind::Both || (kind == Kind::End) == endTag;
}

bool GlyphTable::Parse(std::u16string_view text, std::vector<GlyphEntry>* out) {
    std::vector<GlyphEntry> parsed;
    size_t at = 0;
    while (at < text.size()) {
        std::u16string_view f[10];
        for (auto& v : f)
            if (!Field(text, &at, &v)) return false;
        if (text.substr(at, 2) != u"**") return false;
        at += 2;
        GlyphEntry e;
        int32_t n[8];
        for (int i = 0; i < 8; ++i)
            if (!Number(f[i + 2], &n[i])) return false;
        // The bound on n[0] has to hold before its cast to Kind below.
        if (f[0].empty() || n[0] > 2) return false;
        e.tag = ToAsciiLower(f[0]);
        e.url = std::u16string(f[1]);
        e.kind = static_cast<GlyphEntry::Kind>(n[0]);
        e.placement = {n[1], n[2], n[3]};
        e.width = n[4], e.height = n[5], e.width2 = n[6], e.height2 = n[7];
        parsed.push_back(std::move(e));
    }
    *out = std::move(parsed);
    return true;
}

bool GlyphTable::Add(std::u16string_view text) {
    std::vector<GlyphEntry> parsed;
    if (!Parse(text, &parsed)) return false;
    // Showing the glyphs again (a return to the design view) must not draw
    // each one twice.
    for (GlyphEntry& e : parsed)
        if (std::find(entries_.begin(), entries_.end(), e) == entries_.end())
            entries_.push_back(std::move(e));
    // True even when every entry was already there; DesignAids compares the counts to tell whether
    // anything was added.
    return true;
}

std::vector<const GlyphEntry*> GlyphTable::For(std::u16string_view tagName, bool endTag) const {
    // The pointers reach into entries_, so use them before the table next changes.
    std::vector<const GlyphEntry*> out;
    for (const GlyphEntry& e : entries_)
        if (e.Marks(tagName, endTag)) out.push_back(&e);
    return out;
}

}  // namespace html
