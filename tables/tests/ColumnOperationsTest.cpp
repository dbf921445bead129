// Inserting, removing and moving grid columns: the markup after each
// command, its refusals, and one Undo taking it back.
#include "tables/tests/TableFixture.h"

namespace {

// Drives the column commands through the frame and compares whole-body markup. Three tests list
// Golden cases and hand them to Check, which reloads the document for each, so no case depends on
// the one before. A case names its cell by row and by index in that row, not by grid column; an
// empty result means the body must stay as loaded. The last test runs several commands on one
// document, where the caret left by one command decides what the next acts on.
constexpr unsigned kLeft = 32829, kRight = 32830, kMoveLeft = 32833, kMoveRight = 32834,
                   kRemove = 32861;

const std::string kSquare = T("<TR><TD>a</TD><TD>b</TD></TR><TR><TD>c</TD><TD>d</TD></TR>");

using ColumnOperations = TableGoldenTest;

// In the wide-cell case the new column goes in at column 1, inside d, which covers columns 0 and
// 1. So d grows from 2 to 3 and its row gets no new cell.
TEST_F(ColumnOperations, NewColumnsGetACellPerCellAndWiderCellsGrowOverThem) {
    // A cell made by the command carries rowSpan even when it is 1, while a span that was in the
    // source keeps its lower-case name and gains quotes. The expected strings must keep that
    // difference.
    const Golden cases[] = {
        {"left, plain", kSquare, 0, 1, kLeft,
         T("<TR><TD>a</TD><TD rowSpan=\"1\"></TD><TD>b</TD></TR>"
           "<TR><TD>c</TD><TD rowSpan=\"1\"></TD><TD>d</TD></TR>")},
        {"left, a wider cell from the left grows",
         T("<TR><TD>a</TD><TD>b</TD><TD>c</TD></TR><TR><TD colspan=2>d</TD><TD>e</TD></TR>"), 0, 1,
         kLeft,
         T("<TR><TD>a</TD><TD rowSpan=\"1\"></TD><TD>b</TD><TD>c</TD></TR>"
           "<TR><TD colspan=\"3\">d</TD><TD>e</TD></TR>")},
        {"left of a tall cell: as tall",
         T("<TR><TD rowspan=2>a</TD><TD>b</TD></TR><TR><TD>c</TD></TR>"), 0, 0, kLeft,
         T("<TR><TD rowSpan=\"2\"></TD><TD rowspan=\"2\">a</TD><TD>b</TD></TR>"
           "<TR><TD>c</TD></TR>")},
        {"right of a wide cell: a neighbour where cells end there, growth where they reach on",
         T("<TR><TD colspan=2>a</TD><TD>b</TD></TR><TR><TD>c</TD><TD>d</TD><TD>e</TD></TR>"
           "<TR><TD colspan=3>f</TD></TR>"),
         0, 0, kRight,
         T("<TR><TD colspan=\"2\">a</TD><TD rowSpan=\"1\"></TD><TD>b</TD></TR>"
           "<TR><TD>c</TD><TD>d</TD><TD rowSpan=\"1\"></TD><TD>e</TD></TR>"
           "<TR><TD colspan=\"4\">f</TD></TR>")},
        {"right of the last column", kSquare, 1, 1, kRight,
         T("<TR><TD>a</TD><TD>b</TD><TD rowSpan=\"1\"></TD></TR>"
           "<TR><TD>c</TD><TD>d</TD><TD rowSpan=\"1\"></TD></TR>")},
    };
    for (const Golden& g : cases) Check(g);
}

// A column is refused when a cell in it is wider than the column, whether that cell starts there
// or reaches in from the left. Height is no obstacle: a goes from row 0, and c, which stood in
// column 1, stays as its row's first cell.
TEST_F(ColumnOperations, RemovingTakesOnlyCellsOfTheColumnAndEmptiedRows) {
    const Golden cases[] = {
        {"plain",
         T("<TR><TD>a</TD><TD>b</TD><TD>c</TD></TR><TR><TD>d</TD><TD>e</TD><TD>f</TD></TR>"), 0, 1,
         kRemove, T("<TR><TD>a</TD><TD>c</TD></TR><TR><TD>d</TD><TD>f</TD></TR>")},
        {"a column holding a cell twice as wide",
         T("<TR><TD>a</TD><TD>b</TD></TR><TR><TD colspan=2>c</TD></TR>"), 0, 0, kRemove, "",
         "Can't remove column !!!"},
        {"a column covered by a wider cell",
         T("<TR><TD>a</TD><TD>b</TD></TR><TR><TD colspan=2>c</TD></TR>"), 0, 1, kRemove, "",
         "Can't remove column !!!"},
        {"a tall cell of the column",
         T("<TR><TD rowspan=2>a</TD><TD>b</TD></TR><TR><TD>c</TD></TR>"), 0, 0, kRemove,
         T("<TR><TD>b</TD></TR><TR><TD>c</TD></TR>")},
        // A row too short for the column keeps its cells.
        {"a ragged table", T("<TR><TD>a</TD><TD>b</TD><TD>c</TD></TR><TR><TD>d</TD></TR>"), 0, 2,
         kRemove, T("<TR><TD>a</TD><TD>b</TD></TR><TR><TD>d</TD></TR>")},
        {"the only column: the table goes",
         "<P>x</P>" + T("<TR><TD>a</TD></TR><TR><TD>b</TD></TR>"), 1, 0, kRemove, "<P>x</P>"},
    };
    for (const Golden& g : cases) Check(g);
}

// Past the tall cell, b goes before a in row 0. Row 1 keeps its order, yet c now falls in column 0
// and d stays in column 2, because a covers column 1.
TEST_F(ColumnOperations, MovesSwapColumnsCarryingTextAlignmentAndHeightOnly) {
    // The rowSpan="1" in a result marks the cell that was moved; the neighbour it passed keeps its
    // own attributes.
    const Golden cases[] = {
        {"left: the cell keeps text, alignment and height, not colour or width",
         T("<TR><TD>a</TD><TD bgcolor=red width=50 align=right>b</TD></TR>"), 0, 1, kMoveLeft,
         T("<TR><TD rowSpan=\"1\" align=\"right\">b</TD><TD>a</TD></TR>")},
        {"right", kSquare, 0, 0, kMoveRight,
         T("<TR><TD>b</TD><TD rowSpan=\"1\">a</TD></TR><TR><TD>d</TD><TD "
           "rowSpan=\"1\">c</TD></TR>")},
        {"left of the first column", kSquare, 1, 0, kMoveLeft, "", "Can't move column left !!!"},
        {"right of the last column", kSquare, 0, 1, kMoveRight, "", "Can't move column right !!!"},
        {"right of a wide cell", T("<TR><TD colspan=2>a</TD><TD>b</TD></TR>"), 0, 0, kMoveRight, "",
         "Can't move column right !!!"},
        {"left past a wide cell", T("<TR><TD>a</TD><TD>b</TD></TR><TR><TD colspan=2>c</TD></TR>"),
         0, 1, kMoveLeft, "", "Can't move column left !!!"},
        // Beside a taller cell a row's cell keeps its place in the row: the
        // tall cell moves in its own row, and the row's layout follows.
        {"left past a tall cell",
         T("<TR><TD rowspan=2>a</TD><TD>b</TD><TD>x</TD></TR><TR><TD>c</TD><TD>d</TD></TR>"), 0, 1,
         kMoveLeft,
         T("<TR><TD rowSpan=\"1\">b</TD><TD rowspan=\"2\">a</TD><TD>x</TD></TR>"
           "<TR><TD rowSpan=\"1\">c</TD><TD>d</TD></TR>")},
        // A row too short for the neighbour column keeps its cell.
        {"right in a ragged table", T("<TR><TD>a</TD><TD>b</TD></TR><TR><TD>c</TD></TR>"), 0, 0,
         kMoveRight,
         T("<TR><TD>b</TD><TD rowSpan=\"1\">a</TD></TR><TR><TD rowSpan=\"1\">c</TD></TR>")},
    };
    for (const Golden& g : cases) Check(g);
}

TEST_F(ColumnOperations, TheCaretFollowsTheMovedCellOrGoesToTheNeighbour) {
    Load(kSquare);
    CaretIn(1, 0);
    Run(kMoveRight);
    EXPECT_EQ(CaretCellText(), "c");
    Run(kMoveRight);  // refused: now in the last column
    // Boxes joins the texts shown since the test began, so this also proves that the first move
    // showed none.
    EXPECT_EQ(Boxes(), "Can't move column right !!!");
    EXPECT_EQ(CaretCellText(), "c") << "no cell right of it";
    Run(kMoveLeft);
    EXPECT_EQ(CaretCellText(), "c");
    // Moving right and back restores the order but not the markup: a and c keep the rowSpan they
    // gained, so the body is not kSquare again.
    EXPECT_EQ(Body(), T("<TR><TD rowSpan=\"1\">a</TD><TD>b</TD></TR>"
                        "<TR><TD rowSpan=\"1\">c</TD><TD>d</TD></TR>"));

    Load(T("<TR><TD>a</TD><TD>b</TD></TR><TR><TD colspan=2>c</TD></TR>"));
    CaretIn(0, 1);
    Run(kMoveLeft);  // refused, but the caret goes to the left neighbour
    EXPECT_EQ(CaretCellText(), "a");
}

}  // namespace
