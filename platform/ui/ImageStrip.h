#pragma once
// The images of a toolbar's bitmap strip: image `index` of `size`, left to
// right, with every pixel of the transparent colour made transparent (light
// grey 0xC0C0C0 in the module's strips). Toolbars and image menus cut their
// images the same way, so a command looks the same in both.
#include <QImage>
#include <QPixmap>

namespace ui {

// A null pixmap when the strip does not hold that image.
QPixmap StripImage(const QImage& strip, int index, QSize size, QRgb transparent = 0xC0C0C0);

}  // namespace ui
