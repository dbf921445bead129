#pragma once
// The editor's popup menus from the module's menu resources.
#include "platform/ui/Menu.h"

// The popup of menu resource `id` (its items and submenus); empty when the
// module has no such menu.
ui::Menu LoadPopupMenu(unsigned id);
