// The slot map of a table and the derivations between a cell's index in its
// row and its grid column.
#include "tables/CTableGrid.h"
#include "tables/tests/TableFixture.h"

namespace {

// The map row by row, '/' between rows: . free, O origin, R rowspan,
// C colspan, B both.
std::string Picture(const tables::CTableGrid& grid) {
    std::string out;
    for (int32_t r = 0; r < grid.rowCount(); ++r) {
        if (r) out += '/';
        for (int32_t c = 0; c < grid.colCount(); ++c) out += ".ORCB"[grid.slot(c, r)];
    }
    return out;
}

using TableGrid = TableTest;

TEST_F(TableGrid, CellsTakeTheFirstSlotTheSpansFromAboveLeaveFree) {
    struct Case {
        const char* rows;
        const char* picture;
    } cases[] = {
        {"<TR><TD rowspan=2>a</TD><TD>b</TD></TR><TR><TD>c</TD></TR>", "OO/RO"},
        {"<TR><TD rowspan=2 colspan=2>a</TD></TR><TR></TR>", "OC/RB"},
        // ragged: the second row's missing slots stay free
        {"<TR><TD>a</TD><TD>b</TD><TD>c</TD></TR><TR><TD>d</TD></TR>", "OOO/O.."},
        // a span past the last row marks only the rows there are
        {"<TR><TD rowspan=5>a</TD><TD>b</TD></TR><TR><TD>c</TD></TR>", "OO/RO"},
        // no free slot left: the row's next cell is written over column 0
        {"<TR><TD rowspan=2>a</TD><TD>b</TD></TR><TR><TD>c</TD><TD>d</TD></TR>", "OO/OO"},
        {"<TR><TD colspan=3>a</TD></TR><TR><TD>b</TD><TD colspan=2>c</TD></TR>", "OCC/OOC"},
        // header cells are cells of the map too
        {"<TR><TH>h</TH><TD>a</TD></TR>", "OO"},
    };
    for (const Case& c : cases) {
        Load(T(c.rows));
        tables::CTableGrid grid(Table().get());
        ASSERT_TRUE(grid.valid()) << c.rows;
        EXPECT_EQ(Picture(grid), c.picture) << c.rows;
    }
}

TEST_F(TableGrid, DerivationsGoBetweenCellIndicesAndColumns) {
    // a b(rs2) c
    // d   .    e     b covers column 1 of row 1
    // f(cs2)   g
    Load(
        T("<TR><TD>a</TD><TD rowspan=2>b</TD><TD>c</TD></TR><TR><TD>d</TD><TD>e</TD></TR>"
          "<TR><TD colspan=2>f</TD><TD>g</TD></TR>"));
    tables::CTableGrid grid(Table().get());
    EXPECT_EQ(Picture(grid), "OOO/ORO/OCO");
    EXPECT_EQ(tables::OriginColumn(grid, 1, 0), 0);
    EXPECT_EQ(tables::OriginColumn(grid, 1, 1), 2) << "e is pushed right by b";
    EXPECT_EQ(tables::OriginColumn(grid, 2, 1), 2);
    EXPECT_EQ(tables::CellIndexAt(grid, 1, 2), 1);
    EXPECT_EQ(tables::CellIndexAt(grid, 2, 1), 0) << "column 1 of row 2 is f's";
    EXPECT_EQ(tables::CoveringOriginRow(grid, 1, 1), 0);
    EXPECT_EQ(tables::OriginsBefore(grid, 1, 2), 1);
}

TEST_F(TableGrid, AFreeSlotCountsAsACell) {
    Load(T("<TR><TD>a</TD><TD>b</TD><TD>c</TD></TR><TR><TD>d</TD></TR>"));
    tables::CTableGrid grid(Table().get());
    EXPECT_EQ(tables::CellIndexAt(grid, 1, 2), 2) << "past the row's cells: no cell there";
}

TEST_F(TableGrid, AGridTooLargeToHoldIsNotBuilt) {
    // Two cells a thousand columns wide in each of 20,000 rows describe 40
    // million slots from a few hundred kilobytes of markup.
    std::string rows;
    for (int r = 0; r < 20000; ++r) rows += "<TR><TD colspan=1000></TD><TD colspan=1000></TD></TR>";
    Load(T(rows));
    tables::CTableGrid grid(Table().get());
    EXPECT_FALSE(grid.valid());
    EXPECT_EQ(grid.slot(0, 0), tables::SLOT_FREE);
}

}  // namespace
