/*
 * Lays a document out as a vertical stack of runs, each holding some consecutive children of the
 * body or of the innermost wrapper block, so that an edit need only lay out again the runs it
 * touches. The document's change callbacks just mark what is stale; Prepare settles it later in a
 * fixed order: style, partition into runs, then stacking. Update lays out dirty runs, those in
 * view first, and the others count with an estimated height until then. Each run has its own
 * coordinates, and its originY places it on the page. Painting, hit testing, caret and page-break
 * queries go through the same runs and their text pieces, laying out a run on demand where they
 * need it.
 */
#include "platform/htmlview/DocumentLayout.h"

#include <algorithm>
#include <limits>
#include <set>

#include "platform/html/dom/CharacterData.h"
#include "platform/html/dom/Element.h"
#include "platform/html/edit/TextWalker.h"
#include "platform/htmlview/PaintContainer.h"
#include "platform/htmlview/TextBoxes.h"

namespace htmlview {

using html::Element;
using html::Node;
using html::Position;

namespace {

// Joins two touching vertical margins as CSS does: 10 and 16 give 16, -4 and -10 give -10, and 20
// and -5 give 15. Stack uses it between runs because litehtml collapses margins only inside one
// run's own document.
int Collapse(int a, int b) {
    if (a >= 0 && b >= 0) return std::max(a, b);
    if (a < 0 && b < 0) return std::min(a, b);
    return a + b;
}

// litehtml's placement is the content box, so padding and border are added on each side. With
// content at x 10, width 100, padding 5 and border 1, the result starts at 4 and is 112 wide. `dy`
// is the run's originY, which turns run coordinates into page coordinates.
QRect BorderBox(litehtml::element* e, int dy) {
    litehtml::position p = e->get_placement();
    return QRect(
        p.x - e->padding_left() - e->border_left(), p.y - e->padding_top() - e->border_top() + dy,
        p.width + e->padding_left() + e->padding_right() + e->border_left() + e->border_right(),
        p.height + e->padding_top() + e->padding_bottom() + e->border_top() + e->border_bottom());
}

QRect ContentBox(litehtml::element* e, int dy) {
    litehtml::position p = e->get_placement();
    return QRect(p.x, p.y + dy, p.width, p.height);
}

// A piece keeps offsets from the time of layout, while the text is read now. Both ends are clamped
// to the present length, so a text that has since become shorter yields a shorter or empty string
// instead of a read past its end.
QString PieceText(const TextPiece& tp) {
    const std::u16string& data = tp.text->data();
    const size_t start = std::min<size_t>(tp.start, data.size());
    const size_t end = std::min<size_t>(tp.start + tp.length, data.size());
    return QString::fromUtf16(data.data() + start, qsizetype(end - start));
}

// A change to one of these can alter the style of the whole document, so the callbacks answer it
// with InvalidateAll and not with a single dirty run.
bool IsStyleSource(const Node* n) {
    const Element* e = html::AsElement(n);
    return e && (e->Is(html::TAGID_STYLE) || e->Is(html::TAGID_LINK));
}

// Whether a body child ends or starts a block, so runs may be cut beside it.
bool IsBlockLevel(const Node* n) {
    const Element* e = html::AsElement(n);
    if (!e) return false;
    return html::IsFlowBlock(e) || e->Is(html::TAGID_TABLE) || e->Is(html::TAGID_HR) ||
           e->Is(html::TAGID_UL) || e->Is(html::TAGID_OL) || e->Is(html::TAGID_DL);
}

// Comments and text made only of the five ASCII white space characters, empty text included. A
// no-break space is not among them and counts as content.
bool IsBlank(const Node* n) {
    if (n->IsComment()) return true;
    if (!n->IsText()) return false;
    for (char16_t c : static_cast<const html::Text*>(n)->data())
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\f') return false;
    return true;
}

// An empty anchor (`<span id=x></span>`, `<a name=x></a>`) shows nothing
// between blocks: runs may be cut beside it as beside white space.
bool IsEmptyAnchor(const Node* n) {
    const Element* e = html::AsElement(n);
    return e && !e->firstChild() && (e->Is(html::TAGID_SPAN) || e->Is(html::TAGID_A));
}

// The element at a run's near edge, skipping text and comments, because sibling selectors look at
// elements only. Null when the run holds no element.
Element* FirstElementOf(const LayoutChunk& c) {
    for (const auto& m : c.members())
        if (Element* e = html::AsElement(m.get())) return e;
    return nullptr;
}

Element* LastElementOf(const LayoutChunk& c) {
    for (auto it = c.members().rbegin(); it != c.members().rend(); ++it)
        if (Element* e = html::AsElement(it->get())) return e;
    return nullptr;
}

// Elements with no place for the caret inside: CaretRect puts it at their left or right edge, and
// PageBreak avoids cutting through them.
bool InlineEdgeBox(const Element* e) {
    return e->Is(html::TAGID_IMG) || e->Is(html::TAGID_BR) || e->Is(html::TAGID_INPUT) ||
           e->Is(html::TAGID_SELECT) || e->Is(html::TAGID_TEXTAREA) || e->Is(html::TAGID_BUTTON);
}

}  // namespace

DocumentLayout::DocumentLayout(html::Document* document) : document_(document) {
    document_->AddObserver(this);
}

DocumentLayout::~DocumentLayout() {
    document_->RemoveObserver(this);
}

// Only a new width makes every line break again. A new height alone is passed to the container and
// the runs keep their layout. The clamp keeps both values between 1 and 100000, so a window with
// no area still lays out.
void DocumentLayout::SetViewport(int width, int height) {
    width = std::clamp(width, 1, 100000);
    height = std::clamp(height, 1, 100000);
    if (width == width_ && height == viewportHeight_) return;
    const bool widthChanged = width != width_;
    width_ = width;
    viewportHeight_ = height;
    if (widthChanged)
        InvalidateAll();
    else
        style_.container().set_viewport(width_, viewportHeight_);
}

void DocumentLayout::SetDesign(bool on) {
    if (on == style_.design()) return;
    style_.set_design(on);
    InvalidateAll();
}

// The glyphs are stored in either mode but shown only in the design view, so outside it nothing
// has to be laid out again.
void DocumentLayout::SetGlyphs(std::vector<GlyphSpec> glyphs) {
    style_.set_glyphs(std::move(glyphs));
    if (style_.design()) InvalidateAll();
}

// Clearing `checked_` makes FindWrappers ask the style about its wrappers again even when the
// chain of elements is the same, since their style may have changed with everything else.
void DocumentLayout::InvalidateAll() {
    styleDirty_ = partitionDirty_ = stackDirty_ = true;
    checked_.clear();
    for (auto& c : chunks_) c->MarkDirty();
}

bool DocumentLayout::pending() const {
    if (styleDirty_ || partitionDirty_ || stackDirty_) return true;
    for (const auto& c : chunks_)
        if (c->dirty()) return true;
    return false;
}

// The element whose children are the members of the runs: the innermost wrapper, or the body when
// nothing is wrapped. Null when the document has no body.
const Element* DocumentLayout::RunParent() const {
    return wrappers_.empty() ? document_->body() : wrappers_.back().get();
}

bool DocumentLayout::IsWrapper(const Node* n) const {
    for (const auto& w : wrappers_)
        if (w.get() == n) return true;
    return false;
}

namespace {

// Only generic containers qualify. Tables and lists are not opened, so a run holds such a block
// whole.
bool IsWrapperTag(const Element* e) {
    return e->Is(html::TAGID_DIV) || e->Is(html::TAGID_CENTER) || e->Is(html::TAGID_FORM) ||
           e->Is(html::TAGID_MAIN) || e->Is(html::TAGID_ARTICLE) || e->Is(html::TAGID_SECTION);
}

// Counts nodes in document order, the root included, and stops at `limit`, so a huge subtree costs
// no more than the caller needs to know.
size_t SubtreeSize(const Node* root, size_t limit = std::numeric_limits<size_t>::max()) {
    size_t n = 0;
    for (const Node* c = root; c && n < limit; c = c->NextInOrder(root)) ++n;
    return n;
}

}  // namespace

// Works in three steps: follow the chain of candidate blocks down from the body, let the style
// judge it, then shorten it to the levels that are sound and worth cutting. The body must exist;
// Partition checks that before calling.
std::vector<html::Ref<Element>> DocumentLayout::FindWrappers() {
    // Plain blocks, each holding the content of the one before: alone in
    // it, or beside other things (a skip link, a fixed side bar, a header)
    // while holding most of it; those go in the first or the last run.
    std::vector<Element*> chain;
    std::vector<WrapperSides> sides;
    for (const Element* parent = document_->body(); chain.size() < kMaxWrappers;) {
        std::vector<Node*> solid;
        for (Node* n = parent->firstChild(); n; n = n->nextSibling())
            if (!IsBlank(n)) solid.push_back(n);
        Element* found = nullptr;
        // A block alone in its parent is taken whatever its size, as there is nothing beside it to
        // weigh it against.
        if (solid.size() == 1) {
            Element* e = html::AsElement(solid.front());
            if (e && IsWrapperTag(e)) found = e;
        } else if (solid.size() > 1 && solid.size() <= kMaxSides) {
            // Among several children the largest container wins, and the first of equals. It must
            // hold at least half the nodes: with sizes 40, 300 and 20 the second is taken, as 600
            // is not below 360; with 100, 90 and 60 none is, as 200 is below 250.
            size_t total = 0, best = 0;
            for (Node* n : solid) {
                const size_t size = SubtreeSize(n);
                total += size;
                Element* e = html::AsElement(n);
                if (e && IsWrapperTag(e) && size > best) best = size, found = e;
            }
            if (best * 2 < total) found = nullptr;
        }
        if (!found) break;
        // Everything solid beside the block found is recorded by side. White space is left out
        // here, which the test for floats below relies on.
        WrapperSides side;
        bool before = true;
        for (Node* n : solid) {
            if (n == found)
                before = false;
            else
                (before ? side.before : side.after).push_back(html::Ref<Node>(n));
        }
        chain.push_back(found);
        sides.push_back(std::move(side));
        parent = found;
    }
    // The style check is repeated only when the chain or its neighbours differ from the last time.
    // `checkedSides_` keeps the sides as they are before floats are moved below; comparing with
    // the adjusted ones would find a difference each time there are floats.
    bool same = chain.size() == checked_.size() && sides == checkedSides_;
    for (size_t i = 0; same && i < chain.size(); ++i) same = checked_[i] == chain[i];
    if (!same) {
        checkedStyles_ = style_.CheckWrappers(chain, sides);
        checked_.assign(chain.begin(), chain.end());
        checkedSides_ = sides;
    }
    // Floats straight after a floated wrapper stand beside its top and go
    // with the first run; after white space, below it, with the last run and
    // that white space.
    for (size_t k = 0; k < chain.size(); ++k) {
        WrapperSides& side = sides[k];
        side.ownBackground = checkedStyles_[k].inlineBox;
        const size_t floating = checkedStyles_[k].floatingAfter;
        if (floating == 0) continue;
        // Counts how many of the floats follow the wrapper with no node between them. As blanks
        // are missing from `side.after`, any white space shows up as a previous sibling that does
        // not match. With two floats A and B, "wrapper A B" gives 2, "wrapper space A B" gives 0
        // and "wrapper A space B" gives 1.
        size_t adjacent = 0;
        for (const Node* prev = chain[k]; adjacent < floating && adjacent < side.after.size() &&
                                          side.after[adjacent]->previousSibling() == prev;
             prev = side.after[adjacent++].get()) {
        }
        // All of them touch the wrapper, so they move from `after` to `floating` and will be shown
        // by the first run.
        if (adjacent == floating) {
            side.floating.assign(side.after.begin(), side.after.begin() + floating);
            side.after.erase(side.after.begin(), side.after.begin() + floating);
        } else if (adjacent == 0 && side.after.size() >= floating) {
            std::vector<html::Ref<Node>> space;
            for (Node* n = chain[k]->nextSibling(); n && n != side.after.front().get();
                 n = n->nextSibling())
                space.push_back(html::Ref<Node>(n));
            side.after.insert(side.after.begin(), space.begin(), space.end());
        } else {
            // Some floats touch the wrapper and some do not, so neither the first nor the last run
            // can take them all. This level is given up, and with it the levels inside.
            checkedStyles_[k].sound = false;
        }
    }
    // Counts the sound levels from the outside in. One unsound level ends the count, because a
    // wrapper can't be cut open inside a block that stays whole.
    size_t n = 0;
    while (n < chain.size() && checkedStyles_[n].sound) ++n;
    // Worth it only when there is more than one run's worth inside: the
    // deepest level that has is where runs are cut.
    for (; n > 0; --n) {
        // All children count here, white space too, as they all become members of runs. A level
        // with no more than kChunkMembers children is dropped and the one outside it is tried; if
        // none has more, `n` reaches 0 and the body's own children are cut.
        size_t members = 0;
        for (Node* c = chain[n - 1]->firstChild(); c; c = c->nextSibling()) ++members;
        if (members > size_t(kChunkMembers)) break;
    }
    wrapperStyles_.assign(checkedStyles_.begin(), checkedStyles_.begin() + n);
    sides_.assign(sides.begin(), sides.begin() + n);
    // A flat index of every side node. BodyChildOf looks here to stop at such a node, which is not
    // a child of the run parent.
    sideNodes_.clear();
    for (const WrapperSides& side : sides_) {
        for (const auto& b : side.before) sideNodes_.insert(b.get());
        for (const auto& f : side.floating) sideNodes_.insert(f.get());
        for (const auto& a : side.after) sideNodes_.insert(a.get());
    }
    return std::vector<html::Ref<Element>>(chain.begin(), chain.begin() + n);
}

// Climbs from a node to the key under which `chunkOf_` knows it: a child of the run parent or a
// side node. With `parentIfRemoved` the climb starts at that parent, with `n` already taken as its
// child. Null when the node lies outside both, for instance in the head or when it is a wrapper
// itself.
Node* DocumentLayout::BodyChildOf(const Node* n, const Node* parentIfRemoved) const {
    const Element* body = RunParent();
    const Node* cur = parentIfRemoved ? parentIfRemoved : n;
    const Node* child = parentIfRemoved ? n : nullptr;
    while (cur && cur != body) {
        // What stands beside a wrapper is shown by the first or last run.
        if (sideNodes_.count(cur)) return const_cast<Node*>(cur);
        child = cur;
        cur = cur->parent();
    }
    return cur == body ? const_cast<Node*>(child) : nullptr;
}

// Depends on the partition being current, so callers run Prepare first. Null for nodes that no run
// shows, such as the wrappers.
LayoutChunk* DocumentLayout::ChunkOf(const Node* n) const {
    const Node* child = BodyChildOf(n, nullptr);
    if (!child) return nullptr;
    auto it = chunkOf_.find(child);
    return it == chunkOf_.end() ? nullptr : it->second;
}

// Sorts a change by how much it makes stale: everything, the cut into runs, or one run. It runs
// inside the document's own callbacks and so lays nothing out; it only marks. `parentIfRemoved` is
// set when the node is a direct child of the run parent.
void DocumentLayout::Touched(Node* node, Node* parentIfRemoved) {
    // With the style already stale, every run is dirty and will be partitioned and stacked again,
    // so there is nothing to add.
    if (styleDirty_) return;
    const Element* body = document_->body();
    if (!body) return InvalidateAll();
    const Node* start = parentIfRemoved ? parentIfRemoved : node;
    // Looks upwards first: text typed inside a STYLE element is a style change too.
    for (const Node* n = start; n; n = n->parent())
        if (IsStyleSource(n)) return InvalidateAll();
    if (IsStyleSource(node)) return InvalidateAll();
    for (const Node* n = node; n; n = n->NextInOrder(node)) {
        if (IsStyleSource(n)) return InvalidateAll();
        if (!n->IsElement()) break;  // a cheap look: a subtree's root and its first line
    }
    stackDirty_ = true;
    if (!wrappers_.empty() &&
        (start == body || (IsWrapper(start) && start != RunParent()) || IsWrapper(node))) {
        // Around the wrappers: whether to cut inside them is asked again.
        partitionDirty_ = true;
        return;
    }
    // A child of the run parent comes or goes, so the member lists must be made again. If the node
    // is already in a run, that run is marked as well, so that it is laid out again if its member
    // list comes out unchanged.
    if (start == RunParent()) {
        partitionDirty_ = true;
        if (auto it = chunkOf_.find(node); it != chunkOf_.end()) it->second->MarkDirty();
        return;
    }
    if (node == body || !body->Contains(start)) {
        // The head, the root, or the body itself replaced.
        if (node == body || node->IsElement()) InvalidateAll();
        return;
    }
    Node* child = BodyChildOf(node, parentIfRemoved);
    auto it = chunkOf_.find(child);
    // The node belongs to no run yet, for instance because it was inserted after the last
    // partition. Partitioning again will place it.
    if (it == chunkOf_.end()) {
        partitionDirty_ = true;
        return;
    }
    it->second->MarkDirty();
    // A member's own change (its attributes) may change what its neighbour
    // runs' selectors match: they hold a copy of it.
    if (node == child && style_.siblingSelectors()) {
        // The neighbours hold only this run's first and last element as context, so they are
        // marked only when the changed node is one of those. With members P, TABLE and DIV, a new
        // class on P dirties the run before, one on DIV the run after, one on TABLE neither.
        for (size_t i = 0; i < chunks_.size(); ++i) {
            if (chunks_[i].get() != it->second) continue;
            if (i > 0 && FirstElementOf(*chunks_[i]) == child) chunks_[i - 1]->MarkDirty();
            if (i + 1 < chunks_.size() && LastElementOf(*chunks_[i]) == child)
                chunks_[i + 1]->MarkDirty();
            break;
        }
    }
}

void DocumentLayout::DidInsert(Node* node) {
    Touched(node, node->parent() == RunParent() ? node->parent() : nullptr);
}

// Called while the node is still in the tree, which lets Touched climb from it to its run.
void DocumentLayout::WillRemove(Node* node) {
    Touched(node, node->parent() == RunParent() ? node->parent() : nullptr);
}

// WillRemove has marked the same flags while the node was still attached. Should a partition have
// run in between, it would have cleared them and listed the node again, so they are set once more
// now that the node is gone.
void DocumentLayout::DidRemove(Node*, Node* oldParent, Node*) {
    if (oldParent == document_->body() || IsWrapper(oldParent))
        partitionDirty_ = stackDirty_ = true;
}

void DocumentLayout::DidChangeText(html::CharacterData* node, size_t, const std::u16string&,
                                   size_t) {
    Touched(node, nullptr);
}

// Attributes of these elements reach beyond one run: the body's and the root's can be inherited
// everywhere, a wrapper's box is repeated in the runs, and a side node's style helps decide
// whether wrappers may be cut. Other elements only dirty their run.
void DocumentLayout::DidChangeAttribute(Element* element, const std::u16string&,
                                        const std::optional<std::u16string>&, size_t) {
    if (element == document_->body() || element == document_->documentElement() ||
        IsWrapper(element) || sideNodes_.count(element) || IsStyleSource(element))
        return InvalidateAll();
    Touched(element, nullptr);
}

// Cuts the run parent's children into runs again while keeping as many old runs as possible,
// because a run kept whole also keeps its layout.
void DocumentLayout::Partition() {
    partitionDirty_ = false;
    stackDirty_ = true;
    std::vector<std::unique_ptr<LayoutChunk>> old = std::move(chunks_);
    chunks_.clear();
    std::unordered_map<const Node*, LayoutChunk*> oldOf = std::move(chunkOf_);
    chunkOf_.clear();
    // Holds the old runs alive until the function ends, so the raw pointers in `oldOf` and
    // `source` stay valid. A run taken back is moved out of here; the rest are destroyed on
    // return.
    std::unordered_map<LayoutChunk*, std::unique_ptr<LayoutChunk>> owned;
    for (auto& c : old) {
        LayoutChunk* raw = c.get();
        owned[raw] = std::move(c);
    }
    const Element* body = document_->body();
    if (!body) return;
    wrappers_ = FindWrappers();
    const Element* parent = RunParent();

    std::vector<html::Ref<Node>> group;
    LayoutChunk* source = nullptr;
    const Node* lastSolid = nullptr;  // the last member that is not blank
    size_t groupNodes = 0;            // in the group's subtrees, roughly
    // Ends the current group. The old run is reused only when its members are exactly the same
    // nodes in the same order. Being erased from `owned` then, it can't be taken twice. A reused
    // run keeps its dirty mark if it had one.
    auto close = [&]() {
        if (group.empty()) return;
        LayoutChunk* reuse = nullptr;
        if (source && owned.count(source) && source->members() == group) reuse = source;
        std::unique_ptr<LayoutChunk> chunk;
        if (reuse) {
            chunk = std::move(owned[reuse]);
            owned.erase(reuse);
        } else {
            chunk = std::make_unique<LayoutChunk>(std::move(group));
        }
        // The members are read from the run because `group` may have been moved into it by now.
        for (const auto& m : chunk->members()) chunkOf_[m.get()] = chunk.get();
        chunks_.push_back(std::move(chunk));
        group.clear();
        source = nullptr;
        lastSolid = nullptr;
    };
    for (Node* n = parent->firstChild(); n; n = n->nextSibling()) {
        auto it = oldOf.find(n);
        LayoutChunk* from = it == oldOf.end() ? nullptr : it->second;
        const bool blank = IsBlank(n) || IsEmptyAnchor(n);
        if (!group.empty() && !blank) {
            // A cut is allowed only between two blocks. Inline content on either side would share
            // a line with its neighbour, and separate runs can't share a line. Blanks never start
            // a cut, so white space between two blocks stays with the run before.
            const bool canCut = (!lastSolid || IsBlockLevel(lastSolid)) && IsBlockLevel(n);
            // Cuts again where the old runs met, so that one insertion does not shift every later
            // boundary and cost the layout of all that follows. Nodes that are new, with no old
            // run, simply join the group they stand in.
            const bool otherRun = from && from != source;
            // Two limits, on members and on nodes. A group made only of new nodes closes at the
            // plain limit, while one grown from an old run may reach twice that, so typing new
            // paragraphs into a full run doesn't split it at each one.
            const bool full = group.size() >= size_t(2 * kChunkMembers) ||
                              groupNodes >= 2 * kRunNodes ||
                              (!from && !source &&
                               (group.size() >= size_t(kChunkMembers) || groupNodes >= kRunNodes));
            if (canCut && (otherRun || full)) close();
        }
        if (group.empty()) source = from, groupNodes = 0;
        group.push_back(html::Ref<Node>(n));
        // The count stops at twice kRunNodes, which is already enough to make the group full.
        groupNodes += SubtreeSize(n, 2 * kRunNodes);
        if (!blank) lastSolid = n;
    }
    close();
    const bool siblings = style_.siblingSelectors();
    // Side nodes are not members of any run, but the first or last one shows them. Registering
    // them lets ChunkOf find that run for a click, a caret or a change inside them.
    if (!chunks_.empty())
        for (const WrapperSides& side : sides_) {
            for (const auto& b : side.before) chunkOf_[b.get()] = chunks_.front().get();
            for (const auto& f : side.floating) chunkOf_[f.get()] = chunks_.front().get();
            for (const auto& a : side.after) chunkOf_[a.get()] = chunks_.back().get();
        }
    for (size_t i = 0; i < chunks_.size(); ++i) {
        LayoutChunk& c = *chunks_[i];
        // Told to every run, reused ones too, since being first or last and having certain
        // neighbours can change even when the members do not. Context is given only when the style
        // has sibling selectors, as nothing else needs it.
        c.set_wrappers(wrappers_, sides_, i == 0, i + 1 == chunks_.size());
        c.set_context(
            siblings && i > 0 ? LastElementOf(*chunks_[i - 1]) : nullptr,
            siblings && i + 1 < chunks_.size() ? FirstElementOf(*chunks_[i + 1]) : nullptr);
    }
}

// Places the runs from top to bottom. `cursor` is the bottom of what is placed so far and
// `pending` the margin below it, held back until the next run's top margin is known, because the
// two collapse.
void DocumentLayout::Stack() {
    stackDirty_ = false;
    const Frame& f = style_.frame();
    int cursor, pending;
    // With no border or padding at the top, the body's margin collapses with the first run's: 8
    // and 16 put the content at 16. With an inset of 2 they stay apart: the cursor starts at 10
    // and the content lands at 26.
    if (f.insetTop == 0) {
        cursor = 0;
        pending = f.marginTop;
    } else {
        cursor = f.marginTop + f.insetTop;
        pending = 0;
    }
    for (auto& c : chunks_) {
        const bool laid = c->laidOut();
        const int mt = laid ? c->marginTop() : 0;
        // A run not laid out yet has no known margins, so it counts with 0 and its estimated
        // height. Clamping to kMaxExtent on each step keeps the sums from growing without bound in
        // a very long document.
        const int top = std::clamp(cursor + Collapse(pending, mt), -kMaxExtent, kMaxExtent);
        // The origin is set back by contentTop, so that the content, and not the top of the run's
        // own coordinates, lands on `top`.
        c->set_originY(top - (laid ? c->contentTop() : 0));
        cursor = std::min(top + (laid ? c->contentHeight() : c->estimatedHeight()), kMaxExtent);
        pending = laid ? c->marginBottom() : 0;
    }
    // The same rule at the bottom: a pending 16 and a body margin of 8 add 16 when there is no
    // inset, but 16 + 2 + 8 = 26 with an inset of 2.
    int h = f.insetBottom == 0 ? cursor + Collapse(pending, f.marginBottom)
                               : cursor + pending + f.insetBottom + f.marginBottom;
    // Positioned boxes take no part in the flow and may reach below it, so the page grows to
    // include them. The 1 is added because QRect::bottom() is the last row inside the rectangle.
    for (auto& c : chunks_)
        for (litehtml::element* e : c->positioned())
            h = std::max(h, BorderBox(e, c->originY()).bottom() + 1);
    height_ = std::clamp(h, 0, kMaxExtent);
}

bool DocumentLayout::Update() {
    return Update(std::chrono::milliseconds::max(), 0, 0);
}

// The order matters: each step marks the next one stale. Partition needs the reloaded style to
// judge wrappers and sibling selectors, and Stack needs the final list of runs.
void DocumentLayout::Prepare() {
    if (styleDirty_) {
        style_.Reload(document_.get(), width_, viewportHeight_);
        styleDirty_ = false;
        partitionDirty_ = true;
        for (auto& c : chunks_) c->MarkDirty();
    }
    if (partitionDirty_) Partition();
    if (stackDirty_) Stack();
}

bool DocumentLayout::Update(std::chrono::milliseconds budget, int focusTop, int focusBottom,
                            int* anchorY) {
    const auto start = std::chrono::steady_clock::now();
    Prepare();
    // The anchor is the first run in view already laid out, whose content
    // stays as it is; an estimated one would move by its estimate's error.
    LayoutChunk* anchor = anchorY ? ChunkAt(*anchorY) : nullptr;
    // If the run at the anchor is dirty, the search goes down for one that is laid out, but not
    // past the bottom of the view. When there is none, the dirty run stays the anchor.
    if (anchor && anchor->dirty()) {
        auto it =
            std::find_if(chunks_.begin(), chunks_.end(),
                         [&](const std::unique_ptr<LayoutChunk>& c) { return c.get() == anchor; });
        for (; it != chunks_.end() && (*it)->top() <= focusBottom; ++it)
            if (!(*it)->dirty()) {
                anchor = it->get();
                break;
            }
    }
    // The distance from the run's top is what is kept. With the anchor at 500 and its run at 450
    // it is 50; if runs above grow by 30, the run moves to 480 and the caller gets 530 back, so
    // the view does not jump.
    const int anchorOffset = anchor ? *anchorY - anchor->top() : 0;
    const bool unlimited = budget == std::chrono::milliseconds::max();
    auto spent = [&]() { return !unlimited && std::chrono::steady_clock::now() - start >= budget; };
    bool changed = false;
    // What is in view first, then the rest in order, as time allows.
    for (auto& c : chunks_)
        if (c->dirty() && c->bottom() >= focusTop && c->top() <= focusBottom) {
            // The budget is not asked here: what is in view is laid out in any case, so even a
            // budget of 0 gives Paint something to show.
            c->Layout(style_);
            ++layouts_;
            changed = true;
        }
    for (auto& c : chunks_) {
        if (!c->dirty()) continue;
        // Checked before each run and not within one, so a call can overrun its budget by the time
        // of a single run.
        if (spent()) break;
        c->Layout(style_);
        ++layouts_;
        changed = true;
    }
    if (changed || stackDirty_) Stack();
    if (anchor) *anchorY = std::max(0, anchor->top() + anchorOffset);
    // False means dirty runs are left and the caller should come back for them.
    return !pending();
}

// Stacks at once, because the real height replaces an estimate and moves every run below. Callers
// must read originY after this call, not before.
void DocumentLayout::EnsureLaidOut(LayoutChunk* c) {
    if (!c || !c->dirty()) return;
    c->Layout(style_);
    ++layouts_;
    Stack();
}

// Does not lay out runs, so the value includes estimates and may change as Update goes on.
int DocumentLayout::height() {
    Prepare();
    return height_;
}

LayoutChunk* DocumentLayout::ChunkAt(int y) {
    if (chunks_.empty()) return nullptr;
    // The first chunk whose bottom lies below y; gaps belong to the next.
    auto it = std::lower_bound(
        chunks_.begin(), chunks_.end(), y,
        [](const std::unique_ptr<LayoutChunk>& c, int v) { return c->bottom() <= v; });
    if (it == chunks_.end()) return chunks_.back().get();
    // In a gap between runs the nearer one is taken, and the lower one on a tie. With one run
    // ending at 100 and the next starting at 120, 105 belongs to the upper run and 110 to the
    // lower.
    if (it != chunks_.begin() && (*it)->top() > y) {
        auto prev = std::prev(it);
        if (y - (*prev)->bottom() < (*it)->top() - y) return prev->get();
    }
    return it->get();
}

// Maps a document position to a piece and an offset in it, for one run. Positions before the run
// give {0, 0} and those after it {n, 0}, one past the last piece, so Paint can locate both ends of
// a selection in any run.
PiecePoint DocumentLayout::Locate(LayoutChunk* c, Position p) const {
    const uint32_t n = uint32_t(c->pieces().size());
    if (p.IsNull() || c->members().empty()) return {n, 0};
    const Node* first = c->firstNode();
    const Node* last = c->lastNode();
    if (Position::Compare(p, Position::Before(first)) <= 0) return {0, 0};
    if (Position::Compare(p, Position::After(last)) >= 0) return {n, 0};
    const html::Text* t = nullptr;
    size_t off = 0;
    if (p.node->IsText()) {
        t = static_cast<const html::Text*>(p.node);
        off = p.offset;
    } else {
        // A position between nodes is moved on to the next text, as pieces are found by their text
        // node.
        bool crossed = false;
        t = html::TextWalker(document_->body()).TextAtOrAfter(p, &off, &crossed);
    }
    if (!t) return {n, 0};
    auto [a, b] = c->PiecesOf(t);
    if (a == b) {
        // Text outside this chunk (after it), or not shown.
        const Node* child = BodyChildOf(t, nullptr);
        auto it = chunkOf_.find(child);
        if (it == chunkOf_.end() || it->second != c) return {n, 0};
        // Shown nowhere: the next piece after its place.
        for (uint32_t i = 0; i < n; ++i) {
            const TextPiece& piece = c->pieces()[i];
            if (!piece.text) continue;
            if (Node::CompareOrder(piece.text, t) > 0) return {i, 0};
        }
        return {n, 0};
    }
    for (uint32_t i = a; i < b; ++i) {
        const TextPiece& piece = c->pieces()[i];
        // The first piece that ends after the offset takes it, so a boundary belongs to the later
        // piece. With "ab" at 0 to 2 and a space at 2 to 3, offset 2 gives the space at 0; offset
        // 3 has no later piece and gives the space at 1. An offset in a gap before a piece is
        // moved to its start.
        if (off < piece.start + piece.length || i + 1 == b)
            return {i, uint32_t(std::min<size_t>(off >= piece.start ? off - piece.start : 0,
                                                 piece.length))};
    }
    return {b, 0};
}

bool DocumentLayout::PieceRect(LayoutChunk* c, uint32_t piece, uint32_t offset, QRect* out) {
    if (piece >= c->pieces().size()) return false;
    const TextPiece& tp = c->pieces()[piece];
    litehtml::element* box = tp.box;
    if (!box) return false;
    // A space litehtml collapsed has no place of its own, and a line break
    // of preformatted text stands at the start of the next line: before
    // either, the caret is where the text before ends (or, after another
    // break, where that empty line starts).
    if (box->skip() || (offset == 0 && box->is_break())) {
        // Walks back over collapsed spaces to the nearest box with a place. The recursive call
        // gets a piece that is neither collapsed nor a break, so it goes no deeper than one level.
        for (uint32_t k = piece; k-- > 0;) {
            const TextPiece& prev = c->pieces()[k];
            if (!prev.box) continue;
            if (prev.box->is_break()) {
                box = prev.box;
                break;
            }
            if (!prev.box->skip()) return PieceRect(c, k, prev.length, out);
        }
    }
    QRect r = ContentBox(box, c->originY());
    int x = r.left();
    if (tp.text && offset > 0) {
        // AdvanceInBox gets the box's laid out width as well as the text. When the box of an
        // earlier break stands in for the piece, that width is not the text's, and the plain
        // advance is used.
        if (const FontEntry* f = PaintContainer::FontOf(box->get_font())) {
            const QString text = PieceText(tp);
            x += box == tp.box ? AdvanceInBox(f->metrics, text, int(offset), r.width())
                               : f->metrics.horizontalAdvance(text.left(int(offset)));
        }
    }
    int h = r.height();
    // A break's box can have no height; the font's height then gives the caret a visible size.
    if (const FontEntry* f = PaintContainer::FontOf(box->get_font()); f && h <= 0)
        h = f->metrics.height();
    *out = QRect(x, r.top(), 1, std::max(h, 1));
    return true;
}

// Positioned boxes are tried before the flow, whatever run is at that height, since they may lie
// far from their own run. Runs still dirty are passed over in this search; the run found in the
// flow is laid out.
DocumentLayout::Hit DocumentLayout::BoxAt(int x, int y) {
    Hit best;
    int bestZ = std::numeric_limits<int>::min();
    for (auto& c : chunks_) {
        if (!c->hasPositioned() || c->dirty()) continue;
        for (litehtml::element* e : c->positioned()) {
            if (!BorderBox(e, c->originY()).contains(x, y)) continue;
            const int z = e->get_zindex();
            // With equal z-index the later box wins, which matches the painting order, where later
            // boxes cover earlier ones.
            if (z >= bestZ) bestZ = z, best = {c.get(), e};
        }
    }
    if (best.box) return best;
    LayoutChunk* c = ChunkAt(y);
    EnsureLaidOut(c);
    return {c, nullptr};
}

bool DocumentLayout::PositionInChunk(LayoutChunk* c, litehtml::element* container, int x, int y,
                                     html::Position* out) {
    auto [first, end] = container ? c->PiecesIn(container)
                                  : std::pair<uint32_t, uint32_t>{0, uint32_t(c->pieces().size())};
    // A container without any piece, such as a block with nothing to show, still gives a position:
    // the start of its node. Only when the box maps to no node is the whole run searched.
    if (first == end && container) {
        if (Node* n = c->NodeOf(container)) {
            *out = Position::StartOf(n);
            return true;
        }
        first = 0, end = uint32_t(c->pieces().size());
    }
    long bestScore = std::numeric_limits<long>::max();
    uint32_t best = end;
    for (uint32_t i = first; i < end; ++i) {
        const TextPiece& tp = c->pieces()[i];
        // Text a control shows is not part of the document's text, so no position can point into
        // it.
        if (!tp.box || tp.shown) continue;
        QRect r = ContentBox(tp.box, c->originY());
        // A break stands, empty, at the start of the line after it.
        if (tp.box->is_break()) {
            if (const FontEntry* f = PaintContainer::FontOf(tp.box->get_font()))
                r.setHeight(f->metrics.height());
        } else if (tp.box->skip()) {
            continue;
        }
        if (r.height() <= 0) continue;
        long dy = y < r.top() ? r.top() - y : y >= r.bottom() + 1 ? y - r.bottom() : 0;
        long dx = x < r.left() ? r.left() - x : x > r.right() + 1 ? x - r.right() - 1 : 0;
        long score = dy * 100000 + dx;
        if (score < bestScore) bestScore = score, best = i;
        if (score == 0) break;
    }
    if (best == end) {
        if (c->members().empty()) return false;
        *out = Position::Before(c->members().front().get());
        return true;
    }
    const TextPiece& tp = c->pieces()[best];
    // Only pieces that stand for an element and not for characters get here, so the position is
    // expressed with the anchor element.
    if (!tp.text) {
        // The line an empty block or a lone break holds: inside the block,
        // before the break.
        *out = tp.anchor->Is(html::TAGID_BR) ? Position::Before(tp.anchor)
                                             : Position::StartOf(tp.anchor);
        return true;
    }
    if (tp.box->is_break()) {
        // Its box starts the next line: the point is on that line.
        *out = {tp.text, tp.start + tp.length};
        return true;
    }
    QRect r = ContentBox(tp.box, c->originY());
    const FontEntry* f = PaintContainer::FontOf(tp.box->get_font());
    const std::u16string& data = tp.text->data();
    const QString text = PieceText(tp);
    uint32_t bestK = 0;
    int bestDist = std::numeric_limits<int>::max();
    // Tries each caret place in the piece and keeps the nearest, the earlier one on a tie. With
    // places at 0, 8 and 16 and the point at 11, the distances are 11, 3 and 5, so the caret goes
    // after the first character.
    for (uint32_t k = 0; k <= tp.length; ++k) {
        // Skips the second half of a surrogate pair, so the caret never lands inside a character
        // that takes two UTF-16 units.
        if (k > 0 && k < tp.length && (data[tp.start + k] & 0xFC00) == 0xDC00) continue;
        int w = f ? AdvanceInBox(f->metrics, text, int(k), r.width()) : 0;
        int d = std::abs(x - (r.left() + w));
        if (d < bestDist) bestDist = d, bestK = k;
    }
    *out = {tp.text, tp.start + bestK};
    return true;
}

bool DocumentLayout::PositionFromPoint(int x, int y, Position* out) {
    Prepare();
    Hit hit = BoxAt(x, y);
    if (!hit.chunk || !hit.chunk->doc()) return false;
    LayoutChunk* c = hit.chunk;
    litehtml::element* container = hit.box;
    if (!container) {
        // The run's litehtml document knows nothing of the page, so the point is moved into the
        // run's coordinates first.
        const int cy = y - c->originY();
        litehtml::element::ptr under = c->doc()->root()->get_element_by_point(x, cy, x, cy);
        // The nearest block holding the point: its words are the ones to
        // walk, so a click in a cell stays in that cell.
        for (litehtml::element* e = under.get(); e; e = e->parent().get()) {
            Node* n = c->NodeOf(e);
            const Element* el = html::AsElement(n);
            if (el &&
                (html::IsFlowBlock(el) || el->Is(html::TAGID_LI) || el->Is(html::TAGID_CAPTION))) {
                container = e;
                break;
            }
        }
    }
    return PositionInChunk(c, container, x, y, out);
}

// Finds the first or last place with visible text by searching from the wanted end, and lays out
// only the runs it passes on the way.
Position DocumentLayout::EdgePosition(bool end) {
    Prepare();
    // Pieces of pure white space don't count, nor does a control's text. For pieces "Hi" and " ",
    // the end position is after "Hi" and not after the space. Without any visible text the result
    // is a null position.
    auto shown = [](const TextPiece& p) {
        if (!p.text || p.shown) return false;
        const std::u16string& data = p.text->data();
        for (uint32_t i = p.start; i < p.start + p.length && i < data.size(); ++i)
            if (!html::TextWalker::IsSpace(data[i])) return true;
        return false;
    };
    const size_t n = chunks_.size();
    for (size_t k = 0; k < n; ++k) {
        LayoutChunk* c = chunks_[end ? n - 1 - k : k].get();
        EnsureLaidOut(c);
        const std::vector<TextPiece>& pieces = c->pieces();
        const size_t m = pieces.size();
        for (size_t i = 0; i < m; ++i) {
            const TextPiece& p = pieces[end ? m - 1 - i : i];
            if (shown(p)) return {p.text, end ? p.start + p.length : p.start};
        }
    }
    return {};
}

html::Element* DocumentLayout::ElementFromPoint(int x, int y) {
    Prepare();
    Hit hit = BoxAt(x, y);
    if (!hit.chunk || !hit.chunk->doc()) return document_->body();
    LayoutChunk* c = hit.chunk;
    litehtml::element* start = hit.box;
    if (!start || true) {
        const int cy = y - c->originY();
        litehtml::element* root = hit.box ? hit.box : c->doc()->root().get();
        litehtml::element::ptr under = root->get_element_by_point(x, cy, x, cy);
        if (under)
            start = under.get();
        else if (!hit.box)
            start = nullptr;
    }
    // The box under the point may be a word or a glyph with no element of its own, so the search
    // climbs to the nearest box that maps to one, and falls back to the body.
    for (litehtml::element* e = start; e; e = e->parent().get())
        if (Element* el = html::AsElement(c->NodeOf(e))) return el;
    return document_->body();
}

bool DocumentLayout::ElementRect(const Element* e, QRect* out) {
    Prepare();
    if (!e) return false;
    if (e == document_->body()) {
        // From the body's margin down to the page's end, or the window's.
        const Frame& f = style_.frame();
        const int bottom = std::max(height_, viewportHeight_) - f.marginBottom;
        *out = QRect(f.contentLeft, f.marginTop, f.contentWidth, std::max(1, bottom - f.marginTop));
        return true;
    }
    if (IsWrapper(e) && !chunks_.empty()) {
        // Its parts in every run, as one.
        for (LayoutChunk* c : {chunks_.front().get(), chunks_.back().get()}) EnsureLaidOut(c);
        // The wrapper's top edge is in the first run and its bottom edge in the last, so uniting
        // these two boxes covers the runs between without laying them out.
        litehtml::element* a = chunks_.front()->BoxOf(e);
        litehtml::element* b = chunks_.back()->BoxOf(e);
        if (!a || !b) return false;
        *out = BorderBox(a, chunks_.front()->originY()) | BorderBox(b, chunks_.back()->originY());
        return true;
    }
    LayoutChunk* c = ChunkOf(e);
    if (!c) return false;
    EnsureLaidOut(c);
    litehtml::element* box = c->BoxOf(e);
    if (!box) return false;
    *out = BorderBox(box, c->originY());
    if (box->get_display() == litehtml::display_inline) {
        // An inline element has no box of its own: the union of its words'.
        auto [a, b] = c->PiecesIn(box);
        QRect u;
        for (uint32_t i = a; i < b; ++i)
            if (c->pieces()[i].box) u |= ContentBox(c->pieces()[i].box, c->originY());
        // An inline element with no placed pieces, such as an image, keeps the border box set
        // above.
        if (!u.isNull()) *out = u;
    }
    return true;
}

// Moves the position step by step until it meets something with a place on the page: text with
// pieces or the edge of an inline box. Failing that, the enclosing block decides.
bool DocumentLayout::CaretRect(Position p, QRect* out) {
    Prepare();
    if (p.IsNull() || !p.node->connected()) return false;
    // The steps go both into elements and out past hidden text, so the count is bounded to make
    // the loop end for any tree.
    for (int guard = 0; guard < 64; ++guard) {
        if (p.node->IsText()) {
            LayoutChunk* c = ChunkOf(p.node);
            if (!c) return false;
            EnsureLaidOut(c);
            auto [a, b] = c->PiecesOf(static_cast<html::Text*>(p.node));
            if (a == b) {
                // Text that is not shown: the caret goes where its node stands.
                p = Position::Before(p.node);
                if (!p.node || p.node->IsDocument()) return false;
                // Before(node) has the hidden text at `p.offset`, so the sibling after it is at
                // the next index. The position steps over the text there, or to the parent's end
                // when nothing follows; another text right behind it gives up.
                const Node* after = p.node->childAt(p.offset + 1);
                if (after && !after->IsText())
                    p.offset += 1;
                else if (!after)
                    p = Position::After(p.node->childAt(p.offset));
                else
                    return false;
                continue;
            }
            PiecePoint pp = Locate(c, p);
            return PieceRect(c, pp.piece, pp.offset, out);
        }
        Node* after = p.node->childAt(p.offset);
        Node* before = p.offset > 0 ? p.node->childAt(p.offset - 1) : nullptr;
        // The text after the position is preferred to the text before it, so between two text
        // nodes the caret stands at the start of the second. Blank text is left for later, as it
        // often has no place of its own.
        if (after && after->IsText() && !IsBlank(after)) {
            p = {after, 0};
            continue;
        }
        if (before && before->IsText() && !IsBlank(before)) {
            p = Position::EndOf(before);
            continue;
        }
        auto edge = [&](Element* e, bool left) -> bool {
            LayoutChunk* c = ChunkOf(e);
            if (!c) return false;
            EnsureLaidOut(c);
            litehtml::element* box = c->BoxOf(e);
            if (!box) return false;
            QRect r = BorderBox(box, c->originY());
            // A line break's box may be flat or very low, and the caret needs some height to be
            // seen.
            if (e->Is(html::TAGID_BR)) r.setHeight(std::max(r.height(), 16));
            *out = QRect(left ? r.left() : r.right() + 1, r.top(), 1, std::max(r.height(), 1));
            return true;
        };
        Element* ae = html::AsElement(after);
        Element* be = html::AsElement(before);
        if (ae && InlineEdgeBox(ae)) return edge(ae, true);
        // A BR before the position is left out on purpose: the caret after it belongs on the next
        // line, not at the right edge of the break.
        if (be && InlineEdgeBox(be) && !be->Is(html::TAGID_BR)) return edge(be, false);
        // Neither text nor an inline box is adjacent, so the search goes into the neighbouring
        // element, the following one first. Hidden containers are not entered, as nothing in them
        // has a box.
        if (ae && !html::IsHiddenContainer(ae)) {
            p = Position::StartOf(ae);
            continue;
        }
        if (be && !html::IsHiddenContainer(be) && !be->Is(html::TAGID_BR)) {
            p = Position::EndOf(be);
            continue;
        }
        if (after && after->IsText()) {
            p = {after, 0};
            // Blank text is stepped over as long as something follows it; the last one in its
            // parent ends the search, and the parent's block decides.
            if (IsBlank(after) && after->nextSibling())
                p = Position::After(after);
            else
                break;
            continue;
        }
        break;
    }
    // An empty block: its anchor line, or its box.
    Element* e = html::AsElement(p.node);
    if (p.node->IsText()) e = p.node->parentElement();
    for (; e; e = e->parentElement()) {
        LayoutChunk* c = ChunkOf(e);
        if (!c) break;
        EnsureLaidOut(c);
        litehtml::element* box = c->BoxOf(e);
        if (!box) continue;
        auto [a, b] = c->PiecesIn(box);
        // Prefers the line the element itself holds open: a piece anchored to exactly this element
        // and not a control's text.
        for (uint32_t i = a; i < b; ++i)
            if (c->pieces()[i].anchor == e && !c->pieces()[i].shown) return PieceRect(c, i, 0, out);
        // With only a box to go by, the caret stands at its top left and is kept between 16 and 20
        // pixels high: a flat block gives 16, one of 18 gives 18 and one of 300 gives 20.
        QRect r = ContentBox(box, c->originY());
        *out = QRect(r.left(), r.top(), 1, std::max(16, std::min(r.height(), 20)));
        return true;
    }
    return false;
}

// Chooses where a page that starts at `top` ends, at or above `limit`. Every run must be laid out
// first, since estimated heights would put the cut in the wrong place. A limit not below `top`
// still moves on by one pixel, so a caller's page loop advances.
int DocumentLayout::PageBreak(int top, int limit) {
    Update();
    if (limit <= top) return top + 1;
    int y = limit;
    // Moving the cut up may put it inside a line above: look again.
    for (bool moved = true; moved;) {
        moved = false;
        for (auto& c : chunks_) {
            if (!c->doc() || c->bottom() < y || c->originY() + c->contentTop() > y) continue;
            auto straddles = [&](const QRect& r) {
                // With a cut at 1000, a line from 990 to 1009 moves it to 990; an image from 900
                // to 995 is then in the way and moves it to 900. A box that starts at or above
                // `top` can't be kept whole and is cut through. As the cut only moves up and stays
                // below `top`, the loop ends.
                if (r.top() < y && r.bottom() >= y && r.top() > top) {
                    y = r.top();
                    moved = true;
                }
            };
            for (const TextPiece& piece : c->pieces())
                if (piece.box) straddles(ContentBox(piece.box, c->originY()));
            for (const auto& [box, element] : c->elements())
                if (InlineEdgeBox(element)) straddles(BorderBox(box, c->originY()));
        }
    }
    return y;
}

void DocumentLayout::PaintCanvas(QPainter& p, const QRect& clip) {
    const Frame& f = style_.frame();
    p.fillRect(clip, f.canvas);
    if (f.canvasImage.empty()) return;
    litehtml::background_paint bg;
    bg.image = f.canvasImage;
    bg.baseurl = f.canvasImageBase;
    bg.repeat = f.canvasRepeat;
    bg.clip_box = litehtml::position(clip.x(), clip.y(), clip.width(), clip.height());
    // The origin is the whole page, or the window when that is taller, and not the clip.
    // Repainting a small area therefore draws the image tiles in the same places as a full paint.
    bg.origin_box = litehtml::position(0, 0, width_, std::max(height_, viewportHeight_));
    bg.border_box = bg.origin_box;
    bg.position_x = 0;
    bg.position_y = 0;
    // Fully transparent, so the canvas colour filled above shows through the image.
    bg.color = litehtml::web_color(0, 0, 0, 0);
    style_.container().draw_background(PaintContainer::Handle(&p), bg);
}

void DocumentLayout::PaintZeroBorders(QPainter& p, LayoutChunk* c, const QRect& clip) {
    QPen pen(QColor(0x80, 0x80, 0x80), 1);
    pen.setDashPattern({2, 2});
    p.save();
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const auto& [box, element] : c->elements()) {
        if (!element->Is(html::TAGID_TABLE) && !element->Is(html::TAGID_TD) &&
            !element->Is(html::TAGID_TH))
            continue;
        // One side with a border is enough to leave the box alone, as it can then be seen without
        // help.
        if (box->border_left() || box->border_top() || box->border_right() || box->border_bottom())
            continue;
        if (!box->is_visible()) continue;
        QRect r = BorderBox(box, c->originY());
        if (!r.intersects(clip) || r.width() <= 0 || r.height() <= 0) continue;
        // A one pixel pen draws a rectangle one pixel wider and higher than its size, so it is
        // shrunk to stay inside the box: a cell 50 wide is outlined in 50 columns, not 51.
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    p.restore();
}

void DocumentLayout::Paint(QPainter& p, const QRect& clip, const PaintOptions& options,
                           Position selStart, Position selEnd) {
    // A budget of 0 lays out just the dirty runs in the clip; the others wait for a later Update,
    // so painting is not held up by a long document.
    if (pending()) Update(std::chrono::milliseconds(0), clip.top(), clip.bottom());
    if (!options.textOnly) {
        PaintCanvas(p, clip);
        // The wrappers' backgrounds, outermost first, over the gaps between runs.
        for (size_t k = 0; k < wrappers_.size() && !chunks_.empty(); ++k) {
            const WrapperStyle& w = wrapperStyles_[k];
            if (w.background.alpha() == 0) continue;
            LayoutChunk* first = chunks_.front().get();
            LayoutChunk* last = chunks_.back().get();
            litehtml::element* a = first->BoxOf(wrappers_[k].get());
            litehtml::element* b = last->BoxOf(wrappers_[k].get());
            // Taken from the wrapper's real box when the end run is laid out, otherwise from the
            // run's estimated place, so the background is there before the whole page has been
            // laid out.
            const int top =
                a && !first->dirty() ? BorderBox(a, first->originY()).top() : first->top();
            const int bottom =
                b && !last->dirty() ? BorderBox(b, last->originY()).bottom() + 1 : last->bottom();
            p.fillRect(QRect(w.left, top, w.width, bottom - top) & clip, w.background);
        }
    }
    auto layer = [&](PaintLayer l) {
        if (options.layer && !options.textOnly) options.layer(p, clip, l);
    };
    layer(PaintLayer::BelowFlow);
    const bool select =
        options.selection && !selStart.IsNull() && !selEnd.IsNull() && !(selStart == selEnd);
    std::vector<LayoutChunk*> visible;
    std::set<int> zs;
    for (auto& c : chunks_) {
        if (!c->doc()) continue;
        const int top = c->originY() + std::min(0, c->contentTop());
        const int bottom =
            c->originY() + std::max(c->doc()->height(), c->contentTop() + c->contentHeight());
        // Relatively positioned boxes are not in positioned(), yet paint in
        // the positioned passes only.
        zs.insert(c->zIndexes().begin(), c->zIndexes().end());
        // A run outside the clip is still painted when it has positioned boxes, as they may reach
        // into view from there.
        if (bottom < clip.top() || top > clip.bottom()) {
            if (!c->hasPositioned()) continue;
        }
        visible.push_back(c.get());
        if (select && !c->dirty()) {
            // Locate gives {0, 0} and {n, 0} for ends outside the run. A run of 10 pieces between
            // both ends is thus selected from 0 to 10, while for a run before or after the
            // selection both points are equal and it is switched off.
            PiecePoint a = Locate(c.get(), selStart), b = Locate(c.get(), selEnd);
            c->set_selection(a, b, a < b);
        } else {
            c->set_selection({}, {}, false);
        }
    }
    style_.container().set_highlight(options.highlight, options.highlightText);
    style_.container().set_text_band(options.textTop, options.textBottom, options.textOnly);
    style_.container().set_painter(&p);
    const litehtml::uint_ptr hdc = PaintContainer::Handle(&p);
    const litehtml::position lclip(clip.x(), clip.y(), clip.width(), clip.height());
    // The z-index is the outer loop and the runs the inner one, so the runs stack as one document
    // would: a box at -2 in a later run goes below a box at -1 in an earlier one. Negative values
    // come before the flow, the others after it.
    for (int z : zs)
        if (z < 0)
            for (LayoutChunk* c : visible)
                if (c->zIndexes().count(z))
                    c->doc()->root()->draw_children(hdc, 0, c->originY(), &lclip,
                                                    litehtml::draw_positioned, z);
    for (LayoutChunk* c : visible)
        c->doc()->root()->draw_stacking_context(hdc, 0, c->originY(), &lclip, false);
    // The container is detached from the painter while the layer callback draws with it, and
    // attached again for the boxes above the flow.
    style_.container().set_painter(nullptr);
    layer(PaintLayer::AboveFlow);
    style_.container().set_painter(&p);
    for (int z : zs)
        if (z >= 0)
            for (LayoutChunk* c : visible)
                if (c->zIndexes().count(z))
                    c->doc()->root()->draw_children(hdc, 0, c->originY(), &lclip,
                                                    litehtml::draw_positioned, z);
    style_.container().set_painter(nullptr);
    // The container is shared with layout and later paints, so the text band is opened to its full
    // range again; a band left from printing one page would otherwise still apply.
    style_.container().set_text_band(INT_MIN, INT_MAX, false);
    if (style_.design() && options.zeroBorders && !options.textOnly)
        for (LayoutChunk* c : visible)
            if (!c->dirty()) PaintZeroBorders(p, c, clip);
    // The selection belongs to this paint alone, and later calls set their own.
    for (LayoutChunk* c : visible) c->set_selection({}, {}, false);
    layer(PaintLayer::AboveContent);
}

}  // namespace htmlview
