/*
 * Pastes character references into the document, from fixed commands or from the symbol list. Both
 * routes end in InsertSymbolText: a command carries its text from the table below, while a list
 * item carries a position that SymbolListReference turns into an entry of EntityTable.
 */
#include "editing/SymbolCommands.h"

#include <QComboBox>

#include "editing/EntityTable.h"
#include "frame/CNSDIMenuFrameWnd.h"
#include "host/EngineOperations.h"
#include "platform/com/Bstr.h"

namespace {

// Exactly as pasted: the first three have no closing semicolon.
constexpr std::pair<unsigned, const char*> kSymbols[] = {
    {32785, "&nbsp"},    {32786, "&copy"},    {32787, "&reg"},    {32788, "&trade;"},
    {32789, "&euro;"},   {32791, "&bull;"},   {32792, "&ndash;"}, {32793, "&mdash;"},
    {32794, "&dagger;"}, {32795, "&Dagger;"}, {32796, "&fnof;"},  {32797, "&hellip;"},
    {32798, "&permil;"}, {32799, "&euro;"},   {32800, "&sbquo;"}, {32801, "&bdquo;"},
    {32802, "&lsquo;"},  {32803, "&rsquo;"},  {32804, "&ldquo;"}, {32805, "&rdquo;"},
    {32806, "&lsaquo;"}, {32807, "&rsaquo;"}, {32808, "&oelig;"}, {32809, "&OElig;"},
    {32810, "&scaron;"}, {32811, "&Scaron;"}, {32812, "&#382;"},  {32813, "&#381;"},
    {32814, "&Yuml;"},
};

constexpr int kListItems = 99;
constexpr unsigned kSelectionChanged = 1;

}  // namespace

namespace editing {

void InsertSymbolText(std::string_view text) {
    if (!host::EngineReady()) return;
    ComPtr<IHTMLTxtRange> range;
    if (FAILED(host::GetSelectionRange(&range))) return;
    range->pasteHTML(Bstr(text).get());
}

std::string_view SymbolListReference(int position) {
    // Positions outside 0 to 98 give an empty view, which keeps the table index below within 0 to
    // 99.
    if (position < 0 || position >= kListItems) return {};
    // The list leaves out the non-breaking space, the table's fifth entry.
    return EntityTable[static_cast<size_t>(position < 4 ? position : position + 1)];
}

void MapSymbolCommands(CNSDIMenuFrameWnd& frame) {
    CommandMap& map = frame.Commands();
    // Copying the pointer is enough, because the string literals it points to last as long as the
    // program.
    for (auto [id, text] : kSymbols) map.On(id, [text = text] { InsertSymbolText(text); });
    map.On(
        CNSDIMenuFrameWnd::kSymbolCombo,
        [&frame] {
            QComboBox* list = frame.Combo(CNSDIMenuFrameWnd::kSymbolCombo);
            // Qt reports index -1 when no item is current.
            if (!list || list->currentIndex() < 0) return;
            // The position comes from the item's data, not its row, so the rows may be ordered
            // differently from the table.
            InsertSymbolText(SymbolListReference(list->itemData(list->currentIndex()).toInt()));
        },
        kSelectionChanged);
}

}  // namespace editing
