// Inserting, removing and moving rows: the markup after each command, its
// refusals, and one Undo taking it back.
#include "tables/tests/TableFixture.h"

namespace {

// Checks the row commands by comparing the whole body before and after. The case tables go through
// Check, which loads fresh markup, puts the caret in a cell and runs one command on that cell's
// row. The cell number is an index in the row, so row 1, cell 0 of kTallLeft is c, which stands in
// grid column 1. The last test also runs two moves in a row on one document, to show that the
// caret travels with its row.
constexpr unsigned kAbove = 32827, kBelow = 32828, kUp = 32831, kDown = 32832, kRemove = 32859;

// a | b
// c | d
const std::string kSquare = T("<TR><TD>a</TD><TD>b</TD></TR><TR><TD>c</TD><TD>d</TD></TR>");
// a (two rows) | b
//              | c
const std::string kTallLeft = T("<TR><TD rowspan=2>a</TD><TD>b</TD></TR><TR><TD>c</TD></TR>");

using RowOperations = TableGoldenTest;

// With stacked tall cells, a covers rows 0 and 1 and d covers rows 2 and 3. A row inserted at 3
// falls inside d, which grows from 2 to 3, while a ends above it and stays 2. The new row gets a
// single cell, for column 1.
TEST_F(RowOperations, InsertedRowsRepeatTheLayoutAndStayUnderTallerCells) {
    // New cells are centred and carry colSpan only when wider than one column. Below a tall cell
    // the position counts from the cell's last row: a covers rows 0 and 1, so the new row becomes
    // row 2. With a rowspan of 5 in a two-row table that position lies past the end, so the row is
    // appended and a keeps its 5.
    const Golden cases[] = {
        {"above, plain", kSquare, 1, 0, kAbove,
         T("<TR><TD>a</TD><TD>b</TD></TR><TR><TD align=\"center\"></TD><TD align=\"center\"></TD>"
           "</TR><TR><TD>c</TD><TD>d</TD></TR>")},
        {"above, under a tall cell: it grows, the new row has no cell in its column", kTallLeft, 1,
         0, kAbove,
         T("<TR><TD rowspan=\"3\">a</TD><TD>b</TD></TR><TR><TD align=\"center\"></TD></TR>"
           "<TR><TD>c</TD></TR>")},
        {"above, two stacked tall cells: only the lower one grows",
         T("<TR><TD rowspan=2>a</TD><TD>b</TD></TR><TR><TD>c</TD></TR>"
           "<TR><TD rowspan=2>d</TD><TD>e</TD></TR><TR><TD>f</TD></TR>"),
         3, 0, kAbove,
         T("<TR><TD rowspan=\"2\">a</TD><TD>b</TD></TR><TR><TD>c</TD></TR>"
           "<TR><TD rowspan=\"3\">d</TD><TD>e</TD></TR><TR><TD align=\"center\"></TD></TR>"
           "<TR><TD>f</TD></TR>")},
        {"above, a wide cell gives a wide new cell", T("<TR><TD colspan=2>a</TD></TR>"), 0, 0,
         kAbove,
         T("<TR><TD align=\"center\" colSpan=\"2\"></TD></TR><TR><TD colspan=\"2\">a</TD></TR>")},
        {"below a tall cell: after its last row",
         T("<TR><TD "
           "rowspan=2>a</TD><TD>b</TD></TR><TR><TD>c</TD></TR><TR><TD>d</TD><TD>e</TD></TR>"),
         0, 0, kBelow,
         T("<TR><TD rowspan=\"2\">a</TD><TD>b</TD></TR><TR><TD>c</TD></TR>"
           "<TR><TD align=\"center\"></TD><TD align=\"center\"></TD></TR>"
           "<TR><TD>d</TD><TD>e</TD></TR>")},
        {"below the last row: the cells take the widths above them",
         T("<TR><TD>a</TD><TD>b</TD><TD>c</TD></TR><TR><TD colspan=3>d</TD></TR>"), 1, 0, kBelow,
         T("<TR><TD>a</TD><TD>b</TD><TD>c</TD></TR><TR><TD colspan=\"3\">d</TD></TR>"
           "<TR><TD align=\"center\" colSpan=\"3\"></TD></TR>")},
        {"below, across a taller neighbour: it grows over the new row",
         T("<TR><TD>a</TD><TD rowspan=2>b</TD></TR><TR><TD>c</TD></TR>"), 0, 0, kBelow,
         T("<TR><TD>a</TD><TD rowspan=\"3\">b</TD></TR><TR><TD align=\"center\"></TD></TR>"
           "<TR><TD>c</TD></TR>")},
        {"below a cell whose span passes the table's end: appended",
         T("<TR><TD rowspan=5>a</TD><TD>b</TD></TR><TR><TD>c</TD></TR>"), 0, 0, kBelow,
         T("<TR><TD rowspan=\"5\">a</TD><TD>b</TD></TR><TR><TD>c</TD></TR>"
           "<TR><TD align=\"center\"></TD><TD align=\"center\"></TD></TR>")},
    };
    for (const Golden& g : cases) Check(g);
}

// Both rows of kTallLeft are refused, for different reasons: a reaches into row 1 from above, and
// in row 0 a is taller than b. When all cells of the row share one height the removal goes ahead,
// and the empty row they covered stays behind.
TEST_F(RowOperations, RemovingKeepsTallerCellsWholeAndTheLastRowTakesTheTable) {
    const Golden cases[] = {
        {"a plain row", kSquare, 0, 1, kRemove, T("<TR><TD>c</TD><TD>d</TD></TR>")},
        {"the only row: the table goes", "<P>x</P>" + T("<TR><TD>a</TD></TR>") + "<P>y</P>", 0, 0,
         kRemove, "<P>x</P><P>y</P>"},
        {"a row a cell from above reaches into", kTallLeft, 1, 0, kRemove, "",
         "Can't remove row !!!"},
        {"a row with a taller cell", kTallLeft, 0, 1, kRemove, "", "Can't remove row !!!"},
        {"a row all of whose cells are two rows tall",
         T("<TR><TD rowspan=2>a</TD><TD "
           "rowspan=2>b</TD></TR><TR></TR><TR><TD>c</TD><TD>d</TD></TR>"),
         0, 0, kRemove, T("<TR></TR><TR><TD>c</TD><TD>d</TD></TR>")},
    };
    for (const Golden& g : cases) Check(g);
}

// A move is refused where the row would land inside a tall cell. Moving row 0 down past c, which
// covers rows 1 and 2, would put it between those two rows.
TEST_F(RowOperations, MovesGoOneRowAndTakeTheCaretAlong) {
    const std::string three = T("<TR><TD>a</TD></TR><TR><TD>b</TD></TR><TR><TD>c</TD></TR>");
    const Golden cases[] = {
        {"up", three, 2, 0, kUp, T("<TR><TD>a</TD></TR><TR><TD>c</TD></TR><TR><TD>b</TD></TR>")},
        {"down", three, 0, 0, kDown,
         T("<TR><TD>b</TD></TR><TR><TD>a</TD></TR><TR><TD>c</TD></TR>")},
        {"up from the first row", three, 0, 0, kUp, "", "Can't move row up !!!"},
        {"down from the last row", three, 2, 0, kDown, "", "Can't move row down !!!"},
        {"up into the lower part of a tall cell",
         T("<TR><TD "
           "rowspan=2>a</TD><TD>b</TD></TR><TR><TD>c</TD></TR><TR><TD>d</TD><TD>e</TD></TR>"),
         2, 0, kUp, "", "Can't move row up !!!"},
        {"down onto a row with a tall cell",
         T("<TR><TD>a</TD><TD>b</TD></TR><TR><TD "
           "rowspan=2>c</TD><TD>d</TD></TR><TR><TD>e</TD></TR>"),
         0, 0, kDown, "", "Can't move row down !!!"},
        {"down from under a tall cell", kTallLeft, 1, 0, kDown, "", "Can't move row down !!!"},
        {"a row whose cells differ in height", kTallLeft, 0, 1, kUp, "", "Can't move row up !!!"},
    };
    for (const Golden& g : cases) Check(g);
    Load(three);
    CaretIn(2, 0);
    Run(kUp);
    // The row is now in the middle. Had the caret stayed in the last row, the next command would
    // be refused.
    EXPECT_EQ(CaretCellText(), "c");
    Run(kDown);
    EXPECT_EQ(CaretCellText(), "c");
    // Moving a row up and back gives exactly the first markup; moved columns, by contrast, gain a
    // rowSpan.
    EXPECT_EQ(Body(), three);
}

}  // namespace
