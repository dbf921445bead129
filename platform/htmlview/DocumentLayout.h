#pragma once
// The laid-out document: the BODY's children cut into runs (LayoutChunk),
// each laid out by litehtml on its own, stacked with their margins
// collapsed as browsers collapse them. When the body holds one plain block
// holding most of it (a wrapper DIV, CENTER, FORM or SECTION, or a float as
// wide as the page, as many pages have), the runs are cut among that block's
// children instead, each run showing its part of the wrapper (and likewise
// inside such a block within that one). It watches the tree and
// lays out again only the runs a change touched; a change to the style sheets, the HTML or BODY
// element, the width or the design options lays out all. Layout can be spread over time (Update
// with a budget): runs not yet laid out stand at an estimated height, so scrolling and hit testing
// stay consistent while the rest is done.
//
// Coordinates are the page's: x from the left edge, y from the top of the
// document, before scrolling.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <chrono>
#include <climits>
#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/html/dom/Document.h"
#include "platform/html/dom/MutationObserver.h"
#include "platform/html/edit/Position.h"
#include "platform/htmlview/GlyphSpec.h"
#include "platform/htmlview/LayoutChunk.h"
#include "platform/htmlview/LayoutStyle.h"

namespace htmlview {

// Where painters of element behaviours come between the layout's own
// layers: below the flow (over the canvas), above the flow (under the
// positioned elements), above everything the layout paints, and on top of
// the view's own aids (the view paints that one).
enum class PaintLayer { BelowFlow, AboveFlow, AboveContent, Top };

struct PaintOptions {
    bool zeroBorders = false;  // outline tables and cells that have no border
    bool selection = true;     // highlight the text selection
    QColor highlight = QColor(0x31, 0x6a, 0xc5);
    QColor highlightText = Qt::white;
    // Only text whose line starts in [textTop, textBottom) is drawn; with
    // textOnly nothing else (pages paint the ends of their last lines so).
    int textTop = INT_MIN, textBottom = INT_MAX;
    bool textOnly = false;
    // Called as each layer's turn comes, with the page clip.
    std::function<void(QPainter&, const QRect&, PaintLayer)> layer;
};

class DocumentLayout final : public html::MutationObserver {
  public:
    static constexpr int kChunkMembers = 8;
    // A run holding this many nodes is full, however few its members (a
    // page of long sections).
    static constexpr size_t kRunNodes = 400;
    // Extents are kept within this, whatever offsets a document asks for.
    static constexpr int kMaxExtent = 4000000;

    explicit DocumentLayout(html::Document* document);
    ~DocumentLayout() override;
    DocumentLayout(const DocumentLayout&) = delete;
    DocumentLayout& operator=(const DocumentLayout&) = delete;

    html::Document* document() const { return document_.get(); }
    LayoutStyle& style() { return style_; }

    void SetViewport(int width, int height);
    int width() const { return width_; }
    void SetDesign(bool on);
    bool design() const { return style_.design(); }
    void SetGlyphs(std::vector<GlyphSpec> glyphs);

    // Lays out what changed. With a budget, stops when it is spent (after
    // the runs over [focusTop, focusBottom), which come first) and returns
    // false while work remains.
    bool Update();
    // With `anchorY` (a page y: the top of the view), it moves with the run
    // that stood there, so runs laid out above it move nothing in view.
    bool Update(std::chrono::milliseconds budget, int focusTop, int focusBottom,
                int* anchorY = nullptr);
    bool pending() const;

    int height();
    // Paints the page area `clip` (page coordinates) on `p`.
    void Paint(QPainter& p, const QRect& clip, const PaintOptions& options,
               html::Position selStart = {}, html::Position selEnd = {});

    // Where a page that starts at `top` ends, at most `limit`: above the
    // first line or picture that `limit` would cut, unless that one alone
    // is taller than the page.
    int PageBreak(int top, int limit);

    // --- Hit testing ---------------------------------------------------
    bool PositionFromPoint(int x, int y, html::Position* out);
    // The caret's rectangle at `p` (a line's height, 1 wide).
    bool CaretRect(html::Position p, QRect* out);
    // Before the first word or after the last one the page shows (laying
    // out only the runs it must look through); null when it shows none.
    html::Position EdgePosition(bool end);
    // The innermost engine element under the point.
    html::Element* ElementFromPoint(int x, int y);
    // The element's border box, on the page.
    bool ElementRect(const html::Element* e, QRect* out);

    // MutationObserver
    void DidInsert(html::Node* node) override;
    void WillRemove(html::Node* node) override;
    void DidRemove(html::Node* node, html::Node* oldParent, html::Node* oldNext) override;
    void DidChangeText(html::CharacterData* node, size_t, const std::u16string&, size_t) override;
    void DidChangeAttribute(html::Element* element, const std::u16string&,
                            const std::optional<std::u16string>&, size_t) override;

    // For tests and benchmarks.
    size_t chunkCount() const { return chunks_.size(); }
    size_t layoutsDone() const { return layouts_; }

  private:
    struct Hit {
        LayoutChunk* chunk = nullptr;
        litehtml::element* box = nullptr;
    };
    // Style, runs and their places up to date; no run laid out.
    void Prepare();
    void Touched(html::Node* node, html::Node* parentIfRemoved);
    void InvalidateAll();
    void Partition();
    void Stack();
    void EnsureLaidOut(LayoutChunk* c);
    LayoutChunk* ChunkAt(int y);
    LayoutChunk* ChunkOf(const html::Node* n) const;
    html::Node* BodyChildOf(const html::Node* n, const html::Node* parentIfRemoved) const;
    // The element whose children the runs are made of: the body, or the
    // innermost of its lone wrappers.
    const html::Element* RunParent() const;
    bool IsWrapper(const html::Node* n) const;
    // The chain of blocks below the body runs may be cut inside.
    std::vector<html::Ref<html::Element>> FindWrappers();
    // Where a DOM position falls in a chunk's pieces.
    PiecePoint Locate(LayoutChunk* c, html::Position p) const;
    bool PieceRect(LayoutChunk* c, uint32_t piece, uint32_t offset, QRect* out);
    Hit BoxAt(int x, int y);
    bool PositionInChunk(LayoutChunk* c, litehtml::element* container, int x, int y,
                         html::Position* out);
    void PaintCanvas(QPainter& p, const QRect& clip);
    void PaintZeroBorders(QPainter& p, LayoutChunk* c, const QRect& clip);

    html::Ref<html::Document> document_;
    LayoutStyle style_;
    static constexpr size_t kMaxWrappers = 8;
    // At most this many things at a wrapper's level, itself among them.
    static constexpr size_t kMaxSides = 8;
    std::vector<html::Ref<html::Element>> wrappers_;  // outermost first
    std::vector<WrapperSides> sides_;                 // beside each wrapper
    std::unordered_set<const html::Node*> sideNodes_;
    std::vector<WrapperStyle> wrapperStyles_;
    // The last chain looked at, and what was found (until the style changes).
    std::vector<html::Ref<html::Element>> checked_;
    std::vector<WrapperSides> checkedSides_;
    std::vector<WrapperStyle> checkedStyles_;
    std::vector<std::unique_ptr<LayoutChunk>> chunks_;
    std::unordered_map<const html::Node*, LayoutChunk*> chunkOf_;
    int width_ = 800, viewportHeight_ = 600;
    bool styleDirty_ = true;
    bool partitionDirty_ = true;
    bool stackDirty_ = true;
    int height_ = 0;
    size_t layouts_ = 0;
};

}  // namespace htmlview
