/*
 * Holds the string, toolbar and glyph tables to fixed expected values and to one another. Command
 * numbers lead to status and tooltip texts, and on a toolbar to a picture's position in its strip.
 * The glyph tests look at the parsed entries, at the single text they are joined into, and at
 * input the parser must refuse. The tables are also cross-checked: toolbar buttons need command
 * texts, and the joined glyph text must begin with string 315 and end with string 330.
 */
#include <gtest/gtest.h>

#include <set>

#include "resources/GlyphTable.h"
#include "resources/StringTable.h"
#include "resources/Toolbars.h"

using namespace resources;

// A line feed separates the status from the tooltip. Either side may be empty: 32791 has only the
// tooltip "Bull", 32820 only a status.
TEST(StringTable, CommandTextsSplitIntoStatusAndTooltip) {
    struct Case {
        unsigned id;
        const char* status;
        const char* tooltip;
    } cases[] = {
        {32768, "Cuts the selection and moves it to the Clipboard", "Cut"},
        {32775, "Inserts the Clipboard contents at the insertion point", "Paste"},
        {32849, "Backgroud color", "Backgroud color"},  // the slip is the system's own text
        {32863, "Shows or hides borders", "Show or hide borders"},
        {32869, "Preview the page in browse mode", "Browse mode"},
        {32841, "Save file as...", "Save file as..."},
        {32820, "Inserts hidden input", ""},  // no line feed: no tooltip
        {32790, "Special Symbols", ""},
        {32791, "", "Bull"},
        {32798, "", "permil"},
        {57696, "Selects current font", "Selects current font"},
    };
    for (const Case& c : cases) {
        auto text = LoadCommandText(c.id);
        // Has to stop the test on failure, since the next lines dereference text.
        ASSERT_TRUE(text) << c.id;
        EXPECT_EQ(text->status, c.status) << c.id;
        EXPECT_EQ(text->tooltip, c.tooltip) << c.id;
    }
    // Menu-only commands, the symbols past 32798 and unknown numbers have no text.
    for (unsigned id : {32782u, 32868u, 32891u, 32799u, 32814u, 500u, 0u, 99999u})
        EXPECT_FALSE(LoadResourceString(id)) << id;
}

TEST(StringTable, DialogWordsKeepTheirNumbers) {
    // A missing string compares unequal to the word, so the check fails without dereferencing an
    // empty result.
    EXPECT_EQ(LoadResourceString(287), "aqua");
    EXPECT_EQ(LoadResourceString(302), "yellow");
    EXPECT_EQ(LoadResourceString(305), "center");
    EXPECT_EQ(LoadResourceString(310), "middle");
    EXPECT_EQ(LoadResourceString(314), "pixels");
}

TEST(StringTable, EveryToolbarButtonHasAStatusText) {
    for (const ToolbarResource& t : AllToolbars())
        for (unsigned id : t.items) {
            // Commands 32799 to 32814 are symbols that have toolbar buttons but no text, so they
            // are exempt along with separators.
            if (id == kSeparator || (id >= 32799 && id <= 32814)) continue;
            auto text = LoadCommandText(id);
            ASSERT_TRUE(text) << "toolbar " << t.id << " command " << id;
            // One empty half is allowed, as with the symbols that have only a tooltip; both empty
            // is not.
            EXPECT_FALSE(text->status.empty() && text->tooltip.empty()) << id;
        }
}

TEST(Toolbars, StripPositionsSkipSeparators) {
    const ToolbarResource* general = FindToolbar(105);
    ASSERT_TRUE(general);
    EXPECT_EQ(general->ButtonCount(), 10);
    EXPECT_EQ(general->ImageIndex(32768), 0);
    // Counting from 0, this is item 4 of the list but picture 3, because the separator before it
    // has no picture.
    EXPECT_EQ(general->ImageIndex(32769), 3);  // after one separator
    EXPECT_EQ(general->ImageIndex(32773), 9);
    // A command that is not on the toolbar gives -1, as the separator does.
    EXPECT_EQ(general->ImageIndex(32851), -1);
    EXPECT_EQ(general->ImageIndex(kSeparator), -1);
    EXPECT_EQ(FindToolbar(108), nullptr);
    EXPECT_EQ(FindToolbar(114)->imageWidth, 17);
    EXPECT_EQ(FindToolbar(118)->ButtonCount(), 24);
}

