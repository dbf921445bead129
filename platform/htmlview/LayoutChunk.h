#pragma once
// A run of consecutive children of the BODY laid out as one litehtml
// document, so an edit lays out again only the run it touched. The run's
// document has the real HTML and BODY start tags (for inheritance and
// selectors) with their margins, padding, border and background taken off:
// the document layout stacks the runs, collapses the margins between them
// and paints the canvas.
//
// Keeps, for hit testing and painting, the pieces of text in document order,
// each element's range of pieces, and the map between litehtml's elements
// and the engine's nodes. These hold raw node pointers: a chunk whose nodes
// changed is marked dirty and rebuilt before anyone reads them again.
#include <litehtml/litehtml.h>

#include <memory>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/html/dom/Element.h"
#include "platform/html/dom/Node.h"
#include "platform/html/dom/Ref.h"
#include "platform/htmlview/TextPiece.h"

namespace html {
class Element;
class Text;
}  // namespace html

namespace htmlview {

class LayoutStyle;

// What stands beside a wrapper in its parent (a skip link, a fixed side
// bar, a header before the content): the first run shows what comes before
// it, the last run what comes after. Boxes floated right after a floated
// wrapper (a side bar beside it) stand at its top: the first run shows
// them, just after its part of the wrapper.
struct WrapperSides {
    std::vector<html::Ref<html::Node>> before, floating, after;
    bool ownBackground = false;  // the runs paint the wrapper's background, not the layout
    friend bool operator==(const WrapperSides&, const WrapperSides&) = default;
};

// Where a DOM position falls among a chunk's pieces.
struct PiecePoint {
    uint32_t piece = 0;
    uint32_t offset = 0;
    friend bool operator<(const PiecePoint& a, const PiecePoint& b) {
        return a.piece != b.piece ? a.piece < b.piece : a.offset < b.offset;
    }
};

class LayoutChunk {
  public:
    explicit LayoutChunk(std::vector<html::Ref<html::Node>> members);
    ~LayoutChunk();

    const std::vector<html::Ref<html::Node>>& members() const { return members_; }
    bool dirty() const { return dirty_; }
    void MarkDirty() { dirty_ = true; }
    bool laidOut() const { return doc_ != nullptr; }
    // Runs cut inside the body's wrapper blocks: the wrappers, outermost
    // first, what stands beside each, and whether this run is their first
    // and their last (none: the members are the body's). A change marks the
    // run dirty.
    void set_wrappers(const std::vector<html::Ref<html::Element>>& wrappers,
                      const std::vector<WrapperSides>& sides, bool first, bool last);
    // The first and last nodes the run shows, in document order.
    const html::Node* firstNode() const;
    const html::Node* lastNode() const;
    // The elements just before and after the run in other runs, laid out
    // hidden with it (null: none). A change marks the run dirty.
    void set_context(html::Element* before, html::Element* after);

    // Builds and lays out the run at the layout's width.
    void Layout(LayoutStyle& style);
    // Drops the litehtml document (dirty chunks far from view keep none).
    void Release();

    // --- Results, in the chunk's own coordinates ----------------------
    int marginTop() const { return marginTop_; }
    int marginBottom() const { return marginBottom_; }
    int contentTop() const { return contentTop_; }
    int contentHeight() const { return contentHeight_; }
    // An estimate before the first layout.
    int estimatedHeight() const { return estimate_; }

    // Page y of the chunk document's origin; and of its content top.
    int originY() const { return originY_; }
    void set_originY(int y);
    int top() const { return originY_ + contentTop_; }
    int bottom() const { return top() + (laidOut() ? contentHeight_ : estimate_); }

    litehtml::document* doc() const { return doc_.get(); }
    const std::set<int>& zIndexes() const { return zIndexes_; }
    bool hasPositioned() const { return !positioned_.empty(); }
    const std::vector<litehtml::element*>& positioned() const { return positioned_; }

    const std::vector<TextPiece>& pieces() const { return pieces_; }
    // The pieces of a text node, [first, end).
    std::pair<uint32_t, uint32_t> PiecesOf(const html::Text* t) const;
    // The pieces inside an element's box, [first, end).
    std::pair<uint32_t, uint32_t> PiecesIn(const litehtml::element* e) const;
    html::Node* NodeOf(const litehtml::element* e) const;
    litehtml::element* BoxOf(const html::Node* n) const;
    // Every built element that stands for an engine element.
    const std::vector<std::pair<litehtml::element*, html::Element*>>& elements() const {
        return elements_;
    }

    // The selection's part in this chunk, set before painting.
    void set_selection(PiecePoint from, PiecePoint to, bool any) {
        selFrom_ = from, selTo_ = to, selAny_ = any;
    }
    bool SelectedPart(uint32_t piece, uint32_t* a, uint32_t* b) const;

    // For the builder.
    uint32_t AddPiece(const TextPiece& p) {
        pieces_.push_back(p);
        return uint32_t(pieces_.size() - 1);
    }
    void SetPieceBox(uint32_t i, litehtml::element* box) { pieces_[i].box = box; }
    void Map(litehtml::element* box, html::Node* node, uint32_t firstPiece);
    void CloseRange(litehtml::element* box) { ranges_[box].second = uint32_t(pieces_.size()); }
    // Keeps a built box alive as long as the layout, in the tree or not.
    void Hold(litehtml::element::ptr box) { held_.push_back(std::move(box)); }
    void NoteText(const html::Text* t, uint32_t first, uint32_t end) {
        textPieces_[t] = {first, end};
    }

  private:
    void Measure();
    void FindPositioned(litehtml::element* root);

    std::vector<html::Ref<html::Node>> members_;
    std::vector<html::Ref<html::Element>> wrappers_;
    std::vector<WrapperSides> sides_;
    html::Ref<html::Element> before_, after_;
    bool firstRun_ = true, lastRun_ = true;
    bool dirty_ = true;
    std::shared_ptr<litehtml::document> doc_;
    std::vector<litehtml::element::ptr> held_;
    std::vector<TextPiece> pieces_;
    std::unordered_map<const html::Text*, std::pair<uint32_t, uint32_t>> textPieces_;
    std::unordered_map<const litehtml::element*, std::pair<uint32_t, uint32_t>> ranges_;
    std::unordered_map<const litehtml::element*, html::Node*> nodeOf_;
    std::unordered_map<const html::Node*, litehtml::element*> boxOf_;
    std::vector<std::pair<litehtml::element*, html::Element*>> elements_;
    std::set<int> zIndexes_;
    // Absolutely placed elements whose offsets are from the page's top:
    // moved by the chunk's own offset, so they land where the page puts them.
    std::vector<litehtml::element*> positioned_;
    std::vector<litehtml::element*> pageAnchored_;
    int appliedShift_ = 0;
    int marginTop_ = 0, marginBottom_ = 0, contentTop_ = 0, contentHeight_ = 0;
    int estimate_ = 20;
    int originY_ = 0;
    PiecePoint selFrom_, selTo_;
    bool selAny_ = false;
};

}  // namespace htmlview
