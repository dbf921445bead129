/*
 * Reads the engine's collections, turning a missing object or failed call into 0 or null, so calls
 * can be nested as in LengthOf(CellsOf(row).get()).
 */
#include "tables/TableItems.h"

#include "platform/com/Variant.h"

namespace tables {

int32_t LengthOf(IHTMLElementCollection* collection) {
    LONG length = 0;
    // Never negative, so callers may cast the result to an unsigned size.
    if (!collection || FAILED(collection->get_length(&length)) || length < 0) return 0;
    return length;
}

ComPtr<IDispatch> ItemOf(IHTMLElementCollection* collection, int32_t index) {
    ComPtr<IDispatch> item;
    if (!collection || index < 0) return item;
    // The first argument selects by position; the optional second one is passed as missing.
    if (FAILED(collection->item(Variant(index), Variant::Missing(), item.put()))) return nullptr;
    return item;
}

ComPtr<IHTMLElementCollection> RowsOf(IHTMLTable* table) {
    ComPtr<IHTMLElementCollection> rows;
    if (!table || FAILED(table->get_rows(rows.put()))) return nullptr;
    return rows;
}

ComPtr<IHTMLElementCollection> CellsOf(IHTMLTableRow* row) {
    ComPtr<IHTMLElementCollection> cells;
    if (!row || FAILED(row->get_cells(cells.put()))) return nullptr;
    return cells;
}

}  // namespace tables
