#pragma once
// litehtml's word and space elements, each knowing the piece of the
// document's text it shows, so painting can highlight the selected part of
// a word and hit testing can measure inside it.
// litehtml's own headers need its umbrella header first.
#include <litehtml/litehtml.h>
// (kept apart so the include order stays)
#include <litehtml/el_space.h>
#include <litehtml/el_text.h>

#include <QFontMetrics>
#include <QString>

namespace htmlview {

class LayoutChunk;

// How far into its box the first `k` characters of `text` reach. The whole
// is the box's own width: what litehtml laid out, which differs from the
// characters' width where it shows others (a tab as the blanks up to the
// next tab stop).
int AdvanceInBox(const QFontMetrics& metrics, const QString& text, int k, int boxWidth);

// What a word and a space share: where in the chunk's pieces they stand,
// and where on their line.
//
// litehtml sets every piece of text on its line's one baseline and sizes the
// line from the text's fonts alone: vertical-align sub and super are read but
// never applied to text. A piece inside such inline elements therefore tells
// the line box the metrics of its font moved by the shift (and tall enough to
// reach the block's own font on the other side), so the line puts it up or
// down and grows to hold it, as browsers do. Pieces on the baseline report
// their font unchanged.
class PieceBox {
  public:
    PieceBox(LayoutChunk* chunk, uint32_t index) : chunk_(chunk), index_(index) {}
    virtual ~PieceBox() = default;
    uint32_t index() const { return index_; }

  protected:
    // The font metrics and line height the line box should see for `self`:
    // litehtml's answer, moved when an inline ancestor shifts the baseline.
    static litehtml::uint_ptr FontOnLine(const litehtml::element& self, litehtml::uint_ptr font,
                                         litehtml::font_metrics* fm);
    static int LineHeightOnLine(const litehtml::element& self, int height);
    // Draws the selected part of the piece over what litehtml drew.
    void DrawSelection(litehtml::element& self, litehtml::uint_ptr hdc, int x, int y,
                       const QString& shown) const;
    LayoutChunk* chunk_;
    uint32_t index_;
};

class WordBox final : public litehtml::el_text, public PieceBox {
  public:
    WordBox(const char* utf8, const std::shared_ptr<litehtml::document>& doc, LayoutChunk* chunk,
            uint32_t index, QString shown)
        : el_text(utf8, doc), PieceBox(chunk, index), shown_(std::move(shown)) {}
    void draw(litehtml::uint_ptr hdc, int x, int y, const litehtml::position* clip) override;
    litehtml::uint_ptr get_font(litehtml::font_metrics* fm = nullptr) override;
    int line_height() const override;

  private:
    QString shown_;
};

class SpaceBox final : public litehtml::el_space, public PieceBox {
  public:
    SpaceBox(const char* utf8, const std::shared_ptr<litehtml::document>& doc, LayoutChunk* chunk,
             uint32_t index, QString shown)
        : el_space(utf8, doc), PieceBox(chunk, index), shown_(std::move(shown)) {}
    void draw(litehtml::uint_ptr hdc, int x, int y, const litehtml::position* clip) override;
    litehtml::uint_ptr get_font(litehtml::font_metrics* fm = nullptr) override;
    int line_height() const override;

  private:
    QString shown_;
};

}  // namespace htmlview
