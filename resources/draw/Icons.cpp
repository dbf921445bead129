/*
 * Draws the module's pictures on an IconCanvas: buttons by command id, tag glyphs by file name,
 * and the toolbox image, browse icon and wave through functions of their own. Small helpers draw
 * the parts that several pictures share, mostly in fixed coordinates for a 16 x 16 cell. Later
 * calls paint over earlier ones, so the order of calls decides what lies in front. DrawButton and
 * DrawGlyph return false, with nothing drawn, for an id or name they do not know.
 */
#include "Icons.h"

#include <QPainter>
#include <string>

// Every button is drawn in one style: black outlines, white paper, navy for
// text lines, yellow for what a command adds, red for what it removes, blue
// arrows for where things go. Tables are the same 3 x 3 grid everywhere.
namespace {

using D = IconCanvas::Direction;

// Draws a sheet with a folded top right corner. The fold takes a 4 x 4 square, so w and h must be
// larger than that. The sheet is opaque and hides what was drawn under it, except at the cut
// corner, which is erased.
void Page(IconCanvas& c, int x, int y, int w, int h) {
    c.Fill(x, y, w, h, 'w');
    c.Frame(x, y, w, h, 'k');
    // folded corner
    c.Line(x + w - 4, y, x + w - 1, y + 3, 'k');
    // Erases the triangle above the fold line, three, two and then one pixel wide, so the
    // background shows there. This comes after the frame, whose corner it has to remove.
    c.Fill(x + w - 3, y, 3, 1, '_');
    c.Fill(x + w - 2, y + 1, 2, 1, '_');
    c.Pixel(x + w - 1, y + 2, '_');
    c.Pixel(x + w - 1, y, '_');
    // The flap's two straight edges, meeting at its inner corner; together with the diagonal they
    // close the small triangle.
    c.VLine(x + w - 4, y, y + 3, 'k');
    c.HLine(x + w - 4, x + w - 1, y + 3, 'k');
}

// Draws n lines of equal width, step pixels apart. With n = 1 the step has no effect, so its value
// in such calls does not matter.
void TextLines(IconCanvas& c, int x, int y, int w, int n, int step, char colour = 'b') {
    for (int i = 0; i < n; ++i) c.HLine(x, x + w - 1, y + i * step, colour);
}

// The table grid: 3 x 3 cells of 3 x 3 inner pixels at x 0..12, y 3..15,
// leaving the top rows and the right columns free for arrows.
constexpr int GX = 0, GY = 3, CW = 4, CH = 4;
// Neighbouring cells share their border line, so a cell takes 4 pixels, 3 inside and 1 line, and
// the whole grid 3 * 4 + 1 = 13. Lines stand at x 0, 4, 8, 12 and y 3, 7, 11, 15. Call it before
// Row, Column or a merge, as its white fill wipes the area.
void Grid(IconCanvas& c, char line = 'k') {
    c.Fill(GX, GY, 3 * CW + 1, 3 * CH + 1, 'w');
    for (int i = 0; i <= 3; ++i) c.VLine(GX + i * CW, GY, GY + 3 * CH, line);
    for (int j = 0; j <= 3; ++j) c.HLine(GX, GX + 3 * CW, GY + j * CH, line);
}
// Fills the insides and leaves the lines alone: row 1 covers y 8 to 10.
void Row(IconCanvas& c, int row, char fill) {
    for (int i = 0; i < 3; ++i) c.Fill(GX + i * CW + 1, GY + row * CH + 1, CW - 1, CH - 1, fill);
}
// The same for a column: column 2 covers x 9 to 11.
void Column(IconCanvas& c, int col, char fill) {
    for (int j = 0; j < 3; ++j) c.Fill(GX + col * CW + 1, GY + j * CH + 1, CW - 1, CH - 1, fill);
}
// Merges two neighbouring cells by wiping the line between them.
void MergeRight(IconCanvas& c, int col, int row, char fill) {
    // Seven pixels wide: two insides of 3 and the line between them. col may be 0 or 1; with 2 the
    // fill would run over the grid's right edge.
    c.Fill(GX + col * CW + 1, GY + row * CH + 1, 2 * CW - 1, CH - 1, fill);
}
void MergeDown(IconCanvas& c, int col, int row, char fill) {
    // Here row is the upper of the two cells and may be 0 or 1. MergeDown(c, 1, 0, ...) fills x 5
    // to 7, y 4 to 10.
    c.Fill(GX + col * CW + 1, GY + row * CH + 1, CW - 1, 2 * CH - 1, fill);
}
void Cross(IconCanvas& c, int x, int y) {  // a red x, 5 x 5, from (x, y)
    c.Art(x, y, {"rr.rr", ".rrr.", "..r..", ".rrr.", "rr.rr"});
}

void Scissors(IconCanvas& c) {
    c.Art(0, 0,
          {"...k.......k....", "...k.......k....", "...kk.....kk....", "....k.....k.....",
           "....kk...kk.....", ".....k...k......", ".....kk.kk......", "......kkk.......",
           ".......k........", "......bbb.......", ".....bb.bb......", "...bbbb.bbbb....",
           "..bb..b.b..bb...", "..b...b.b...b...", "..bb..b.b..bb...", "...bbb...bbb...."});
}

void Copy(IconCanvas& c) {
    Page(c, 1, 1, 9, 11);
    TextLines(c, 3, 5, 5, 3, 2);
    // The second sheet goes on top of the first and its text. The first sheet's lines run from x 3
    // to 7, but from x 6 on they vanish under the second sheet.
    Page(c, 6, 4, 9, 11);
    TextLines(c, 8, 8, 5, 3, 2);
}

void Paste(IconCanvas& c) {
    c.Art(0, 0,
          {"....kkkkkk......", "..kkkwggwkkk....", ".kYYkkkkkkYYk...", ".kYYYYYYYYYYk...",
           ".kYYYYYYYYYYk...", ".kYYYY........."});
    c.Fill(1, 5, 4, 9, 'Y');
    // The board's outline follows the fill, which also covers column 1. The sheet comes last and
    // hides the end of the bottom line.
    c.VLine(1, 2, 14, 'k');
    c.HLine(1, 6, 14, 'k');
    Page(c, 6, 5, 10, 11);
    TextLines(c, 8, 9, 6, 3, 2);
}

void Magnifier(IconCanvas& c) {
    c.Art(0, 0,
          {"....kkkk........", "..kk....kk......", ".k..wwww..k.....", ".k.ww.....k.....",
           "k.ww......k.....", "k.w........k....", "k.w........k....", "k..........k....",
           ".k........k.....", ".k........k.....", "..kk....kkkk....", "....kkkk.kddk...",
           ".........kdddk..", "..........kdddk.", "...........kddk.", "............kk.."});
    // Wipes the inside of the lens back to transparent, rows 3 to 8, so the highlight below
    // replaces the white the first art put there. The rim lies just outside this box.
    c.Fill(2, 3, 8, 6, '_');
    c.Art(1, 2, {".....", "..ww.", ".w...", ".w..."});
}

// One drawing serves both directions. The mirrored form uses 15 - x, so the tip in column 0 lands
// in column 15; this assumes a cell 16 pixels wide.
void CurvedArrow(IconCanvas& c, bool left) {
    const char* rows[] = {
        "................", "...b............", "..bb............", ".bbbbbbbbbb.....",
        "bbbbbbbbbbbb....", ".bbb.......bb...", "..bb........bb..", "...b.........b..",
        ".............bb.", ".............bb.", ".............bb.", "............bb..",
        "...........bb...", ".........bbb....", "................", "................"};
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (rows[y][x] == 'b') c.Pixel(left ? x : 15 - x, y, 'b');
}

// Takes rows 2 to 6 and leaves the lower half free for the mark that tells the two spelling
// commands apart.
void Abc(IconCanvas& c) {
    c.Text(2, 2, "ABC", 'b');
}

void Floppy(IconCanvas& c) {
    c.Art(1, 1,
          {"kkkkkkkkkkkkkk", "kbwwwwwwwwwwbk", "kbwwwwwwwwwwbk", "kbwgggggggwwbk", "kbwwwwwwwwwwbk",
           "kbwgggggggwwbk", "kbwwwwwwwwwwbk", "kbbbbbbbbbbbbk", "kbbbhhhhhhbbbk", "kbbbhkkhhhbbbk",
           "kbbbhkkhhhbbbk", "kbbbhkkhhhbbbk", ".kbbhhhhhhbbbk", "..kkkkkkkkkkkk"});
}

void Folder(IconCanvas& c, int x, int y) {
    c.Art(
        x, y,
        {".kkkk.........", "kyssyk........", "kyyyyykkkkkkk.", "kysssssssssyk.", "kysYYYYYYYYYYk",
         "ksYyyyyyyyyyYk", "ksYyyyyyyyyYk.", "kYyyyyyyyyyYk.", "kYyyyyyyyyYk..", "kkkkkkkkkkkk.."});
}

void Globe(IconCanvas& c, int x, int y) {
    c.Art(x, y,
          {"...kkkkk...", ".kkBnBBBkk.", ".kBnnnBnBk.", "kBBnnnBnnBk", "kBBBnBBnnBk", "kBBBBBnnnBk",
           "kBBBBBBnBBk", "kBnBBBBBBBk", ".kBnnBBBBk.", ".kkBnBBBkk.", "...kkkkk..."});
}

void Printer(IconCanvas& c) {
    c.Art(0, 1,
          {"....kkkkkkk.....", "....kwwwwwk.....", "....kwbbbwk.....", "....kwwwwwk.....",
           "..kkkkkkkkkkk...", ".khhhhhhhhhhhk..", "kkkkkkkkkkkkkkk.", "khhhhhhhhhhhnhk.",
           "khhhhhhhhhhhhhk.", "kkkkkkkkkkkkkkk.", "kddkwwwwwwwkddk.", ".kkkwbbbbbwkkk..",
           "....kwwwwwk.....", "....kkkkkkk....."});
}

void Padlock(IconCanvas& c) {
    c.Art(3, 1,
          {"...kkkk...", "..k....k..", ".k......k.", ".k......k.", ".k......k.", "kkkkkkkkkk",
           "kyyyyyyyYk", "kyssssssYk", "kyyykkyyYk", "kyyykkyyYk", "kyyyykyyYk", "kyyyyyyyYk",
           "kYYYYYYYYk", "kkkkkkkkkk"});
}

// The cards overlap, and the one drawn last is in front. With frontOnTop the blue card comes last,
// otherwise the white one does. oneStep puts a grey card between the two, which sets moving by one
// level apart from moving all the way.
void Layers(IconCanvas& c, bool frontOnTop, bool oneStep) {
    // Two cards; the one the command moves is blue.
    auto back = [&](int x, int y, char fill) {
        c.Fill(x, y, 8, 7, fill);
        c.Frame(x, y, 8, 7, 'k');
    };
    if (frontOnTop) {
        back(1, 1, 'w');
        if (oneStep) back(4, 4, 'l');
        // With three cards the blue one sits one pixel further out, so more of the grey card stays
        // visible.
        back(oneStep ? 7 : 6, oneStep ? 7 : 6, 'B');
    } else {
        back(6, 6, 'B');
        if (oneStep) back(4, 4, 'l');
        back(1, 1, 'w');
    }
}

// A raised button: light from the top left, dark at the bottom right. The black lines follow the
// white ones and so take the two corners where they meet.
void ButtonBox(IconCanvas& c, int x, int y, int w, int h) {
    c.Fill(x, y, w, h, 'l');
    c.HLine(x, x + w - 1, y, 'w');
    c.VLine(x, y, y + h - 1, 'w');
    c.HLine(x, x + w - 1, y + h - 1, 'k');
    c.VLine(x + w - 1, y, y + h - 1, 'k');
    c.HLine(x + 1, x + w - 2, y + h - 2, 'g');
    c.VLine(x + w - 2, y + 1, y + h - 2, 'g');
}

// A sunken box, the reverse of ButtonBox: dark lines at the top and left, plain white at the other
// two sides. Content should start at x + 2, y + 2 to stay clear of the edge.
void Field(IconCanvas& c, int x, int y, int w, int h) {
    c.Fill(x, y, w, h, 'w');
    c.HLine(x, x + w - 1, y, 'g');
    c.VLine(x, y, y + h - 1, 'g');
    c.HLine(x + 1, x + w - 2, y + 1, 'k');
    c.VLine(x + 1, y + 1, y + h - 2, 'k');
}

void ScrollBar(IconCanvas& c, int x, int y, int h) {
    c.Fill(x, y, 4, h, 'l');
    c.Frame(x, y, 4, h, 'k');
    // Each arrow head is 3 pixels wide at its base, but the bar has only 2 inside its frame; the
    // third pixel falls on the right border, which is black as well.
    c.Head(x + 1 + 1, y + 1, D::Up, 2, 'k');
    c.Head(x + 2, y + h - 2, D::Down, 2, 'k');
}

// Drawn with a real font where a symbol is a typeset character: centred
// across, on a fixed baseline, so quotes keep their height (a low quote and
// a closing one differ only by it). A baseline of kMiddle centres the ink.
constexpr int kMiddle = -1;
// Draws the text on a layer of its own and copies it over pixel by pixel, so typeset characters
// obey the same clipping and the same single colour as the hand-drawn art. Qt's text drawing needs
// a running QGuiApplication.
void Typeset(IconCanvas& c, const QString& text, int pixelSize, bool bold, char colour,
             int baseline) {
    QImage layer(c.width(), c.height(), QImage::Format_ARGB32);
    layer.fill(Qt::transparent);
    {
        QPainter p(&layer);
        // Qt picks another font when this one is not installed, and the shapes then change with
        // it.
        QFont font("DejaVu Sans");
        font.setPixelSize(pixelSize);
        font.setBold(bold);
        font.setStyleStrategy(QFont::NoAntialias);
        font.setHintingPreference(QFont::PreferFullHinting);
        p.setFont(font);
        p.setPen(QColor::fromRgb(IconCanvas::Colour(colour)));
        // The ink rectangle is relative to the text origin, so its top is negative for a character
        // above the baseline. It bounds the visible pixels, not the advance width, which is what
        // makes the centring exact.
        const QRect ink = QFontMetrics(font).tightBoundingRect(text);
        // With a 16-pixel cell and ink 10 high with its top at -10, the baseline becomes 3 + 10 =
        // 13 and the ink fills rows 3 to 12.
        if (baseline == kMiddle) baseline = (c.height() - ink.height()) / 2 - ink.top();
        p.drawText(QPoint((c.width() - ink.width()) / 2 - ink.left(), baseline), text);
    }
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (qAlpha(layer.pixel(x, y)) > 127) c.Pixel(x, y, colour);
}

// Six lines inside the columns 2 to 13. A line of width 8 starts at 2, 4 or 6 for left, centre and
// right, and in the last case ends at 13 like the full-width ones.
void Lines(IconCanvas& c, int align) {  // 0 left, 1 centre, 2 right
    const int widths[] = {12, 8, 12, 6, 12, 9};
    for (int i = 0; i < 6; ++i) {
        const int w = widths[i];
        const int x = align == 0 ? 2 : align == 1 ? 2 + (12 - w) / 2 : 14 - w;
        c.HLine(x, x + w - 1, 2 + 2 * i, 'k');
    }
}

void LetterX(IconCanvas& c, int x, int y) {
    c.Art(x, y, {"bb...bb", ".bb.bb.", "..bbb..", "..bbb..", ".bb.bb.", "bb...bb"});
}

void Positioned(IconCanvas& c) {
    c.Fill(4, 4, 8, 8, 'u');
    c.Frame(4, 4, 8, 8, 'b');
}

}  // namespace

