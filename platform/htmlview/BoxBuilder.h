#pragma once
// Builds litehtml's element tree for a chunk straight from the engine's
// nodes (no markup round trip), so every word, space and element is mapped
// to the node it shows. Text is cut into words and spaces as litehtml's own
// parser cuts it. In the design view it also adds the tag glyphs and the
// line an empty block keeps; form controls get the text they show.
// Iterative, and nesting beyond kMaxDepth is flattened, so a deep document
// costs no stack in litehtml's recursive passes either.
#include <litehtml/litehtml.h>

#include <string>
#include <vector>

namespace html {
class Element;
class Node;
}  // namespace html

namespace htmlview {

class LayoutChunk;
class LayoutStyle;

class BoxBuilder {
  public:
    static constexpr int kMaxDepth = 100;

    BoxBuilder(LayoutChunk& chunk, LayoutStyle& style, std::shared_ptr<litehtml::document> doc)
        : chunk_(chunk), style_(style), doc_(std::move(doc)) {}

    // Builds `node` (a body child) and its subtree under `parent`.
    void Build(html::Node* node, const litehtml::element::ptr& parent);

    const std::vector<litehtml::element::ptr>& roots() const { return roots_; }
    const std::vector<std::pair<litehtml::element*, html::Element*>>& elements() const {
        return elements_;
    }
    // Style of the view's own boxes (glyphs), applied last.
    const std::vector<std::pair<litehtml::element*, std::string>>& glyphStyles() const {
        return glyphStyles_;
    }

  private:
    struct Frame;
    litehtml::element::ptr MakeElement(html::Element* e);
    void AddText(html::Node* text, const litehtml::element::ptr& parent);
    void AddShownText(const std::u16string& text, html::Element* owner,
                      const litehtml::element::ptr& parent);
    void AddGlyphs(html::Node* node, bool closing, const litehtml::element::ptr& parent);
    void AddAnchor(html::Element* e, const litehtml::element::ptr& box);
    bool FormControl(html::Element* e, const litehtml::element::ptr& box);

    LayoutChunk& chunk_;
    LayoutStyle& style_;
    std::shared_ptr<litehtml::document> doc_;
    std::vector<litehtml::element::ptr> roots_;
    std::vector<std::pair<litehtml::element*, html::Element*>> elements_;
    std::vector<std::pair<litehtml::element*, std::string>> glyphStyles_;
    litehtml::element* body_ = nullptr;
};

}  // namespace htmlview
