#pragma once
// The images that mark tags on the design surface. Entries arrive as text:
// fields introduced by "%%" and ended by "^^", each entry ended by "**":
// tag name, image URL, tag kind (0 start tag, 1 end tag, 2 both), three
// placement codes, then the image's width and height twice. A text is
// taken whole or not at all.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace html {

struct GlyphEntry {
    enum class Kind : uint8_t { Start = 0, End = 1, Both = 2 };
    std::u16string tag;  // lower case
    std::u16string url;
    Kind kind = Kind::Start;
    std::array<int32_t, 3> placement{};
    int32_t width = 0, height = 0;
    int32_t width2 = 0, height2 = 0;

    friend bool operator==(const GlyphEntry&, const GlyphEntry&) = default;
    // Whether the entry marks this tag's start (or end) tag.
    bool Marks(std::u16string_view tagName, bool endTag) const;
};

class GlyphTable {
  public:
    // Parses every entry of `text` and adds those not already kept. False,
    // with nothing added, when any entry is malformed.
    bool Add(std::u16string_view text);
    void Clear() { entries_.clear(); }
    const std::vector<GlyphEntry>& entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }
    // The entries for a tag's start (or end) tag, in the order added.
    std::vector<const GlyphEntry*> For(std::u16string_view tagName, bool endTag) const;

    static bool Parse(std::u16string_view text, std::vector<GlyphEntry>* out);

  private:
    std::vector<GlyphEntry> entries_;
};

}  // namespace html