TEST(Toolbars, CompactFormatIsTheFullOneWithoutItsLists) {
    std::vector<unsigned> full;
    // Drops the separators and three commands of toolbar 113 and keeps the order of the rest.
    for (unsigned id : FindToolbar(113)->items)
        if (id != kSeparator && id != 32884 && id != 32873 && id != 32874) full.push_back(id);
    // Toolbar 109 is taken unfiltered, so a separator in it, or a different button order, would
    // fail the comparison.
    const auto compact = FindToolbar(109)->items;
    EXPECT_EQ(full, std::vector<unsigned>(compact.begin(), compact.end()));
}

TEST(GlyphTable, SeventeenEntriesWithTheirSizes) {
    const auto entries = GlyphEntries();
    ASSERT_EQ(entries.size(), 17u);
    // A set merges duplicates, so a final size of 17 proves that no two entries share a picture
    // URL.
    std::set<std::string> urls;
    for (size_t i = 0; i < entries.size(); ++i) {
        // Entries 0 to 10 are 20 x 15 and the remaining six, 11 to 16, are 43 x 14.
        EXPECT_EQ(entries[i].width, i < 11 ? 20 : 43) << i;
        EXPECT_EQ(entries[i].height, i < 11 ? 15 : 14) << i;
        urls.insert(entries[i].imageUrl);
    }
    EXPECT_EQ(urls.size(), 17u);
    EXPECT_EQ(entries[0].tag, "p");
    EXPECT_EQ(entries[1].tagKind, 1);
    EXPECT_EQ(entries[9].imageUrl, "res://curat.dll/GIFS/anchor.gif");
    EXPECT_EQ(entries[9].placement[1], 2);
    EXPECT_EQ(entries[10].tagKind, 2);
}

TEST(GlyphTable, ConcatenatesInTheEnginesOrder) {
    const std::string table = GlyphTable();
    EXPECT_TRUE(table.starts_with(*LoadResourceString(315)));
    EXPECT_TRUE(table.ends_with(*LoadResourceString(330)));
    EXPECT_LT(table.find("divbgn.gif"), table.find("divend.gif"));
    EXPECT_LT(table.find("spanbgn.gif"), table.find("spanend.gif"));
    size_t entries = 0;
    // Each entry ends in "**". Stepping by 2 moves past the whole mark, so "****" would count as
    // two ends and not three.
    for (size_t at = 0; (at = table.find("**", at)) != std::string::npos; at += 2) ++entries;
    EXPECT_EQ(entries, 17u);
}

TEST(GlyphTable, MalformedEntriesAreRefused) {
    // A full entry has ten fields, each opened by %% and closed by ^^, and then "**". The last
    // four are two width and height pairs that must agree, so 20 x 15 followed by 21 x 15 is
    // refused.
    for (const char* bad : {
             "", "**",
             "%%p^^%%u^^%%0^^%%3^^%%3^^%%4^^%%20^^%%15^^%%20^^%%15^^",    // no end
             "%%p^^%%u^^%%0^^%%3^^%%3^^%%4^^%%20^^%%15^^%%20^^**",        // a field short
             "%%p^^%%u^^%%x^^%%3^^%%3^^%%4^^%%20^^%%15^^%%20^^%%15^^**",  // not a number
             "%%p^^%%u^^%%0^^%%3^^%%3^^%%4^^%%20^^%%15^^%%21^^%%15^^**",  // sizes differ
             "%%^^%%u^^%%0^^%%3^^%%3^^%%4^^%%20^^%%15^^%%20^^%%15^^**",   // no tag
             "p^^%%u^^%%0^^%%3^^%%3^^%%4^^%%20^^%%15^^%%20^^%%15^^**",    // no field start
         })
        EXPECT_FALSE(ParseGlyphEntry(bad)) << bad;
}
