#pragma once
// Turns a CSS font request (a family list, a size, a weight, a style and
// decorations) into a Qt font on the faces installed here. The classic
// faces documents name are mapped to the installed faces that share their
// metrics, so lines break where the author saw them break. Fonts are kept
// for the matcher's lifetime: a document asks for few distinct ones, and
// every layout of it shares them.
#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace htmlview {

struct FontEntry {
    QFont font;
    QFontMetrics metrics;
    explicit FontEntry(const QFont& f) : font(f), metrics(f) {}
};

class FontMatcher {
  public:
    // The installed family for a CSS family list ("Arial, sans-serif").
    static QString MatchFamily(const std::string& families);
    // Never null. `decoration` holds litehtml's decoration bits.
    const FontEntry* Get(const std::string& families, int pixelSize, int weight, bool italic,
                         unsigned decoration);

  private:
    using Key = std::tuple<std::string, int, int, bool, unsigned>;
    std::map<Key, std::unique_ptr<FontEntry>> fonts_;
};

}  // namespace htmlview
