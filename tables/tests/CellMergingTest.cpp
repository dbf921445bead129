// Merging in four directions and splitting into rows or columns: the markup
// after each command, the refusals, and one Undo taking it back.
#include "tables/tests/TableFixture.h"

namespace {

constexpr unsigned kRight = 32835, kLeft = 32836, kDown = 32837, kUp = 32838, kRows = 32839,
                   kColumns = 32840;
// Cases that expect this message are merges that must not happen; they leave the expected markup
// empty.
constexpr const char* kRefused = "Can't merge cells !!!";

// In the first row a covers columns 0 and 1, so b is cell 1 but stands in column 2. In the second
// row column 2 belongs to cell 2, e. Code that took cell indexes for columns would fail here.
const std::string kUnderWide =
    T("<TR><TD colspan=2>a</TD><TD>b</TD></TR><TR><TD>c</TD><TD>d</TD><TD>e</TD></TR>");
// b starts in the first row and also covers column 1 of the second, where c is the sole cell.
const std::string kTallRight = T("<TR><TD>a</TD><TD rowspan=2>b</TD></TR><TR><TD>c</TD></TR>");

using CellMerging = TableGoldenTest;

TEST_F(CellMerging, SidewaysMergesAbsorbTheNeighbourColumnOverTheCellsHeight) {
    // The two numbers in a case are the row and the cell index of the caret. Spelling in the
    // expected markup matters: an attribute the source had keeps its "rowspan", while one the
    // command adds appears as "rowSpan". In the third case a takes in b and c, the second row has
    // no cells left and is removed, and a's span drops from 2 to 1. A neighbour of another height
    // is refused because the merged area would not be a rectangle.
    const Golden cases[] = {
        {"right", T("<TR><TD>A</TD><TD>B</TD></TR>"), 0, 0, kRight,
         T("<TR><TD colSpan=\"2\">AB</TD></TR>")},
        {"left: the cell's own text first", T("<TR><TD>A</TD><TD>B</TD></TR>"), 0, 1, kLeft,
         T("<TR><TD colSpan=\"2\">BA</TD></TR>")},
        {"right of a tall cell: two cells, top to bottom; the emptied row goes",
         T("<TR><TD rowspan=2>a</TD><TD>b</TD></TR><TR><TD>c</TD></TR>"), 0, 0, kRight,
         T("<TR><TD rowspan=\"1\" colSpan=\"2\">abc</TD></TR>")},
        // The absorbed cell spanned the empty row too: only cells still in
        // the table are changed, so Undo restores it whole.
        {"right, two tall cells over an empty row",
         T("<TR><TD rowspan=2>a</TD><TD rowspan=2>b</TD></TR><TR></TR>"), 0, 0, kRight,
         T("<TR><TD rowspan=\"1\" colSpan=\"2\">ab</TD></TR>")},
        {"right, the neighbour twice as tall", kTallRight, 0, 0, kRight, "", kRefused},
        {"right, the neighbour's slot covered from above", kTallRight, 1, 0, kRight, "", kRefused},
        {"right of the last column", kTallRight, 0, 1, kRight, "", kRefused},
        {"left of the first column", kTallRight, 0, 0, kLeft, "", kRefused},
        {"left, the neighbour wider", kUnderWide, 0, 1, kLeft, "", kRefused},
        {"left, under a wider cell", kUnderWide, 1, 2, kLeft,
         T("<TR><TD colspan=\"2\">a</TD><TD>b</TD></TR><TR><TD>c</TD><TD "
           "colSpan=\"2\">ed</TD></TR>")},
    };
    for (const Golden& g : cases) Check(g);
}

// In the first case c is two columns wide, so the run above it is a and b. The cell that stays is
// b, which takes on c's width and grows to two rows, with the texts joined as "abc". A row emptied
// by the merge is removed and costs the cells spanning it one row: a over d grows from 2 to 3 and
// falls back to 2, while n ends above that row and stays at 2.
TEST_F(CellMerging, UpAndDownMergesAbsorbARunAsWideAsTheCell) {
    const Golden cases[] = {
        {"up: the run's right cell survives, upper texts first",
         T("<TR><TD>a</TD><TD>b</TD><TD>x</TD></TR><TR><TD colspan=2>c</TD><TD>y</TD></TR>"), 1, 0,
         kUp, T("<TR><TD rowSpan=\"2\" colSpan=\"2\">abc</TD><TD>x</TD></TR><TR><TD>y</TD></TR>")},
        {"up, emptying the row: it goes, and the merged cell with it",
         T("<TR><TD>a</TD><TD>b</TD></TR><TR><TD colspan=2>c</TD></TR>"), 1, 0, kUp,
         T("<TR><TD rowSpan=\"1\" colSpan=\"2\">abc</TD></TR>")},
        {"up in the first row", T("<TR><TD>a</TD></TR><TR><TD>b</TD></TR>"), 0, 0, kUp, "",
         kRefused},
        {"up under a taller cell",
         T("<TR><TD "
           "rowspan=2>a</TD><TD>x</TD></TR><TR><TD>y</TD></TR><TR><TD>b</TD><TD>z</TD></TR>"),
         2, 0, kUp, "", kRefused},
        {"up under a wider cell", T("<TR><TD colspan=2>a</TD></TR><TR><TD>b</TD><TD>c</TD></TR>"),
         1, 0, kUp, "", kRefused},
        {"down", T("<TR><TD>a</TD><TD>b</TD></TR><TR><TD>c</TD><TD>d</TD></TR>"), 0, 1, kDown,
         T("<TR><TD>a</TD><TD rowSpan=\"2\">bd</TD></TR><TR><TD>c</TD></TR>")},
        {"down, emptying the row: it goes and the cells keep their height", kTallRight, 0, 0, kDown,
         T("<TR><TD rowSpan=\"1\">ac</TD><TD rowspan=\"1\">b</TD></TR>")},
        // Only cells that spanned the removed row lose it: n ends above it.
        {"down, emptying a row a neighbour does not reach",
         T("<TR><TD rowspan=2>a</TD><TD rowspan=2>n</TD></TR><TR></TR><TR><TD>d</TD></TR>"), 0, 0,
         kDown, T("<TR><TD rowspan=\"2\">ad</TD><TD rowspan=\"2\">n</TD></TR><TR></TR>")},
        {"down from a cell reaching the last row", kTallRight, 0, 1, kDown, "", kRefused},
        {"down onto a taller cell", T("<TR><TD>a</TD></TR><TR><TD rowspan=2>b</TD></TR><TR></TR>"),
         0, 0, kDown, "", kRefused},
    };
    for (const Golden& g : cases) Check(g);
    // The caret starts in c, a cell the upward merge removes, since b in the row above is the one
    // that stays. Without being moved, the caret would have no cell to stand in.
    Load(T("<TR><TD>a</TD><TD>b</TD><TD>x</TD></TR><TR><TD colspan=2>c</TD><TD>y</TD></TR>"));
    CaretIn(1, 0);
    Run(kUp);
    EXPECT_EQ(CaretCellText(), "abc") << "the caret goes into the merged cell";
}

// A split always leaves one new empty cell. A cell spanning several rows or columns gives up the
// last one: three rows become 2 and the new cell stands before d. A cell of span 1 has none to
// give, so a row or column is added and the neighbours grow over it: b gets rowSpan 2 in the first
// case, c gets colSpan 2 in the third. Splitting into columns puts the new cell left of a
// single-column cell but right of a wider one.
TEST_F(CellMerging, SplitsNeverRefuse) {
    const Golden cases[] = {
        {"into rows, one row tall: a row under it, the rest of the row grows",
         T("<TR><TD>a</TD><TD>b</TD></TR>"), 0, 0, kRows,
         T("<TR><TD>a</TD><TD rowSpan=\"2\">b</TD></TR><TR><TD colSpan=\"1\"></TD></TR>")},
        {"into rows, three rows tall: a cell in its last row",
         T("<TR><TD rowspan=3>a</TD><TD>b</TD></TR><TR><TD>c</TD></TR><TR><TD>d</TD></TR>"), 0, 0,
         kRows,
         T("<TR><TD rowspan=\"2\">a</TD><TD>b</TD></TR><TR><TD>c</TD></TR>"
           "<TR><TD colSpan=\"1\"></TD><TD>d</TD></TR>")},
        {"into columns, one column wide: a cell left of it, the rest of the column grows",
         T("<TR><TD>a</TD><TD>b</TD></TR><TR><TD>c</TD><TD>d</TD></TR>"), 0, 0, kColumns,
         T("<TR><TD rowSpan=\"1\"></TD><TD>a</TD><TD>b</TD></TR>"
           "<TR><TD colSpan=\"2\">c</TD><TD>d</TD></TR>")},
        {"into columns, three columns wide: a cell right of it", T("<TR><TD colspan=3>a</TD></TR>"),
         0, 0, kColumns, T("<TR><TD colspan=\"2\">a</TD><TD></TD></TR>")},
    };
    for (const Golden& g : cases) Check(g);
}

}  // namespace
