#pragma once
// Builds litehtml's element tree for a chunk straight from the engine's
// nodes (no markup round trip), so every word, space and element is mapped
// to the node it shows. Text is cut into words and spaces as litehtml's own
// parser cuts it. In the design view it also adds the tag glyphs and the
// line an empty block keeps; form controls get the text they show.
// Iterative, and nesting beyond kMaxDepth is flattened, so a deep document
// costs no stack in litehtml's recursive passes either.
#include <litehtml/litehtml.h>

#include "platform/html/dom/Element.h"
#include "platform/html/dom/Ref.h"
#include "platform/htmlview/LayoutChunk.h"

#include <string>
#include <vector>

namespace html {
class Element;
class Node;
class Text;
}  // namespace html

namespace htmlview {

class LayoutChunk;
class LayoutStyle;

class BoxBuilder {
  public:
    static constexpr int kMaxDepth = 100;
    static constexpr int32_t kMaxColSpan = 1000;

    BoxBuilder(LayoutChunk& chunk, LayoutStyle& style, std::shared_ptr<litehtml::document> doc)
        : chunk_(chunk), style_(style), doc_(std::move(doc)) {}

    // Builds `node` (a run's member) and its subtree under `parent`: the
    // chunk's BODY, or the box Wrap made.
    void Build(html::Node* node, const litehtml::element::ptr& parent);
    // The blocks that hold the body's content, outermost first, when runs
    // are cut inside them: their boxes, each in the one before, the first in
    // `body`; the run's members go in the last one returned. Only the first
    // run shows their top edges (margin, padding, border), opening glyphs
    // and what stands before each; only the last their bottom edges and what
    // stands after (the first, what floats beside a floated one); EndWrap
    // closes them.
    litehtml::element::ptr Wrap(const std::vector<html::Ref<html::Element>>& wrappers,
                                const std::vector<WrapperSides>& sides,
                                const litehtml::element::ptr& body, bool first, bool last);
    void EndWrap(const std::vector<html::Ref<html::Element>>& wrappers,
                 const std::vector<WrapperSides>& sides, bool first, bool last);
    // A neighbour of the run's members from another run: there for
    // selectors to see, never shown nor hit.
    void AddContext(html::Element* neighbour, const litehtml::element::ptr& parent);

    const std::vector<litehtml::element::ptr>& roots() const { return roots_; }
    const std::vector<std::pair<litehtml::element*, html::Element*>>& elements() const {
        return elements_;
    }
    // Style the view sets itself (glyphs, a wrapper's cut edges), applied last.
    const std::vector<std::pair<litehtml::element*, std::string>>& ownStyles() const {
        return ownStyles_;
    }

  private:
    struct Frame;
    litehtml::element::ptr MakeElement(html::Element* e);
    void Append(const litehtml::element::ptr& parent, const litehtml::element::ptr& box);
    void AddText(html::Node* text, const litehtml::element::ptr& parent);
    void AddShownText(const std::u16string& text, html::Element* owner,
                      const litehtml::element::ptr& parent);
    // Words and spaces of `data` as pieces: the text node's own (`text`
    // set) or what a control shows for `owner`.
    void AddPieces(const std::u16string& data, html::Text* text, html::Element* owner, bool cutCjk,
                   const litehtml::element::ptr& parent);
    void AddGlyphs(html::Node* node, bool closing, const litehtml::element::ptr& parent);
    void AddAnchor(html::Element* e, const litehtml::element::ptr& box);
    bool FormControl(html::Element* e, const litehtml::element::ptr& box);

    LayoutChunk& chunk_;
    LayoutStyle& style_;
    std::shared_ptr<litehtml::document> doc_;
    std::vector<litehtml::element::ptr> roots_;
    std::vector<std::pair<litehtml::element*, html::Element*>> elements_;
    std::vector<std::pair<litehtml::element*, std::string>> ownStyles_;
    litehtml::element* body_ = nullptr;
    litehtml::element::ptr wrapBody_;
    std::vector<litehtml::element::ptr> wrapBoxes_;
};

}  // namespace htmlview
