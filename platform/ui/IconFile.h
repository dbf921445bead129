#pragma once
// An icon loaded from a file at a given size, as a toolbar's user button
// takes it: any image format Qt reads (icon files with several sizes, PNG,
// BMP, XPM, ...), decided by the content rather than the name. Backslashes
// in the path are separators, as they are to the platform's file calls. The
// loaded icon is transparent where the file says so (an alpha channel or an
// icon's mask) or, for a picture without one, wherever it has the colour of
// its top-left pixel; the standard 3-D greys are mapped to the system's
// 3-D colours. A path that names no readable regular file of a sane size,
// or whose content is no picture, gives a null image: nothing blocks on a
// device or a pipe, and a huge file is not read at all.
#include <QImage>
#include <QSize>
#include <string>

namespace ui {

// Files above this size are not icons; they are not read.
constexpr qint64 kMaxIconFileBytes = qint64{4} << 20;

QImage LoadIconFile(const std::string& path, QSize size);

}  // namespace ui
