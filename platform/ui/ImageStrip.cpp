/*
 * Cuts one image out of a horizontal bitmap strip and clears the pixels of the key colour. With
 * images 16 wide in a strip 64 wide, index 3 ends at 64 and fits, while index 4 would end at 80
 * and gives a null pixmap.
 */
#include "platform/ui/ImageStrip.h"

namespace ui {

QPixmap StripImage(const QImage& strip, int index, QSize size, QRgb transparent) {
    if (strip.isNull() || index < 0 || size.isEmpty() || (index + 1) * size.width() > strip.width())
        return {};
    // The conversion must precede the loop, which reads each scan line as 32-bit QRgb values. The
    // compare there masks off alpha, so only the colour counts.
    QImage image = strip.copy(index * size.width(), 0, size.width(), size.height())
                       .convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((row[x] & 0xFFFFFF) == (transparent & 0xFFFFFF)) row[x] = 0;
    }
    return QPixmap::fromImage(image);
}

}  // namespace ui