// Returns true once the command's picture is drawn. The ids are those of the lists in
// Toolbars.cpp, and each button there has a picture here, so a new button needs a case as well.
// The canvas is expected to be cleared and of the size its toolbar states.
bool DrawButton(unsigned command, IconCanvas& c) {
    switch (command) {
        // General tools
        case 32768:
            Scissors(c);
            return true;
        case 32774:
            Copy(c);
            return true;
        case 32775:
            Paste(c);
            return true;
        case 32769:  // select all: a dotted frame around the page's text
            // The dots at the bottom and left are shifted by one against the top and right, which
            // puts a dot in each of the four corners.
            for (int i = 0; i < 16; i += 2) {
                c.Pixel(i, 0, 'k'), c.Pixel(i + 1, 15, 'k');
                c.Pixel(0, i + 1, 'k'), c.Pixel(15, i, 'k');
            }
            c.Fill(2, 2, 12, 12, 'B');
            // White lines on blue, the way selected text looks; they must follow the fill.
            TextLines(c, 3, 4, 10, 5, 2, 'w');
            return true;
        case 32770:
            c.Art(2, 2,
                  {"rr........rr", "rrr......rrr", ".rrr....rrr.", "..rrr..rrr..", "...rrrrrr...",
                   "....rrrr....", "....rrrr....", "...rrrrrr...", "..rrr..rrr..", ".rrr....rrr.",
                   "rrr......rrr", "rr........rr"});
            return true;
        case 32771:
            Magnifier(c);
            return true;
        case 32776:
            CurvedArrow(c, true);
            return true;
        case 32777:
            CurvedArrow(c, false);
            return true;
        case 32772:
            Abc(c);
            c.Art(4, 8,
                  {"........nn", ".......nn.", "nn....nn..", ".nn..nn...", "..nnnn....",
                   "...nn....."});
            return true;
        case 32773:
            Abc(c);
            // A red zigzag in place of the other command's large tick; the word above it is the
            // same.
            c.Art(1, 9, {"r...r...r...r", ".r.r.r.r.r.r.", "..r...r...r.."});
            c.Art(3, 13, {"nn", "nn"});
            return true;

        // Format tools
        case 32884:  // block format list: a paragraph mark
            c.Art(
                4, 1,
                {"..kkkkkk", ".kkkkk.k", "kkkkkk.k", "kkkkkk.k", ".kkkkk.k", "...kkk.k", "....kk.k",
                 "....kk.k", "....kk.k", "....kk.k", "....kk.k", "....kk.k", "...kkk.kk"});
            return true;
        case 32873:
            Typeset(c, "F", 14, false, 'k', 13);
            return true;
        case 32874:
            c.Text(1, 9, "A", 'k');
            Typeset(c, "A", 14, true, 'k', 13);
            return true;
        case 57696:  // the font dialog: two sizes of A over a blue bar
            c.Art(1, 2,
                  {"....kk.....", "....kk.....", "...k.kk....", "...k.kk....", "..k...kk...",
                   "..kkkkkk...", ".k.....kk..", ".k.....kk..", "kkk...kkkk."});
            // The small A starts four rows lower than the large one, so both end on row 10.
            c.Art(10, 6, {".k...", ".k...", "k.k..", "kkk..", "k.k.."});
            c.HLine(1, 14, 13, 'b');
            c.HLine(1, 14, 14, 'b');
            return true;
        case 32848:  // text colour: A over a red bar
            c.Art(3, 0,
                  {"....kk....", "...kkkk...", "...kk.kk..", "..kk..kk..", "..kkkkkk..",
                   ".kk....kk.", ".kk....kk.", "kkk....kkk"});
            // The bar is filled first and framed second. The frame takes the outer pixels, which
            // leaves 12 x 2 of colour.
            c.Fill(1, 11, 14, 4, 'r');
            c.Frame(1, 11, 14, 4, 'k');
            return true;
        case 32849:  // background colour: a highlighter over a yellow bar
            c.Art(3, 0,
                  {"........kk", ".......kwk", "......kwwk", ".....kwwk.", "....kwwk..",
                   "...kwwk...", "..kbbk....", ".kbbk.....", "kkkk......"});
            c.Fill(1, 11, 14, 4, 'y');
            c.Frame(1, 11, 14, 4, 'k');
            return true;
        case 32845:
            c.Art(3, 2,
                  {"kkkkkkkk.", ".kkk..kkk", ".kkk..kkk", ".kkk..kkk", ".kkkkkkk.", ".kkk..kkk",
                   ".kkk..kkk", ".kkk..kkk", ".kkk..kkk", "kkkkkkkk."});
            return true;
        case 32844:
            c.Art(4, 2,
                  {"...kkkkk", ".....kk.", ".....kk.", "....kk..", "....kk..", "...kk...",
                   "...kk...", "..kk....", "..kk....", "kkkkk..."});
            return true;
        case 32846:
            // The empty string is a blank row that still counts, so the last string, the
            // underline, lands on y 12.
            c.Art(
                3, 1,
                {"kkkk..kkkk", ".kk....kk.", ".kk....kk.", ".kk....kk.", ".kk....kk.", ".kk....kk.",
                 ".kk....kk.", ".kk....kk.", "..kkkkkk..", "..........", "", "kkkkkkkkkk"});
            return true;
        case 32850:
            Lines(c, 0);
            return true;
        case 32856:
            Lines(c, 1);
            return true;
        case 32853:
            Lines(c, 2);
            return true;
        case 32858:  // tabify: lines move right
            TextLines(c, 1, 2, 14, 1, 2, 'k');
            TextLines(c, 7, 5, 8, 3, 3, 'k');
            TextLines(c, 1, 14, 14, 1, 2, 'k');
            // The arrow covers x 1 to 5, as it does for 32855; the two pictures differ in its
            // direction alone.
            c.Arrow(5, 8, D::Right, 2, 'B');
            return true;
        case 32855:  // untabify: lines move left
            TextLines(c, 1, 2, 14, 1, 2, 'k');
            TextLines(c, 7, 5, 8, 3, 3, 'k');
            TextLines(c, 1, 14, 14, 1, 2, 'k');
            c.Arrow(1, 8, D::Left, 2, 'B');
            return true;
        case 32852:
            c.Art(1, 1, {".k", "kk", ".k", ".k", "kkk"});
            c.Text(0, 9, "2", 'k');
            // The lines at y 3 and 11 meet the middle rows of the two numerals, which take rows 1
            // to 5 and 9 to 13.
            TextLines(c, 6, 3, 9, 1, 1, 'k');
            TextLines(c, 6, 11, 9, 1, 1, 'k');
            return true;
        case 32854:
            // Bullets 3 pixels high around the same two rows, 3 and 11, so both kinds of list
            // share their text lines.
            c.Fill(1, 2, 3, 3, 'b');
            c.Fill(1, 10, 3, 3, 'b');
            TextLines(c, 6, 3, 9, 1, 1, 'k');
            TextLines(c, 6, 11, 9, 1, 1, 'k');
            return true;
        case 32783:
            // The X moves as well as the digit: rows 8 to 13 here with the digit above, rows 2 to
            // 7 for the subscript with the digit below.
            LetterX(c, 1, 8);
            c.Text(10, 1, "2", 'B');
            return true;
        case 32784:
            LetterX(c, 1, 2);
            c.Text(10, 10, "2", 'B');
            return true;

        // Table tools
        case 32851:
            Grid(c);
            Row(c, 0, 'b');
            return true;
        case 32865:  // table properties: the grid with a check list card
            Grid(c);
            Row(c, 0, 'b');
            // The card covers the grid's lower right part, so it is filled white before its frame
            // and marks go on.
            c.Fill(8, 7, 8, 9, 'w');
            c.Frame(8, 7, 8, 9, 'k');
            c.Art(9, 9, {"nk.kk", "..", "nk.kk", "", "nk.kk"});
            return true;
        case 32827:
            // Inserting commands colour the new row or column yellow and add a short arrow. The
            // base of this head spans x 12 to 16: column 12 falls on the grid's right line, and
            // column 16 is clipped by the canvas.
            Grid(c), Row(c, 0, 'y'), c.Arrow(14, 4, D::Up, 2, 'B');
            return true;
        case 32828:
            Grid(c), Row(c, 2, 'y'), c.Arrow(14, 14, D::Down, 2, 'B');
            return true;
        case 32859:
            // Removing commands use red in the middle of the grid and a cross over its top right
            // corner, drawn last to stay whole.
            Grid(c), Row(c, 1, 'r'), Cross(c, 11, 0);
            return true;
        case 32829:
            // The head reaches from y -1 to 3; the row above the canvas is clipped and the lowest
            // one touches the grid's top line.
            Grid(c), Column(c, 0, 'y'), c.Arrow(0, 1, D::Left, 2, 'B');
            return true;
        case 32830:
            Grid(c), Column(c, 2, 'y'), c.Arrow(12, 1, D::Right, 2, 'B');
            return true;
        case 32861:
            Grid(c), Column(c, 1, 'r'), Cross(c, 11, 0);
            return true;
        case 32831:
            // Moving commands mark the middle row or column in light blue, since it has a
            // neighbour on both sides. The longer navy arrow sets them apart from the inserting
            // ones.
            Grid(c), Row(c, 1, 'u'), c.Arrow(14, 3, D::Up, 5, 'b');
            return true;
        case 32832:
            Grid(c), Row(c, 1, 'u'), c.Arrow(14, 15, D::Down, 5, 'b');
            return true;
        case 32833:
            Grid(c), Column(c, 1, 'u'), c.Arrow(1, 1, D::Left, 7, 'b');
            return true;
        case 32834:
            Grid(c), Column(c, 1, 'u'), c.Arrow(11, 1, D::Right, 7, 'b');
            return true;
        // Merging: the two cells become one, an arrow inside showing the direction.
        case 32835:
            // The merged cell covers x 5 to 11, and the arrow, 6 pixels long with its tip at 11,
            // runs along its middle row, y 9.
            Grid(c), MergeRight(c, 1, 1, 'y'), c.Arrow(11, 9, D::Right, 3, 'B');
            return true;
        case 32836:
            Grid(c), MergeRight(c, 0, 1, 'y'), c.Arrow(1, 9, D::Left, 3, 'B');
            return true;
        case 32838:
            // The merged cell is x 5 to 7, y 4 to 10; the tip sits on its top row and the shaft on
            // its middle column.
            Grid(c), MergeDown(c, 1, 0, 'y'), c.Arrow(6, 4, D::Up, 3, 'B');
            return true;
        case 32837:
            Grid(c), MergeDown(c, 1, 1, 'y'), c.Arrow(6, 14, D::Down, 3, 'B');
            return true;
        case 32839:  // split into rows: a tall cell cut across by a dashed line
            Grid(c), MergeDown(c, 1, 0, 'y');
            // Puts red dots at x 5 and 7 on y 7, exactly where the merge wiped the line between
            // the two cells.
            for (int x = GX + CW + 1; x < GX + 2 * CW; x += 2) c.Pixel(x, GY + CH, 'r');
            // Length 0 gives bare heads, one on either side of the cut at y 7.
            c.Arrow(14, 3, D::Up, 0, 'B'), c.Arrow(14, 11, D::Down, 0, 'B');
            return true;
        case 32840:  // split into columns: a wide cell cut down by a dashed line
            Grid(c), MergeRight(c, 0, 1, 'y');
            // The same turned by a quarter: dots at y 8 and 10 on x 4, the wiped line between the
            // first two cells.
            for (int y = GY + CH + 1; y < GY + 2 * CH; y += 2) c.Pixel(GX + CW, y, 'r');
            c.Arrow(1, 1, D::Left, 0, 'B'), c.Arrow(7, 1, D::Right, 0, 'B');
            return true;

        // "View as ..." tools
        case 32863:  // borders: a table of dotted lines
            // Sets every second pixel along the table's lines without calling Grid, so the cells
            // stay transparent instead of white.
            for (int i = 0; i <= 3; ++i)
                for (int k = 0; k <= 12; k += 2) {
                    c.Pixel(GX + i * CW, GY + k, 'k');
                    c.Pixel(GX + k + 1, GY + i * CH, 'k');
                }
            return true;
        case 32864:
            c.Art(0, 4,
                  {".kkkkkkkkkkkk...", "kyyyyyyyyyyyyk..", "kyyyyyyyyyyyyyk.", "kyyyyyyyyyyyyyyk",
                   "kyyyyyyyyyyyyyk.", "kyyyyyyyyyyyyk..", ".kkkkkkkkkkkk..."});
            // The letters are 5 rows high and fill the label's yellow rows 5 to 9 exactly; a
            // taller text would run into the outline.
            c.Text(2, 5, "<P>", 'k');
            return true;
        case 32869:
            Page(c, 0, 0, 12, 15), Globe(c, 5, 5);
            return true;
        case 32857:
            Page(c, 1, 0, 14, 16);
            c.Text(3, 5, "</>", 'B');
            TextLines(c, 3, 12, 10, 1, 2);
            return true;
        case 32894:  // Do TIDY: a page ticked clean
            Page(c, 1, 0, 12, 16);
            TextLines(c, 3, 4, 7, 3, 2, 'g');
            // Drawn last, so the tick lies over the grey lines.
            c.Art(6, 7,
                  {".........nn", "........nn.", "nn.....nn..", ".nn...nn...", "..nn.nn....",
                   "...nnn.....", "....n......"});
            return true;

        // Position tools
        case 32866:  // make absolute: a box with four arrows
            Positioned(c);
            // Two heads one pixel apart give a tip 2 pixels wide, which matches the box: it spans
            // 4 to 11 and so has its middle between 7 and 8. The heads take three rows and leave
            // one free before the box.
            c.Head(8, 0, D::Up, 3, 'k'), c.Head(7, 0, D::Up, 3, 'k');
            c.Head(8, 15, D::Down, 3, 'k'), c.Head(7, 15, D::Down, 3, 'k');
            c.Head(0, 8, D::Left, 3, 'k'), c.Head(0, 7, D::Left, 3, 'k');
            c.Head(15, 8, D::Right, 3, 'k'), c.Head(15, 7, D::Right, 3, 'k');
            return true;
        case 32779:  // absolute mode: "2D" on a positioned box
            Positioned(c);
            c.Fill(2, 2, 12, 12, 'u');
            c.Frame(2, 2, 12, 12, 'b');
            c.Text(4, 5, "2D", 'w');
            return true;
        case 32778:
            for (int y = 1; y < 16; y += 3)
                for (int x = 1; x < 16; ++x) c.Pixel(x, y, x % 3 == 1 ? 'k' : 'h');
            // The second pass skips the rows where y % 3 is 1, because it would otherwise paint
            // grey over the black crossings set by the first.
            for (int x = 1; x < 16; x += 3)
                for (int y = 1; y < 16; ++y)
                    if (y % 3 != 1) c.Pixel(x, y, 'h');
            return true;
        case 32867:  // snap: a box pulled onto the grid by a magnet
            for (int y = 0; y < 16; y += 4)
                for (int x = 0; x < 16; x += 4) c.Pixel(x, y, 'k');
            // The box spans 0 to 8, so its four corners fall on grid points, which stand 4 pixels
            // apart. The magnet follows and covers the lower right corner.
            c.Fill(0, 0, 9, 9, 'u');
            c.Frame(0, 0, 9, 9, 'b');
            c.Art(8, 8,
                  {"..rrrrr.", ".rrrrrrr", "rrr...rr", "rr....rr", "rr...rrr", "ww...ww.",
                   "ww...ww."});
            return true;
        case 32875:
            Padlock(c);
            return true;
        case 32876:
            Layers(c, true, false);
            return true;
        case 32877:
            Layers(c, false, false);
            return true;
        case 32878:
            Layers(c, true, true);
            return true;
        case 32879:
            Layers(c, false, true);
            return true;
        case 32880:
            // The text comes first and the box on top of it. 32881 makes the same calls in the
            // opposite order, which lets the lines run across the box.
            TextLines(c, 0, 2, 16, 7, 2, 'k');
            c.Fill(4, 4, 8, 8, 'u');
            c.Frame(4, 4, 8, 8, 'b');
            return true;
        case 32881:
            c.Fill(4, 4, 8, 8, 'u');
            c.Frame(4, 4, 8, 8, 'b');
            TextLines(c, 0, 2, 16, 7, 2, 'k');
            return true;

        // File tools
        case 32886:
            Page(c, 2, 0, 12, 16);
            return true;
        case 32887:
            Folder(c, 1, 4);
            // The arrow takes rows 0 to 3 and ends right above the folder, which starts at row 4.
            c.Arrow(11, 0, D::Up, 1, 'G');
            return true;
        case 32888:
            // The globe ends at column 10 and the arrow's head begins at 11, so the two do not
            // overlap.
            Globe(c, 0, 4), c.Arrow(13, 0, D::Up, 3, 'G');
            return true;
        case 32892:
            c.Art(1, 1,
                  {"....kkkkkk....", "...krrrrrrk...", "..krrrrrrrrk..", ".krrrrrrrrrrk.",
                   "krrwwrrrrwwrrk", "krrrwwrrwwrrrk", "krrrrwwwwrrrrk", "krrrrrwwrrrrrk",
                   "krrrrwwwwrrrrk", "krrrwwrrwwrrrk", "krrwwrrrrwwrrk", ".krrrrrrrrrrk.",
                   "..krrrrrrrrk..", "...kkkkkkkk..."});
            return true;
        case 32893:
            c.Art(1, 1,
                  {".....nnnn.....", "...nnGGGGnn.n.", "..nG......Gnn.", ".nG........Gn.",
                   ".nG.......nnn.", "nG............", "nG............", "............Gn",
                   "............Gn", ".nnn.......Gn.", ".nG........Gn.", ".nnG......Gn..",
                   ".n.nnGGGGnn...", ".....nnnn....."});
            return true;
        case 32889:
            Floppy(c);
            return true;
        case 32841:
            Floppy(c);
            c.Fill(10, 11, 6, 5, 'w');
            c.Frame(10, 11, 6, 5, 'k');
            c.Pixel(11, 14, 'k'), c.Pixel(13, 14, 'k');  // "..."
            return true;
        case 32842:
            Printer(c);
            return true;
        case 32780:  // properties: a card of check boxes
            Page(c, 1, 0, 14, 16);
            for (int i = 0; i < 3; ++i) {
                // The boxes start at y 3, 7 and 11, and each blue line runs level with the middle
                // of its box.
                c.Frame(3, 3 + 4 * i, 3, 3, 'k');
                c.HLine(8, 12, 4 + 4 * i, 'b');
            }
            // Dots in the first and third box; the second stays empty to show both states.
            c.Pixel(4, 4, 'k'), c.Pixel(4, 12, 'k');
            return true;
        case 32781:  // TIDY configuration: a page with a spanner
            Page(c, 0, 0, 11, 14);
            c.Text(2, 4, "T", 'b');
            c.Art(6, 6,
                  {"....kk...", "...kww.k.", "...kwwkwk", "...kwwwk.", "..kwwwk..", ".kwwk....",
                   "kwwk.....", "kwk......", ".k......."});
            return true;

        // Element tools
        case 32843:  // bookmark: a flag on a pole
            c.VLine(3, 1, 15, 'k');
            c.Art(4, 1, {"rrrrrrrrr", "rrrrrrrr.", "rrrrrrr..", "rrrrrrrr.", "rrrrrrrrr"});
            c.HLine(1, 6, 15, 'k');
            return true;
        case 32860:  // hyperlink: a globe and a chain link
            Globe(c, 0, 0);
            // The chain is laid over the globe's lower right part, so the globe has to be drawn
            // first.
            c.Art(5, 8,
                  {"..kkkk....", ".k....k...", "k..kkkkk..", "k.k...k.k.", ".kkkkk..k.",
                   "...k....k.", "....kkkk.."});
            return true;
        case 32847:
            c.HLine(0, 15, 7, 'g');
            c.HLine(0, 15, 8, 'k');
            c.HLine(0, 15, 6, 'w');
            TextLines(c, 2, 2, 10, 1, 1, 'b');
            TextLines(c, 2, 12, 12, 1, 1, 'b');
            return true;
        case 32862:  // image: a framed picture with a sun and hills
            c.Fill(0, 1, 16, 14, 'C');
            c.Frame(0, 1, 16, 14, 'k');
            c.Art(10, 3, {".yy.", "yyyy", "yyyy", ".yy."});
            // The hills are 14 x 7 pixels and fit exactly inside the frame, whose lines are at x 0
            // and 15 and at y 14.
            c.Art(1, 7,
                  {"....G.........", "...GGG........", "..GGGGG...G...", ".GGGGGGG.GGG..",
                   "GGGGGGGGGGGGGG", "GGGGGGGGGGGGGG", "GGGGGGGGGGGGGG"});
            return true;
        case 32883:
            c.Text(1, 5, "<", 'B'), c.Text(12, 5, ">", 'B'), c.Text(6, 5, "H", 'k');
            return true;
        case 32885:
            c.Text(1, 5, "{", 'B'), c.Text(12, 5, "}", 'B'), c.Text(4, 5, "JS", 'k');
            return true;

        // Special tools (17 x 16)
        case 32785:  // non-breaking space: a blank between two letters
            c.Text(1, 5, "A", 'k'), c.Text(13, 5, "B", 'k');
            // A tray open at the top, 7 pixels wide, in the gap between the letters at x 1 to 3
            // and 13 to 15.
            c.Art(5, 8, {"b.....b", "b.....b", "bbbbbbb"});
            return true;
        case 32786:
            // These signs differ in height and are centred by their ink, unlike the symbol bar's,
            // which share a baseline.
            Typeset(c, QString(QChar(0x00A9)), 15, false, 'k', kMiddle);
            return true;
        case 32787:
            Typeset(c, QString(QChar(0x00AE)), 15, false, 'k', kMiddle);
            return true;
        case 32788:
            Typeset(c, QString(QChar(0x2122)), 16, false, 'k', kMiddle);
            return true;
        case 32789:
            Typeset(c, QString(QChar(0x20AC)), 14, true, 'b', kMiddle);
            return true;
        case 32790:  // the symbol list
            // As wide as the 17-pixel cell; on a cell of 16 the right border would be clipped.
            c.Fill(0, 3, 17, 10, 'w'), c.Frame(0, 3, 17, 10, 'k');
            c.Fill(11, 4, 5, 8, 'l');
            // The head's base is 5 pixels wide, x 11 to 15, the full width of the grey strip.
            c.Head(13, 9, D::Down, 3, 'k');
            c.Text(2, 5, "*", 'b'), c.Text(6, 5, "*", 'b');
            return true;

        // Forms tools
        case 32816:
            ButtonBox(c, 0, 3, 16, 10), c.Text(4, 5, "OK", 'k');
            return true;
        case 32821:
            c.Art(2, 2,
                  {"....gggg....", "..ggwwwwgg..", ".gwwwwwwwwl.", ".gwwwwwwwwl.", "gwwwwkkwwwwl",
                   "gwwwkkkkwwwl", "gwwwkkkkwwwl", "gwwwwkkwwwwl", ".gwwwwwwwwl.", ".gwwwwwwwwl.",
                   "..llwwwwll..", "....llll...."});
            return true;
        case 32817:
            c.Fill(3, 3, 10, 10, 'w');
            c.Frame(3, 3, 10, 10, 'k');
            c.Art(5, 5, {".....k", "....kk", "k..kk.", "kkkk..", ".kk..."});
            return true;
        case 32823:
            // Reset and submit share the button box; direction and colour of the arrow tell them
            // apart.
            ButtonBox(c, 0, 3, 16, 10), c.Arrow(5, 7, D::Left, 5, 'r');
            return true;
        case 32824:
            ButtonBox(c, 0, 3, 16, 10), c.Arrow(11, 7, D::Right, 5, 'G');
            return true;
        case 32819:
            Field(c, 0, 1, 16, 14);
            ScrollBar(c, 11, 2, 12);
            // A selected line: blue fill first, then the white text on it. The remaining lines
            // below are black on white.
            c.Fill(2, 4, 9, 3, 'b');
            TextLines(c, 3, 5, 6, 1, 1, 'w');
            TextLines(c, 3, 8, 6, 3, 2, 'k');
            return true;
        case 32818:
            Field(c, 0, 4, 16, 8);
            ButtonBox(c, 10, 5, 6, 7);
            // Again two heads side by side: the tip is 2 pixels wide at x 12 and 13, the base 4.
            c.Head(12, 9, D::Down, 2, 'k');
            c.Head(13, 9, D::Down, 2, 'k');
            TextLines(c, 3, 7, 5, 1, 1, 'k');
            return true;
        case 32825:
            Field(c, 0, 1, 16, 14);
            // At x 12 the bar ends in column 15 and covers the field's right edge; the list box
            // has it one column further in.
            ScrollBar(c, 12, 2, 12);
            TextLines(c, 3, 4, 7, 5, 2, 'k');
            return true;
        case 32822:
            Field(c, 0, 4, 16, 8), c.Text(3, 6, "***", 'k');
            return true;
        case 32826:
            Field(c, 0, 4, 16, 8);
            c.Text(3, 6, "ab", 'k');
            // The caret is as high as the letters, rows 6 to 10.
            c.VLine(11, 6, 10, 'k');
            return true;
        case 32820:  // hidden input: a field drawn only in dashes
            // The dashes follow the outline that the text box fills at 0, 4 with size 16 x 8, so
            // the two buttons match in shape.
            for (int x = 0; x < 16; x += 2) c.Pixel(x, 4, 'g'), c.Pixel(x + 1, 11, 'g');
            for (int y = 4; y < 12; y += 2) c.Pixel(0, y, 'g'), c.Pixel(15, y + 1, 'g');
            c.Text(3, 6, "ab", 'g');
            return true;
    }
    // The symbol bar: each image is the character its command pastes.
    static const char16_t kSymbols[] =
        u"\u2022\u2013\u2014\u2020\u2021\u0192\u2026\u2030\u20AC"
        u"\u201A\u201E\u2018\u2019\u201C\u201D\u2039\u203A\u0153"
        u"\u0152\u0161\u0160\u017E\u017D\u0178";
    // The 24 ids map straight onto the 24 characters in order: 32791 is index 0, and 32800 is
    // index 9, the low quote U+201A. Inserting a character in the middle would shift the later
    // pictures against their commands.
    if (command >= 32791 && command <= 32814) {
        // Quotes are mostly air: they get a larger, bolder face to be seen;
        // capitals with marks a smaller one to fit.
        const char16_t symbol = kSymbols[command - 32791];
        // These eight ids are the quotes, indexes 9 to 16, from U+201A to U+203A.
        const bool quote = command >= 32800 && command <= 32807;
        const bool tall = symbol == 0x0160 || symbol == 0x017D || symbol == 0x0178;
        // The per mille sign gets the smaller size too, though it is not in the group with marks.
        const int size = quote ? 14 : tall ? 12 : symbol == 0x2030 ? 12 : 14;
        Typeset(c, QString(QChar(symbol)), size, quote, 'k', 13);
        return true;
    }
    return false;
}

