// curat-drawres: draws the module's pictures into a folder at build time
// (curat-drawres FOLDER), or a sheet of all of them at 4x for looking at
// (curat-drawres --sheet PREFIX writes PREFIX-1.png, PREFIX-2.png ...).
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <cstdio>
#include <string>

#include "GifWriter.h"
#include "Icons.h"
#include "resources/GlyphTable.h"
#include "resources/Toolbars.h"

namespace {

// Only the length of this prefix is used: substr drops that many characters from an imageUrl to
// leave the bare file name. Every GlyphEntry must therefore start with exactly this text, and a
// URL shorter than it makes substr throw.
constexpr std::string_view kGlyphPrefix = "res://curat.dll/GIFS/";

// Returns false in every case, so a caller can report and give up in one return statement.
bool Fail(const std::string& what) {
    std::fprintf(stderr, "curat-drawres: %s\n", what.c_str());
    return false;
}

// Lays the buttons side by side in item order, with separators taking no room. The width comes
// from ButtonCount(), which has to agree with the number of non-separator items walked below. With
// 16-pixel images, button, separator, button puts the second button at x = 16.
bool DrawStrip(const resources::ToolbarResource& t, QImage& out) {
    out = QImage(t.imageWidth * t.ButtonCount(), t.imageHeight, QImage::Format_RGB32);
    int index = 0;
    for (unsigned id : t.items) {
        if (id == resources::kSeparator) continue;
        IconCanvas c(out, index++ * t.imageWidth, t.imageWidth, t.imageHeight);
        if (!DrawButton(id, c)) return Fail("no image for command " + std::to_string(id));
    }
    return true;
}

QImage Draw(int w, int h, void (*draw)(IconCanvas&)) {
    QImage image(w, h, QImage::Format_RGB32);
    IconCanvas c(image, 0, w, h);
    draw(c);
    return image;
}

// The wave sits on whatever the word's background is: its grey is clear.
QImage Wave() {
    // RGB32 has no alpha channel, so the image becomes ARGB32 first; only then does the pixel
    // value 0 mean fully transparent.
    QImage image = Draw(4, 3, DrawWave).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == IconCanvas::Colour('_')) image.setPixel(x, y, 0);
    return image;
}

bool DrawGlyphImage(const resources::GlyphEntry& e, QImage& out) {
    const std::string name = e.imageUrl.substr(kGlyphPrefix.size());
    out = QImage(e.width, e.height, QImage::Format_RGB32);
    IconCanvas c(out, 0, e.width, e.height);
    if (!DrawGlyph(name, c)) return Fail("no glyph image " + name);
    return true;
}

// Stops at the first failure and leaves the files written so far in the folder. An existing folder
// is fine, as mkpath succeeds on it.
bool WriteAll(const QString& folder) {
    if (!QDir().mkpath(folder)) return Fail("cannot make " + folder.toStdString());
    auto save = [&](const QImage& image, const std::string& name) {
        const QString path = folder + "/" + QString::fromStdString(name);
        if (!image.save(path, "PNG")) return Fail("cannot write " + path.toStdString());
        return true;
    };
    for (const resources::ToolbarResource& t : resources::AllToolbars()) {
        QImage strip;
        if (!DrawStrip(t, strip) || !save(strip, t.ImageName())) return false;
    }
    if (!save(Draw(16, 15, DrawToolboxImage), "bitmap102.png")) return false;
    if (!save(Draw(16, 16, DrawBrowseIcon), "icon124.png")) return false;
    if (!save(Wave(), "bwave.png")) return false;
    for (const resources::GlyphEntry& e : resources::GlyphEntries()) {
        QImage image;
        if (!DrawGlyphImage(e, image)) return false;
        const std::string name = e.imageUrl.substr(kGlyphPrefix.size());
        // Glyphs go through WriteGif and not the save lambda, because Qt's own image plugins read
        // GIF but don't write it.
        if (!WriteGif(image, folder + "/" + QString::fromStdString(name),
                      resources::kTransparentColour))
            return Fail("cannot write " + name);
    }
    return true;
}

