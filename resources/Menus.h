#pragma once
#include <span>

namespace resources {

// A menu resource as the editor uses it: the items of its popup (the first
// submenu of the resource), in order. A submenu is a Popup entry, its items,
// then an End entry.
struct MenuEntry {
    enum Kind { Item, Separator, Popup, End };
    Kind kind;
    unsigned id;       // the command of an Item, 0 otherwise
    const char* text;  // the text of an Item or Popup, "" otherwise
};

struct MenuResource {
    unsigned id;
    std::span<const MenuEntry> entries;
};

// The four menu resources (108, 116, 117, 119), in ascending id order.
std::span<const MenuResource> AllMenus();
// Menu resource `id`, or nullptr when the module has none.
const MenuResource* FindMenu(unsigned id);

}  // namespace resources