void DrawToolboxImage(IconCanvas& c) {
    Page(c, 0, 0, 13, 15);
    c.Text(2, 3, "<", 'B');
    c.Text(6, 3, ">", 'B');
    TextLines(c, 2, 10, 8, 2, 2);
    // The pencil comes last and covers the end of the lower text line.
    c.Art(8, 5,
          {".......k", "......ky", ".....kyk", "....kyk.", "...kyk..", "..kyk...", ".kkk....",
           ".kk....."});
}

void DrawBrowseIcon(IconCanvas& c) {
    Folder(c, 1, 3);
}

// Looks the name up exactly, then shapes the flag to the canvas's own width and height, so one
// routine serves glyphs of different sizes. The names are those that end the glyph URLs in the
// string table; an unknown one returns false before a pixel is set.
bool DrawGlyph(std::string_view name, IconCanvas& c) {
    // A tag flag: opening tags point right, closing ones left, with the tag's
    // name in small capitals; tags that stand alone are a plain box.
    struct Mark {
        std::string_view name;
        std::string_view text;
        int kind;  // 0 opening, 1 closing, 2 alone
    };
    static const Mark kMarks[] = {
        {"pbgn.gif", "P", 0},       {"pend.gif", "P", 1},       {"table.gif", "TBL", 2},
        {"br.gif", "BR", 2},        {"script.gif", "SCR", 2},   {"comment.gif", "!--", 2},
        {"style.gif", "STY", 2},    {"h3bgn.gif", "H3", 0},     {"h3end.gif", "H3", 1},
        {"anchor.gif", "A", 2},     {"trans.gif", "H4", 2},     {"divend.gif", "DIV", 1},
        {"divbgn.gif", "DIV", 0},   {"formbgn.gif", "FORM", 0}, {"formend.gif", "FORM", 1},
        {"spanend.gif", "SPAN", 1}, {"spanbgn.gif", "SPAN", 0},
    };
    const Mark* mark = nullptr;
    for (const Mark& m : kMarks)
        if (m.name == name) mark = &m;
    if (!mark) return false;

    const int w = c.width(), h = c.height();
    // A height of 15 gives a depth of 7. An even height such as 14 gives 6, and the tip is then
    // two rows high.
    const int point = (h - 1) / 2;  // the arrow's depth
    const char fill = mark->kind == 2 ? 's' : 'y';
    for (int y = 0; y < h; ++y) {
        // Grows towards the top and bottom: at height 15 it is 7 in row 0 and 0 in row 7. In a
        // flag 20 wide, an opening tag's row 0 thus ends at x 12 and its row 7 at 19.
        const int inset = point - std::min(y, h - 1 - y);  // 0 at the middle row
        int x0 = 0, x1 = w - 1;
        if (mark->kind == 0) x1 = w - 1 - inset;
        if (mark->kind == 1) x0 = inset;
        // The fill runs the whole row, and the black end pixels follow, as the fill would cover
        // them.
        c.HLine(x0, x1, y, fill);
        c.Pixel(x0, y, 'k');
        c.Pixel(x1, y, 'k');
        if (y == 0 || y == h - 1) c.HLine(x0, x1, y, 'k');
    }
    if (mark->kind == 0)
        c.Line(w - 1 - point, 0, w - 1, point, 'k'),
            c.Line(w - 1, point, w - 1 - point, h - 1, 'k');
    // Closes the slanted outline. As in the opening case, the comma makes the two Line calls one
    // statement, so both depend on the kind.
    if (mark->kind == 1) c.Line(point, 0, 0, point, 'k'), c.Line(0, point, point, h - 1, 'k');
    std::string text(mark->text);
    // The slash is added before the width is measured, so the centring includes it.
    if (mark->kind == 1) text = "/" + text;
    const int tw = IconCanvas::TextWidth(text);
    // Centres the text in the part without the slant, then moves it one pixel towards the tip. For
    // "FORM", 15 wide, on 43 x 14: (43 - 6 - 15) / 2 + 1 = 12. A plain box centres over its full
    // width.
    int x = mark->kind == 0   ? (w - point - tw) / 2 + 1
            : mark->kind == 1 ? point + (w - point - tw) / 2 - 1
                              : (w - tw) / 2;
    c.Text(x, (h - 5) / 2, text, 'k');
    return true;
}

void DrawWave(IconCanvas& c) {
    // One period of the wave; the style repeats it along the word's bottom.
    static const int kHeight[] = {2, 1, 0, 1};
    // The heights repeat every 4 columns, so the canvas width should be a multiple of 4 for the
    // copies to join without a break, and its height at least 3, or the lowest points are clipped.
    for (int x = 0; x < c.width(); ++x) c.Pixel(x, kHeight[x % 4], 'r');
}
