#pragma once
// The column of line numbers left of the source editor (control 558, a
// child of the view container, made hidden by the editor). It paints
// itself: the menu colour, then one right-aligned number per line, the
// whole column shifted up by the editor's first visible line so that line's
// number stands at the top. It shows the editor's font and keeps no copy.
#include <QString>
#include <QWidget>

class LineNumberGutter : public QWidget {
  public:
    static constexpr int kControlId = 558;
    // Pixels beside the widest number.
    static constexpr int kPadding = 10;

    explicit LineNumberGutter(QWidget* container);

    // The numbers 1 to count, each followed by a blank and a line feed;
    // `digits` is how many the widest count the editor has needs.
    void SetNumbers(int count, int digits);
    int DigitCount() const { return digits_; }
    int NumberCount() const { return count_; }
    QString NumbersText() const;

    // Digit count x the font's widest character + kPadding.
    void ResizeForFont(const QFont* font);
    int GutterWidth() const { return width_; }

    void SetFirstVisibleLine(int line);
    int FirstVisibleLine() const { return first_; }
    // Null paints nothing but the background.
    void SetSharedFont(const QFont* font) { font_ = font; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int count_ = 0;
    int digits_ = 1;
    int width_ = kPadding;
    int first_ = 0;
    const QFont* font_ = nullptr;
};
