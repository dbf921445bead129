/*
 * Holds the menus as flat constant tables and hands them out together or by identifier. A submenu
 * stands in line: a Popup entry opens it and an End entry closes it, so the two must stay paired.
 * The context menu is joined from the other tables, so a change to the table or view-tools menu
 * shows there too.
 */
#include "resources/Menus.h"

#include <array>

namespace resources {
namespace {

constexpr MenuEntry Item(unsigned id, const char* text) {
    return {MenuEntry::Item, id, text};
}
constexpr MenuEntry kSeparator{MenuEntry::Separator, 0, ""};
constexpr MenuEntry Popup(const char* text) {
    return {MenuEntry::Popup, 0, text};
}
constexpr MenuEntry kEnd{MenuEntry::End, 0, ""};

// The parts one after another.
template <size_t... N>
constexpr auto Join(const std::array<MenuEntry, N>&... parts) {
    // For the context menu the parts hold 10, 22, 3, 9 and 6 entries, 50 in all. The fold runs
    // from left to right, so `at` is 0, 10, 32, 35 and 44 as each part is copied.
    std::array<MenuEntry, (N + ...)> all{};
    size_t at = 0;
    ((std::copy(parts.begin(), parts.end(), all.begin() + at), at += N), ...);
    return all;
}

// `entries` with item `id` titled `text`.
template <size_t N>
constexpr auto Retitled(std::array<MenuEntry, N> entries, unsigned id, const char* text) {
    // `entries` is a copy, so the view-tools menu keeps its own title. An identifier that is not
    // there changes nothing.
    for (MenuEntry& e : entries)
        if (e.kind == MenuEntry::Item && e.id == id) e.text = text;
    return entries;
}

// The view-tools menu: one toggle per named toolbar.
constexpr std::array kViewTools = {
    Item(32890, "File tools"),
    Item(32868, "General tools"),
    Item(32870, "Format tools"),
    Item(32871, "Table tools"),
    Item(32872, "\"View as ...\" tools"),
    Item(32882, "Position tools"),
    Item(32782, "Element tools"),
    Item(32891, "Special Symbols"),
    Item(32815, "Forms tools"),
};

// The identifiers do not follow the order shown: "Merge cell up", 32838, stands before "Merge cell
// down", 32837.
constexpr std::array kTable = {
    Item(32865, "Table properties"),
    kSeparator,
    Item(32827, "Insert row above"),
    Item(32828, "Insert row below"),
    Item(32859, "Remove row"),
    kSeparator,
    Item(32829, "Insert column left"),
    Item(32830, "Insert column right"),
    Item(32861, "Remove column"),
    kSeparator,
    Item(32831, "Move row up"),
    Item(32832, "Move row down"),
    Item(32833, "Move column left"),
    Item(32834, "Move column right"),
    kSeparator,
    Item(32835, "Merge cell right"),
    Item(32836, "Merge cell left"),
    Item(32838, "Merge cell up"),
    Item(32837, "Merge cell down"),
    kSeparator,
    Item(32839, "Split cell into rows"),
    Item(32840, "Split cell into columns"),
};

// The document context menu; its two submenus are the table menu and the
// view-tools menu, with "Special symbols" spelt with a small s here.
constexpr auto kContext =
    Join(std::array{Item(32769, "Select All"), kSeparator, Item(32776, "Undo"), Item(32777, "Redo"),
                    kSeparator, Item(32768, "Cut"), Item(32774, "Copy"), Item(32775, "Paste"),
                    kSeparator, Popup("Table")},
         kTable, std::array{kEnd, kSeparator, Popup("View tools")},
         Retitled(kViewTools, 32891, "Special symbols"),
         std::array{kEnd, kSeparator, Item(32860, "Hyperlink"), Item(32862, "Insert Image"),
                    kSeparator, Item(32771, "Find")});

// The special-symbols menu shows its items' images only; 32792's text is empty.
constexpr auto kSymbols = [] {
    // The identifiers run without a gap from 32791 to 32814.
    std::array<MenuEntry, 24> items{};
    for (unsigned i = 0; i < items.size(); ++i)
        items[i] = Item(32791 + i, 32791 + i == 32792 ? "" : "  ");
    return items;
}();

constexpr MenuResource kMenus[] = {
    {108, kViewTools},
    {116, kContext},
    {117, kTable},
    {119, kSymbols},
};

}  // namespace

std::span<const MenuResource> AllMenus() {
    return kMenus;
}

// The result points into the constant table, so the caller does not free it; an unknown identifier
// gives null.
const MenuResource* FindMenu(unsigned id) {
    for (const MenuResource& m : kMenus)
        if (m.id == id) return &m;
    return nullptr;
}

}  // namespace resources
