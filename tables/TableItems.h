#pragma once
// Reading the engine's rows and cells collections: the length, and item i
// as the interface a table command wants (null when the collection has no
// such item or it is not of that kind).
#include <cstdint>

#include "platform/com/ComPtr.h"
#include "platform/html/com/Interfaces.h"

namespace tables {

// 0 for a missing collection.
int32_t LengthOf(IHTMLElementCollection* collection);

ComPtr<IDispatch> ItemOf(IHTMLElementCollection* collection, int32_t index);

template <class I>
ComPtr<I> ItemAs(IHTMLElementCollection* collection, int32_t index) {
    ComPtr<IDispatch> item = ItemOf(collection, index);
    ComPtr<I> as;
    if (item) item.As(&as);
    return as;
}

ComPtr<IHTMLElementCollection> RowsOf(IHTMLTable* table);
ComPtr<IHTMLElementCollection> CellsOf(IHTMLTableRow* row);

}  // namespace tables
