/*
 * Picks a Qt font for a CSS request and keeps it for reuse. Get limits the size and weight, looks
 * the request up in its map and, on a miss, asks MatchFamily for a face, builds the font with its
 * metrics and stores both. MatchFamily walks the family list in order, trying the alias table
 * before the name itself, and falls back to one serif face when nothing fits.
 */
#include "platform/htmlview/FontMatcher.h"

#include <QFontDatabase>
#include <QStringList>
#include <algorithm>

namespace htmlview {

namespace {

struct Alias {
    const char* name;
    const char* installed;
};

// Faces with the same advance widths as the ones documents name; generic
// families go to the same three.
constexpr Alias kAliases[] = {
    {"times new roman", "Liberation Serif"},
    {"times", "Liberation Serif"},
    {"serif", "Liberation Serif"},
    {"georgia", "DejaVu Serif"},
    {"garamond", "Liberation Serif"},
    {"book antiqua", "P052"},
    {"palatino linotype", "P052"},
    {"arial", "Liberation Sans"},
    {"helvetica", "Liberation Sans"},
    {"sans-serif", "Liberation Sans"},
    {"ms sans serif", "Liberation Sans"},
    {"microsoft sans serif", "Liberation Sans"},
    {"verdana", "DejaVu Sans"},
    {"tahoma", "DejaVu Sans"},
    {"trebuchet ms", "DejaVu Sans"},
    {"comic sans ms", "DejaVu Sans"},
    {"arial narrow", "Liberation Sans Narrow"},
    {"courier new", "Liberation Mono"},
    {"courier", "Liberation Mono"},
    {"monospace", "Liberation Mono"},
    {"lucida console", "Liberation Mono"},
    {"consolas", "Liberation Mono"},
    {"calibri", "Carlito"},
    {"cambria", "Caladea"},
    {"century gothic", "URW Gothic"},
    {"bookman old style", "URW Bookman"},
    {"system-ui", "DejaVu Sans"},
    {"cursive", "DejaVu Sans"},
    {"fantasy", "DejaVu Sans"},
};

// The family list is read once, at the first call, and shared by later calls. Case is ignored.
bool Installed(const QString& family) {
    static const QStringList families = QFontDatabase::families();
    return families.contains(family, Qt::CaseInsensitive);
}

}  // namespace

// For "Foo, Arial" with no Foo installed, the first name fails both tests, the second is found as
// "arial" and gives "Liberation Sans" if that is installed.
QString FontMatcher::MatchFamily(const std::string& families) {
    const QStringList names = QString::fromUtf8(families.c_str()).split(',');
    for (QString name : names) {
        name = name.trimmed();
        // The length test keeps a lone quote mark from being cut to a negative length.
        if (name.size() >= 2 && (name.front() == '"' || name.front() == '\''))
            name = name.mid(1, name.size() - 2).trimmed();
        if (name.isEmpty()) continue;
        const std::string lower = name.toLower().toStdString();
        // The alias wins even when the named face is installed too; an alias whose target is
        // absent falls through to the name itself.
        for (const Alias& a : kAliases)
            if (lower == a.name && Installed(a.installed)) return a.installed;
        if (Installed(name)) return name;
    }
    return QStringLiteral("Liberation Serif");
}

const FontEntry* FontMatcher::Get(const std::string& families, int pixelSize, int weight,
                                  bool italic, unsigned decoration) {
    // Limits are applied before the key is made, so sizes 0 and 1 share one entry.
    pixelSize = std::clamp(pixelSize, 1, 2000);
    weight = std::clamp(weight, 100, 900);
    Key key{families, pixelSize, weight, italic, decoration};
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second.get();
    QFont font(MatchFamily(families));
    font.setPixelSize(pixelSize);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setItalic(italic);
    // The bits combine: 5 gives underline and overline.
    font.setUnderline(decoration & 1);
    font.setStrikeOut(decoration & 2);
    font.setOverline(decoration & 4);
    font.setKerning(false);
    auto entry = std::make_unique<FontEntry>(font);
    // The address is taken before the move. The map owns the entry through a pointer, so the
    // address stays good as the map grows.
    const FontEntry* out = entry.get();
    fonts_.emplace(std::move(key), std::move(entry));
    return out;
}

}  // namespace htmlview
