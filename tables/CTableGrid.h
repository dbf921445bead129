#pragma once
// The slot map of a table: its rows and cells, with their spans, laid onto
// a rectangle of grid positions exactly as the browser places them (each
// cell in the first slot of its row left free by the spans from above).
// A command builds one from the table before it changes anything and only
// reads it afterwards, so every index it derives describes the table as it
// was. The map keeps no references to the cells: a command finds the cell
// at a slot through the derivations below and the row's cells.
#include <cstdint>
#include <vector>

#include "platform/html/com/Interfaces.h"

namespace tables {

enum SlotCode : uint8_t {
    SLOT_FREE = 0,      // no cell starts at or covers it (a hole of a ragged table)
    SLOT_ORIGIN = 1,    // a cell's top-left slot
    SLOT_ROWSPAN = 2,   // below an origin, in its column
    SLOT_COLSPAN = 3,   // right of an origin, in its row
    SLOT_BOTHSPAN = 4,  // below and right of an origin
};

class CTableGrid {
  public:
    // A map larger than this many slots is not built (valid() is false):
    // spans can make a small document describe an enormous grid.
    static constexpr int64_t kMaxSlots = int64_t{1} << 24;

    explicit CTableGrid(IHTMLTable* table);

    // False when the table gave no rows or its map would be too large; the
    // map is then empty.
    bool valid() const { return valid_; }
    int32_t rowCount() const { return rowCount_; }
    int32_t colCount() const { return colCount_; }
    // SLOT_FREE outside the map.
    SlotCode slot(int32_t column, int32_t row) const;

  private:
    void Place(int32_t row, int32_t rowSpan, int32_t colSpan, int32_t* nextFree);
    void Mark(int32_t column, int32_t row, SlotCode code) {
        slots_[static_cast<size_t>(column) * rowCount_ + row] = code;
    }

    bool valid_ = false;
    int32_t rowCount_ = 0;
    int32_t colCount_ = 0;
    std::vector<SlotCode> slots_;  // column-major
};

// The grid column of the cell with index n in row r's cells: the non-free
// slots of row r up to the one where the count of origins passes n, less
// one. In a table without holes this is the cell's origin column.
int32_t OriginColumn(const CTableGrid& grid, int32_t row, int32_t n);
// The index in row r's cells of the cell whose origin is at column c: c
// less the covered slots of columns 0 ... c (a free slot counts as a cell).
int32_t CellIndexAt(const CTableGrid& grid, int32_t row, int32_t column);
// For a SLOT_ROWSPAN slot: the row where the cell covering it starts.
int32_t CoveringOriginRow(const CTableGrid& grid, int32_t column, int32_t row);
// The number of origins in columns 0 ... c−1 of row r: the index in that
// row's cells of the cell starting at c, or covering c from row r.
int32_t OriginsBefore(const CTableGrid& grid, int32_t row, int32_t column);

}  // namespace tables
