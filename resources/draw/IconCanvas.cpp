/*
 * Draws single-coloured pixels, lines, boxes, letters and arrows into one cell of a wider image.
 * The shapes all end in Pixel, which clips to the cell, adds the cell's left offset and translates
 * the colour letter through Colour. Several canvases can therefore share one QImage side by side,
 * and a shape that runs over its edge cannot touch the neighbour. The canvas keeps a reference to
 * the image, which has to outlive it.
 */
#include "IconCanvas.h"

#include <cstdlib>
#include <cstring>

namespace {

// 3 x 5 capitals and a few signs, each row three bits from the left.
struct Letter {
    char c;
    unsigned char rows[5];
};
// In a row, 4 is the left pixel, 2 the middle and 1 the right. 'A' is 2, 5, 7, 5, 5: a dot, two
// sides, a full bar, two sides, two sides. Of the small letters there are just a and b.
constexpr Letter kFont[] = {
    {'A', {2, 5, 7, 5, 5}}, {'B', {6, 5, 6, 5, 6}}, {'C', {3, 4, 4, 4, 3}}, {'D', {6, 5, 5, 5, 6}},
    {'E', {7, 4, 6, 4, 7}}, {'F', {7, 4, 6, 4, 4}}, {'G', {3, 4, 5, 5, 3}}, {'H', {5, 5, 7, 5, 5}},
    {'I', {7, 2, 2, 2, 7}}, {'J', {1, 1, 1, 5, 2}}, {'K', {5, 5, 6, 5, 5}}, {'L', {4, 4, 4, 4, 7}},
    {'M', {5, 7, 7, 5, 5}}, {'N', {6, 5, 5, 5, 5}}, {'O', {2, 5, 5, 5, 2}}, {'P', {6, 5, 6, 4, 4}},
    {'Q', {2, 5, 5, 6, 3}}, {'R', {6, 5, 6, 5, 5}}, {'S', {3, 4, 2, 1, 6}}, {'T', {7, 2, 2, 2, 2}},
    {'U', {5, 5, 5, 5, 7}}, {'V', {5, 5, 5, 5, 2}}, {'W', {5, 5, 7, 7, 5}}, {'X', {5, 5, 2, 5, 5}},
    {'Y', {5, 5, 2, 2, 2}}, {'Z', {7, 1, 2, 4, 7}}, {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}},
    {'2', {6, 1, 2, 4, 7}}, {'3', {6, 1, 2, 1, 6}}, {'4', {5, 5, 7, 1, 1}}, {'5', {7, 4, 6, 1, 6}},
    {'/', {1, 1, 2, 4, 4}}, {'!', {2, 2, 2, 0, 2}}, {'-', {0, 0, 7, 0, 0}}, {'<', {1, 2, 4, 2, 1}},
    {'>', {4, 2, 1, 2, 4}}, {'*', {0, 5, 2, 5, 0}}, {'.', {0, 0, 0, 0, 2}}, {'{', {3, 2, 6, 2, 3}},
    {'}', {6, 2, 3, 2, 6}}, {'a', {0, 6, 3, 5, 3}}, {'b', {4, 6, 5, 5, 6}},
};

const Letter* Find(char c) {
    for (const Letter& l : kFont)
        if (l.c == c) return &l;
    return nullptr;
}

}  // namespace

IconCanvas::IconCanvas(QImage& image, int left, int width, int height)
    : image_(image), left_(left), width_(width), height_(height) {
    // Clears the cell to the transparent colour. This runs after the members are set, which Pixel
    // relies on.
    Fill(0, 0, width, height, '_');
}

// Besides the visible colours, '_' gives the transparent grey, so drawing with it erases.
QRgb IconCanvas::Colour(char letter) {
    switch (letter) {
        case '_':
            return 0xFFC0C0C0;  // transparent
        case 'k':
            return 0xFF000000;
        case 'w':
            return 0xFFFFFFFF;
        case 'g':
            return 0xFF808080;
        case 'd':
            return 0xFF404040;
        case 'l':
            return 0xFFE0E0E0;
        case 'h':
            return 0xFFA0A0A4;
        case 'b':
            return 0xFF000080;
        case 'B':
            return 0xFF0000FF;
        case 'u':
            return 0xFF6080E0;  // light blue
        case 'r':
            return 0xFFFF0000;
        case 'R':
            return 0xFF800000;
        case 'y':
            return 0xFFFFFF00;
        case 'Y':
            return 0xFF808000;
        case 'G':
            return 0xFF008000;
        case 'n':
            return 0xFF00C000;
        case 'c':
            return 0xFF008080;
        case 'C':
            return 0xFF00FFFF;
        case 'm':
            return 0xFFFF00FF;
        case 'o':
            return 0xFFFF8000;
        case 's':
            return 0xFFFFF0B0;  // pale yellow
        case 'p':
            return 0xFF800080;
        default:
            std::abort();  // a letter the art does not know is a typo
    }
}

