// The glyph table's entry text: taken whole or not at all.
#include <gtest/gtest.h>

#include "platform/html/edit/GlyphTable.h"

using namespace html;

TEST(GlyphTable, ParsesEntriesAndFindsThemByTag) {
    GlyphTable t;
    ASSERT_TRUE(
        t.Add(u"%%P^^%%res://m/GIFS/pbgn.gif^^%%0^^%%3^^%%3^^%%4^^%%20^^%%15^^%%20^^%%15^^**"
              u"%%h4^^%%res://m/GIFS/trans.gif^^%%2^^%%3^^%%2^^%%4^^%%43^^%%14^^%%43^^%%14^^**"));
    ASSERT_EQ(t.entries().size(), 2u);
    const GlyphEntry& p = t.entries()[0];
    EXPECT_EQ(p.tag, u"p");
    EXPECT_EQ(p.url, u"res://m/GIFS/pbgn.gif");
    EXPECT_EQ(p.kind, GlyphEntry::Kind::Start);
    EXPECT_EQ(p.placement, (std::array<int32_t, 3>{3, 3, 4}));
    EXPECT_EQ(p.width, 20);
    EXPECT_EQ(p.height2, 15);
    EXPECT_EQ(t.For(u"P", false).size(), 1u);
    EXPECT_TRUE(t.For(u"p", true).empty());
    EXPECT_EQ(t.For(u"H4", true).size(), 1u);  // "both" marks either tag
    EXPECT_EQ(t.For(u"h4", false).size(), 1u);

    // The same text again adds nothing; an empty text is no entry and no error.
    ASSERT_TRUE(
        t.Add(u"%%P^^%%res://m/GIFS/pbgn.gif^^%%0^^%%3^^%%3^^%%4^^%%20^^%%15^^%%20^^%%15^^**"));
    EXPECT_EQ(t.entries().size(), 2u);
    EXPECT_TRUE(t.Add(u""));
}

TEST(GlyphTable, AMalformedTextAddsNothing) {
    const char16_t* good = u"%%b^^%%u^^%%1^^%%0^^%%0^^%%0^^%%1^^%%1^^%%1^^%%1^^**";
    const char16_t* bad[] = {
        u"%%b^^%%u^^%%1^^%%0^^%%0^^%%0^^%%1^^%%1^^%%1^^%%1^^",    // no end of entry
        u"%%b^^%%u^^%%1^^%%0^^%%0^^%%0^^%%1^^%%1^^%%1^^**",       // a field short
        u"%%b^^%%u^^%%3^^%%0^^%%0^^%%0^^%%1^^%%1^^%%1^^%%1^^**",  // no such kind
        u"%%b^^%%u^^%%1^^%%0^^%%x^^%%0^^%%1^^%%1^^%%1^^%%1^^**",  // not a number
        u"%%^^%%u^^%%1^^%%0^^%%0^^%%0^^%%1^^%%1^^%%1^^%%1^^**",   // no tag
        u"%%b^^%%u^^%%1^^%%0^^%%0^^%%0^^%%99999999999^^%%1^^%%1^^%%1^^**",
        u"junk",
    };
    for (const char16_t* b : bad) {
        GlyphTable t;
        ASSERT_TRUE(t.Add(good));
        EXPECT_FALSE(t.Add(std::u16string(good) + b)) << static_cast<int>(std::u16string(b).size());
        EXPECT_EQ(t.entries().size(), 1u);
    }
}
