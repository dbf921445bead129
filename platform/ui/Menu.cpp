/*
 * Builds a menu as a tree of plain values and searches or walks it by recursing into the submenus.
 * Add, AddSeparator and AddPopup append to one level, and AddPopup returns the nested menu to be
 * filled next. The references and pointers handed out point into the items vectors, so appending
 * to the same level can invalidate them.
 */
#include "platform/ui/Menu.h"

namespace ui {

MenuItem& Menu::Add(unsigned id, std::string text) {
    MenuItem& item = items.emplace_back();
    item.id = id;
    item.text = std::move(text);
    return item;
}

void Menu::AddSeparator() {
    items.emplace_back().kind = MenuItem::Kind::Separator;
}

Menu& Menu::AddPopup(std::string text) {
    MenuItem& item = items.emplace_back();
    item.kind = MenuItem::Kind::Popup;
    item.text = std::move(text);
    return item.popup;
}

MenuItem* Menu::Find(unsigned id) {
    return const_cast<MenuItem*>(static_cast<const Menu*>(this)->Find(id));
}

const MenuItem* Menu::Find(unsigned id) const {
    for (const MenuItem& item : items) {
        // The kind is checked as well as the id, so Find(0) does not stop at a separator or
        // submenu, whose id is 0.
        if (item.kind == MenuItem::Kind::Command && item.id == id) return &item;
        if (item.kind == MenuItem::Kind::Popup)
            if (const MenuItem* inner = item.popup.Find(id)) return inner;
    }
    return nullptr;
}

// The visitor may change an item's state but must not add or remove items, since the vectors are
// being iterated.
void Menu::ForEachCommand(const std::function<void(MenuItem&)>& visit) {
    for (MenuItem& item : items) {
        if (item.kind == MenuItem::Kind::Command) visit(item);
        if (item.kind == MenuItem::Kind::Popup) item.popup.ForEachCommand(visit);
    }
}

}  // namespace ui