void IconCanvas::Pixel(int x, int y, char c) {
    // Clipping comes before the colour lookup, so an unknown letter outside the cell goes
    // unnoticed.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    image_.setPixel(left_ + x, y, Colour(c));
}

// Both ends are included; x1 < x0 draws nothing.
void IconCanvas::HLine(int x0, int x1, int y, char c) {
    for (int x = x0; x <= x1; ++x) Pixel(x, y, c);
}

void IconCanvas::VLine(int x, int y0, int y1, char c) {
    for (int y = y0; y <= y1; ++y) Pixel(x, y, c);
}

// Bresenham's line with integers, both ends included. From (0,0) to (3,1) it sets (0,0), (1,0),
// (2,1) and (3,1).
void IconCanvas::Line(int x0, int y0, int x1, int y1, char c) {
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        Pixel(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        // The doubled error is taken once, so both tests below judge the same point and can step
        // diagonally.
        const int e2 = 2 * err;
        if (e2 >= dy) err += dy, x0 += sx;
        if (e2 <= dx) err += dx, y0 += sy;
    }
}

void IconCanvas::Frame(int x, int y, int w, int h, char c) {
    HLine(x, x + w - 1, y, c);
    HLine(x, x + w - 1, y + h - 1, c);
    VLine(x, y, y + h - 1, c);
    VLine(x + w - 1, y, y + h - 1, c);
}

void IconCanvas::Fill(int x, int y, int w, int h, char c) {
    for (int j = 0; j < h; ++j) HLine(x, x + w - 1, y + j, c);
}

// Rows may differ in length, and an empty string skips one line of pixels.
void IconCanvas::Art(int x, int y, std::initializer_list<const char*> rows) {
    int j = 0;
    for (const char* row : rows) {
        for (int i = 0; row[i]; ++i)
            if (row[i] != '.' && row[i] != ' ') Pixel(x + i, y + j, row[i]);
        ++j;
    }
}

// Letters advance by 4: three columns and a gap. A space just advances, while a character missing
// from the font aborts the program.
void IconCanvas::Text(int x, int y, std::string_view text, char c) {
    for (char ch : text) {
        if (const Letter* l = Find(ch)) {
            for (int j = 0; j < 5; ++j)
                for (int i = 0; i < 3; ++i)
                    if (l->rows[j] & (4 >> i)) Pixel(x + i, y + j, c);
        } else if (ch != ' ') {
            std::abort();
        }
        x += 4;
    }
}

int IconCanvas::TextWidth(std::string_view text) {
    // The last letter has no gap after it: "ABC" is 3 * 4 - 1 = 11 wide.
    return text.empty() ? 0 : int(text.size()) * 4 - 1;
}

// Step k lies k pixels behind the tip and is 2k + 1 long, so size 3 gives lines of 1, 3 and 5
// pixels.
void IconCanvas::Head(int x, int y, Direction d, int size, char c) {
    for (int k = 0; k < size; ++k) {
        switch (d) {
            case Up:
                HLine(x - k, x + k, y + k, c);
                break;
            case Down:
                HLine(x - k, x + k, y - k, c);
                break;
            case Left:
                VLine(x + k, y - k, y + k, c);
                break;
            case Right:
                VLine(x - k, y - k, y + k, c);
                break;
        }
    }
}

void IconCanvas::Arrow(int x, int y, Direction d, int length, char c) {
    Head(x, y, d, 3, c);
    // The shaft starts at 3, right behind the head, so the arrow is 3 + length long and length 0
    // leaves a bare head.
    for (int k = 3; k < 3 + length; ++k) {
        switch (d) {
            case Up:
                Pixel(x, y + k, c);
                break;
            case Down:
                Pixel(x, y - k, c);
                break;
            case Left:
                Pixel(x + k, y, c);
                break;
            case Right:
                Pixel(x - k, y, c);
                break;
        }
    }
}
