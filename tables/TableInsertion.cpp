/*
 * Builds a table in the live document from the dialog's settings. OnInsertTable hands the settings
 * over after OK; InsertTable puts in an empty table element, appends its rows and cells, and sets
 * the table's own attributes last. The element is in the document before it has rows, so a row or
 * cell the engine does not give leaves a smaller table rather than none.
 */
#include "tables/TableInsertion.h"

#include <cstdio>

#include "frame/CNSDIMenuFrameWnd.h"
#include "host/EngineOperations.h"
#include "host/UndoUnit.h"
#include "platform/com/Bstr.h"
#include "tables/TableDialogs.h"
#include "tables/TableEdit.h"

namespace tables {
namespace {

constexpr ELEMENT_TAG_ID kTableTag = 92;

// An empty TABLE element put in at the start of `range`, in front of what
// the range holds.
ComPtr<IHTMLTable> NewTableAt(IMarkupServices* markup, IHTMLTxtRange* range) {
    ComPtr<IHTMLElement> element;
    ComPtr<IMarkupPointer> start, end;
    // The steps run in order and stop at the first failure. MovePointersToRange needs both
    // pointers, but the insertion uses the start alone: with no end pointer the element wraps
    // nothing of the selection.
    if (FAILED(markup->CreateElement(kTableTag, nullptr, element.put())) || !element ||
        FAILED(markup->CreateMarkupPointer(start.put())) ||
        FAILED(markup->CreateMarkupPointer(end.put())) ||
        FAILED(markup->MovePointersToRange(range, start.get(), end.get())) ||
        FAILED(markup->InsertElement(element.get(), start.get(), nullptr)))
        return nullptr;
    ComPtr<IHTMLTable> table;
    element.As(&table);
    return table;
}

}  // namespace

void OnInsertTable() {
    if (!host::EngineReady()) return;
    CInsertTableDlg dialog(CNSDIMenuFrameWnd::Current());
    if (dialog.DoModal() != IDOK) return;
    InsertTable(dialog.settings());
}

void InsertTable(const CInsertTableDlg::Settings& s) {
    ComPtr<IHTMLTxtRange> range;
    if (FAILED(host::GetSelectionRange(&range))) return;
    ComPtr<IMarkupServices> markup;
    if (FAILED(host::Engine().document->QueryInterface(IID_PPV_ARGS(markup.put())))) return;
    // Opened before the first change and closed on every return below, so the element, its cells
    // and their attributes undo together.
    host::UndoUnit unit;
    ComPtr<IHTMLTable> table = NewTableAt(markup.get(), range.get());
    if (!table) return;
    for (int r = 0; r < s.rows; ++r) {
        // Index -1 appends, so rows and cells arrive in reading order. A null row skips its column
        // loop.
        ComPtr<IHTMLTableRow> row = InsertRow(table.get(), -1);
        for (int c = 0; row && c < s.columns; ++c) {
            ComPtr<IHTMLTableCell> cell = InsertCell(row.get(), -1);
            if (!cell) continue;
            cell->put_noWrap(s.wrap ? VARIANT_TRUE : VARIANT_FALSE);
            cell->put_borderColor(TextValue(s.cellBorderColor));
            if (!s.cellBgColor.empty()) cell->put_bgColor(Variant(s.cellBgColor));
            cell->put_align(Bstr(s.cellAlign).get());
        }
    }
    table->put_border(Variant(int32_t{s.border}));
    table->put_borderColor(TextValue(s.borderColor));
    table->put_cellPadding(Variant(int32_t{s.padding}));
    table->put_cellSpacing(Variant(int32_t{s.spacing}));
    table->put_bgColor(TextValue(s.bgColor));
    if (!s.image.empty()) table->put_background(Bstr(s.image).get());
    table->put_align(Bstr(s.align).get());
    char width[24];
    // A width of 50 in percent becomes "50%", and 200 in pixels becomes "200 " with a trailing
    // blank. The longest int takes 11 characters, so 24 leave room for the mark and the
    // terminator.
    std::snprintf(width, sizeof width, "%s%s", std::to_string(s.width).c_str(),
                  s.widthUnit == CInsertTableDlg::kPercent ? "%" : " ");
    table->put_width(Variant(width));
}

}  // namespace tables
