#include "resources/Menus.h"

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

// The view-tools menu: one toggle per named toolbar.
constexpr MenuEntry kViewTools[] = {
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

// The document context menu; its two submenus repeat the table menu and the
// view-tools menu (with "Special symbols" spelt with a small s here).
constexpr MenuEntry kContext[] = {
    Item(32769, "Select All"),
    kSeparator,
    Item(32776, "Undo"),
    Item(32777, "Redo"),
    kSeparator,
    Item(32768, "Cut"),
    Item(32774, "Copy"),
    Item(32775, "Paste"),
    kSeparator,
    Popup("Table"),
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
    kEnd,
    kSeparator,
    Popup("View tools"),
    Item(32890, "File tools"),
    Item(32868, "General tools"),
    Item(32870, "Format tools"),
    Item(32871, "Table tools"),
    Item(32872, "\"View as ...\" tools"),
    Item(32882, "Position tools"),
    Item(32782, "Element tools"),
    Item(32891, "Special symbols"),
    Item(32815, "Forms tools"),
    kEnd,
    kSeparator,
    Item(32860, "Hyperlink"),
    Item(32862, "Insert Image"),
    kSeparator,
    Item(32771, "Find"),
};

constexpr MenuEntry kTable[] = {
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

// The special-symbols menu shows its items' images only; 32792's text is empty.
constexpr MenuEntry kSymbols[] = {
    Item(32791, "  "), Item(32792, ""),   Item(32793, "  "), Item(32794, "  "), Item(32795, "  "),
    Item(32796, "  "), Item(32797, "  "), Item(32798, "  "), Item(32799, "  "), Item(32800, "  "),
    Item(32801, "  "), Item(32802, "  "), Item(32803, "  "), Item(32804, "  "), Item(32805, "  "),
    Item(32806, "  "), Item(32807, "  "), Item(32808, "  "), Item(32809, "  "), Item(32810, "  "),
    Item(32811, "  "), Item(32812, "  "), Item(32813, "  "), Item(32814, "  "),
};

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

const MenuResource* FindMenu(unsigned id) {
    for (const MenuResource& m : kMenus)
        if (m.id == id) return &m;
    return nullptr;
}

}  // namespace resources
