#include "frame/PopupMenus.h"

#include <vector>

#include "resources/Menus.h"

ui::Menu LoadPopupMenu(unsigned id) {
    ui::Menu menu;
    const resources::MenuResource* resource = resources::FindMenu(id);
    if (!resource) return menu;
    // The popups being filled, innermost last; a submenu is added to its
    // parent once its End is reached, so references stay valid.
    std::vector<ui::Menu> open{ui::Menu{}};
    std::vector<std::string> titles;
    for (const resources::MenuEntry& entry : resource->entries) {
        switch (entry.kind) {
            case resources::MenuEntry::Item:
                open.back().Add(entry.id, entry.text);
                break;
            case resources::MenuEntry::Separator:
                open.back().AddSeparator();
                break;
            case resources::MenuEntry::Popup:
                open.emplace_back();
                titles.emplace_back(entry.text);
                break;
            case resources::MenuEntry::End: {
                if (open.size() < 2) break;
                ui::Menu done = std::move(open.back());
                open.pop_back();
                open.back().AddPopup(titles.back()) = std::move(done);
                titles.pop_back();
                break;
            }
        }
    }
    return std::move(open.front());
}
