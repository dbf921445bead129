#pragma once
// The Format toolbar's three lists kept in step with the engine: the block
// formats refilled from the engine when a document has loaded, and the
// entries matching the engine's font size, font name and block format
// selected (by the lists' own prefix search) when the command state
// changes, after the font dialog and once on the first timer tick. An
// answer of another type (a selection of mixed fonts) or one no entry
// begins with leaves a list as it was. Selecting from here notifies nothing,
// so nothing is applied back.
class CNSDIMenuFrameWnd;

namespace editing::format_lists {

// Empties the block-format list and fills it with the engine's block
// format names, item data counting from 1.
void FillBlockFormats(CNSDIMenuFrameWnd& frame);
// Size and font name.
void SelectFontEntries(CNSDIMenuFrameWnd& frame);
// Size, font name and block format.
void SelectAllEntries(CNSDIMenuFrameWnd& frame);
// Size and font name, and the two colour buttons' current colours.
void SynchroniseOnce(CNSDIMenuFrameWnd& frame);

}  // namespace editing::format_lists
