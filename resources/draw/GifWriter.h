#pragma once
#include <QImage>
#include <QString>

// Writes an image of at most 256 colours as a GIF89a file (Qt reads GIF but
// does not write it). The codes are written without compression: the
// glyphs are a few hundred pixels, and a plain stream is easy to check.
// Pixels of `transparent` (0xRRGGBB) are marked see-through.
bool WriteGif(const QImage& image, const QString& path, QRgb transparent);
