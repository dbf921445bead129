#pragma once
// What every chunk of a document is laid out with: the user-agent and
// author style sheets (parsed once per change of the document's sheets),
// the container that measures and paints, the width, the design-time
// options, and the frame: the HTML and BODY boxes computed alone, whose
// margins place the chunks and whose backgrounds paint the canvas.
#include <litehtml/litehtml.h>

#include <QColor>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/htmlview/GlyphSpec.h"
#include "platform/htmlview/LayoutChunk.h"
#include "platform/htmlview/PaintContainer.h"

namespace html {
class Document;
class Element;
}  // namespace html

namespace htmlview {

struct Frame {
    int contentLeft = 8, contentWidth = 784;
    int marginTop = 8, marginBottom = 8;
    // Body border and padding: margins of the first and last chunk do not
    // collapse through them.
    int insetTop = 0, insetBottom = 0;
    QColor canvas = Qt::white;
    std::string canvasImage;
    std::string canvasImageBase;
    litehtml::background_repeat canvasRepeat = litehtml::background_repeat_repeat;
};

// Whether runs may be cut inside the body's lone wrapper block (or inside
// a lone block within it): only when
// every run can draw its part of the wrapper alone and the parts add up to
// the whole (a plain block in the flow, no height of its own, no side
// borders, no background picture). A background colour is painted behind
// all runs at once, so the gaps between them show it too.
struct WrapperStyle {
    bool sound = false;
    QColor background = Qt::transparent;
    int left = 0, width = 0;  // its border box across the page
    // A floated wrapper as wide as its parent stands as a block would; the
    // boxes floated right after it (this many of what follows) stand beside
    // its top.
    size_t floatingAfter = 0;
    // An inline box of blocks (a display litehtml does not know) paints its
    // background on its line boxes only: each run paints its own.
    bool inlineBox = false;
};

class LayoutStyle {
  public:
    LayoutStyle();
    ~LayoutStyle();

    PaintContainer& container() { return container_; }
    litehtml::context& context() { return context_; }
    const litehtml::css& author() const { return author_; }
    html::Document* document() const { return document_; }
    int width() const { return width_; }
    const Frame& frame() const { return frame_; }

    bool design() const { return design_; }
    void set_design(bool on) { design_ = on; }
    const std::vector<GlyphSpec>& glyphs() const { return glyphs_; }
    void set_glyphs(std::vector<GlyphSpec> g) { glyphs_ = std::move(g); }

    // Reads the document's sheets and lays out the frame at `width`.
    void Reload(html::Document* document, int width, int viewportHeight);

    // For each of a chain of lone blocks (outermost first, each the only
    // block of the one before): whether runs may be cut inside it, styled
    // with the ones around it as selectors see them.
    // A level with things beside its block is sound only if none of them
    // floats (a float would reach into the runs after the first).
    std::vector<WrapperStyle> CheckWrappers(const std::vector<html::Element*>& chain,
                                            const std::vector<WrapperSides>& sides);
    // Whether the author's sheets have selectors that look at siblings
    // (a + b, a ~ b, :first-child and the like): runs then carry their
    // neighbours' elements, hidden, so such selectors match across a cut.
    bool siblingSelectors() const { return siblingSelectors_; }
    static bool UsesSiblingSelectors(std::string_view css);
    // The style text without the declarations whose values use custom
    // properties (`var(--x)`), which litehtml does not resolve: it reads an
    // unknown colour as black. Dropped, the declaration before it (a fallback)
    // or the inherited value holds, as in a browser without custom properties.
    static std::string WithoutCustomValues(std::string_view css);
    // The sheet without rules nested inside style rules (`a { b { ... } }`),
    // which litehtml reads as declarations of the outer rule, so their
    // properties land on everything the outer selector matches. Left out,
    // the sheet reads as in a browser without nesting.
    static std::string WithoutNestedRules(std::string_view css);

    // The new chunk document, with HTML and BODY ready for children.
    std::shared_ptr<litehtml::document> NewChunkDocument(litehtml::element::ptr* body);
    // Styles a chunk's tree once its children are built: the cascade in
    // browsers' order (user agent, presentational hints, author sheets,
    // style attributes), then the chunk's own HTML/BODY overrides.
    void Style(litehtml::document& doc, const std::vector<litehtml::element::ptr>& roots,
               const std::vector<std::pair<litehtml::element*, html::Element*>>& elements,
               const std::vector<std::pair<litehtml::element*, std::string>>& own);

  private:
    void CollectSheets(html::Document* document);
    void ComputeFrame();
    std::shared_ptr<litehtml::document> Skeleton(litehtml::element::ptr* html,
                                                 litehtml::element::ptr* body);
    void StyleRoot(const litehtml::element::ptr& html, const litehtml::element::ptr& body);

    PaintContainer container_;
    litehtml::context context_;
    litehtml::css author_;
    std::shared_ptr<litehtml::document> frameDoc_;
    html::Document* document_ = nullptr;
    std::string base_;
    int width_ = 800;
    int viewportHeight_ = 600;
    bool design_ = true;
    bool siblingSelectors_ = false;
    std::vector<GlyphSpec> glyphs_;
    Frame frame_;
};

}  // namespace htmlview
