#pragma once
// litehtml's word and space elements, each knowing the piece of the
// document's text it shows, so painting can highlight the selected part of
// a word and hit testing can measure inside it.
// litehtml's own headers need its umbrella header first.
#include <litehtml/litehtml.h>
// (kept apart so the include order stays)
#include <litehtml/el_space.h>
#include <litehtml/el_text.h>

#include <QString>

namespace htmlview {

class LayoutChunk;

// What a word and a space share: where in the chunk's pieces they stand.
class PieceBox {
  public:
    PieceBox(LayoutChunk* chunk, uint32_t index) : chunk_(chunk), index_(index) {}
    virtual ~PieceBox() = default;
    uint32_t index() const { return index_; }

  protected:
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

  private:
    QString shown_;
};

class SpaceBox final : public litehtml::el_space, public PieceBox {
  public:
    SpaceBox(const char* utf8, const std::shared_ptr<litehtml::document>& doc, LayoutChunk* chunk,
             uint32_t index, QString shown)
        : el_space(utf8, doc), PieceBox(chunk, index), shown_(std::move(shown)) {}
    void draw(litehtml::uint_ptr hdc, int x, int y, const litehtml::position* clip) override;

  private:
    QString shown_;
};

}  // namespace htmlview
