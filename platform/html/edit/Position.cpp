/*
 * Computes and orders boundary points, and sorts elements into the classes the editor's splitting
 * and insertion rules rest on. Before, After and EndOf build positions from a node's place in its
 * parent or its size, and Compare orders two of them by walking up parent links. The class tests
 * take null and answer false, so the result of AsElement can be passed straight in. Nothing here
 * changes the tree.
 */
#include "platform/html/edit/Position.h"

#include "platform/html/dom/CharacterData.h"
#include "platform/html/dom/Element.h"

namespace html {

// The node needs a parent. For a third child this gives offset 2, and After gives 3.
Position Position::Before(const Node* n) {
    return {n->parent(), n->index()};
}

Position Position::After(const Node* n) {
    return {n->parent(), n->index() + 1};
}

Position Position::EndOf(const Node* n) {
    return {const_cast<Node*>(n), MaxOffset(n)};
}

size_t Position::MaxOffset(const Node* n) {
    if (n->IsCharacterData()) return static_cast<const CharacterData*>(n)->length();
    return n->childCount();
}

// A doctype is refused by type, since its offset 0 would otherwise pass the range test although
// nothing can be placed in it.
bool Position::IsValid() const {
    return node && node->connected() && offset <= MaxOffset(node) &&
           node->type() != NodeType::DocumentType;
}

// Two null positions share a node and compare by offset; a null against a set one is not handled,
// so callers check first.
int Position::Compare(const Position& a, const Position& b) {
    if (a.node == b.node) return a.offset < b.offset ? -1 : a.offset > b.offset ? 1 : 0;
    // Swapping puts the node that comes first in document order into a, which leaves one
    // containment case to handle below.
    if (Node::CompareOrder(a.node, b.node) > 0) return -Compare(b, a);
    // a.node comes first: either it holds b.node, or it lies wholly before.
    if (!a.node->Contains(b.node)) return -1;
    // Climb from b to the child of a.node that holds it; its index can be compared with a's
    // offset.
    const Node* child = b.node;
    while (child->parent() != a.node) child = child->parent();
    // With b somewhere inside child 1, offset 1 lies before that child and gives -1, while offset
    // 2 lies after it and gives 1.
    return child->index() < a.offset ? 1 : -1;
}

Element* Position::ScopeElement() const {
    if (!node) return nullptr;
    if (node->IsElement()) return static_cast<Element*>(node);
    return node->parentElement();
}

Node* Position::NodeAfter() const {
    if (!node || node->IsCharacterData()) return nullptr;
    return node->childAt(offset);
}

// Brings both nodes to equal depth, then climbs in step. A node counts as its own ancestor, so
// when b holds a the result is b. Nodes of separate trees run out of parents together and give
// null.
Node* CommonAncestor(const Node* a, const Node* b) {
    if (!a || !b) return nullptr;
    size_t da = 0, db = 0;
    for (const Node* n = a; n; n = n->parent()) ++da;
    for (const Node* n = b; n; n = n->parent()) ++db;
    while (da > db) a = a->parent(), --da;
    while (db > da) b = b->parent(), --db;
    while (a != b) a = a->parent(), b = b->parent();
    return const_cast<Node*>(a);
}

bool IsFlowBlock(const Element* e) {
    return e && (IsBlockTag(e->tagId()) || e->Is(TAGID_TD) || e->Is(TAGID_TH));
}

// Cells and list items are absent on purpose of the rule: they take text themselves, their parents
// do not.
bool HoldsOnlyStructure(const Element* e) {
    if (!e) return false;
    switch (e->tagId()) {
        case TAGID_TABLE:
        case TAGID_TBODY:
        case TAGID_THEAD:
        case TAGID_TFOOT:
        case TAGID_TR:
        case TAGID_COLGROUP:
        case TAGID_SELECT:
        case TAGID_OPTGROUP:
        case TAGID_UL:
        case TAGID_OL:
        case TAGID_DL:
        case TAGID_DIR:
        case TAGID_MENU:
            return true;
        default:
            return false;
    }
}

// Pasting blocks splits these, while a TD is left whole and receives the blocks.
bool IsParagraphLike(const Element* e) {
    if (!e) return false;
    switch (e->tagId()) {
        case TAGID_P:
        case TAGID_H1:
        case TAGID_H2:
        case TAGID_H3:
        case TAGID_H4:
        case TAGID_H5:
        case TAGID_H6:
        case TAGID_PRE:
        case TAGID_ADDRESS:
        case TAGID_DT:
        case TAGID_LISTING:
        case TAGID_XMP:
            return true;
        default:
            return false;
    }
}

// Looks at the element itself, not at its ancestors; a caller inside a subtree has to ask on the
// way up.
bool IsHiddenContainer(const Element* e) {
    if (!e) return false;
    switch (e->tagId()) {
        case TAGID_HEAD:
        case TAGID_SCRIPT:
        case TAGID_STYLE:
        case TAGID_TITLE:
        case TAGID_TEMPLATE:
            return true;
        default:
            return false;
    }
}

}  // namespace html
