/*
 * Finds the table cell around the caret by walking up the parents in the HTML tree. GetCellContext
 * climbs on to the row, the body section and the table and collects the indices; IsCaretInCell
 * starts from the selection range and does only the first walk. A parent that cannot be read
 * counts as no parent and ends the walk.
 */
#include "tables/CellContext.h"

#include "host/EngineOperations.h"
#include "platform/com/Bstr.h"

namespace tables {
namespace {

std::u16string TagOf(IHTMLElement* element) {
    Bstr tag;
    // An empty tag matches none of the names compared, so EnclosingCell simply climbs on.
    if (FAILED(element->get_tagName(tag.put()))) return {};
    return std::u16string(tag.View());
}

ComPtr<IHTMLElement> ParentOf(IHTMLElement* element) {
    ComPtr<IHTMLElement> parent;
    if (FAILED(element->get_parentElement(parent.put()))) return nullptr;
    return parent;
}

LONG LengthOf(IHTMLElementCollection* collection) {
    LONG length = 0;
    if (!collection || FAILED(collection->get_length(&length))) return 0;
    return length;
}

}  // namespace

ComPtr<IHTMLElement> EnclosingCell(IHTMLElement* element) {
    ComPtr<IHTMLElement> at(element);
    while (at) {
        std::u16string tag = TagOf(at.get());
        // In nested tables the innermost TD wins.
        if (tag == u"TD") return at;
        if (tag == u"BODY") return nullptr;
        at = ParentOf(at.get());
    }
    return nullptr;
}

HRESULT GetCellContext(CellContext* context) {
    if (!context) return E_INVALIDARG;
    *context = CellContext{};
    ComPtr<IHTMLElement> caret;
    HRESULT hr = host::ElementAtCaret(&caret);
    if (FAILED(hr)) return hr;
    ComPtr<IHTMLElement> cell = EnclosingCell(caret.get());
    if (!cell) return E_FAIL;
    ComPtr<IHTMLElement> row = ParentOf(cell.get());
    ComPtr<IHTMLElement> section = row ? ParentOf(row.get()) : nullptr;
    if (!section || TagOf(section.get()) != u"TBODY") return E_FAIL;
    ComPtr<IHTMLElement> table = ParentOf(section.get());
    if (!table) return E_FAIL;

    // Filled apart from `context`, which stays empty when a later step fails.
    CellContext found;
    if (FAILED(cell.As(&found.cell)) || FAILED(row.As(&found.row)) ||
        FAILED(table.As(&found.table)))
        return E_FAIL;
    LONG value = 0;
    if (FAILED(found.cell->get_cellIndex(&value))) return E_FAIL;
    found.cellIndex = value;
    if (FAILED(found.row->get_rowIndex(&value))) return E_FAIL;
    found.rowIndex = value;
    ComPtr<IHTMLElementCollection> cells, rows;
    if (FAILED(found.row->get_cells(cells.put())) || FAILED(found.table->get_rows(rows.put())))
        return E_FAIL;
    // A length that cannot be read becomes 0 and does not fail the call.
    found.cellCount = LengthOf(cells.get());
    found.rowCount = LengthOf(rows.get());
    *context = std::move(found);
    return S_OK;
}

bool IsCaretInCell() {
    ComPtr<IHTMLTxtRange> range;
    if (FAILED(host::GetSelectionRange(&range))) return false;
    ComPtr<IHTMLElement> parent;
    if (FAILED(range->parentElement(parent.put())) || !parent) return false;
    // The section is not tested here: a TD in a THEAD row gives true, though GetCellContext fails
    // for it.
    return EnclosingCell(parent.get()) != nullptr;
}

}  // namespace tables
