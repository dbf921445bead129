/*
 * Splits, wraps, unwraps, copies, deletes and inserts parts of a node tree. Splitting, wrapping
 * and unwrapping go in three steps: note where the disturbed pointers must end up, change the
 * tree, then Restore them, so the notes have to be taken while the old offsets still hold.
 * SplitUpTo chains the two splits level by level, InsertNodes splits text before it inserts, and
 * DeleteContents gets the nodes it removes whole from ContainedNodes. The copying functions read
 * the source and build detached nodes, so they need no registry.
 */
#include "platform/html/edit/TreeEdit.h"

#include <utility>

#include "platform/html/dom/CharacterData.h"
#include "platform/html/dom/Document.h"
#include "platform/html/dom/Element.h"
#include "platform/html/edit/MarkupPointer.h"
#include "platform/html/edit/PointerRegistry.h"

namespace html {

namespace {

// Pointers that a move of parent's children [begin, end) would disturb:
// those inside the children keep their node and offset; those between the
// children, at parent offsets in the range (ends as asked), go to
// (newParent, base + offset - begin).
std::vector<PointerRegistry::Held> HoldRange(PointerRegistry* registry, Node* parent, size_t begin,
                                             size_t end, bool withEnds, Node* newParent,
                                             size_t base) {
    std::vector<PointerRegistry::Held> out;
    for (MarkupPointer* p : registry->pointers()) {
        Node* c = p->container();
        if (!c) continue;
        if (c == parent) {
            size_t o = p->offset();
            // Without the ends, a pointer exactly at begin or end is left out and stays with the
            // parent. With begin 2, end 5 and base 0, a pointer at parent offset 4 goes to offset
            // 2 of the new parent.
            bool in = withEnds ? (o >= begin && o <= end) : (o > begin && o < end);
            if (in) out.push_back({p, newParent, base + o - begin});
            continue;
        }
        // Climb to the child of parent that holds the pointer's container; running out of
        // ancestors means the pointer lies outside parent.
        const Node* x = c;
        while (x && x->parent() != parent) x = x->parent();
        if (!x) continue;
        size_t i = x->index();
        // The container moves along with its child, so its own node and offset are still right
        // after the move.
        if (i >= begin && i < end) out.push_back({p, c, p->offset()});
    }
    return out;
}

}  // namespace

// Null for a node that is not an element, text or comment. The deep copy uses an explicit stack
// instead of recursion, so a very deep tree cannot exhaust the call stack.
Ref<Node> TreeEdit::Clone(const Node* node, bool deep) {
    auto copyOne = [](const Node* n) -> Ref<Node> {
        Document* d = n->document();
        switch (n->type()) {
            case NodeType::Element: {
                auto* e = static_cast<const Element*>(n);
                Ref<Element> c = Element::Create(d, e->localName(), e->ns());
                for (size_t i = 0; i < e->attributeCount(); ++i)
                    c->AppendAttributeUnobserved(e->attributeAt(i).name, e->attributeAt(i).value);
                return c;
            }
            case NodeType::Text:
                return d->CreateText(static_cast<const CharacterData*>(n)->data());
            case NodeType::Comment:
                return d->CreateComment(static_cast<const CharacterData*>(n)->data());
            default:
                return nullptr;
        }
    };
    Ref<Node> root = copyOne(node);
    if (!root || !deep) return root;
    std::vector<std::pair<const Node*, Node*>> stack{{node, root.get()}};
    while (!stack.empty()) {
        auto [src, dst] = stack.back();
        stack.pop_back();
        // All children of one node are appended before any of them is descended into, so siblings
        // keep their order whatever order the stack is popped in. A child that cannot be copied is
        // left out with its subtree.
        for (Node* c = src->firstChild(); c; c = c->nextSibling()) {
            Ref<Node> copy = copyOne(c);
            if (!copy) continue;
            Node* raw = copy.get();
            dst->AppendChild(std::move(copy));
            if (c->HasChildren()) stack.push_back({c, raw});
        }
    }
    return root;
}

void TreeEdit::CloneContents(Position a, Position b, Node* into) {
    Node* container = CommonAncestor(a.node, b.node);
    if (!container) return;
    // Walk down the two partly covered chains; everything between them is
    // copied whole.
    struct Level {
        Node* node;
        Node* copyParent;
    };
    // The common ancestor itself is not copied: its covered children go straight into `into`. The
    // flag `top` marks that first round.
    std::vector<Level> work{{container, into}};
    bool top = true;
    while (!work.empty()) {
        Level l = work.back();
        work.pop_back();
        Node* n = l.node;
        bool holdsA = n->Contains(a.node), holdsB = n->Contains(b.node);
        Node* parent = l.copyParent;
        if (!top) {
            // A queued child that holds neither end lies wholly between them.
            if (!holdsA && !holdsB) {
                parent->AppendChild(Clone(n, true));
                continue;
            }
        }
        if (n->IsCharacterData()) {
            const std::u16string& d = static_cast<CharacterData*>(n)->data();
            // Cut only at an end that lies in this very node. For "abcdef" with a at 2 and b at 4
            // the piece is "cd"; with only a in it, the piece is "cdef". An empty piece adds no
            // node.
            size_t from = n == a.node ? a.offset : 0;
            size_t to = n == b.node ? b.offset : d.size();
            if (to > from) {
                Ref<Node> piece = Clone(n, false);
                static_cast<CharacterData*>(piece.get())->SetData(d.substr(from, to - from));
                parent->AppendChild(std::move(piece));
            }
            top = false;
            continue;
        }
        Node* copy = parent;
        if (!top) {
            Ref<Node> shell = Clone(n, false);
            if (!shell) continue;
            copy = shell.get();
            parent->AppendChild(std::move(shell));
        }
        top = false;
        // Narrow the children to those the range touches. An end deeper down is traced up to the
        // child that holds it, and that child is included because it is partly covered: b inside
        // child 2 gives last = 3, whereas b at offset 2 of n itself gives last = 2.
        size_t first = 0, last = n->childCount();  // [first, last)
        if (holdsA) {
            if (a.node == n) {
                first = a.offset;
            } else {
                const Node* x = a.node;
                while (x->parent() != n) x = x->parent();
                first = x->index();
            }
        }
        if (holdsB) {
            if (b.node == n) {
                last = b.offset;
            } else {
                const Node* x = b.node;
                while (x->parent() != n) x = x->parent();
                last = x->index() + 1;
            }
        }
        // Pushed in reverse so they are copied in order.
        for (size_t i = last; i > first; --i) work.push_back({n->childAt(i - 1), copy});
    }
}

// An offset at either end splits nothing, so no empty text node arises. Inside the text, the node
// must have a parent to take the tail.
Position TreeEdit::SplitText(Text* text, size_t offset) {
    size_t len = text->length();
    if (offset == 0) return Position::Before(text);
    if (offset >= len) return Position::After(text);
    Ref<Text> tail = text->document()->CreateText(std::u16string_view(text->data()).substr(offset));
    // Pointers past the split go with the tail, and so do right-gravity
    // ones at it: whatever is put between the halves lands before them.
    std::vector<PointerRegistry::Held> held;
    // Collected before DeleteData, which cuts away the text these offsets refer to. Splitting
    // "abcdef" at 2 sends a pointer at 4 to offset 2 of the tail, while a left-gravity pointer at
    // 2 stays at the end of the first half.
    for (const auto& h : registry_->HoldAt(text, offset, len))
        if (h.offset > offset || h.pointer->gravity() == Gravity::Right)
            held.push_back({h.pointer, tail, h.offset - offset});
    text->DeleteData(offset, len - offset);
    text->parent()->InsertBefore(tail, text->nextSibling());
    registry_->Restore(held);
    return Position::After(text);
}

// The element must have a parent unless the offset is at an end, where nothing is split and no
// empty copy is made.
Position TreeEdit::SplitElement(Element* element, size_t offset) {
    size_t count = element->childCount();
    if (offset == 0) return Position::Before(element);
    if (offset >= count) return Position::After(element);
    Ref<Node> copy = Clone(element, false);
    auto* clone = static_cast<Element*>(copy.get());
    clone->RemoveAttribute(u"id");  // detached: no report; ids stay unique
    auto held = HoldRange(registry_, element, offset, count, false, clone, 0);
    // HoldRange left out both ends. The one at count has to follow the last child into the copy,
    // while the one at the split offset stays behind as the element's new end. Splitting 5
    // children at 2 takes a pointer at 5 to offset 3 of the copy.
    for (MarkupPointer* p : registry_->pointers())
        if (p->container() == element && p->offset() == count)
            held.push_back({p, clone, count - offset});
    element->parent()->InsertBefore(copy, element->nextSibling());
    while (element->childCount() > offset) clone->AppendChild(element->childAt(offset));
    registry_->Restore(held);
    return Position::After(element);
}

// Each round leaves p in the parent of the node just handled, so the loop climbs one level at a
// time. With "ab|cd" as the only child of a P in a DIV, splitting up to the DIV gives (P, 1) and
// then the place after P in the DIV. At the start or end of a node the climb passes it unsplit.
Position TreeEdit::SplitUpTo(Position p, Node* ancestor) {
    while (p.node && p.node != ancestor) {
        if (p.node->IsText())
            p = SplitText(static_cast<Text*>(p.node), p.offset);
        else if (p.node->IsElement())
            p = SplitElement(static_cast<Element*>(p.node), p.offset);
        else
            p = p.offset == 0 ? Position::Before(p.node) : Position::After(p.node);
    }
    return p;
}

void TreeEdit::Wrap(Node* parent, size_t begin, size_t end, Element* wrapper) {
    auto held = HoldRange(registry_, parent, begin, end, false, wrapper, 0);
    Ref<Element> keep(wrapper);
    parent->InsertBefore(keep, parent->childAt(begin));
    // The wrapper now sits at begin, so the next child to move is at begin + 1 each time, the
    // earlier ones having left.
    for (size_t i = begin; i < end; ++i) wrapper->AppendChild(parent->childAt(begin + 1));
    registry_->Restore(held);
}

void TreeEdit::Unwrap(Element* element) {
    Node* parent = element->parent();
    if (!parent) return;
    Ref<Element> keep(element);
    // Both ends are held here, since the element's start and end vanish with it. The index is read
    // while the element is still in place: for an element at index 3, a pointer at its offset 2
    // goes to parent offset 5.
    auto held =
        HoldRange(registry_, element, 0, element->childCount(), true, parent, element->index());
    while (Node* c = element->firstChild()) parent->InsertBefore(c, element);
    parent->RemoveChild(element);
    registry_->Restore(held);
}

std::vector<Node*> TreeEdit::ContainedNodes(Position a, Position b) {
    std::vector<Node*> contained;
    if (Position::Compare(a, b) >= 0) return contained;
    // Start at the first node that begins at or after a. Ancestors of a begin before it, so this
    // forward walk never meets them.
    Node* n = a.node->IsCharacterData() ? nullptr : a.node->childAt(a.offset);
    if (!n) n = a.node->NextSkippingChildren();
    while (n) {
        if (Position::Compare(Position::Before(n), b) >= 0) break;
        if (Position::Compare(Position::After(n), b) <= 0) {
            contained.push_back(n);
            n = n->NextSkippingChildren();
        } else {
            // The node begins before b but ends after it, so it is only partly covered: look among
            // its children instead.
            n = n->NextInOrder();
        }
    }
    return contained;
}

void TreeEdit::DeleteContents(Position a, Position b) {
    if (Position::Compare(a, b) >= 0) return;
    if (a.node == b.node && a.node->IsCharacterData()) {
        static_cast<CharacterData*>(a.node)->DeleteData(a.offset, b.offset - a.offset);
        return;
    }
    // Listed before the first deletion, since the comparisons need a and b as given; the
    // references keep the nodes alive while others are removed.
    std::vector<Ref<Node>> contained;
    for (Node* n : ContainedNodes(a, b)) contained.push_back(n);
    Ref<Node> keepA(a.node), keepB(b.node);
    if (a.node->IsCharacterData()) {
        auto* t = static_cast<CharacterData*>(a.node);
        t->DeleteData(a.offset, t->length() - a.offset);
    }
    for (Ref<Node>& c : contained) c->Remove();
    // Two different end texts keep their outer parts as separate nodes: "abcd" from 1 to "efgh" at
    // 2 leaves "a" and "gh".
    if (b.node->IsCharacterData()) static_cast<CharacterData*>(b.node)->DeleteData(0, b.offset);
}

Position TreeEdit::InsertNodes(Position p, const std::vector<Ref<Node>>& nodes) {
    if (p.node->IsText())
        p = SplitText(static_cast<Text*>(p.node), p.offset);
    else if (p.node->IsCharacterData())
        p = p.offset == 0 ? Position::Before(p.node) : Position::After(p.node);
    for (const Ref<Node>& n : nodes) {
        // Read before the insertion, which gives the node a parent. A node that moves within the
        // same parent can shift the offset: putting x of x, y, z before z (offset 2) gives y, x,
        // z, and the place after x is 2, not 3.
        bool detached = !n->parent();
        // A refused node is skipped, and the next one is tried at the same offset.
        if (Failed(p.node->InsertBefore(n, p.node->childAt(p.offset)))) continue;
        // A detached node lands at the offset; asking a node for its index
        // after a change among many siblings costs a renumbering.
        p.offset = detached ? p.offset + 1 : n->index() + 1;
    }
    return p;
}

}  // namespace html
