#pragma once
// The "Special tools" toolbar, its drop-down menu and the symbol list: each
// pastes one character reference as HTML over the current selection.
#include <string_view>

class CNSDIMenuFrameWnd;

namespace editing {

// Pastes `text` as HTML into the selection's text range, replacing what is
// selected; nothing happens without the engine or without a text range (an
// element selected).
void InsertSymbolText(std::string_view text);

// The reference the symbol list's item `position` (0 to 98) inserts: the
// entity table's entry of the character the item shows.
std::string_view SymbolListReference(int position);

void MapSymbolCommands(CNSDIMenuFrameWnd& frame);

}  // namespace editing
