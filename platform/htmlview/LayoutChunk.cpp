/*
 * Lays out one run of nodes as a litehtml document of its own and keeps the lookups between boxes,
 * nodes and text pieces. Layout drives it: it drops the old result, lets BoxBuilder fill the tree
 * and the lookup tables, has LayoutStyle style the boxes, renders, then measures the run and finds
 * its positioned boxes. The setters for context and wrappers set dirty_ and lay nothing out
 * themselves. The tables hold raw pointers to boxes that doc_ and held_ keep alive, so they are
 * filled and emptied together. Results are in the chunk's own coordinates until originY_ places
 * them on the page.
 */
#include "platform/htmlview/LayoutChunk.h"

#include <algorithm>

#include "platform/html/dom/CharacterData.h"
#include "platform/html/dom/Element.h"
#include "platform/htmlview/BoxBuilder.h"
#include "platform/htmlview/LayoutStyle.h"

namespace htmlview {

LayoutChunk::LayoutChunk(std::vector<html::Ref<html::Node>> members)
    : members_(std::move(members)) {
    // A rough height until the first layout: a line per 80 characters.
    size_t chars = 0;
    for (const auto& m : members_) {
        // Once 200000 characters are counted the walk stops, also for the members still to come,
        // so a huge run is not read to its end for a guess.
        for (const html::Node* n = m.get(); n && chars < 200000; n = n->NextInOrder(m.get()))
            if (n->IsText()) chars += static_cast<const html::Text*>(n)->length();
    }
    // At 20 pixels a line, 800 characters give 11 lines and 220 pixels, and a run without text
    // gives 20. The cap on lines keeps the product at 2000000, well within an int.
    estimate_ = int(std::min<size_t>(chars / 80 + 1, 100000)) * 20;
}

LayoutChunk::~LayoutChunk() = default;

// Compares first, so setting the same neighbours again does not cost a new layout.
void LayoutChunk::set_context(html::Element* before, html::Element* after) {
    if (before == before_.get() && after == after_.get()) return;
    before_ = before;
    after_ = after;
    dirty_ = true;
}

void LayoutChunk::set_wrappers(const std::vector<html::Ref<html::Element>>& wrappers,
                               const std::vector<WrapperSides>& sides, bool first, bool last) {
    if (wrappers == wrappers_ && sides == sides_ && first == firstRun_ && last == lastRun_) return;
    wrappers_ = wrappers;
    sides_ = sides;
    firstRun_ = first;
    lastRun_ = last;
    dirty_ = true;
}

// With sides listed from the outermost wrapper inwards, the first non-empty `before` list is the
// earliest in document order. A run that is not the first shows none of them and starts at its own
// first member. Null only for a run with neither.
const html::Node* LayoutChunk::firstNode() const {
    if (firstRun_)
        for (const WrapperSides& s : sides_)
            if (!s.before.empty()) return s.before.front().get();
    return members_.empty() ? nullptr : members_.front().get();
}

// What follows an outer wrapper comes later in the document than what follows an inner one, so the
// search also goes from the outermost inwards. For a first run the answer can be a floating box,
// which lies past the run's own members.
const html::Node* LayoutChunk::lastNode() const {
    for (const WrapperSides& s : sides_) {
        if (lastRun_ && !s.after.empty()) return s.after.back().get();
        if (firstRun_ && !s.floating.empty()) return s.floating.back().get();
    }
    return members_.empty() ? nullptr : members_.back().get();
}

// Empties the tables along with the document, since their pointers would dangle without it. The
// measured margins and originY_ stay, while bottom() falls back to estimate_ because doc_ is null.
// dirty_ is left as it was.
void LayoutChunk::Release() {
    doc_.reset();
    held_.clear();
    pieces_.clear();
    textPieces_.clear();
    ranges_.clear();
    nodeOf_.clear();
    boxOf_.clear();
    elements_.clear();
    zIndexes_.clear();
    positioned_.clear();
    pageAnchored_.clear();
    appliedShift_ = 0;
}

// Opens the box's range as empty; CloseRange sets its end once the content is built. With
// firstPiece 4 and three pieces added in between, the range becomes [4, 7). If a node is mapped
// twice, BoxOf finds the later box, while NodeOf still knows both.
void LayoutChunk::Map(litehtml::element* box, html::Node* node, uint32_t firstPiece) {
    nodeOf_[box] = node;
    boxOf_[node] = box;
    ranges_[box] = {firstPiece, firstPiece};
}

html::Node* LayoutChunk::NodeOf(const litehtml::element* e) const {
    auto it = nodeOf_.find(e);
    return it == nodeOf_.end() ? nullptr : it->second;
}

litehtml::element* LayoutChunk::BoxOf(const html::Node* n) const {
    auto it = boxOf_.find(n);
    return it == boxOf_.end() ? nullptr : it->second;
}

// A text node without pieces gets the empty range {0, 0}, so a loop over it does nothing.
std::pair<uint32_t, uint32_t> LayoutChunk::PiecesOf(const html::Text* t) const {
    auto it = textPieces_.find(t);
    return it == textPieces_.end() ? std::pair<uint32_t, uint32_t>{0, 0} : it->second;
}

std::pair<uint32_t, uint32_t> LayoutChunk::PiecesIn(const litehtml::element* e) const {
    auto it = ranges_.find(e);
    return it == ranges_.end() ? std::pair<uint32_t, uint32_t>{0, 0} : it->second;
}

// Gives the selected characters of one piece as [a, b). For a selection from piece 2 offset 3 to
// piece 4 offset 1, piece 2 is selected from 3 to its end, piece 3 whole and piece 4 from 0 to 1.
// Offsets are cut to the piece's length, and an empty part returns false.
bool LayoutChunk::SelectedPart(uint32_t piece, uint32_t* a, uint32_t* b) const {
    if (!selAny_ || piece >= pieces_.size()) return false;
    if (piece < selFrom_.piece || piece > selTo_.piece) return false;
    const uint32_t len = pieces_[piece].length;
    *a = piece == selFrom_.piece ? std::min(selFrom_.offset, len) : 0;
    *b = piece == selTo_.piece ? std::min(selTo_.offset, len) : len;
    return *a < *b;
}

void LayoutChunk::Layout(LayoutStyle& style) {
    Release();
    litehtml::element::ptr body;
    doc_ = style.NewChunkDocument(&body);
    BoxBuilder builder(*this, style, doc_);
    litehtml::element::ptr into =
        wrappers_.empty() ? body : builder.Wrap(wrappers_, sides_, body, firstRun_, lastRun_);
    // The neighbours go in around the members, in document order, so that selectors which look at
    // siblings match across the cut. The tree must be complete before Style runs its selectors
    // over it.
    if (before_) builder.AddContext(before_.get(), into);
    for (const auto& m : members_) builder.Build(m.get(), into);
    if (after_) builder.AddContext(after_.get(), into);
    if (!wrappers_.empty()) builder.EndWrap(wrappers_, sides_, firstRun_, lastRun_);
    style.Style(*doc_, builder.roots(), builder.elements(), builder.ownStyles());
    elements_ = builder.elements();
    doc_->render(style.width());
    Measure();
    FindPositioned(doc_->root().get());
    dirty_ = false;
    // The boxes are new and not yet shifted, so the origin the chunk had is applied again from
    // zero. With originY_ at 500, shift is -500 and set_originY(500) moves the page-anchored boxes
    // up by 500.
    const int shift = -originY_;
    originY_ = 0;
    appliedShift_ = 0;
    set_originY(-shift);
}

void LayoutChunk::Measure() {
    litehtml::element::ptr html = doc_->root();
    litehtml::element* body = nullptr;
    for (size_t i = 0; i < html->get_children_count(); ++i)
        if (html->get_child(int(i))->is_body()) body = html->get_child(int(i)).get();
    if (!body) body = html.get();
    const litehtml::position bp = body->get_placement();
    // A placement is the content box, so padding and border are taken off to reach the border
    // edge: content at y 20 with padding 8 and border 2 has its edge at 10.
    auto borderTop = [](litehtml::element* e) {
        return e->get_placement().y - e->padding_top() - e->border_top();
    };
    auto borderBottom = [](litehtml::element* e) {
        litehtml::position p = e->get_placement();
        return p.y + p.height + e->padding_bottom() + e->border_bottom();
    };
    // The first and last boxes in the flow carry the margins the run shows
    // its neighbours; inline content has none.
    litehtml::element* first = nullptr;
    litehtml::element* last = nullptr;
    bool inlineFirst = false, inlineLast = false;
    for (size_t i = 0; i < body->get_children_count(); ++i) {
        litehtml::element* c = body->get_child(int(i)).get();
        // litehtml counts a fixed box as in the flow; it is not.
        if (!c->in_normal_flow() || c->get_element_position() == litehtml::element_position_fixed ||
            c->get_display() == litehtml::display_none)
            continue;
        const bool isBlock = !c->is_inline_box() && c->get_display() != litehtml::display_inline &&
                             c->get_display() != litehtml::display_inline_text;
        // White space between blocks would otherwise count as inline content at the run's edge and
        // hide the margin of the block next to it.
        if (!isBlock && c->is_white_space()) continue;
        if (!first) first = c, inlineFirst = !isBlock;
        last = c, inlineLast = !isBlock;
    }
    marginTop_ = first && !inlineFirst ? first->margin_top() : 0;
    marginBottom_ = last && !inlineLast ? last->margin_bottom() : 0;
    contentTop_ = first && !inlineFirst ? borderTop(first) : bp.y;
    int bottom = last && !inlineLast ? borderBottom(last) : bp.y + bp.height;
    if (inlineLast) bottom = std::max(bottom, bp.y + bp.height);
    // A run with nothing in the flow gets no height, whatever the body's box measures.
    if (!first) bottom = contentTop_;
    // A cut edge of nested wrappers: litehtml collapses a child's margin
    // into its parent but no further, so the innermost wrapper holds the
    // margin this run shows its neighbour (the outer ones have no edge there).
    if (litehtml::element* inner = wrappers_.size() > 1 ? BoxOf(wrappers_.back().get()) : nullptr) {
        // A member whose margin comes from its own first or last child (a
        // section's heading) keeps that margin inside the wrapper, which
        // reports it again as its own: count it once.
        litehtml::element* firstMember = nullptr;
        litehtml::element* lastMember = nullptr;
        for (const auto& m : members_) {
            litehtml::element* b = m->IsElement() ? BoxOf(m.get()) : nullptr;
            if (!b || !b->in_normal_flow() || b->get_display() == litehtml::display_none ||
                b->get_display() == litehtml::display_inline)
                continue;
            if (!firstMember) firstMember = b;
            lastMember = b;
        }
        // A first run shows the wrapper's real top edge, so the values measured above stand. A
        // later run begins at a cut, where the innermost wrapper's border edge and margin count
        // instead. The last run is treated the same way at the bottom.
        if (!firstRun_) {
            marginTop_ = inner->margin_top();
            contentTop_ = borderTop(inner);
            // If a heading starts 16 pixels below the wrapper's edge, those 16 are already part of
            // contentHeight_, so the margin shown outside must be 0.
            if (firstMember && borderTop(firstMember) > contentTop_) marginTop_ = 0;
        }
        if (!lastRun_) {
            marginBottom_ = inner->margin_bottom();
            bottom = borderBottom(inner);
            if (lastMember && borderBottom(lastMember) < bottom) marginBottom_ = 0;
        }
    }
    contentHeight_ = std::max(0, bottom - contentTop_);
}

// Walks the tree with a stack of its own, so deep nesting cannot exhaust the call stack. Each
// entry carries whether an ancestor below the root is positioned.
void LayoutChunk::FindPositioned(litehtml::element* root) {
    std::vector<std::pair<litehtml::element*, bool>> stack{{root, false}};
    while (!stack.empty()) {
        auto [e, inPositioned] = stack.back();
        stack.pop_back();
        bool positioned = inPositioned;
        if (e != root && e->is_positioned()) {
            zIndexes_.insert(e->get_zindex());
            const litehtml::element_position how = e->get_element_position();
            if (how == litehtml::element_position_absolute ||
                how == litehtml::element_position_fixed) {
                positioned_.push_back(e);
                // Inside another positioned box the offset counts from that box, not from the
                // page, so such a box is not anchored.
                if (!inPositioned && e->get_css_top().units() != litehtml::css_units_none &&
                    !e->get_css_top().is_predefined())
                    pageAnchored_.push_back(e);
            }
            positioned = true;
        }
        // Pushed from last to first, so the boxes are popped in document order and positioned_
        // keeps that order.
        for (size_t i = e->get_children_count(); i-- > 0;)
            stack.push_back({e->get_child(int(i)).get(), positioned});
    }
}

void LayoutChunk::set_originY(int y) {
    originY_ = y;
    // Offsets from the page's top do not move with the chunk.
    const int shift = -y;
    if (shift != appliedShift_) {
        // Moves by the difference, so repeated calls do not add up. At origin 300 a box meant for
        // page y 50 goes to -250 in the chunk; a later origin of 320 moves it by 20 more, to -270.
        for (litehtml::element* e : pageAnchored_) e->get_position().y += shift - appliedShift_;
        appliedShift_ = shift;
    }
}

}  // namespace htmlview
