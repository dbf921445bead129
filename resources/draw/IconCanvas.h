#pragma once
#include <QImage>
#include <initializer_list>
#include <string_view>

// A small pixel canvas for the module's images: every image is drawn pixel
// by pixel (no smoothing), so what is written here is exactly what a 16 x 16
// button shows. Colours are named by one letter, the same letters in the
// pixel-art rows and in the drawing calls; light grey 0xC0C0C0 is the
// transparent background and is never a letter, so no drawn pixel can vanish.
class IconCanvas {
  public:
    IconCanvas(QImage& image, int left, int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    static QRgb Colour(char letter);

    void Pixel(int x, int y, char c);
    void HLine(int x0, int x1, int y, char c);
    void VLine(int x, int y0, int y1, char c);
    void Line(int x0, int y0, int x1, int y1, char c);
    void Frame(int x, int y, int w, int h, char c);
    void Fill(int x, int y, int w, int h, char c);
    // Rows of letters from (x, y); '.' and ' ' leave the pixel as it is.
    void Art(int x, int y, std::initializer_list<const char*> rows);
    // Text in the 3 x 5 capital font (one blank column between letters).
    void Text(int x, int y, std::string_view text, char c);
    static int TextWidth(std::string_view text);
    // A filled arrow head of `size` rows pointing in a direction, tip at (x, y).
    enum Direction { Up, Down, Left, Right };
    void Head(int x, int y, Direction d, int size, char c);
    // A shaft of `length` pixels ending in a head of 3 rows, tip at (x, y), 1 or 2 wide.
    void Arrow(int x, int y, Direction d, int length, char c);

  private:
    QImage& image_;
    int left_, width_, height_;
};
