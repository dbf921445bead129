// The special symbols: each command and each list item pastes its
// reference over the selection; with an element selected nothing changes.
#include <QComboBox>

#include "editing/tests/FormattingFixture.h"
#include "platform/ui/PopupMenu.h"

namespace {

// Covers the routes by which a symbol reaches the document: a command, an item of the symbol list
// and a pick from a drop-down menu. The lookup from list position to reference is checked alone
// first; the other tests run against an open document and compare its serialized body. Rounds that
// share a document use command 32776 to bring back the starting text, because the next Select has
// to find the "-" again.
TEST(SymbolList, ItemsMapToTheEntityTableSkippingTheNonBreakingSpace) {
    // Position 98 is the last that yields a reference; 99 and -1 lie just outside the list and
    // give an empty string.
    const std::pair<int, const char*> cases[] = {{0, "&quot;"}, {3, "&gt;"}, {4, "&Agrave;"},
                                                 {98, "&yen;"}, {99, ""},    {-1, ""}};
    for (auto [position, reference] : cases)
        EXPECT_EQ(editing::SymbolListReference(position), reference);
}

TEST_F(FormattingTest, EverySymbolCommandReplacesTheSelectedText) {
    // The second column is what the document serializes, not what was pasted: the non-breaking
    // space comes back as a reference, the others as characters. Both 32789 and 32799 give the
    // euro sign.
    const std::pair<unsigned, const char*> cases[] = {
        {32785, "&nbsp;"}, {32786, "©"}, {32787, "®"}, {32788, "™"}, {32789, "€"}, {32791, "•"},
        {32792, "–"},      {32793, "—"}, {32794, "†"}, {32795, "‡"}, {32796, "ƒ"}, {32797, "…"},
        {32798, "‰"},      {32799, "€"}, {32800, "‚"}, {32801, "„"}, {32802, "‘"}, {32803, "’"},
        {32804, "“"},      {32805, "”"}, {32806, "‹"}, {32807, "›"}, {32808, "œ"}, {32809, "Œ"},
        {32810, "š"},      {32811, "Š"}, {32812, "ž"}, {32813, "Ž"}, {32814, "Ÿ"},
    };
    Open(u"<P>a-b</P>");
    for (auto [id, shown] : cases) {
        ASSERT_TRUE(Select(u"-")) << id;
        Command(id);
        EXPECT_EQ(Body(), std::string("<P>a") + shown + "b</P>") << id;
        ASSERT_EQ(document->put_designMode(Bstr("On").get()), S_OK);
        Command(32776);
        // A fatal check, since a paragraph that was not restored would make each later round fail
        // for the wrong reason.
        ASSERT_EQ(Body(), "<P>a-b</P>") << id;
    }
}

TEST_F(FormattingTest, TheSymbolListPastesTheReferenceOfTheChosenCharacter) {
    Open(u"<P>a-b</P>");
    const std::pair<int, const char*> cases[] = {{0, "\""}, {4, "À"}, {98, "¥"}, {38, "µ"}};
    for (auto [item, shown] : cases) {
        ASSERT_TRUE(Select(u"-"));
        Choose(CNSDIMenuFrameWnd::kSymbolCombo, item);
        EXPECT_EQ(Body(), std::string("<P>a") + shown + "b</P>") << item;
        Command(32776);
    }
    ASSERT_TRUE(Select(u"-"));
    // Clearing the index is followed by an explicit Command, so the handler really runs with no
    // item chosen.
    frame->Combo(CNSDIMenuFrameWnd::kSymbolCombo)->setCurrentIndex(-1);
    Command(CNSDIMenuFrameWnd::kSymbolCombo, 1);
    EXPECT_EQ(Body(), "<P>a-b</P>") << "no item chosen";
}

TEST_F(FormattingTest, WithAnImageSelectedNoSymbolIsPasted) {
    Open(u"<P>a<IMG id=\"i\" src=\"x.gif\">b</P>");
    ASSERT_TRUE(SelectElement(u"i"));
    for (unsigned id : {32785u, 32786u, 32789u, 32799u, 32814u}) Command(id);
    Choose(CNSDIMenuFrameWnd::kSymbolCombo, 4);
    EXPECT_EQ(Body(), "<P>a<IMG id=\"i\" src=\"x.gif\">b</P>");
}

TEST_F(FormattingTest, TheSymbolButtonsFollowTheDesignRuleAndTheMenuIsAlwaysEnabled) {
    Open(u"<P>a</P>");
    for (unsigned id = 32785; id <= 32790; ++id) EXPECT_TRUE(StateOf(id).enabled) << id;
    frame->Settings().busy = 1;
    for (unsigned id = 32785; id <= 32790; ++id) EXPECT_FALSE(StateOf(id).enabled) << id;
    EXPECT_FALSE(frame->Combo(CNSDIMenuFrameWnd::kSymbolCombo)->isEnabled());
    // Queued ahead of DropDown, which opens the menu and takes the pick. The busy flag is cleared
    // in between so that 32797 can replace the selected "a".
    driver->QueueMenuPick(32797);
    ASSERT_TRUE(Select(u"a"));
    frame->Settings().busy = 0;
    frame->Commands().DropDown(32789, QRect(10, 10, 23, 22));
    ASSERT_EQ(driver->Menus().size(), 1u);
    frame->Settings().busy = 1;
    ui::Menu shown = driver->Menus()[0].menu;
    shown.ForEachCommand([](ui::MenuItem& item) { EXPECT_TRUE(item.enabled) << item.id; });
    EXPECT_EQ(Body(), "<P>…</P>") << "the pick pastes its symbol";
}

}  // namespace
