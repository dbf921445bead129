/*
 * Builds a fixed-pitch font sized in pixels for a widget's screen: at 96 dpi, 9 points give 12
 * pixels.
 */
#include "source/SourceFont.h"

#include <QApplication>
#include <QWidget>
#include <cmath>

QFont SourceFont(const QWidget* screenOf) {
    QFont font = QApplication::font();
    font.setFamily("Courier New");
    font.setStyleHint(QFont::TypeWriter);
    const int dpi = screenOf ? screenOf->logicalDpiY() : 96;
    font.setPixelSize(static_cast<int>(std::lround(9.0 * dpi / 72.0)));
    return font;
}
