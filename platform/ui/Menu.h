#pragma once
// A popup menu as data: items with their command identifiers, texts,
// separators and submenus, and the enabled and checked state an update
// gives each item. Menus are values: the owner builds one from a menu
// resource, updates its items, and hands it to TrackPopupMenu
// (PopupMenu.h), which shows it and reports the command picked.
#include <functional>
#include <string>
#include <vector>

namespace ui {

struct MenuItem;

struct Menu {
    std::vector<MenuItem> items;

    MenuItem& Add(unsigned id, std::string text);
    void AddSeparator();
    // A submenu titled `text`; the reference stays valid until the next Add.
    Menu& AddPopup(std::string text);

    // The first command item with `id`, depth first through the submenus.
    MenuItem* Find(unsigned id);
    const MenuItem* Find(unsigned id) const;
    // Every command item, depth first.
    void ForEachCommand(const std::function<void(MenuItem&)>& visit);
};

struct MenuItem {
    enum class Kind { Command, Separator, Popup };

    Kind kind = Kind::Command;
    unsigned id = 0;  // 0 for separators and submenus
    std::string text;
    bool enabled = true;
    bool checked = false;
    Menu popup;  // the submenu's items (Kind::Popup)
};

}  // namespace ui
