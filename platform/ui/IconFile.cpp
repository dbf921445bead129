/*
 * Picks the best-fitting image in a file, clears its background, maps its greys and scales it to
 * the size asked for. Scaling comes last because both colour steps compare exact values, which
 * smooth scaling would blend away.
 */
#include "platform/ui/IconFile.h"

#include <QFileInfo>
#include <QImageReader>

#include "platform/ui/Color.h"

namespace ui {
namespace {

// An icon file holds a few sizes; reading more than this is not an icon.
constexpr int kMaxImages = 32;

// The image nearest `size`: the exact one, else the smallest larger one,
// else the largest.
QImage Nearest(QImageReader& reader, QSize size) {
    QImage best;
    // A reader that cannot tell its image count may report 0 or less; one read is still tried.
    const int count = std::min(std::max(reader.imageCount(), 1), kMaxImages);
    for (int i = 0; i < count; ++i) {
        if (i > 0 && !reader.jumpToImage(i)) break;
        QImage image = reader.read();
        if (image.isNull()) continue;
        if (image.size() == size) return image;
        auto larger = [&](const QImage& im) {
            return im.width() >= size.width() && im.height() >= size.height();
        };
        // Asked for 20x20 from 16, 32 and 48: 16 is taken first, 32 replaces it as large enough,
        // and 48 loses to the narrower 32.
        bool better = best.isNull() ||
                      (larger(image) && (!larger(best) || image.width() < best.width())) ||
                      (!larger(image) && !larger(best) && image.width() > best.width());
        if (better) best = image;
    }
    return best;
}

// Rows are read as QRgb, so the image must already be 32-bit.
void MakeTransparent(QImage& image, QRgb colour) {
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((row[x] & 0xFFFFFF) == (colour & 0xFFFFFF)) row[x] = 0;
    }
}

void MapThreeDColours(QImage& image) {
    const std::pair<QRgb, int> map[] = {{qRgb(128, 128, 128), COLOR_3DSHADOW},
                                        {qRgb(192, 192, 192), COLOR_3DFACE},
                                        {qRgb(223, 223, 223), COLOR_3DLIGHT}};
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Cleared and partly transparent pixels keep their value.
            if (qAlpha(row[x]) != 255) continue;
            for (auto [grey, index] : map)
                if (row[x] == grey) row[x] = SysColor(index).rgb();
        }
    }
}

}  // namespace

QImage LoadIconFile(const std::string& pathIn, QSize size) {
    if (size.isEmpty()) return {};
    QString path = QString::fromStdString(pathIn);
    path.replace('\\', '/');
    QFileInfo info(path);
    if (!info.isFile() || !info.isReadable() || info.size() > kMaxIconFileBytes) return {};
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QImage image = Nearest(reader, size);
    if (image.isNull()) return {};
    // Asked before the conversion, since ARGB32 always has an alpha channel and the answer would
    // then always be true.
    const bool masked = image.hasAlphaChannel();
    image = image.convertToFormat(QImage::Format_ARGB32);
    if (!masked) MakeTransparent(image, image.pixel(0, 0));
    MapThreeDColours(image);
    if (image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

}  // namespace ui