// Works in two passes: first every picture is collected with its label at its natural size, then
// the items are packed onto pages and enlarged.
bool WriteSheet(const QString& path) {
    constexpr int kZoom = 4, kLabel = 150, kGap = 6;
    struct Item {
        QString label;
        QImage image;
    };
    std::vector<Item> items;
    for (const resources::ToolbarResource& t : resources::AllToolbars()) {
        QImage strip;
        if (!DrawStrip(t, strip)) return false;
        // Separators show as gaps, as on the toolbar.
        int seps = 0;
        for (unsigned id : t.items) seps += id == resources::kSeparator;
        QImage spaced(strip.width() + seps * 4, strip.height(), QImage::Format_RGB32);
        spaced.fill(QColor(255, 255, 255));
        int x = 0, index = 0;
        for (unsigned id : t.items) {
            if (id == resources::kSeparator) {
                x += 4;
                continue;
            }
            // The two positions run apart: index counts buttons only, while x also counts 4 pixels
            // for each separator. With 16-pixel images, a second button after a separator is
            // copied from 16 to 20. The temporary painter ends with the statement.
            QPainter(&spaced).drawImage(
                x, 0, strip.copy(index++ * t.imageWidth, 0, t.imageWidth, t.imageHeight));
            x += t.imageWidth;
        }
        // Long strips wrap, so the sheet stays narrow enough to see at 4x.
        constexpr int kRowWidth = 12 * 17 + 4 * 4;
        // Each pass cuts one row and moves from to the next button or separator edge. Twenty
        // 16-pixel buttons without separators are 320 wide: 13 fit within 220, so the rows are 208
        // and 112. An image must not be wider than kRowWidth, or cut stays 0 and the loop never
        // advances.
        for (int from = 0, part = 0; from < spaced.width(); ++part) {
            int cut = spaced.width() - from;
            if (cut > kRowWidth) {  // break at a button's edge
                cut = 0;
                int at = 0;
                for (unsigned id : t.items) {
                    const int next = at + (id == resources::kSeparator ? 4 : t.imageWidth);
                    if (next - from > kRowWidth) break;
                    // Edges at or before from belong to earlier rows; the last one that still fits
                    // wins.
                    if (next > from) cut = next - from;
                    at = next;
                }
            }
            // Only a toolbar's first row carries the label.
            items.push_back({part ? QString() : QString("toolbar %1").arg(t.id),
                             spaced.copy(from, 0, cut, spaced.height())});
            from += cut;
        }
    }
    items.push_back({"bitmap 102, icon 124", QImage()});
    {
        // Two 16-pixel pictures with an 8-pixel gap. The white fill also covers the row below the
        // toolbox image, which is 15 high.
        QImage pair(40, 16, QImage::Format_RGB32);
        pair.fill(QColor(255, 255, 255));
        QPainter p(&pair);
        p.drawImage(0, 0, Draw(16, 15, DrawToolboxImage));
        p.drawImage(24, 0, Draw(16, 16, DrawBrowseIcon));
        items.back().image = pair;
    }
    for (const resources::GlyphEntry& e : resources::GlyphEntries()) {
        QImage image;
        if (!DrawGlyphImage(e, image)) return false;
        items.push_back({QString::fromStdString(e.imageUrl.substr(kGlyphPrefix.size())), image});
    }
    {
        // The wave under a word, repeated as the spell marks repeat it.
        QImage word(60, 14, QImage::Format_RGB32);
        word.fill(QColor(255, 255, 255));
        QPainter p(&word);
        p.setPen(Qt::black);
        QFont font("DejaVu Sans");
        font.setPixelSize(10);
        p.setFont(font);
        p.drawText(QRect(0, 0, 60, 11), Qt::AlignCenter, "mispelt");
        // Needs the wave's clear pixels, which let the white through. The 4-pixel tile repeats 15
        // times, in the three rows under the text.
        p.drawTiledPixmap(QRect(0, 11, 60, 3), QPixmap::fromImage(Wave()));
        items.push_back({"bwave.png (tiled)", word});
    }

    // Pages of at most about a thousand pixels, each small enough to look at whole.
    const QString base = path.endsWith(".png") ? path.chopped(4) : path;
    size_t first = 0;
    for (int page = 1; first < items.size(); ++page) {
        int width = 0, height = kGap;
        size_t last = first;
        // The first item is taken whatever its height, so every page makes progress. Images 16
        // high take 16 * 4 + 6 = 70 each, so 14 of them reach 986 and a fifteenth starts a new
        // page.
        while (last < items.size() &&
               (last == first || height + items[last].image.height() * kZoom + kGap <= 1000)) {
            width = std::max(width, kLabel + items[last].image.width() * kZoom + kGap);
            height += items[last].image.height() * kZoom + kGap;
            ++last;
        }
        QImage sheet(width, height, QImage::Format_RGB32);
        sheet.fill(QColor(255, 255, 255));
        QPainter p(&sheet);
        QFont font("DejaVu Sans");
        font.setPixelSize(13);
        p.setFont(font);
        int y = kGap;
        for (size_t i = first; i < last; ++i) {
            const Item& it = items[i];
            const QRect target(kLabel, y, it.image.width() * kZoom, it.image.height() * kZoom);
            p.setPen(Qt::black);
            p.drawText(QRect(4, y, kLabel - 8, target.height()), Qt::AlignVCenter, it.label);
            // The target rectangle does the 4x scaling; with no smoothing hint set, source pixels
            // stay hard-edged blocks.
            p.drawImage(target, it.image);
            y += target.height() + kGap;
        }
        p.end();
        const QString name = QString("%1-%2.png").arg(base).arg(page);
        if (!sheet.save(name, "PNG")) return Fail("cannot write " + name.toStdString());
        first = last;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Only offscreen drawing happens here; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Exit status is 0 on success, 1 when drawing or writing failed and 2 for wrong arguments, so
    // a build step can stop on it.
    if (argc == 3 && std::string(argv[1]) == "--sheet") return WriteSheet(argv[2]) ? 0 : 1;
    if (argc == 2 && argv[1][0] != '-') return WriteAll(argv[1]) ? 0 : 1;
    std::fprintf(stderr, "usage: curat-drawres FOLDER | --sheet PREFIX\n");
    return 2;
}
