/*
 * Keeps a line count, a digit count and a scroll position, and paints the visible numbers from
 * them on demand. ResizeForFont multiplies by the digit count last given to SetNumbers, so
 * SetNumbers has to come first; the width is only stored, for the owner to apply.
 */
#include "source/LineNumberGutter.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include "platform/ui/Color.h"

LineNumberGutter::LineNumberGutter(QWidget* container) : QWidget(container) {
    setObjectName(QString::number(kControlId));
    hide();
}

void LineNumberGutter::SetNumbers(int count, int digits) {
    count_ = count;
    digits_ = digits;
    update();
}

QString LineNumberGutter::NumbersText() const {
    QString text;
    for (int i = 1; i <= count_; ++i) text += QString::number(i) + " \n";
    return text;
}

void LineNumberGutter::ResizeForFont(const QFont* font) {
    // Three digits at a widest character of 12 pixels give 3 * 12 + 10 = 46; without a font only
    // the padding remains.
    const int widest = font ? QFontMetrics(*font).maxWidth() : 0;
    width_ = digits_ * widest + kPadding;
}

void LineNumberGutter::SetFirstVisibleLine(int line) {
    first_ = line;
    update();
}

void LineNumberGutter::paintEvent(QPaintEvent* event) {
    if (!font_) return;
    QPainter p(this);
    p.fillRect(rect(), ui::SysColor(COLOR_MENU));
    p.setFont(*font_);
    p.setPen(Qt::black);
    const QFontMetrics metrics(*font_);
    const int height = metrics.lineSpacing();
    // The column as one text moved up by the first visible line; only the
    // lines that reach the area being painted are drawn.
    const int top = -first_ * height;
    const QRect area = event->rect();
    // With first_ 5 and height 10, top is -50; an area starting at y = 20 gives 70 / 10 = 7, so
    // number 8 comes first.
    const int firstShown = std::max(0, (area.top() - top) / height);
    const int lastShown = std::min(count_ - 1, (area.bottom() - top) / height);
    for (int i = firstShown; i <= lastShown; ++i) {
        const QString number = QString::number(i + 1) + ' ';
        const int x = width() - metrics.horizontalAdvance(number);
        // drawText takes the baseline as y, hence the added ascent.
        p.drawText(x, top + i * height + metrics.ascent(), number);
    }
}
